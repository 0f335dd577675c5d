#pragma once

#include <QtGlobal>

namespace pelko {

// How often and when last one item key was run: what the usage store keeps per key and what the
// frecency bonus is computed from.
struct UsageRecord {
    qint64 count = 0;
    double lastUsed = 0; // seconds since 1970 (UTC), as the database stores it

    bool operator==(const UsageRecord&) const = default;
};

} // namespace pelko
