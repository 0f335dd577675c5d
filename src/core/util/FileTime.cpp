/*
 * Calls stat directly for the modification time and folds st_mtim's seconds and nanoseconds into
 * one count.
 */
#include "core/util/FileTime.h"

#include <QFile>

#include <sys/stat.h>

namespace pelko::FileTime {

std::optional<qint64> modifiedNanoseconds(const QString& path)
{
    struct stat st {};
    // stat follows symbolic links, so a link reports the time of its target.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

} // namespace pelko::FileTime
