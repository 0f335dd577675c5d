#include "core/storage/RunMarker.h"

#include "core/util/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pelko {

namespace {

QString markerPrefix(const QString& databasePath)
{
    return QFileInfo(databasePath).fileName() + QStringLiteral(".running-");
}

// Whether no process holds the marker's lock any more. A marker that cannot be opened counts as
// held: only a marker known to be dead is taken as a sign of an unclean end.
bool isDead(const QString& marker)
{
    const int fd = ::open(QFile::encodeName(marker).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool dead = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return dead;
}

} // namespace

QStringList RunMarker::leftBehind(const QString& databasePath)
{
    const QFileInfo database(databasePath);
    const QDir folder = database.absoluteDir();
    QStringList dead;
    for (const QString& name : folder.entryList({markerPrefix(databasePath) + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QString marker = folder.filePath(name);
        if (isDead(marker))
            dead << marker;
    }
    return dead;
}

void RunMarker::clear(const QStringList& markers)
{
    for (const QString& marker : markers)
        QFile::remove(marker);
}

RunMarker::RunMarker(const QString& databasePath)
{
    const QFileInfo database(databasePath);
    const QString folder = database.absolutePath();
    // One marker per open set of stores: a process may open the same file twice (a retry).
    static std::atomic<int> opened{0};
    const QString pid = QString::number(::getpid()) + QLatin1Char('-') + QString::number(++opened);
    // The marker is locked under a name no other start looks at, then renamed into place, so that
    // a start running at the same moment never finds it unlocked.
    const QString starting = folder + QStringLiteral("/.") + database.fileName() + QStringLiteral(".starting-") + pid;
    const QString marker = folder + QLatin1Char('/') + markerPrefix(databasePath) + pid;
    const QByteArray startingName = QFile::encodeName(starting);
    const int fd = ::open(startingName.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qCWarning(pelkoLog, "Cannot mark the run beside %s: %s", qPrintable(databasePath), std::strerror(errno));
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(startingName.constData(), QFile::encodeName(marker).constData()) != 0) {
        qCWarning(pelkoLog, "Cannot mark the run beside %s: %s", qPrintable(databasePath), std::strerror(errno));
        ::unlink(startingName.constData());
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_path = marker;
}

RunMarker::~RunMarker()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no start finds it unlocked in between.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

} // namespace pelko
