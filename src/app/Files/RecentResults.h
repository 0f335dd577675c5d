#pragma once

#include "app/Files/FileResults.h"
#include "app/Model/PaletteEnvironment.h"
#include "core/files/FileHit.h"
#include "core/util/CancellationToken.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
class IndexBackend;

// The palette's recent mode: the files the user opened lately (RecentFiles), newest first,
// filtered by the typed text. One fetch is kept for a short time so that typing does not read
// the list and the index again. cached() and hits() may be called from any thread; hits() blocks
// on a fetch and so runs on the palette's provider thread.
class RecentResults {
public:
    static constexpr std::chrono::seconds kMaxAge{15};
    static constexpr int kDays = 30;
    static constexpr int kFetchLimit = 60;
    static constexpr int kRowLimit = 50;

    using Fetch = std::function<std::vector<FileHit>(const CancellationToken& token)>;

    struct Context {
        Preferences& prefs;
        const Clock& clock;
        IndexBackend* index = nullptr;
        QString home{};
        QString recentlyUsedFile{}; // the desktop's list; empty: none is read
        CloudProvider* cloud = nullptr;
        SearchDesktop* desktop = nullptr;
        // Reads the recent files; empty: RecentFiles::search over the current search settings.
        Fetch fetch{};
    };

    explicit RecentResults(Context context);

    // The last fetch when it is younger than `maxAge`.
    std::optional<std::vector<FileHit>> cached(std::chrono::seconds maxAge) const;
    // The last fetch when fresh, else a new one (kept unless cancelled).
    std::vector<FileHit> hits(std::chrono::seconds maxAge, const CancellationToken& token);
    // The rows of the hits whose names match the query, in the order of use, at most kRowLimit.
    std::vector<ResultItem> results(const std::vector<FileHit>& hits, const QString& query) const;
    // What the recent mode shows for a query: the rows, and the status line when none are left.
    AsyncAnswer answer(const QString& query, const CancellationToken& token);

private:
    struct Fetched {
        std::chrono::steady_clock::time_point at;
        std::vector<FileHit> hits;
    };

    Context m_context;
    mutable std::mutex m_mutex;
    std::optional<Fetched> m_cache;
};

} // namespace pelko
