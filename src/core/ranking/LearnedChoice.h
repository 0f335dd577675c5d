#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

// The ranking bonus an item earns when the user ran it before for the same typed text. The
// query-learning store keeps the counts; these rules turn them into numbers.
namespace pelko::LearnedChoice {

// min(count x 25 + 60, 200) for an item learned `count` times for the query, 0 when nothing was
// learned: 85 after one run, 110 after two, ..., 200 from the sixth run on. How long ago the
// choice was learned does not matter.
double bonus(std::optional<qint64> learnedCount);

// The bonus of `key` among a query's learned (key, count) pairs, most counted first: the first
// pair with that key decides.
double bonus(const std::vector<std::pair<QString, qint64>>& choices, const QString& key);

} // namespace pelko::LearnedChoice
