#pragma once

#include "app/Extensions/LocalExtensions.h"

#include <array>
#include <optional>

namespace pelko {

class Clock;
class KeepAwake;

namespace LocalExtensions::Coffee {

// The fixed session lengths offered, in minutes.
inline constexpr std::array<int, 6> kDurations{15, 30, 60, 120, 240, 480};

// "15 minutes", "1 hour", "2 hours": whole hours, rounded down, from an hour on.
QString durationLabel(int minutes);

// The keep-awake rows: the running session with its end (in the short time style of the clock's
// locale and zone) and a way to stop it, the open-ended session, and one row per fixed length.
// Every command starts or stops the session through `keepAwake` and then lists again. Without a
// keep-awake service this throws ConnectionFailure("Keeping the computer awake is not available
// on this system.").
std::vector<ExtensionItem> rows(KeepAwake* keepAwake, const Clock& clock);

// A session of `minutes` (none: until stopped), then a new listing. Lengths outside 1 to 1,440
// minutes fail "Choose a duration between 1 minute and 24 hours." and start nothing.
ExtensionCommand start(KeepAwake& keepAwake, std::optional<int> minutes);

} // namespace LocalExtensions::Coffee

} // namespace pelko
