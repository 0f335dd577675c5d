#pragma once

#include <QLoggingCategory>

// The app's one logger: Qt logging category "pelko" (standard error and, under systemd, the
// journal). Use qCInfo(pelkoLog, "Loaded %ld commands from %s", ...). Never log a secret.
Q_DECLARE_LOGGING_CATEGORY(pelkoLog)
