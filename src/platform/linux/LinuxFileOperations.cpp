/*
 * Implements moves, identity checks, stamps and tags with POSIX and Linux system calls on encoded
 * file names. move first tries a rename that refuses to replace, handles a case-only rename of the
 * same file, and across file systems falls back to copyTree, which recreates links, folders and
 * files (each file written and synced by copyFile) before the source is removed. The queries and
 * tag calls use lstat or the l-variants of the xattr calls, so a symbolic link is examined and
 * tagged itself rather than its target. Errors come back as strerror text in the local encoding.
 */
#include "platform/linux/LinuxFileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace pelko {
namespace {

// Tags are kept in this user-namespace extended attribute as one comma-separated UTF-8 list.
constexpr const char* kTagsAttribute = "user.xdg.tags";

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Copies one regular file's bytes into a new file; O_EXCL makes it fail instead of overwriting an
// existing one.
bool copyFile(const QByteArray& from, const QByteArray& to, mode_t mode, QString* error)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        *error = systemError(errno);
        return false;
    }
    // Only the permission bits of the source mode are kept, and the process umask still applies to
    // them.
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 07777);
    if (out < 0) {
        *error = systemError(errno);
        ::close(in);
        return false;
    }
    // A 64 KiB stack buffer; each chunk is written in a loop because write may take fewer bytes
    // than asked.
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            // An interrupted read is retried rather than reported.
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    // Synced before closing so the copy is on disk before move removes the original.
    if (ok && ::fsync(out) != 0)
        ok = false;
    // errno still belongs to the failed read, write or fsync, since no call in between sets it.
    if (!ok)
        *error = systemError(errno);
    ::close(out);
    ::close(in);
    // The half-written target is removed so a failed copy leaves no partial file.
    if (!ok)
        ::unlink(to.constData());
    return ok;
}

// Copies a file, link or folder tree to a path that does not exist yet.
bool copyTree(const QByteArray& from, const QByteArray& to, QString* error)
{
    struct stat info {};
    if (::lstat(from.constData(), &info) != 0) {
        *error = systemError(errno);
        return false;
    }
    // Links are recreated with their own target text, not followed, so a link to a folder is not
    // copied as a tree.
    if (S_ISLNK(info.st_mode)) {
        QByteArray target(4096, '\0');
        const ssize_t n = ::readlink(from.constData(), target.data(), size_t(target.size()));
        if (n < 0 || ::symlink(target.left(n).constData(), to.constData()) != 0) {
            *error = systemError(errno);
            return false;
        }
        return true;
    }
    if (!S_ISDIR(info.st_mode))
        return copyFile(from, to, info.st_mode, error);
    // The folder is created with the source's permission bits before its entries are copied into
    // it.
    if (::mkdir(to.constData(), info.st_mode & 07777) != 0) {
        *error = systemError(errno);
        return false;
    }
    DIR* dir = ::opendir(from.constData());
    if (!dir) {
        *error = systemError(errno);
        return false;
    }
    bool ok = true;
    // Entries are copied depth-first; the first failure stops the walk and its error is the one
    // returned.
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (!copyTree(from + '/' + name, to + '/' + name, error)) {
            ok = false;
            break;
        }
    }
    ::closedir(dir);
    return ok;
}

} // namespace

bool LinuxFileOperations::exists(const QString& path)
{
    struct stat info {};
    // lstat, so a dangling symbolic link still counts as existing.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool LinuxFileOperations::isSameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    // Same device and inode means both names reach one object, e.g. "Foo" and "foo" on a file
    // system that ignores case.
    return ::lstat(QFile::encodeName(a).constData(), &first) == 0
           && ::lstat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

std::optional<QString> LinuxFileOperations::move(const QString& from, const QString& to)
{
    // A move onto itself after cleaning, e.g. "a/./b" to "a/b", succeeds without touching the
    // disk.
    if (QDir::cleanPath(from) == QDir::cleanPath(to))
        return std::nullopt;
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // RENAME_NOREPLACE makes the rename fail with EEXIST instead of replacing an existing target.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return std::nullopt;
    const int code = errno;
    if (code == EEXIST && isSameFile(from, to)) {
        // Only the letter case changes on a file system that ignores case.
        if (::rename(source.constData(), target.constData()) == 0)
            return std::nullopt;
        return systemError(errno);
    }
    // Only EXDEV, a target on another file system, goes on to the copy; other errors are returned
    // as they are.
    if (code != EXDEV)
        return systemError(code);
    // The copy path has no RENAME_NOREPLACE, so an existing target is refused here with EEXIST.
    if (exists(to))
        return systemError(EEXIST);
    QString error;
    if (!copyTree(source, target, &error)) {
        // A failed copy is cleaned up both as a folder tree and as a single file, since it may
        // have left either.
        QDir(to).removeRecursively();
        QFile::remove(to);
        return error;
    }
    // A real folder is removed recursively; a file or a link to a folder is unlinked, so a linked
    // folder's contents stay.
    if (QFileInfo(from).isDir() && !QFileInfo(from).isSymLink() ? !QDir(from).removeRecursively()
                                                                 : ::unlink(source.constData()) != 0)
        return QStringLiteral("The copy at %1 is complete, but the original could not be removed.").arg(to);
    return std::nullopt;
}

std::optional<FileStamp> LinuxFileOperations::stamp(const QString& path, QString* error)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        if (error)
            *error = systemError(errno);
        return std::nullopt;
    }
    // Modification time in nanoseconds: 1 s and 500 ns give 1000000500.
    return FileStamp{.device = quint64(info.st_dev), .inode = quint64(info.st_ino),
                     .modifiedNanoseconds = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                     .size = quint64(info.st_size)};
}

std::optional<QStringList> LinuxFileOperations::tags(const QString& path, QString* error)
{
    const QByteArray encoded = QFile::encodeName(path);
    // Starts with 4096 bytes; ERANGE means the value is larger, so the buffer grows fourfold (16
    // KiB, 64 KiB, and so on) and the read is retried.
    QByteArray value(4096, '\0');
    for (;;) {
        const ssize_t n = ::lgetxattr(encoded.constData(), kTagsAttribute, value.data(), size_t(value.size()));
        if (n >= 0) {
            value.truncate(n);
            break;
        }
        // A file without the attribute has no tags: an empty list, not an error.
        if (errno == ENODATA)
            return QStringList{};
        if (errno == ERANGE) {
            value.resize(value.size() * 4);
            continue;
        }
        if (error)
            *error = errno == ENOTSUP ? QStringLiteral("Tags are not supported on this file system.") : systemError(errno);
        return std::nullopt;
    }
    QStringList names;
    // Names are trimmed and empty ones dropped, so "a, b,,c " reads as a, b and c.
    for (const QString& name : QString::fromUtf8(value).split(u',', Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    return names;
}

std::optional<QString> LinuxFileOperations::setTags(const QString& path, const QStringList& tags)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (tags.isEmpty()) {
        // An empty list removes the attribute; ENODATA means it was already absent, which also
        // counts as done.
        if (::lremovexattr(encoded.constData(), kTagsAttribute) == 0 || errno == ENODATA)
            return std::nullopt;
        return systemError(errno);
    }
    const QByteArray value = tags.join(u',').toUtf8();
    if (::lsetxattr(encoded.constData(), kTagsAttribute, value.constData(), size_t(value.size()), 0) == 0)
        return std::nullopt;
    // ENOTSUP and EPERM both get the unsupported message; other errors keep their system text.
    if (errno == ENOTSUP || errno == EPERM)
        return QStringLiteral("Tags are not supported on this file system.");
    return systemError(errno);
}

} // namespace pelko
