/*
 * Keeps downloaded model repositories on disk as <models>/models--<owner>--<name>, holding
 * refs/main with a commit and snapshots/<commit>/ with the files. Lookups walk folders one name at
 * a time through directory descriptors opened with O_NOFOLLOW, so a symbolic link in place of a
 * folder stops the walk instead of being followed, and repository ids and file names are checked
 * before they become paths. Writing goes through openSnapshot, then create, write and commit for
 * each file, each written under a hidden .incomplete name and renamed once synced; publish points
 * refs/main at the commit, and completeSnapshot finds a snapshot only through that ref.
 */
#include "core/assistant/ModelHubCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko {

namespace {

// Deeper than any repository is laid out; a walk stops there rather than follow a crafted tree.
constexpr int kMaxDepth = 64;
// The longest file-name component the hub may name: the temporary name adds a dozen bytes, and
// the file system allows 255.
constexpr qsizetype kMaxComponentBytes = 200;
// A refs/main file larger than this is not read as a commit.
constexpr qsizetype kMaxRefBytes = 256;

const char kRefs[] = "refs";
const char kSnapshots[] = "snapshots";
const char kMain[] = "main";

// A full disk and an exhausted quota get one user text; other errors use the system's wording.
QString systemError(int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return QStringLiteral("The disk is full.");
    return QString::fromLocal8Bit(std::strerror(error));
}

// With O_NOFOLLOW a symbolic link named `name` fails to open instead of leading elsewhere;
// O_DIRECTORY also turns down plain files.
UniqueFd openFolderAt(int parent, const QByteArray& name)
{
    return UniqueFd(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Opens the folder `name` below `parent`, making it (mode 0700) when missing.
UniqueFd makeFolderAt(int parent, const QByteArray& name)
{
    UniqueFd folder = openFolderAt(parent, name);
    // Only a missing folder is made; any other failure, a symbolic link included, comes back
    // invalid with errno set.
    if (folder.valid() || errno != ENOENT)
        return folder;
    // EEXIST means the folder appeared meanwhile, so it is opened like any existing one.
    if (::mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return openFolderAt(parent, name);
}

UniqueFd openModels(const QString& path)
{
    // The models folder path is opened without following a final symbolic link.
    return UniqueFd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The folder that holds the last component of `components`, reached from `base` one component
// at a time; none when one of them is missing or no folder.
UniqueFd openParentOf(int base, const QStringList& components, bool create)
{
    // Starting from a duplicate of `base` lets the loop replace `current` without closing the
    // caller's descriptor. For "a/b/w.bin" it opens a, then b, and returns b; for "w.bin" it
    // returns the duplicate of `base`.
    UniqueFd current(::openat(base, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (qsizetype i = 0; i + 1 < components.size() && current.valid(); ++i) {
        const QByteArray name = QFile::encodeName(components[i]);
        current = create ? makeFolderAt(current.get(), name) : openFolderAt(current.get(), name);
    }
    return current;
}

// Sums regular-file sizes below `folder`; symbolic links are neither counted nor followed, and
// folders deeper than kMaxDepth add 0.
qint64 sumRegularFiles(int folder, int depth)
{
    if (depth > kMaxDepth)
        return 0;
    // fdopendir takes over its descriptor and closedir closes it, so a duplicate is handed over
    // and the caller's stays open.
    const int own = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0)
        return 0;
    DIR* listing = ::fdopendir(own);
    if (!listing) {
        ::close(own);
        return 0;
    }
    qint64 total = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode)) {
            total += info.st_size;
        } else if (S_ISDIR(info.st_mode)) {
            const UniqueFd child = openFolderAt(::dirfd(listing), QByteArray(entry->d_name));
            if (child.valid())
                total += sumRegularFiles(child.get(), depth + 1);
        }
    }
    ::closedir(listing);
    return total;
}

void removeContents(int folder, int depth)
{
    if (depth > kMaxDepth)
        return;
    const int own = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0)
        return;
    DIR* listing = ::fdopendir(own);
    if (!listing) {
        ::close(own);
        return;
    }
    // Names are gathered before any removal, so nothing is unlinked during the readdir pass.
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    for (const QByteArray& name : names) {
        struct stat info {};
        if (::fstatat(::dirfd(listing), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // A symbolic link to a folder is no folder here: it is unlinked itself and never descended
        // into. A folder is removed after its contents; if anything is left, such as a tree past
        // kMaxDepth, that unlink fails quietly.
        if (S_ISDIR(info.st_mode)) {
            const UniqueFd child = openFolderAt(::dirfd(listing), name);
            if (child.valid())
                removeContents(child.get(), depth + 1);
            ::unlinkat(::dirfd(listing), name.constData(), AT_REMOVEDIR);
        } else {
            ::unlinkat(::dirfd(listing), name.constData(), 0);
        }
    }
    ::closedir(listing);
}

bool isRegularFileAt(int base, const QString& name)
{
    // No name check of its own: completeSnapshot checks each name with isSafeFileName first.
    const QStringList components = name.split(u'/');
    const UniqueFd parent = openParentOf(base, components, false);
    struct stat info {};
    return parent.valid()
           && ::fstatat(parent.get(), QFile::encodeName(components.last()).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISREG(info.st_mode);
}

// Accepts 1 to 96 of letters, digits, '-', '_' and '.', not starting or ending with '-' or '.',
// with no "--" or "..". Banning "--" keeps folder names apart: "a--b/c" and "a/b--c" would both
// become models--a--b--c.
bool isRepositoryPart(QStringView part)
{
    if (part.isEmpty() || part.size() > 96)
        return false;
    for (QChar c : part) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'
                             || u == '_' || u == '.';
        if (!allowed)
            return false;
    }
    const QChar first = part.front();
    const QChar last = part.back();
    return first != u'-' && first != u'.' && last != u'-' && last != u'.' && !part.contains(u"--")
           && !part.contains(u"..");
}

} // namespace

bool ModelHubCache::isValidRepositoryId(const QString& id)
{
    // Exactly one slash, with a valid part on each side: "org/model" passes, "model" and "a/b/c"
    // fail.
    const qsizetype slash = id.indexOf(u'/');
    if (slash < 0 || id.indexOf(u'/', slash + 1) >= 0)
        return false;
    return isRepositoryPart(QStringView(id).left(slash)) && isRepositoryPart(QStringView(id).mid(slash + 1));
}

// Both letter cases pass; the length must match exactly.
bool ModelHubCache::isHexDigits(const QString& text, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

// Rejects empty or absolute names, control characters, DEL and backslashes, and any component that
// is empty (as in "a//b" or with a trailing slash), ".", "..", or longer than kMaxComponentBytes
// in UTF-8.
bool ModelHubCache::isSafeFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/'))
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'\\')
            return false;
    for (const QString& component : name.split(u'/')) {
        if (component.isEmpty() || component == QLatin1String(".") || component == QLatin1String("..")
            || component.toUtf8().size() > kMaxComponentBytes)
            return false;
    }
    return true;
}

// "org/model" becomes "models--org--model".
QString ModelHubCache::repositoryFolderName(const QString& id)
{
    QString name = id;
    return QStringLiteral("models--") + name.replace(u'/', QLatin1String("--"));
}

QString ModelHubCache::repositoryFolder(const QString& id) const
{
    return m_folder + u'/' + repositoryFolderName(id);
}

std::optional<QString> ModelHubCache::resolveMain(const QString& id) const
{
    if (!isValidRepositoryId(id))
        return std::nullopt;
    const UniqueFd models = openModels(m_folder);
    if (!models.valid())
        return std::nullopt;
    const UniqueFd repository = openFolderAt(models.get(), QFile::encodeName(repositoryFolderName(id)));
    const UniqueFd refs = repository.valid() ? openFolderAt(repository.get(), kRefs) : UniqueFd();
    if (!refs.valid())
        return std::nullopt;
    // O_NONBLOCK keeps a FIFO planted as main from blocking the open; fstat then turns down
    // anything but a regular file of at most kMaxRefBytes.
    const UniqueFd ref(::openat(refs.get(), kMain, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!ref.valid() || ::fstat(ref.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxRefBytes)
        return std::nullopt;
    char buffer[kMaxRefBytes + 1];
    // One read of at most sizeof buffer; trimmed then drops a trailing newline.
    const ssize_t read = ::read(ref.get(), buffer, sizeof buffer);
    if (read <= 0)
        return std::nullopt;
    const QString commit = QString::fromLatin1(buffer, read).trimmed();
    if (!isCommit(commit))
        return std::nullopt;
    return commit;
}

std::optional<QString> ModelHubCache::completeSnapshot(const QString& id, const QStringList& requiredFiles) const
{
    const std::optional<QString> commit = resolveMain(id);
    if (!commit)
        return std::nullopt;
    const UniqueFd models = openModels(m_folder);
    const UniqueFd repository = models.valid() ? openFolderAt(models.get(), QFile::encodeName(repositoryFolderName(id)))
                                               : UniqueFd();
    const UniqueFd snapshots = repository.valid() ? openFolderAt(repository.get(), kSnapshots) : UniqueFd();
    const UniqueFd snapshot = snapshots.valid() ? openFolderAt(snapshots.get(), commit->toLatin1()) : UniqueFd();
    if (!snapshot.valid())
        return std::nullopt;
    // Each required file must be a regular file, not a link; an empty list accepts any snapshot
    // folder that main points to.
    for (const QString& file : requiredFiles)
        if (!isSafeFileName(file) || !isRegularFileAt(snapshot.get(), file))
            return std::nullopt;
    // The path is built from the folder text, not from the descriptors that checked it.
    return repositoryFolder(id) + QStringLiteral("/snapshots/") + *commit;
}

qint64 ModelHubCache::bytesOnDisk(const QString& id) const
{
    if (!isValidRepositoryId(id))
        return 0;
    const UniqueFd models = openModels(m_folder);
    const UniqueFd repository = models.valid() ? openFolderAt(models.get(), QFile::encodeName(repositoryFolderName(id)))
                                               : UniqueFd();
    return repository.valid() ? sumRegularFiles(repository.get(), 0) : 0;
}

// Succeeds when the repository is gone afterwards: a missing models folder or repository counts as
// success.
bool ModelHubCache::removeRepository(const QString& id) const
{
    if (!isValidRepositoryId(id))
        return false;
    const UniqueFd models = openModels(m_folder);
    if (!models.valid())
        return errno == ENOENT;
    const QByteArray name = QFile::encodeName(repositoryFolderName(id));
    struct stat info {};
    if (::fstatat(models.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (S_ISDIR(info.st_mode)) {
        const UniqueFd repository = openFolderAt(models.get(), name);
        if (repository.valid())
            removeContents(repository.get(), 0);
        // Success rests on this last unlink alone; it fails when removeContents left anything
        // behind.
        return ::unlinkat(models.get(), name.constData(), AT_REMOVEDIR) == 0;
    }
    // Anything else in its place, a symbolic link included, is unlinked itself and never followed.
    return ::unlinkat(models.get(), name.constData(), 0) == 0;
}

std::variant<std::unique_ptr<ModelHubCache::Snapshot>, QString> ModelHubCache::openSnapshot(const QString& id,
                                                                                            const QString& commit) const
{
    if (!isValidRepositoryId(id) || !isCommit(commit))
        return QStringLiteral("The model hub's answer could not be read.");
    const auto failed = [this](int error) {
        return QStringLiteral("Could not write into the models folder %1: %2").arg(m_folder, systemError(error));
    };
    // A symbolic link gets its own user text here instead of the bare error its O_NOFOLLOW open
    // would give.
    const QFileInfo models(m_folder);
    if (models.isSymLink())
        return QStringLiteral("The models folder %1 is a symbolic link. Pelko keeps models only in a folder of its own.")
            .arg(m_folder);
    const QString parent = models.absolutePath();
    // A missing parent chain is made and its last folder set to 0700; an existing parent keeps its
    // mode.
    if (!QFileInfo::exists(parent) && QDir().mkpath(parent))
        ::chmod(QFile::encodeName(parent).constData(), 0700);
    // EEXIST is accepted: an existing folder is used as it is.
    if (::mkdir(QFile::encodeName(m_folder).constData(), 0700) != 0 && errno != EEXIST)
        return failed(errno);
    const UniqueFd folder = openModels(m_folder);
    if (!folder.valid())
        return failed(errno);
    // Each level is opened or made below the last; the errno of whichever step failed goes into
    // the text.
    UniqueFd repository = makeFolderAt(folder.get(), QFile::encodeName(repositoryFolderName(id)));
    const UniqueFd snapshots = repository.valid() ? makeFolderAt(repository.get(), kSnapshots) : UniqueFd();
    UniqueFd snapshot = snapshots.valid() ? makeFolderAt(snapshots.get(), commit.toLatin1()) : UniqueFd();
    if (!snapshot.valid())
        return failed(errno);
    // The snapshot keeps its repository folder open for publish to reach refs, and its own folder
    // for create and holds.
    return std::make_unique<Snapshot>(std::move(repository), std::move(snapshot),
                                      repositoryFolder(id) + QStringLiteral("/snapshots/") + commit, commit);
}

// A file counts only when regular, not a link, and of exactly `size` bytes; any other size counts
// as absent.
bool ModelHubCache::Snapshot::holds(const QString& name, qint64 size) const
{
    if (!isSafeFileName(name))
        return false;
    const QStringList components = name.split(u'/');
    const UniqueFd parent = openParentOf(m_snapshot.get(), components, false);
    struct stat info {};
    return parent.valid()
           && ::fstatat(parent.get(), QFile::encodeName(components.last()).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISREG(info.st_mode) && info.st_size == size;
}

std::variant<std::unique_ptr<ModelHubCache::Snapshot::Part>, QString> ModelHubCache::Snapshot::create(const QString& name)
{
    if (!isSafeFileName(name))
        return QStringLiteral("The model hub's answer could not be read.");
    const QStringList components = name.split(u'/');
    // Unlike lookups, missing folders between the snapshot and the file are made here.
    UniqueFd folder = openParentOf(m_snapshot.get(), components, true);
    if (!folder.valid())
        return QStringLiteral("Could not write %1: %2").arg(name, systemError(errno));
    const QByteArray final = QFile::encodeName(components.last());
    // "w.bin" is written as ".w.bin.incomplete" in the same folder, so the final rename never
    // crosses folders.
    const QByteArray temporary = '.' + final + ".incomplete";
    // What an interrupted download left goes first: a retry starts from nothing.
    ::unlinkat(folder.get(), temporary.constData(), 0);
    // O_EXCL after the unlink means a file made meanwhile under that name fails the open instead
    // of being written into.
    UniqueFd file(::openat(folder.get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid())
        return QStringLiteral("Could not write %1: %2").arg(name, systemError(errno));
    return std::make_unique<Part>(std::move(folder), std::move(file), temporary, final);
}

QString ModelHubCache::Snapshot::publish()
{
    // refs/main is written like any file, to .main.incomplete and then renamed over main, so a
    // reader sees the old commit or the new one, never a partly written ref.
    const UniqueFd refs = makeFolderAt(m_repository.get(), kRefs);
    if (!refs.valid())
        return systemError(errno);
    ::unlinkat(refs.get(), ".main.incomplete", 0);
    UniqueFd file(::openat(refs.get(), ".main.incomplete", O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid())
        return systemError(errno);
    // Part takes ownership of its folder descriptor, so it gets its own duplicate of refs through
    // ".".
    Part written(openFolderAt(refs.get(), "."), std::move(file), ".main.incomplete", kMain);
    const QString error = written.write(m_commit.toLatin1());
    return error.isEmpty() ? written.commit() : error;
}

// Loops until every byte is out: interrupted calls retry, short writes go on from where they
// stopped, a write of 0 counts as a full disk, and any failure discards the temporary file.
QString ModelHubCache::Snapshot::Part::write(QByteArrayView bytes)
{
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_file.get(), next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            discard();
            return systemError(error);
        }
        next += written;
        left -= written;
    }
    return {};
}

QString ModelHubCache::Snapshot::Part::commit()
{
    // Synced before the rename, so the final name appears only for contents already flushed.
    if (::fsync(m_file.get()) != 0) {
        const int error = errno;
        discard();
        return systemError(error);
    }
    m_file.reset();
    if (::renameat(m_folder.get(), m_temporary.constData(), m_folder.get(), m_final.constData()) != 0) {
        const int error = errno;
        discard();
        return systemError(error);
    }
    // After this, discard does nothing, so no later call removes a .incomplete file a new attempt
    // may have made under the same name.
    m_done = true;
    return {};
}

// Runs at most once: it closes the file and removes the temporary name.
void ModelHubCache::Snapshot::Part::discard()
{
    if (m_done)
        return;
    m_done = true;
    m_file.reset();
    if (m_folder.valid())
        ::unlinkat(m_folder.get(), m_temporary.constData(), 0);
}

} // namespace pelko
