/*
 * Defines pelkoLog; messages below info level are off by default.
 */
#include "core/util/Log.h"

Q_LOGGING_CATEGORY(pelkoLog, "pelko", QtInfoMsg)
