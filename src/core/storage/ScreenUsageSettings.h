#pragma once

namespace pelko {

class Preferences;

// The screen-time settings that rows read, each applying its default at the reader.
namespace ScreenUsageSettings {

// "usageBreakLength": minutes of a break, 5 when unset, clamped to 1-30.
int breakLength(const Preferences& prefs);
// "usageBreakStrict": whether a break covers every screen; off when unset.
bool strict(const Preferences& prefs);

} // namespace ScreenUsageSettings

} // namespace pelko
