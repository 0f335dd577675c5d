#pragma once

#include "core/files/FileHit.h"
#include "core/files/FileSearch.h"
#include "core/util/CancellationToken.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace pelko {

class IndexBackend;

// The files the user opened lately, newest first: the desktop's recently-used list together
// with the last-use dates the file index records, where it records them. Folders, launcher
// entries, missing files and paths the file search would not offer are left out. Blocks on the
// disk and the index, so it runs off the main thread.
namespace RecentFiles {

// The most candidates considered, newest first, before the path rules.
inline constexpr int kCandidateCap = 600;

struct Context {
    QString home{};
    QDateTime now{};
    IndexBackend* index = nullptr;   // absent: the recently-used list alone
    QString recentlyUsedFile{};      // empty: no list is read
    std::optional<QString> cloudFolder{};
    CancellationToken token{};
};

// The files last used within `days` days under the search folders, newest first, at most
// `limit`. No search folders: none.
std::vector<FileHit> search(const FileSearch::Options& options, int days, int limit, const Context& context);

} // namespace RecentFiles
} // namespace pelko
