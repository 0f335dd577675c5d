/*
 * Serves the palette's recent mode. One fetch of recently used files is cached with a monotonic
 * timestamp and reused until it reaches the given age. Each query then filters that list fuzzily
 * into at most kRowLimit rows. The fetch is the Context's own, or, when none was given, a
 * RecentFiles::search built in the constructor. The mutex guards only the cache; fetches run
 * outside it.
 */
#include "app/Files/RecentResults.h"

#include "app/Model/PrivacyMode.h"
#include "core/files/FileSearch.h"
#include "core/files/RecentFiles.h"
#include "core/i18n/Localization.h"
#include "core/ranking/Fuzzy.h"
#include "core/text/RelativeTime.h"
#include "core/util/Clock.h"
#include "platform/CloudProvider.h"

namespace pelko {

RecentResults::RecentResults(Context context) : m_context(std::move(context))
{
    // The default fetch captures pointers to the referenced preferences, clock, index and cloud
    // provider, plus copies of the strings, so those objects must outlive it. The search options
    // and the cloud folder are read at each fetch, so a settings change applies to the next one.
    if (!m_context.fetch) {
        Preferences* prefs = &m_context.prefs;
        const Clock* clock = &m_context.clock;
        IndexBackend* index = m_context.index;
        CloudProvider* cloud = m_context.cloud;
        const QString home = m_context.home;
        const QString list = m_context.recentlyUsedFile;
        m_context.fetch = [prefs, clock, index, cloud, home, list](const CancellationToken& token) {
            return RecentFiles::search(FileSearch::Options::current(*prefs), kDays, kFetchLimit,
                                       RecentFiles::Context{.home = home,
                                                            .now = clock->now(),
                                                            .index = index,
                                                            .recentlyUsedFile = list,
                                                            .cloudFolder = cloud ? cloud->folder() : std::nullopt,
                                                            .token = token});
        };
    }
}

std::optional<std::vector<FileHit>> RecentResults::cached(std::chrono::seconds maxAge) const
{
    std::lock_guard lock(m_mutex);
    // An age equal to maxAge already counts as stale: a list fetched exactly 15 seconds ago with a
    // 15-second limit gives none. The monotonic clock keeps wall-clock changes out of this test.
    if (!m_cache || m_context.clock.monotonic() - m_cache->at >= maxAge)
        return std::nullopt;
    return m_cache->hits;
}

std::vector<FileHit> RecentResults::hits(std::chrono::seconds maxAge, const CancellationToken& token)
{
    if (std::optional<std::vector<FileHit>> fresh = cached(maxAge))
        return *fresh;
    // Two fetches started while the cache is stale both read; the later to finish is kept.
    std::vector<FileHit> fetched = m_context.fetch(token);
    // A cancelled fetch is neither returned nor cached, so a partial list never serves a later
    // query.
    if (token.isCancelled())
        return {};
    std::lock_guard lock(m_mutex);
    m_cache = Fetched{m_context.clock.monotonic(), fetched};
    return fetched;
}

std::vector<ResultItem> RecentResults::results(const std::vector<FileHit>& hits, const QString& query) const
{
    const QString trimmed = query.trimmed();
    const std::optional<Fuzzy::Pattern> pattern =
        trimmed.isEmpty() ? std::nullopt : std::optional<Fuzzy::Pattern>(std::in_place, trimmed);
    const FileResults::Context rows{.prefs = m_context.prefs, .home = m_context.home, .cloud = m_context.cloud,
                                    .desktop = m_context.desktop};
    const bool privacy = PrivacyMode::isOn(m_context.prefs);
    std::vector<ResultItem> items;
    for (const FileHit& hit : hits) {
        // The limit counts kept rows, not hits scanned. For example, a query that matches 10 of 60
        // hits gives 10 rows.
        if (int(items.size()) >= kRowLimit)
            break;
        if (pattern && !pattern->match(hit.name))
            continue;
        ResultItem row = FileResults::item(hit, trimmed, rows);
        // In privacy mode the relative time is left out. Otherwise it is prefixed as "<time> ·
        // <subtitle>", and with no subtitle the text ends in " · ".
        if (hit.lastUsed && !privacy)
            row.subtitle = RelativeTime::string(*hit.lastUsed, m_context.clock) + QStringLiteral(" · ")
                           + row.subtitle.value_or(QString());
        items.push_back(std::move(row));
    }
    return items;
}

AsyncAnswer RecentResults::answer(const QString& query, const CancellationToken& token)
{
    const std::vector<FileHit> found = hits(kMaxAge, token);
    if (token.isCancelled())
        return {};
    AsyncAnswer answer{.rows = results(found, query)};
    // An empty fetch and a fetch where the query filtered out every row get different status
    // lines.
    if (found.empty())
        answer.status = Localization::string(
            QStringLiteral("The file index has no recently used files in your search folders. Check Settings › Search."));
    else if (answer.rows.empty())
        answer.status = Localization::string(QStringLiteral("No recent file matches."));
    return answer;
}

} // namespace pelko
