#pragma once

#include "app/Search/SearchRecords.h"

#include <QSet>

#include <functional>
#include <vector>

namespace pelko {

// The order of the app grid: by name with pinned apps first, by usage, or by category with a
// heading before each category ("Other" last); a typed filter replaces the order with the fuzzy
// score of the names. A heading is an entry with an empty path and the category as its name.
namespace LaunchpadOrder {

enum class Sort { name = 0, mostUsed = 1, category = 2 };

// The stored integer of "launchpadSort": 2 is category, 1 most used, anything else name.
Sort fromStored(std::optional<qint64> stored);

struct Inputs {
    QSet<QString> pinned;
    QSet<QString> hidden;
    std::function<QString(const AppEntry&)> category;
    std::function<double(const AppEntry&)> bonus; // usage bonus; absent: every bonus is 0
};

std::vector<AppEntry> shown(const std::vector<AppEntry>& apps, const QString& filter, Sort sort, const Inputs& inputs);

inline bool isHeading(const AppEntry& entry) { return entry.path.isEmpty(); }

} // namespace LaunchpadOrder

} // namespace pelko
