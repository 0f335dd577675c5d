/*
 * Walks folders depth first with an explicit stack of paths, listing each one with opendir and
 * readdir and handing every counted entry to the caller's visitor. A root that is not a folder, or
 * a folder that fails to open, marks the result unavailable, and the walk goes on. Cancellation, a
 * spent budget or a false answer from the visitor ends the walk at once. The visited count and the
 * start time are shared by all roots.
 */
#include "core/files/FolderWalk.h"

#include "core/files/FileSearch.h"
#include "core/util/Clock.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <vector>

namespace pelko {
namespace {

// Lets unique_ptr close each listing on every exit, including the early returns from inside the
// loop.
struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

} // namespace

FolderWalk::Result FolderWalk::run(const Clock& clock, const CancellationToken& token,
                                   const std::function<bool(const Entry&)>& visit) const
{
    Result result;
    const auto start = clock.monotonic();
    qint64 visited = 0;
    std::vector<QString> pending; // folders still to list, the next one last
    for (const QString& root : roots) {
        pending.clear();
        struct stat info {};
        const QByteArray encodedRoot = QFile::encodeName(root);
        if (::stat(encodedRoot.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            result.unavailable = true;
            continue;
        }
        // A trailing slash is dropped so that joined paths get single separators, while "/" itself
        // is kept and joined without a second slash below.
        pending.push_back(root.endsWith(u'/') && root.size() > 1 ? root.chopped(1) : root);
        while (!pending.empty()) {
            const QString folder = std::move(pending.back());
            pending.pop_back();
            std::unique_ptr<DIR, DirCloser> dir(::opendir(QFile::encodeName(folder).constData()));
            if (!dir) {
                result.unavailable = true;
                continue;
            }
            std::vector<QString> below;
            while (const dirent* entry = ::readdir(dir.get())) {
                const char* raw = entry->d_name;
                // Skips "." and "..", which never count against the budget.
                if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
                    continue;
                if (raw[0] == '.' && !hidden)
                    continue;
                if (token.isCancelled()) {
                    result.cancelled = true;
                    return result;
                }
                // Tested before counting, so with a budget of 10000 the 10001st entry stops the
                // walk with limited set, after exactly 10000 visits.
                if (visited + 1 > budget || clock.monotonic() - start > timeBudget) {
                    result.limited = true;
                    return result;
                }
                ++visited;
                const QString name = QFile::decodeName(raw);
                // An ignored name is counted but neither visited nor walked into, which prunes
                // everything below it.
                if (FileSearch::matchesIgnorePattern(name, ignorePatterns))
                    continue;
                const QString path = folder == QLatin1String("/") ? u'/' + name : folder + u'/' + name;
                bool isDirectory = entry->d_type == DT_DIR;
                bool isLink = entry->d_type == DT_LNK;
                // When the listing reports no type, lstat decides; if lstat fails, the entry is
                // treated as a plain file.
                if (entry->d_type == DT_UNKNOWN) {
                    struct stat st {};
                    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
                        isDirectory = S_ISDIR(st.st_mode);
                        isLink = S_ISLNK(st.st_mode);
                    }
                }
                if (isLink) {
                    // A link to a folder is a hit but is never walked into.
                    struct stat target {};
                    isDirectory = ::stat(QFile::encodeName(path).constData(), &target) == 0 && S_ISDIR(target.st_mode);
                }
                // When the visitor stops the walk, the result comes back with no flag set.
                if (!visit(Entry{path, QStringView(name), isDirectory, isLink}))
                    return result;
                if (isDirectory && !isLink)
                    below.push_back(path);
            }
            // Depth first, in listing order.
            for (auto it = below.rbegin(); it != below.rend(); ++it)
                pending.push_back(std::move(*it));
        }
    }
    return result;
}

} // namespace pelko
