/*
 * Answers index queries without an indexing service: query() runs a FolderWalk over the requested
 * scope and collects entries that match by name or kind, up to the request's cap.
 */
#include "core/files/WalkIndex.h"

#include "core/files/FolderWalk.h"
#include "core/i18n/Localization.h"

#include <QFileInfo>

namespace pelko {

IndexAnswer WalkIndex::query(const IndexRequest& request, const CancellationToken& token)
{
    IndexAnswer answer;
    // A content condition is reported as unsupported while the name conditions still run.
    if (request.match.content)
        answer.unsupported << QStringLiteral("content:");
    // With no name, MIME type or extension condition there is nothing to match, so no walk is
    // made.
    if (request.match.name.isEmpty() && request.match.mimeTypes.isEmpty() && !request.match.extension)
        return answer;
    // Hidden and ignored folders are never searched, so the walk prunes them.
    const FolderWalk walk{.roots = request.scope, .ignorePatterns = request.ignorePatterns, .hidden = false,
                          .budget = m_budget};
    const FolderWalk::Result result = walk.run(m_clock, token, [&](const FolderWalk::Entry& entry) {
        if (!matchesLocally(request.match, entry.path, entry.name.toString(), entry.isDirectory))
            return true;
        if (request.accept && !request.accept(entry.path))
            return true;
        answer.items.push_back(IndexItem{.path = entry.path, .name = entry.name.toString()});
        // Returning false stops the walk once the answer holds cap items; entries rejected by the
        // match or by accept let it go on.
        return int(answer.items.size()) < request.cap;
    });
    if (result.cancelled)
        answer.status = IndexAnswer::Status::cancelled;
    return answer;
}

IndexingState WalkIndex::indexingState(const QString& folder)
{
    (void)folder;
    return IndexingState{.enabled = true,
                         .detail = Localization::string(QStringLiteral(
                             "No file index runs on this computer: search walks the folder by name within a bounded "
                             "time, without looking inside files."))};
}

bool WalkIndex::hasItem(const QString& path)
{
    return QFileInfo::exists(path);
}

} // namespace pelko
