/*
 * Merges two sources of last-use dates, the recently-used list and the index's recent items, into
 * one candidate per path that keeps the newest date. The candidates are sorted newest first and
 * cut to kCandidateCap. They are then passed through the search path rules and the file system
 * until `limit` hits are found. Cancellation at any checkpoint returns no hits at all, never a
 * partial list.
 */
#include "core/files/RecentFiles.h"

#include "core/files/IndexBackend.h"
#include "core/files/RecentlyUsedList.h"
#include "core/util/Log.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace pelko::RecentFiles {
namespace {

struct Candidate {
    QString path;
    std::optional<QString> name;
    QDateTime lastUsed;
};

QString lastComponent(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

std::vector<FileHit> search(const FileSearch::Options& options, int days, int limit, const Context& context)
{
    if (options.roots.isEmpty() || limit <= 0)
        return {};
    // For days = 7 the cutoff is now minus 604800 seconds, and only dates strictly after it are
    // offered.
    const QDateTime since = context.now.addSecs(-qint64(days) * 86400);

    // One candidate per path, with the newest date any source gives it.
    QHash<QString, Candidate> byPath;
    auto offer = [&](const QString& path, const std::optional<QString>& name, const QDateTime& lastUsed) {
        if (path.isEmpty() || !lastUsed.isValid() || lastUsed <= since)
            return;
        auto it = byPath.find(path);
        if (it == byPath.end()) {
            byPath.insert(path, Candidate{path, name, lastUsed});
            return;
        }
        // A path seen twice keeps the newer date, and keeps its first name unless it had none.
        if (lastUsed > it->lastUsed)
            it->lastUsed = lastUsed;
        if (!it->name && name)
            it->name = name;
    };

    if (!context.recentlyUsedFile.isEmpty()) {
        const RecentlyUsedList::Parsed list = RecentlyUsedList::read(context.recentlyUsedFile);
        if (list.error)
            qCInfo(pelkoLog, "Recently used list %s is partly unreadable: %s", qPrintable(context.recentlyUsedFile),
                   qPrintable(*list.error));
        for (const RecentlyUsedEntry& entry : list.entries)
            offer(entry.path, std::nullopt, entry.lastUsed);
    }
    if (context.index && !context.token.isCancelled()) {
        // The index is asked only for the search folders, with the same cap, so that it can skip
        // ignored folders itself.
        const IndexRequest request{.scope = options.roots, .cap = kCandidateCap, .ignorePatterns = options.ignorePatterns};
        const IndexAnswer answer = context.index->recentItems(request, since, context.token);
        // A rejected or failed answer is dropped without a message, leaving the list's entries
        // alone.
        if (answer.status == IndexAnswer::Status::ok)
            for (const IndexItem& item : answer.items)
                if (item.lastUsed)
                    offer(item.path, item.name, *item.lastUsed);
    }
    if (context.token.isCancelled())
        return {};

    std::vector<Candidate> candidates;
    candidates.reserve(size_t(byPath.size()));
    for (const Candidate& candidate : byPath)
        candidates.push_back(candidate);
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Equal dates fall back to path order, so the result does not depend on QHash iteration
        // order.
        return a.lastUsed != b.lastUsed ? a.lastUsed > b.lastUsed : a.path < b.path;
    });
    // Cut before the checks on disk, so at most 600 paths are looked up even when few of them
    // pass.
    if (candidates.size() > size_t(kCandidateCap))
        candidates.resize(size_t(kCandidateCap));

    std::vector<FileHit> hits;
    for (const Candidate& candidate : candidates) {
        if (context.token.isCancelled())
            return {};
        if (!FileSearch::isSearchablePath(candidate.path, context.home, options.ignorePatterns, options.roots,
                                          context.cloudFolder))
            continue;
        // Missing files (also names the list holds in another encoding), folders and launcher
        // entries are no recent documents.
        const QFileInfo info(candidate.path);
        if (!info.exists() || info.isDir() || candidate.path.endsWith(QLatin1String(".desktop")))
            continue;
        // The index's name is preferred; the list gives none, so a hit found only in the list is
        // named by its last path component.
        hits.push_back(FileHit{.path = candidate.path,
                               .name = candidate.name && !candidate.name->isEmpty() ? *candidate.name
                                                                                     : lastComponent(candidate.path),
                               .lastUsed = candidate.lastUsed});
        if (int(hits.size()) >= limit)
            break;
    }
    return hits;
}

} // namespace pelko::RecentFiles
