/*
 * Moves files and folders into a trash, puts them back, and lists what a trash holds, using a
 * trash folder with "files" and "info" subfolders and one ".trashinfo" record per item.
 * moveToTrash normalizes the path and asks placeFor for the home trash or a volume's trash by
 * comparing devices. It then claims a free record name with an exclusive create, writes the
 * record, and renames the item in without replacing anything. restore renames an item back and
 * deletes its record, and items scans every known trash's records and sorts what still exists. The
 * constructor fills in the clock and the source of volume tops when Options leaves them empty, and
 * every method depends on those two being set.
 */
#include "platform/linux/FreedesktopTrash.h"

#include "core/i18n/Localization.h"
#include "core/util/Clock.h"
#include "core/util/Paths.h"
#include "core/util/WriteFully.h"
#include "platform/linux/MountInfo.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace pelko {

namespace {

// The byte limit for one file name. candidateName keeps each name short enough that adding
// ".trashinfo" still fits, so room is 255 - 10 = 245 bytes.
constexpr int kMaxNameBytes = 255;
const QByteArray kInfoSuffix = QByteArrayLiteral(".trashinfo");
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QString nameOf(const QByteArray& path)
{
    // A path without a slash is its own name.
    const qsizetype slash = path.lastIndexOf('/');
    return QFile::decodeName(slash < 0 ? path : path.mid(slash + 1));
}

QByteArray parentOf(const QByteArray& path)
{
    // Both "/a" (slash at 0) and a name without a slash give "/".
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    // This avoids a doubled slash, so joined("/", "x") gives "/x".
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

bool isInside(const QByteArray& path, const QByteArray& folder)
{
    // Containment is strict, and the added '/' keeps "/home/ab" from counting as inside "/home/a".
    // Under "/", every absolute path except "/" itself counts as inside.
    return folder == "/" ? path.startsWith('/') && path.size() > 1 : path.startsWith(folder + '/');
}

// Absolute, without "." and ".." components, doubled or trailing slashes. Works on the bytes,
// so a name that is not UTF-8 stays as it is; symbolic links are not followed.
QByteArray normalized(const QByteArray& path)
{
    QByteArray absolute = path;
    // A relative path is resolved against the process's current folder.
    if (!absolute.startsWith('/'))
        absolute = joined(QFile::encodeName(QDir::currentPath()), absolute);
    std::filesystem::path clean = std::filesystem::path(absolute.toStdString()).lexically_normal();
    QByteArray result = QByteArray::fromStdString(clean.native());
    // lexically_normal keeps a trailing slash ("/a/b/" stays "/a/b/"). The size check keeps "/"
    // itself whole.
    while (result.size() > 1 && result.endsWith('/'))
        result.chop(1);
    return result;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString text(const char* english, const QByteArray& path)
{
    return Localization::string(QString::fromUtf8(english)).arg(nameOf(path));
}

QString failedText(const QByteArray& path, int error)
{
    return Localization::string(QStringLiteral("%1 could not be moved to the trash: %2")).arg(nameOf(path), systemError(error));
}

// A folder of ours: created with mode 0700 when missing; it must be a real folder (no link).
bool ensureFolder(const QByteArray& folder, bool parents)
{
    struct stat st {};
    // lstat makes a link to a folder count as not a folder, so the function fails on it.
    if (::lstat(folder.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    // Errors such as EACCES fail at once, without trying to create anything.
    if (errno != ENOENT)
        return false;
    // The recursion creates missing parents top-down and stops at "/".
    if (parents && folder != "/" && !ensureFolder(parentOf(folder), true))
        return false;
    // EEXIST is accepted in case another process created the folder after the lstat. The final
    // lstat then checks that what exists is really a folder.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isOwnFolder(const QByteArray& folder, uid_t uid)
{
    struct stat st {};
    return ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid;
}

// Renames without ever replacing what is at `to`. File systems that cannot promise that
// atomically get a check right before the rename.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    // The result is 0 or an errno value, and the caller reads it instead of errno.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS mean the flag or the call is not supported. Only then is the
    // check-then-rename fallback used, and it leaves a short window between lstat and rename.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Cuts `bytes` to at most `size` bytes without splitting a UTF-8 sequence.
QByteArray cutTo(const QByteArray& bytes, qsizetype size)
{
    if (bytes.size() <= size)
        return bytes;
    qsizetype end = size;
    // This steps back over continuation bytes. For example, cutting "aé" (bytes 61 C3 A9) to 2
    // finds A9 at index 2, moves end to 1, and gives "a".
    while (end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80)
        --end;
    return bytes.left(end);
}

// The n-th name tried for an item: its own name, then "report.2.pdf", "report.3.pdf", ...,
// short enough that the record's name (with ".trashinfo") is a valid file name.
QByteArray candidateName(const QByteArray& name, int n)
{
    const qsizetype room = kMaxNameBytes - kInfoSuffix.size();
    // For n == 1, a name too long for the room is still shortened below, but no number is added.
    if (n == 1 && name.size() <= room)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    // A dot at index 0, as in ".bashrc", does not start an extension, and neither does a dot
    // followed by more than 15 bytes. In those cases the whole name is the stem.
    const bool hasExtension = dot > 0 && name.size() - dot <= 16;
    const QByteArray stem = hasExtension ? name.left(dot) : name;
    const QByteArray extension = hasExtension ? name.mid(dot) : QByteArray();
    const QByteArray number = n == 1 ? QByteArray() : '.' + QByteArray::number(n);
    // Example: "report.pdf" with n = 3 gives stem "report", extension ".pdf" and number ".3". The
    // stem is cut to 245 - 2 - 4 = 239 bytes, so the result is "report.3.pdf".
    return cutTo(stem, room - number.size() - extension.size()) + number + extension;
}

QDateTime stampFrom(const QString& stamp, const QTimeZone& zone)
{
    // The stamp text carries no zone, so the parsed date and time are given `zone` afterwards.
    const QDateTime local = QDateTime::fromString(stamp, kDateFormat);
    if (!local.isValid())
        return {};
    return QDateTime(local.date(), local.time(), zone);
}

std::vector<QByteArray> mountedVolumeTops()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    // If mountinfo cannot be read, there are no volume tops, and items lists only the home trash.
    return file.open(QIODevice::ReadOnly) ? MountInfo::mountPoints(file.readAll()) : std::vector<QByteArray>{};
}

// Reads at most `limit` bytes of a file named by its own bytes (QFile would lose names that are
// not UTF-8).
std::optional<QByteArray> readSmallFile(const QByteArray& path, qsizetype limit)
{
    // O_NOFOLLOW refuses a link in the last path component.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    QByteArray content;
    char buffer[4096];
    // The last read can pass `limit` by up to 4095 bytes, and left() trims the excess. A read
    // error ends the loop and returns what was read so far.
    while (content.size() < limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        content.append(buffer, got);
    }
    ::close(fd);
    return content.left(limit);
}

std::optional<dev_t> deviceOf(const QByteArray& path, bool followLink)
{
    struct stat st {};
    // followLink picks stat, which reports the target's device, or lstat, which reports the link's
    // own.
    const int rc = followLink ? ::stat(path.constData(), &st) : ::lstat(path.constData(), &st);
    if (rc != 0)
        return std::nullopt;
    return st.st_dev;
}

} // namespace

QString TrashedItem::originalName() const
{
    return nameOf(originalPath);
}

// Where an item goes: the trash folder and, for a volume's trash, the volume's top folder that
// relative Paths in its records start from (empty for the home trash, whose Paths are absolute).
struct FreedesktopTrash::Place {
    QByteArray trash;
    QByteArray top;
};

FreedesktopTrash::FreedesktopTrash() : FreedesktopTrash(Options{}) {}

FreedesktopTrash::FreedesktopTrash(Options options) : options_(std::move(options))
{
    // When no clock is given, ownClock_ owns a system clock and options_.clock only borrows it, so
    // both are valid for the object's lifetime.
    if (!options_.clock) {
        ownClock_ = std::make_unique<SystemClock>();
        options_.clock = ownClock_.get();
    }
    if (!options_.volumeTops)
        options_.volumeTops = mountedVolumeTops;
}

FreedesktopTrash::~FreedesktopTrash() = default;

QByteArray FreedesktopTrash::homeTrash() const
{
    // A configured home trash wins. Otherwise the Trash folder is placed under the folder xdgHome
    // gives for XDG_DATA_HOME, with ".local/share" as the given default.
    if (!options_.homeTrash.isEmpty())
        return normalized(options_.homeTrash);
    return normalized(QFile::encodeName(xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/Trash")));
}

QDateTime FreedesktopTrash::deletionNow() const
{
    const QTimeZone zone = options_.clock->timeZone();
    // Going through the record's text format drops the seconds' fractions. The returned time
    // therefore equals what the record stores and what items later reads back.
    return stampFrom(options_.clock->now().toTimeZone(zone).toString(kDateFormat), zone);
}

QByteArray FreedesktopTrash::infoText(const QByteArray& pathInRecord, const QDateTime& deletionDate)
{
    // Path is percent-encoded except for '/', so a newline or '=' in a name cannot break the
    // record. The date is written without a zone.
    return QByteArrayLiteral("[Trash Info]\nPath=") + pathInRecord.toPercentEncoding("/") +
           QByteArrayLiteral("\nDeletionDate=") + deletionDate.toString(kDateFormat).toLatin1() + '\n';
}

// Only keys inside a "[Trash Info]" group count, and the first Path and the first DeletionDate
// win. A missing or empty Path rejects the record. A bad date only leaves the QDateTime invalid.
std::optional<std::pair<QByteArray, QDateTime>> FreedesktopTrash::parseInfo(const QByteArray& text)
{
    bool inGroup = false;
    std::optional<QByteArray> path;
    QDateTime date;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inGroup = line == "[Trash Info]";
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "Path" && !path)
            path = QByteArray::fromPercentEncoding(value);
        else if (key == "DeletionDate" && !date.isValid())
            date = QDateTime::fromString(QString::fromLatin1(value), kDateFormat);
    }
    if (!path || path->isEmpty())
        return std::nullopt;
    return std::make_pair(*path, date);
}

std::optional<FreedesktopTrash::Place> FreedesktopTrash::placeFor(const QByteArray& path, QString& error) const
{
    const QByteArray home = homeTrash();
    const QByteArray folder = parentOf(path);

    std::optional<QByteArray> top;
    // A given otherVolumeTop replaces device probing, and its nullopt means the home trash.
    if (options_.otherVolumeTop) {
        top = options_.otherVolumeTop(path);
    } else {
        // The home trash's device is that of its nearest existing folder (it may not exist yet).
        QByteArray probe = home;
        std::optional<dev_t> homeDevice = deviceOf(probe, true);
        while (!homeDevice && probe != "/") {
            probe = parentOf(probe);
            homeDevice = deviceOf(probe, true);
        }
        const std::optional<dev_t> device = deviceOf(folder, true);
        if (!device) {
            error = failedText(path, errno);
            return std::nullopt;
        }
        if (device != homeDevice) {
            QByteArray mount = folder;
            // This climbs while the parent is on the same device. For /media/usb/docs/a.txt with a
            // volume mounted at /media/usb, the climb stops there because /media is on another
            // device, so the top is /media/usb.
            while (mount != "/" && deviceOf(parentOf(mount), true) == device)
                mount = parentOf(mount);
            top = mount;
        }
    }

    Place place;
    if (!top) {
        place.trash = home;
        if (!ensureFolder(home, true)) {
            // errno can be 0 here when an existing path is not a folder, and ENOTDIR is reported
            // in that case.
            error = failedText(path, errno ? errno : ENOTDIR);
            return std::nullopt;
        }
    } else {
        place.top = normalized(*top);
        const QByteArray shared = joined(place.top, QByteArrayLiteral(".Trash"));
        const QByteArray uid = QByteArray::number(options_.uid);
        struct stat st {};
        // The shared ".Trash" counts only as a real folder with the sticky bit. The per-user
        // folder inside it must be owned by the uid. Otherwise the trash falls back to
        // ".Trash-<uid>" at the top.
        const bool sharedUsable = ::lstat(shared.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
        const QByteArray perUser = joined(shared, uid);
        const QByteArray own = joined(place.top, QByteArrayLiteral(".Trash-") + uid);
        if (sharedUsable && ensureFolder(perUser, false) && isOwnFolder(perUser, options_.uid))
            place.trash = perUser;
        else if (ensureFolder(own, false) && isOwnFolder(own, options_.uid))
            place.trash = own;
        else {
            error = text(Localization::translatable("%1 is on a volume without a trash folder that can be used. Nothing was moved."), path);
            return std::nullopt;
        }
    }

    // Both subfolders are made before any move, so a failure here leaves the item where it was.
    for (const char* sub : {"files", "info"}) {
        if (!ensureFolder(joined(place.trash, sub), false)) {
            error = failedText(path, errno ? errno : ENOTDIR);
            return std::nullopt;
        }
    }
    return place;
}

TrashOutcome FreedesktopTrash::moveToTrash(const QByteArray& given)
{
    if (given.isEmpty())
        return TrashOutcome::failure(Localization::string(QStringLiteral("No file was given to move to the trash.")));
    const QByteArray path = normalized(given);
    if (path == "/")
        return TrashOutcome::failure(Localization::string(QStringLiteral("The top folder of the file system cannot be moved to the trash.")));

    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return TrashOutcome::failure(text(Localization::translatable("%1 is no longer available."), path));
        return TrashOutcome::failure(failedText(path, errno));
    }

    QString error;
    const std::optional<Place> place = placeFor(path, error);
    if (!place)
        return TrashOutcome::failure(error);
    // This refuses an item that is the trash or contains it, such as the home folder that holds
    // .local/share/Trash.
    if (path == place->trash || isInside(place->trash, path))
        return TrashOutcome::failure(text(Localization::translatable("%1 holds the trash folder, so it cannot be moved to the trash."), path));
    if (isInside(path, place->trash))
        return TrashOutcome::failure(text(Localization::translatable("%1 is already in the trash."), path));

    QByteArray recordPath = path;
    // A volume trash records the path relative to the volume top, and a top of "/" only drops the
    // leading slash.
    if (!place->top.isEmpty())
        recordPath = place->top == "/" ? path.mid(1) : path.mid(place->top.size() + 1);

    const QDateTime when = deletionNow();
    const QByteArray record = infoText(recordPath, when);
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    const QByteArray files = joined(place->trash, QByteArrayLiteral("files"));
    const QByteArray info = joined(place->trash, QByteArrayLiteral("info"));

    // The record name is claimed first with O_EXCL, so two concurrent moves cannot take the same
    // name. Because the record exists before the item moves, an interruption can leave a record
    // without an item, and items skips such records.
    for (int n = 1; n < 100000; ++n) {
        const QByteArray candidate = candidateName(name, n);
        const QByteArray infoPath = joined(info, candidate + kInfoSuffix);
        const QByteArray trashedPath = joined(files, candidate);

        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return TrashOutcome::failure(failedText(path, errno));
        }
        struct stat existing {};
        if (::lstat(trashedPath.constData(), &existing) == 0) {
            // An item without its record: leave it alone and take the next name.
            ::close(fd);
            ::unlink(infoPath.constData());
            continue;
        }
        // errno is saved before close can change it.
        const bool written = writeFully(fd, record) && ::fsync(fd) == 0;
        const int writeError = errno;
        ::close(fd);
        if (!written) {
            ::unlink(infoPath.constData());
            return TrashOutcome::failure(failedText(path, writeError));
        }

        // EEXIST means something took the name in "files" after the check. The claimed record is
        // deleted and the next name is tried.
        const int renameError = renameNoReplace(path, trashedPath);
        if (renameError == 0)
            return TrashOutcome::success({path, trashedPath, infoPath, when});
        ::unlink(infoPath.constData());
        if (renameError == EEXIST)
            continue;
        if (renameError == EXDEV)
            return TrashOutcome::failure(text(Localization::translatable("%1 is on another volume than its trash folder. Nothing was moved."), path));
        return TrashOutcome::failure(failedText(path, renameError));
    }
    // This is reached only after all 99,999 names were taken or skipped.
    return TrashOutcome::failure(failedText(path, EEXIST));
}

TrashOutcome FreedesktopTrash::restore(const TrashedItem& item)
{
    struct stat st {};
    if (item.trashedPath.isEmpty() || ::lstat(item.trashedPath.constData(), &st) != 0)
        return TrashOutcome::failure(text(Localization::translatable("%1 is no longer in the trash."), item.originalPath));
    const QByteArray folder = parentOf(item.originalPath);
    // stat follows links, so the original folder may be reached through a link, but it must be a
    // folder.
    if (::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return TrashOutcome::failure(Localization::string(QStringLiteral("The folder %1 no longer exists. Nothing was moved."))
                                         .arg(QFile::decodeName(folder)));

    // The rename never replaces something already at the original place. The record is removed
    // only after it succeeds, and a failed unlink is ignored.
    const int error = renameNoReplace(item.trashedPath, item.originalPath);
    if (error == EEXIST)
        return TrashOutcome::failure(text(Localization::translatable("%1 already exists. Nothing was replaced."), item.originalPath));
    if (error != 0)
        return TrashOutcome::failure(Localization::string(QStringLiteral("%1 could not be put back: %2"))
                                         .arg(item.originalName(), systemError(error)));
    if (!item.infoPath.isEmpty())
        ::unlink(item.infoPath.constData());
    return TrashOutcome::success(item);
}

std::vector<TrashedItem> FreedesktopTrash::items() const
{
    // The home trash comes first. Each volume top adds whichever of its two per-user trash folders
    // exist and are owned by the uid, skipping one that is the home trash itself.
    std::vector<Place> places{{homeTrash(), {}}};
    const QByteArray uid = QByteArray::number(options_.uid);
    for (const QByteArray& top : options_.volumeTops()) {
        for (const QByteArray& trash : {joined(joined(top, ".Trash"), uid), joined(top, ".Trash-" + uid)}) {
            if (isOwnFolder(trash, options_.uid) && trash != places.front().trash)
                places.push_back({trash, normalized(top)});
        }
    }

    const QTimeZone zone = options_.clock->timeZone();
    std::vector<TrashedItem> found;
    for (const Place& place : places) {
        const QByteArray info = joined(place.trash, "info");
        DIR* dir = ::opendir(info.constData());
        if (!dir)
            continue;
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray fileName(entry->d_name);
            // A file named exactly ".trashinfo" has no item name and is skipped.
            if (!fileName.endsWith(kInfoSuffix) || fileName.size() == kInfoSuffix.size())
                continue;
            const QByteArray name = fileName.chopped(kInfoSuffix.size());
            const QByteArray infoPath = joined(info, fileName);
            const QByteArray trashedPath = joined(joined(place.trash, "files"), name);
            struct stat st {};
            // A record whose item is gone is skipped, and the record is left in place.
            if (::lstat(trashedPath.constData(), &st) != 0)
                continue;
            const std::optional<QByteArray> text = readSmallFile(infoPath, 64 * 1024);
            const auto record = text ? parseInfo(*text) : std::nullopt;
            if (!record)
                continue;
            QByteArray original = record->first;
            // A relative Path means something only for a volume trash, so in the home trash such a
            // record is skipped.
            if (!original.startsWith('/')) {
                if (place.top.isEmpty())
                    continue;
                original = joined(place.top, original);
            }
            // As in stampFrom, the zone-less date is given the clock's zone.
            const QDateTime date = record->second.isValid() ? QDateTime(record->second.date(), record->second.time(), zone) : QDateTime();
            found.push_back({normalized(original), trashedPath, infoPath, date});
        }
        ::closedir(dir);
    }
    // Items are ordered by deletion date, oldest first, and ties are broken by their path in the
    // trash, so the order is stable across calls.
    std::sort(found.begin(), found.end(), [](const TrashedItem& a, const TrashedItem& b) {
        if (a.deletionDate != b.deletionDate)
            return a.deletionDate < b.deletionDate;
        return a.trashedPath < b.trashedPath;
    });
    return found;
}

} // namespace pelko
