#pragma once

#include <QString>

namespace pelko {

// One row of screen usage: an app's foreground seconds on one day.
struct UsageEntry {
    QString day; // "yyyy-MM-dd"
    QString bundleID;
    QString name;
    qint64 seconds = 0;

    bool operator==(const UsageEntry&) const = default;
};

} // namespace pelko
