#pragma once

#include "core/storage/UsageRecord.h"

#include <optional>

namespace pelko::Frecency {

// The cap of every frecency bonus.
inline constexpr double kMaxBonus = 40;

// The ranking bonus (0 to 40) of an item from how often and how recently it was run: the log of
// its run count, weighted by the age of its last run (4 up to 4 hours, 2 up to a day, 1 up to a
// week, 0.5 up to 30 days, 0.25 beyond). `now` is in seconds since 1970, like the record's
// lastUsed. No record, or a count below 1, gives 0.
double bonus(const std::optional<UsageRecord>& record, double now);

} // namespace pelko::Frecency
