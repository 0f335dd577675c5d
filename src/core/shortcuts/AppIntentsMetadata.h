#pragma once

#include "core/shortcuts/AppShortcutInfo.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace pelko {

// Reads the JSON description of an app's intents: its "autoShortcuts" list, each element joined
// with its record under "actions". The texts are used as written (no lookup in the app's own
// string tables).
namespace AppIntentsMetadata {

// The App Shortcuts of one metadata file, in the file's order. Never fails: unreadable JSON, a
// top level that is not an object or an "autoShortcuts" that is not a list of objects give
// nothing, and an element without a text "actionIdentifier" is skipped.
std::vector<AppShortcutInfo> parse(const QByteArray& bytes, const QString& appName);

} // namespace AppIntentsMetadata

} // namespace pelko
