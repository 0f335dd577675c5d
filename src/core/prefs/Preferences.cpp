/*
 * Keeps a process's preferences as a QVariantMap in memory. When a file path is given, it also
 * mirrors them to a JSON file of tagged values that other processes share. A write changes the map
 * under m_mutex, marks the key dirty in Backend and starts a short single-shot timer. save() then
 * locks a sibling ".lock" file, reads the file again, and either merges just the dirty keys or
 * writes the whole map after replaceAll or damage. It replaces the file atomically and takes in
 * what other processes wrote. A QFileSystemWatcher on the file and its folder leads to re-reads,
 * and every change reaches observers through changed() on the store's thread.
 */
#include "core/prefs/Preferences.h"

#include "core/util/Log.h"
#include "core/util/WriteFully.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pelko {
namespace {

// Long enough to gather a burst of writes (a window being dragged, settings typed), short
// enough that another process sees the change at once.
constexpr int kSaveDelayMs = 200;
// Written as the root's "version" member on every save. Reading looks only at "values".
constexpr int kFormatVersion = 1;
// How long FileLock keeps retrying before it gives up and lets the save go ahead without the lock.
constexpr int kLockWaitMs = 2000;

// Every stored value is a JSON object with exactly one member, whose key is one of these tags,
// e.g. {"int": "42"}.
const QString kTagBool = QStringLiteral("bool");
const QString kTagInt = QStringLiteral("int");
const QString kTagDouble = QStringLiteral("double");
const QString kTagString = QStringLiteral("string");
const QString kTagStrings = QStringLiteral("strings");
const QString kTagData = QStringLiteral("data");
const QString kTagList = QStringLiteral("list");
const QString kTagDict = QStringLiteral("dict");

// The stored form of a value: Int and friends become LongLong, Float becomes Double, a hash
// becomes a map; nothing when the type cannot be stored.
std::optional<QVariant> normalized(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
        return v;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
        return QVariant(v.toLongLong());
    case QMetaType::ULongLong:
        // A ULongLong above the qint64 maximum has no exact LongLong, so it is refused rather than
        // wrapped. 2^63 fails; 2^63 − 1 is stored.
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return QVariant(v.toLongLong());
    case QMetaType::Float:
        return QVariant(v.toDouble());
    // Lists and maps are normalized recursively. One unstorable element rejects the whole value,
    // so a value is never stored in part.
    case QMetaType::QVariantList: {
        QVariantList out;
        for (const QVariant& item : v.toList()) {
            auto n = normalized(item);
            if (!n)
                return std::nullopt;
            out << *n;
        }
        return QVariant(out);
    }
    // A hash becomes a QVariantMap, whose keys are sorted. sameValue() relies on that order when
    // it walks two maps side by side.
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap out;
        const QVariantMap in = v.toMap();
        for (auto it = in.cbegin(); it != in.cend(); ++it) {
            auto n = normalized(it.value());
            if (!n)
                return std::nullopt;
            out.insert(it.key(), *n);
        }
        return QVariant(out);
    }
    default:
        return std::nullopt;
    }
}

// Equal values of the same type; unlike QVariant's ==, 1 and 1.0 (or [1] and [1.0]) differ.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    case QMetaType::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        // signbit tells 0.0 from −0.0, so a change of sign counts as a change and gets saved. Two
        // NaNs count as equal, so setting NaN again is no change and causes no save or
        // notification.
        return (x == y && std::signbit(x) == std::signbit(y)) || (std::isnan(x) && std::isnan(y));
    }
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        return x.size() == y.size() && std::equal(x.cbegin(), x.cend(), y.cbegin(), sameValue);
    }
    case QMetaType::QVariantMap: {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        if (x.size() != y.size())
            return false;
        // QVariantMap iterates in key order, so walking both maps together pairs equal keys. A key
        // that differs at any position means the key sets differ.
        for (auto it = x.cbegin(), jt = y.cbegin(); it != x.cend(); ++it, ++jt) {
            if (it.key() != jt.key() || !sameValue(it.value(), jt.value()))
                return false;
        }
        return true;
    }
    default:
        // Bool, LongLong, strings, string lists and bytes use QVariant's own equality, since the
        // type ids already agree.
        return a == b;
    }
}

QJsonValue encode(const QVariant& v)
{
    auto tagged = [](const QString& tag, const QJsonValue& value) { return QJsonObject{{tag, value}}; };
    switch (v.typeId()) {
    case QMetaType::Bool:
        return tagged(kTagBool, v.toBool());
    case QMetaType::LongLong:
        // Integers are written as decimal strings because JSON numbers are read as doubles. As a
        // double, 9007199254740993 would come back as 9007199254740992.
        return tagged(kTagInt, QString::number(v.toLongLong()));
    case QMetaType::Double: {
        const double d = v.toDouble();
        // JSON has no NaN or infinity, so these become the three strings that decode() recognizes.
        if (std::isnan(d))
            return tagged(kTagDouble, QStringLiteral("nan"));
        if (std::isinf(d))
            return tagged(kTagDouble, d > 0 ? QStringLiteral("inf") : QStringLiteral("-inf"));
        return tagged(kTagDouble, d);
    }
    case QMetaType::QString:
        return tagged(kTagString, v.toString());
    case QMetaType::QStringList:
        return tagged(kTagStrings, QJsonArray::fromStringList(v.toStringList()));
    case QMetaType::QByteArray:
        // Bytes are written as Base64 text, which decode() reads back with strict checking.
        return tagged(kTagData, QString::fromLatin1(v.toByteArray().toBase64()));
    case QMetaType::QVariantList: {
        QJsonArray items;
        for (const QVariant& item : v.toList())
            items.append(encode(item));
        return tagged(kTagList, items);
    }
    case QMetaType::QVariantMap: {
        QJsonObject members;
        const QVariantMap map = v.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            members.insert(it.key(), encode(it.value()));
        return tagged(kTagDict, members);
    }
    default:
        return QJsonValue(); // not reached: values are normalized on the way in
    }
}

std::optional<QVariant> decode(const QJsonValue& json)
{
    // Anything but a one-member object is unreadable. decodeAll() then skips that key rather than
    // the whole file.
    if (!json.isObject() || json.toObject().size() != 1)
        return std::nullopt;
    const QJsonObject object = json.toObject();
    const QString tag = object.begin().key();
    const QJsonValue v = object.begin().value();

    if (tag == kTagBool && v.isBool())
        return QVariant(v.toBool());
    // An "int" must be a string. A plain JSON number, or text that toLongLong rejects (such as
    // "1.5" or an overflow), makes the value unreadable.
    if (tag == kTagInt && v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
    }
    if (tag == kTagDouble) {
        // Finite doubles come back as JSON numbers. Any string other than the three that encode()
        // writes is rejected.
        if (v.isDouble())
            return QVariant(v.toDouble());
        const QString s = v.toString();
        if (s == QLatin1String("nan"))
            return QVariant(std::numeric_limits<double>::quiet_NaN());
        if (s == QLatin1String("inf"))
            return QVariant(std::numeric_limits<double>::infinity());
        if (s == QLatin1String("-inf"))
            return QVariant(-std::numeric_limits<double>::infinity());
        return std::nullopt;
    }
    if (tag == kTagString && v.isString())
        return QVariant(v.toString());
    if (tag == kTagStrings && v.isArray()) {
        QStringList out;
        for (const QJsonValue& item : v.toArray()) {
            if (!item.isString())
                return std::nullopt;
            out << item.toString();
        }
        return QVariant(out);
    }
    if (tag == kTagData && v.isString()) {
        // AbortOnBase64DecodingErrors makes malformed Base64 fail as a whole instead of decoding
        // in part.
        auto result = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        return result ? std::optional<QVariant>(QVariant(*result)) : std::nullopt;
    }
    if (tag == kTagList && v.isArray()) {
        QVariantList out;
        for (const QJsonValue& item : v.toArray()) {
            auto d = decode(item);
            if (!d)
                return std::nullopt;
            out << *d;
        }
        return QVariant(out);
    }
    if (tag == kTagDict && v.isObject()) {
        QVariantMap out;
        const QJsonObject members = v.toObject();
        // A dict fails as a whole if any member fails, just as a list does above.
        for (auto it = members.begin(); it != members.end(); ++it) {
            auto d = decode(it.value());
            if (!d)
                return std::nullopt;
            out.insert(it.key(), *d);
        }
        return QVariant(out);
    }
    // An unknown tag, or a known tag with the wrong JSON type, e.g. {"bool": "yes"}.
    return std::nullopt;
}

// What identifies one version of the file: a replacement has a new inode, an edit in place a
// new size or modification time.
struct FileStamp {
    // A failed stat gives this all-default stamp, so two missing files compare equal and a file
    // that stays missing causes no re-read.
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 mtimeSeconds = 0;
    qint64 mtimeNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// stat follows symbolic links. The nanosecond part of st_mtim catches two edits within one second.
FileStamp stampOf(const QByteArray& path)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size, qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec)};
}

struct FileContents {
    // Missing: there is no file. Ok: values were read, possibly none. Corrupt: the file exists but
    // cannot be used, and problem says why.
    enum Status { Missing, Ok, Corrupt } status = Missing;
    QJsonObject values; // the "values" member, when Ok
    QString problem;    // why it is corrupt
};

FileContents readFile(const QString& path)
{
    QFile file(path);
    // A missing file is not damage. The default FileContents is Missing.
    if (!file.exists())
        return {};
    // A directory at the path counts as Corrupt, so the caller moves it aside like a damaged file.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {FileContents::Corrupt, {}, QStringLiteral("it cannot be read (%1)").arg(file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {FileContents::Corrupt, {}, QStringLiteral("it cannot be read (%1)").arg(file.errorString())};
    // A file that is only being created by hand holds nothing yet, which is no damage.
    if (bytes.trimmed().isEmpty())
        return {FileContents::Ok, {}, {}};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {FileContents::Corrupt, {}, QStringLiteral("it is not JSON (%1 at offset %2)").arg(error.errorString()).arg(error.offset)};
    // The root must be an object holding a "values" object. Other root members, such as "version",
    // are ignored.
    if (!doc.isObject() || !doc.object().value(QLatin1String("values")).isObject())
        return {FileContents::Corrupt, {}, QStringLiteral("it has no \"values\" object")};
    return {FileContents::Ok, doc.object().value(QLatin1String("values")).toObject(), {}};
}

// Keeps every readable key and drops the rest, with one warning that lists them, so one bad value
// does not cost the whole file.
QVariantMap decodeAll(const QJsonObject& values, const QString& path)
{
    QVariantMap out;
    QStringList skipped;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (auto v = decode(it.value()))
            out.insert(it.key(), *v);
        else
            skipped << it.key();
    }
    if (!skipped.isEmpty())
        qCWarning(pelkoLog, "Preferences: ignored unreadable values in %s: %s", qUtf8Printable(path),
                  qUtf8Printable(skipped.join(QStringLiteral(", "))));
    return out;
}

// Renames a damaged file out of the way so that it can be inspected and is never overwritten.
void moveAside(const QString& path, const QString& problem)
{
    // The name is "<path>.corrupt-<yyyyMMdd-HHmmss>" in UTC. A second file moved aside in the same
    // second gets "-2", "-3" and so on.
    const QString base = path + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    // On failure the damaged file stays where it is, and the caller goes on with the values it
    // holds in memory.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0) {
        qCWarning(pelkoLog, "Preferences: %s was moved aside to %s because %s; starting from the values in memory",
                  qUtf8Printable(path), qUtf8Printable(target), qUtf8Printable(problem));
    } else {
        qCWarning(pelkoLog, "Preferences: %s cannot be used because %s, and it cannot be moved aside (%s)",
                  qUtf8Printable(path), qUtf8Printable(problem), std::strerror(errno));
    }
}

// Writes `bytes` to a temporary file beside `path`, syncs it and renames it over `path`, so that
// a reader sees either the old file or the new one. Returns an error text, empty on success.
QString replaceAtomically(const QString& path, const QByteArray& bytes)
{
    // mkostemp replaces the six X's in place, so temp holds the real name afterwards. The file
    // sits in the same folder, which keeps the rename within one file system.
    QByteArray temp = QFile::encodeName(path) + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    QString error;
    // The data is synced before the rename, so after a crash the name never points at data that
    // was not written.
    if (!writeFully(fd, bytes) || ::fsync(fd) != 0)
        error = QString::fromLocal8Bit(std::strerror(errno));
    // A close error is recorded only when nothing failed earlier, so the first cause is the one
    // reported.
    if (::close(fd) != 0 && error.isEmpty())
        error = QString::fromLocal8Bit(std::strerror(errno));
    if (error.isEmpty() && ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0)
        error = QString::fromLocal8Bit(std::strerror(errno));
    // On any failure the temporary file is removed and the old file stays untouched.
    if (!error.isEmpty()) {
        ::unlink(temp.constData());
        return error;
    }
    // The rename itself is made durable by syncing the folder.
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

// An exclusive flock on the lock file beside the preferences file, held while one process reads,
// merges and replaces the file. The preferences file itself is not locked, since every save
// replaces it with a new inode.
class FileLock {
public:
    explicit FileLock(const QString& lockPath)
    {
        // The lock file is created with mode 0600 if it is missing. If it cannot be opened, the
        // lock is simply not held.
        m_fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        // A writer holds the lock only for one read and one replace; a holder that hangs must
        // not hang this process too, so after a while the save goes ahead without the lock.
        QDeadlineTimer deadline(kLockWaitMs);
        // Retries every 2 ms while the lock is busy or the call was interrupted. Any other error
        // gives up at once.
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                ::close(m_fd);
                // A descriptor of −1 makes isLocked() false, and the caller saves without the
                // lock.
                m_fd = -1;
                return;
            }
            QThread::msleep(2);
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    // Copying is deleted so that the one descriptor is closed, and the lock released, exactly
    // once.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Every file-backed store that is alive, so that flushAll() can reach them. The mutex is
// recursive, so a thread that already holds it can lock it again.
struct Registry {
    std::recursive_mutex mutex;
    std::vector<Preferences*> stores;
};

Registry& registry()
{
    // A function-local static, built on its first use.
    static Registry r;
    return r;
}

} // namespace

// The file side of a file-backed store. Lives on the owner's thread: every file operation, the
// save timer and the watch run there. `dirty` and `replaceWhole` are guarded by the owner's mutex.
class Preferences::Backend {
public:
    // encodedPath is computed once for the stat() calls. The connections use the owner as their
    // context, so the slots run on the owner's thread and end with the owner.
    Backend(Preferences& owner, QString path)
        : owner(owner)
        , path(std::move(path))
        , encodedPath(QFile::encodeName(this->path))
        , lockPath(this->path + QStringLiteral(".lock"))
        , folder(QFileInfo(this->path).absolutePath())
    {
        saveTimer.setSingleShot(true);
        saveTimer.setInterval(kSaveDelayMs);
        QObject::connect(&saveTimer, &QTimer::timeout, &owner, [this] { save(); });
        // File and folder events both go to fileMayHaveChanged(), which uses the stamp to filter
        // out changes to other files.
        QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &owner, [this] { fileMayHaveChanged(); });
        QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &owner, [this] { fileMayHaveChanged(); });
    }

    // Reads the file into the store at start.
    void load()
    {
        // The stamp is taken before the read. A change that lands in between leaves the stamp
        // stale, so the next event still re-reads.
        stamp = stampOf(encodedPath);
        const FileContents contents = readFile(path);
        if (contents.status == FileContents::Corrupt) {
            moveAside(path, contents.problem);
            // After the move, the stamp records the missing file, so the move does not look like a
            // new change. The store starts with whatever it held before.
            stamp = stampOf(encodedPath);
        } else if (contents.status == FileContents::Ok) {
            // The whole map is replaced. load() runs in the constructor, before any write could
            // have happened.
            owner.m_values = decodeAll(contents.values, path);
        }
        // Only paths that exist are watched. A file that is still missing is noticed later through
        // the folder watch.
        watch();
    }

    void scheduleSave()
    {
        // A call from another thread is queued to the owner's thread, so the timer is only started
        // where it lives.
        if (QThread::currentThread() != owner.thread()) {
            QMetaObject::invokeMethod(&owner, [this] { scheduleSave(); }, Qt::QueuedConnection);
            return;
        }
        // Started once per burst and not pushed back by later writes, so that a steady stream
        // of writes is still saved every few hundred milliseconds.
        if (!saveTimer.isActive())
            saveTimer.start();
    }

    // `adoptFile`: take in (and announce) what other processes saved meanwhile; not while the
    // store is being destroyed.
    void save(bool adoptFile = true)
    {
        // The timer is stopped so that a flush() before the timeout does not lead to a second
        // save.
        saveTimer.stop();
        QSet<QString> keys;
        bool whole = false;
        QVariantMap mine;
        {
            std::lock_guard lock(owner.m_mutex);
            // Nothing to write: this returns before touching the file, and so also without taking
            // in other processes' changes.
            if (dirty.isEmpty() && !replaceWhole)
                return;
            // dirty and replaceWhole are taken and cleared under the lock. A write made during the
            // file work below marks its key again and starts the timer again.
            keys = std::exchange(dirty, {});
            whole = std::exchange(replaceWhole, false);
            if (whole) {
                mine = owner.m_values;
            } else {
                // A dirty key that is no longer in m_values was removed. It stays out of `mine`,
                // and the merge below deletes it from the file.
                for (const QString& key : keys) {
                    const auto it = owner.m_values.constFind(key);
                    if (it != owner.m_values.cend())
                        mine.insert(key, *it);
                }
            }
        }

        // The folder gets mode 0700 only when this call creates it.
        if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
            ::chmod(QFile::encodeName(folder).constData(), 0700);

        QJsonObject values;
        QString error;
        {
            const FileLock lock(lockPath);
            if (!lock.isLocked())
                qCWarning(pelkoLog, "Preferences: cannot lock %s; saving without the lock", qUtf8Printable(lockPath));
            // The file is read again under the lock, so keys that other processes saved since the
            // last read survive the merge.
            const FileContents contents = readFile(path);
            // A damaged file is moved aside, and the whole map in memory is written in place of a
            // merge.
            if (contents.status == FileContents::Corrupt) {
                moveAside(path, contents.problem);
                whole = true;
                std::lock_guard cacheLock(owner.m_mutex);
                mine = owner.m_values;
            }
            if (whole) {
                for (auto it = mine.cbegin(); it != mine.cend(); ++it)
                    values.insert(it.key(), encode(it.value()));
            } else {
                // The merge starts from the file's values and writes only this process's dirty
                // keys. File {a:1, b:2} with b set to 3 and c removed here becomes {a:1, b:3}.
                values = contents.values;
                for (const QString& key : keys) {
                    const auto it = mine.constFind(key);
                    if (it != mine.cend())
                        values.insert(key, encode(*it));
                    else
                        values.remove(key);
                }
            }
            const QJsonObject root{{QStringLiteral("version"), kFormatVersion}, {QStringLiteral("values"), values}};
            error = replaceAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Indented));
            // The stamp is taken after the replace, so the watch event caused by this save finds
            // an equal stamp and is ignored.
            stamp = stampOf(encodedPath);
        }

        // The keys go back into dirty, together with any marked meanwhile, and a whole write stays
        // pending. No timer is started here, so the retry waits for the next write, flush or
        // change to the file.
        if (!error.isEmpty()) {
            {
                std::lock_guard lock(owner.m_mutex);
                dirty.unite(keys);
                replaceWhole = replaceWhole || whole;
            }
            // The failure is logged once per run of failures. The flag is reset by the next
            // successful save.
            if (!saveFailureLogged)
                qCWarning(pelkoLog, "Preferences: cannot save %s: %s", qUtf8Printable(path), qUtf8Printable(error));
            saveFailureLogged = true;
            return;
        }
        saveFailureLogged = false;
        // false is passed only from the destructor, where the store must no longer change or
        // notify.
        if (!adoptFile)
            return;
        // The file now also holds what other processes saved since we last looked.
        adopt(decodeAll(values, path));
        watch();
    }

    // Called for every change the watch reports in the file or its folder (most of which, in a
    // busy configuration folder, concern other files).
    void fileMayHaveChanged()
    {
        // The watches are renewed first, because replacing the file drops the watch on it.
        watch();
        const FileStamp now = stampOf(encodedPath);
        // An unchanged stamp means the event concerned another file in the folder, or this
        // process's own save.
        if (now == stamp)
            return;
        stamp = now;
        const FileContents contents = readFile(path);
        bool saveSoon = false;
        switch (contents.status) {
        case FileContents::Missing: {
            // Gone (deleted, or moved aside by another process that found it damaged): what
            // this process holds is written back rather than forgotten.
            std::lock_guard lock(owner.m_mutex);
            // replaceWhole makes the next save write everything. It also makes adopt() ignore the
            // file until then, so a deleted file does not erase the keys in memory.
            replaceWhole = true;
            saveSoon = true;
            break;
        }
        case FileContents::Ok:
            // An empty file reads as Ok with no values, so adopt() drops every key that is not
            // dirty here.
            adopt(decodeAll(contents.values, path));
            break;
        case FileContents::Corrupt: {
            moveAside(path, contents.problem);
            stamp = stampOf(encodedPath);
            // What this process holds is the best copy left: it is written back whole.
            std::lock_guard lock(owner.m_mutex);
            replaceWhole = true;
            saveSoon = true;
            break;
        }
        }
        if (saveSoon)
            scheduleSave();
    }

    // Takes the file's values for every key this process has not changed since its last save,
    // and announces the keys whose values differ.
    void adopt(const QVariantMap& fileValues)
    {
        QStringList changedKeys;
        {
            std::lock_guard lock(owner.m_mutex);
            // While a whole write is pending, memory is the copy about to be written, so the
            // file's values are not taken in.
            if (replaceWhole)
                return;
            QVariantMap& cache = owner.m_values;
            for (auto it = cache.begin(); it != cache.end();) {
                // A key that is missing from the file and not changed here was removed by another
                // process. It is dropped and announced.
                if (!fileValues.contains(it.key()) && !dirty.contains(it.key())) {
                    changedKeys << it.key();
                    it = cache.erase(it);
                } else {
                    ++it;
                }
            }
            for (auto it = fileValues.cbegin(); it != fileValues.cend(); ++it) {
                // A dirty key keeps this process's value until its save has written it.
                if (dirty.contains(it.key()))
                    continue;
                const auto current = cache.constFind(it.key());
                // sameValue() treats 1 and 1.0 as different, so a change of type alone is taken in
                // and announced.
                if (current == cache.cend() || !sameValue(*current, it.value())) {
                    cache.insert(it.key(), it.value());
                    changedKeys << it.key();
                }
            }
        }
        // changed() runs after the lock is released, so observers may call back into the store.
        if (!changedKeys.isEmpty())
            owner.changed(changedKeys);
    }

    // The watch on the file is lost whenever the file is replaced, so it is added again after
    // every change; the folder watch sees the replacement itself.
    void watch()
    {
        if (!watcher.directories().contains(folder) && QFileInfo::exists(folder))
            watcher.addPath(folder);
        if (!watcher.files().contains(path) && QFileInfo::exists(path))
            watcher.addPath(path);
    }

    Preferences& owner;
    const QString path;
    const QByteArray encodedPath;
    const QString lockPath;
    const QString folder;
    QTimer saveTimer;
    QFileSystemWatcher watcher;
    FileStamp stamp; // of the file as last read or written
    bool saveFailureLogged = false;
    QSet<QString> dirty;       // keys changed here since the last save
    bool replaceWhole = false; // the next save writes the whole store (after replaceAll or damage)
};

// An empty path gives a store that lives only in memory: there is no Backend and no file, and it
// is not registered for flushAll().
Preferences::Preferences(QString filePath, QObject* parent) : QObject(parent), m_filePath(std::move(filePath))
{
    if (m_filePath.isEmpty())
        return;
    m_backend = std::make_unique<Backend>(*this, m_filePath);
    // The file is loaded before the store is registered, so flushAll() never reaches a store that
    // is only half built.
    m_backend->load();
    std::lock_guard lock(registry().mutex);
    registry().stores.push_back(this);
}

// The store is unregistered first, so flushAll() cannot reach a store that is being destroyed.
// Then a final save writes pending keys without taking anything in.
Preferences::~Preferences()
{
    if (!m_backend)
        return;
    {
        std::lock_guard lock(registry().mutex);
        std::erase(registry().stores, this);
    }
    m_backend->save(false);
}

// The registry lock is held while each store flushes. A store on another thread only gets a save
// queued.
void Preferences::flushAll()
{
    std::lock_guard lock(registry().mutex);
    for (Preferences* store : registry().stores)
        store->flush();
}

QVariant Preferences::value(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    // A missing key gives an invalid QVariant, which every typed getter below turns into nullopt.
    return m_values.value(key);
}

bool Preferences::contains(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

// The typed getters return nullopt both for a missing key and for a stored value of another type.
// They make no conversions except the ones written out below.
std::optional<bool> Preferences::boolValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> Preferences::intValue(const QString& key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        // A double counts as an integer only if it is finite, has no fraction and lies below
        // 9.2e18, under 2^63, in magnitude. 3.0 gives 3; 3.5 and 1e19 give nullopt.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.2e18)
            return qint64(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> Preferences::doubleValue(const QString& key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Double:
        // A LongLong is widened to double. Values beyond 2^53 are rounded.
        return v.toDouble();
    default:
        return std::nullopt;
    }
}

std::optional<QString> Preferences::stringValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QStringList> Preferences::stringListValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList();
    // A list read back from the file arrives as a QVariantList. It is accepted only when every
    // item is a string, so ["a", 1] gives nullopt.
    if (v.typeId() == QMetaType::QVariantList) {
        QStringList out;
        for (const QVariant& item : v.toList()) {
            if (item.typeId() != QMetaType::QString)
                return std::nullopt;
            out << item.toString();
        }
        return out;
    }
    return std::nullopt;
}

std::optional<QByteArray> Preferences::dataValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<QVariantList> Preferences::listValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QVariantList)
        return v.toList();
    // A stored string list is also offered as a QVariantList of strings.
    if (v.typeId() == QMetaType::QStringList) {
        QVariantList out;
        for (const QString& s : v.toStringList())
            out << s;
        return out;
    }
    return std::nullopt;
}

std::optional<QVariantMap> Preferences::mapValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return v.toMap();
}

// Every typed setter goes through setValue(), so the value is normalized and only changes are
// saved and announced.
void Preferences::setBool(const QString& key, bool value) { setValue(key, QVariant(value)); }
void Preferences::setInt(const QString& key, qint64 value) { setValue(key, QVariant(value)); }
void Preferences::setDouble(const QString& key, double value) { setValue(key, QVariant(value)); }
void Preferences::setString(const QString& key, const QString& value) { setValue(key, QVariant(value)); }
void Preferences::setStringList(const QString& key, const QStringList& value) { setValue(key, QVariant(value)); }
void Preferences::setData(const QString& key, const QByteArray& value) { setValue(key, QVariant(value)); }
void Preferences::setList(const QString& key, const QVariantList& value) { setValue(key, QVariant(value)); }
void Preferences::setMap(const QString& key, const QVariantMap& value) { setValue(key, QVariant(value)); }

void Preferences::setValue(const QString& key, const QVariant& value)
{
    // An invalid QVariant means remove the key.
    if (!value.isValid()) {
        remove(key);
        return;
    }
    const std::optional<QVariant> stored = normalized(value);
    // A value of an unstorable type is logged and ignored. The store stays unchanged and nobody is
    // notified.
    if (!stored) {
        qCWarning(pelkoLog, "Preferences: a value of type %s cannot be stored (key %s)", value.typeName(),
                  qUtf8Printable(key));
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        auto it = m_values.find(key);
        // An equal value causes no dirty mark, no save and no notification.
        if (it != m_values.end() && sameValue(*it, *stored))
            return;
        m_values.insert(key, *stored);
        // The key is marked dirty under the same lock as the change to the map, so a save that
        // runs meanwhile sees both or neither.
        if (m_backend)
            m_backend->dirty.insert(key);
    }
    // The save is scheduled and the notification sent after m_mutex is released.
    if (m_backend)
        m_backend->scheduleSave();
    changed({key});
}

void Preferences::remove(const QString& key)
{
    {
        std::lock_guard lock(m_mutex);
        // Removing a key that is absent does nothing at all.
        if (m_values.remove(key) == 0)
            return;
        if (m_backend)
            m_backend->dirty.insert(key);
    }
    if (m_backend)
        m_backend->scheduleSave();
    changed({key});
}

QVariantMap Preferences::all() const
{
    std::lock_guard lock(m_mutex);
    return m_values;
}

// Values of unstorable types are dropped one by one with a warning. The rest of the map is still
// taken.
void Preferences::replaceAll(const QVariantMap& values)
{
    QVariantMap incoming;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (auto stored = normalized(it.value()))
            incoming.insert(it.key(), *stored);
        else
            qCWarning(pelkoLog, "Preferences: a value of type %s cannot be stored (key %s)", it.value().typeName(),
                      qUtf8Printable(it.key()));
    }
    QStringList keys;
    {
        std::lock_guard lock(m_mutex);
        // The keys announced are those removed and those added or changed. Current {a:1, b:2} and
        // incoming {b:2, c:3} give [a, c].
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
            if (!incoming.contains(it.key()))
                keys << it.key();
        }
        for (auto it = incoming.cbegin(); it != incoming.cend(); ++it) {
            const auto current = m_values.constFind(it.key());
            if (current == m_values.cend() || !sameValue(*current, it.value()))
                keys << it.key();
        }
        m_values = incoming;
        // The next save writes the whole map, which also removes from the file keys that other
        // processes saved. This is set only when something changed.
        if (m_backend && !keys.isEmpty())
            m_backend->replaceWhole = true;
    }
    if (keys.isEmpty())
        return;
    if (m_backend)
        m_backend->scheduleSave();
    changed(keys);
}

int Preferences::observe(const QString& key, std::function<void(const QString&)> callback)
{
    std::lock_guard lock(m_mutex);
    const int token = m_nextToken++;
    // An empty key observes every key (see changed()). The callback is held by shared_ptr so that
    // delivery can keep it alive after releasing the lock.
    m_observers.emplace(token, std::make_pair(key, std::make_shared<std::function<void(const QString&)>>(std::move(callback))));
    return token;
}

void Preferences::removeObserver(int token)
{
    std::lock_guard lock(m_mutex);
    // A callback already collected for the key being delivered is still called once after this.
    m_observers.erase(token);
}

void Preferences::flush()
{
    if (!m_backend)
        return;
    // On the owner's thread the save runs now. From any other thread it is queued, and flush()
    // returns before it has run.
    if (QThread::currentThread() == thread())
        m_backend->save();
    else
        QMetaObject::invokeMethod(this, [this] { m_backend->save(); }, Qt::QueuedConnection);
}

void Preferences::changed(const QStringList& keys)
{
    // keys is captured by value, because a queued delivery runs after the caller's list is gone.
    auto deliver = [this, keys] {
        for (const QString& key : keys) {
            // The matching callbacks are gathered under the lock and called after it is released.
            // Callbacks may therefore set values or add and remove observers without m_mutex being
            // held.
            std::vector<std::shared_ptr<std::function<void(const QString&)>>> targets;
            {
                std::lock_guard lock(m_mutex);
                for (const auto& [token, entry] : m_observers) {
                    if (entry.first.isEmpty() || entry.first == key)
                        targets.push_back(entry.second);
                }
            }
            for (const auto& callback : targets)
                (*callback)(key);
        }
    };
    // Observers are always called on the store's thread. A change made on another thread reaches
    // them later, through the event loop.
    if (QThread::currentThread() == thread())
        deliver();
    else
        QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

} // namespace pelko
