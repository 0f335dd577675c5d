#include "core/snippets/SnippetStore.h"

#include "core/snippets/SnippetFile.h"
#include "core/util/FileTime.h"
#include "core/util/WriteFully.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace pelko {

namespace {

// The text of a regular file that is valid UTF-8; absent for anything else, so that a pipe or a
// device at the path never blocks the reader and a file in another encoding reads as none.
std::optional<QString> snippetsFileText(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Moves `from` to `to` unless something is at `to` already. False (with errno set) otherwise.
bool moveWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL) // EINVAL: a file system without renameat2's flags
        return false;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

} // namespace

SnippetStore::SnippetStore(QString path) : m_path(std::move(path)) {}

bool SnippetStore::createDefaultIfMissing()
{
    const QByteArray target = QFile::encodeName(m_path);
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0 || errno != ENOENT)
        return false;
    // Written beside the target under a name of its own, then moved into place in one step. The
    // file gets the mode the user's umask gives a new file.
    const QString base = QFileInfo(m_path).absolutePath() + QStringLiteral("/.snippets.md.") + QString::number(::getpid());
    QByteArray temporary;
    int fd = -1;
    for (int n = 0; n < 100 && fd < 0; ++n) {
        temporary = QFile::encodeName(base + QLatin1Char('.') + QString::number(n));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    const bool written = writeFully(fd, SnippetFile::defaultContents().toUtf8()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && moveWithoutReplacing(temporary, target))
        return true;
    ::unlink(temporary.constData());
    return false;
}

void SnippetStore::reload()
{
    // The time is taken before the contents: a change while reading shows as a change next time.
    m_lastModified = FileTime::modifiedNanoseconds(m_path);
    const std::optional<QString> text = snippetsFileText(m_path);
    m_snippets = text ? SnippetFile::parse(*text) : std::vector<Snippet>();
}

void SnippetStore::reloadIfChanged()
{
    if (FileTime::modifiedNanoseconds(m_path) != m_lastModified)
        reload();
}

} // namespace pelko
