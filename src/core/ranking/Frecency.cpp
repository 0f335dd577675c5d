/*
 * Turns a usage record into a capped ranking bonus from its run count and last-run age.
 */
#include "core/ranking/Frecency.h"

#include <algorithm>
#include <cmath>

namespace pelko::Frecency {

double bonus(const std::optional<UsageRecord>& record, double now)
{
    if (!record || record->count < 1)
        return 0;
    const double age = now - record->lastUsed; // negative when the last run lies in the future
    double weight = 0.25;
    if (age < 14400)
        weight = 4;
    else if (age < 86400)
        weight = 2;
    else if (age < 604800)
        weight = 1;
    else if (age < 2592000)
        weight = 0.5;
    // Examples: 3 runs, an hour ago: log2(4) · 5 · 4 = 40, at the cap; 1 run two days ago: log2(2)
    // · 5 · 1 = 5.
    return std::min(std::log2(double(record->count) + 1) * 5 * weight, kMaxBonus);
}

} // namespace pelko::Frecency
