#pragma once

#include "core/files/FileQuery.h"
#include "core/util/CancellationToken.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

// One request to the file index: what to match, the folders to look in, the most items to return
// and a test every item must pass before it counts towards that cap (the path rules of file
// search, so that hidden and ignored folders the index holds do not use up the cap).
struct IndexRequest {
    IndexMatch match{};
    QStringList scope{}; // absolute folder paths; items outside them are not returned
    int cap = 400;
    QStringList ignorePatterns{}; // folder names an index that walks may skip whole
    std::function<bool(const QString& path)> accept{};
};

struct IndexItem {
    QString path{};
    std::optional<QString> name{};         // the index's file name
    std::optional<QDateTime> lastUsed{};   // the index's last-access date
};

struct IndexAnswer {
    enum class Status { ok, rejected, failed, cancelled };
    Status status = Status::ok;
    std::vector<IndexItem> items{};   // in the index's order
    // The operators of the request this index cannot answer ("content:"), which it ignored.
    QStringList unsupported{};
    QString detail{};                 // why it was rejected or failed, for the log
};

// What the index reports for a folder: whether files in it can be found, and the sentence shown.
struct IndexingState {
    bool enabled = false;
    QString detail{};
    bool operator==(const IndexingState&) const = default;
};

// The system's file index as file search sees it: Tracker, plocate or the bounded folder walk.
// query() blocks until the index has answered and is called off the main thread, one call at a
// time; it returns early (status cancelled) once the token is cancelled, also while the index is
// still working.
class IndexBackend {
public:
    virtual ~IndexBackend() = default;
    // "tracker", "plocate", "walk".
    virtual QString name() const = 0;
    virtual IndexAnswer query(const IndexRequest& request, const CancellationToken& token) = 0;
    virtual IndexingState indexingState(const QString& folder) = 0;
    // Whether the index holds an item for the path.
    virtual bool hasItem(const QString& path) = 0;
    // The items of the request's scope last used after `since`, newest first, each with its
    // date; the match is not used. An index that records no use dates answers rejected.
    virtual IndexAnswer recentItems(const IndexRequest& request, const QDateTime& since, const CancellationToken& token)
    {
        (void)request;
        (void)since;
        (void)token;
        return IndexAnswer{.status = IndexAnswer::Status::rejected, .detail = QStringLiteral("no use dates")};
    }
};

// For indexes that match in our own code: whether a file's name and kind fit the match (the name
// contained, ignoring case and accents; the kind by MIME type from the file name, a folder by
// `isDirectory`).
bool matchesLocally(const IndexMatch& match, const QString& path, const QString& name, bool isDirectory);

} // namespace pelko
