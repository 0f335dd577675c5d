#pragma once

#include "core/util/CancellationToken.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace pelko {

class Clock;

// A bounded, depth-first walk of folders that never follows symbolic links (so it cannot loop)
// and prunes every entry whose name matches an ignore pattern, together with all below it. The
// budgets count over all roots together: at most `budget` entries are visited and at most
// `timeBudget` passes on the clock's monotonic time, both tested before every entry.
struct FolderWalk {
    struct Entry {
        const QString& path;
        QStringView name;
        bool isDirectory;
        bool isLink;
    };
    struct Result {
        bool limited = false;     // a budget ran out
        bool unavailable = false; // a root or a folder could not be read
        bool cancelled = false;
    };

    QStringList roots;
    QStringList ignorePatterns;
    bool hidden = false; // walk names starting with "." too
    qint64 budget = 10'000;
    std::chrono::milliseconds timeBudget{2000};

    // Calls `visit` for every entry counted, in walk order; `visit` returns false to stop the walk.
    Result run(const Clock& clock, const CancellationToken& token, const std::function<bool(const Entry&)>& visit) const;
};

} // namespace pelko
