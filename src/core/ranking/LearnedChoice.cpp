#include "core/ranking/LearnedChoice.h"

#include <algorithm>

namespace pelko::LearnedChoice {

double bonus(std::optional<qint64> learnedCount)
{
    if (!learnedCount)
        return 0;
    // From six runs on the cap holds; clamping first keeps huge counts from overflowing.
    const qint64 count = std::min<qint64>(*learnedCount, 6);
    return double(std::min<qint64>(count * 25 + 60, 200));
}

double bonus(const std::vector<std::pair<QString, qint64>>& choices, const QString& key)
{
    for (const auto& [learnedKey, count] : choices) {
        if (learnedKey == key)
            return bonus(count);
    }
    return 0;
}

} // namespace pelko::LearnedChoice
