#include "core/util/DebugLog.h"

#include "core/util/Paths.h"
#include "core/util/WriteFully.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace pelko::DebugLog {
namespace {

std::mutex& mutex()
{
    static std::mutex m;
    return m;
}

// Guarded by mutex().
QString& overridePath()
{
    static QString p;
    return p;
}

const QString& defaultPath()
{
    static const QString p = Paths::current().debugLog;
    return p;
}

// Appends to an existing file; a missing file is created exclusively, so that a file that
// appears in the meantime is appended to rather than replaced. Returns -1 when neither works.
int openForAppend(const QByteArray& file)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(file.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        fd = ::open(file.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

QString path()
{
    std::lock_guard lock(mutex());
    return overridePath().isEmpty() ? defaultPath() : overridePath();
}

void setPath(const QString& path)
{
    std::lock_guard lock(mutex());
    overridePath() = path;
}

void write(const QString& message)
{
    const QByteArray line = (QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                             QStringLiteral(" +0000 ") + message + QLatin1Char('\n'))
                                .toUtf8();

    std::lock_guard lock(mutex());
    const QByteArray file = QFile::encodeName(overridePath().isEmpty() ? defaultPath() : overridePath());
    const int fd = openForAppend(file);
    if (fd < 0)
        return;
    // One append-mode write per line keeps lines whole between processes too; a short write
    // (full disk) is continued so that the line is not cut in the middle.
    writeFully(fd, line);
    ::close(fd);
}

} // namespace pelko::DebugLog
