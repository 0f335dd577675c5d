/*
 * Reads the two break settings from Preferences, applying each default here at the reader.
 */
#include "core/storage/ScreenUsageSettings.h"

#include "core/prefs/Preferences.h"

#include <algorithm>

namespace pelko::ScreenUsageSettings {

int breakLength(const Preferences& prefs)
{
    // An unset value gives 5; a stored 45 becomes 30 and a stored 0 becomes 1.
    return int(std::clamp<qint64>(prefs.intValue(QStringLiteral("usageBreakLength")).value_or(5), 1, 30));
}

bool strict(const Preferences& prefs)
{
    return prefs.boolValue(QStringLiteral("usageBreakStrict")).value_or(false);
}

} // namespace pelko::ScreenUsageSettings
