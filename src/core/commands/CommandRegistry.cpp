/*
 * Lists a folder of script commands, reads the head of each regular file and keeps those whose
 * head declares a manifest, sorted by name. reload also records a fingerprint per entry
 * (modification time, size and permission bits), which directoryModificationDate can recompute for
 * comparison. Lookups run over the loaded list, by keyword for typed queries and by keyword, file
 * name or display name for a named command.
 */
#include "core/commands/CommandRegistry.h"

#include "core/commands/CommandManifest.h"
#include "core/process/Utf8.h"
#include "core/util/Log.h"

#include <QCollator>
#include <QFile>

#include <algorithm>
#include <memory>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko {

namespace {

struct FolderCloser {
    // Used as the deleter, so the folder is closed on every return path, including early ones.
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using FolderHandle = std::unique_ptr<DIR, FolderCloser>;

FolderHandle openFolder(const QString& directory)
{
    return FolderHandle(::opendir(QFile::encodeName(directory).constData()));
}

// The visible entries of an open folder in the order the file system lists them.
std::vector<QByteArray> visibleEntries(DIR* dir)
{
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        // Names starting with a dot are skipped, which also drops "." and "..".
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
    }
    return names;
}

QString fingerprintOf(const struct stat& st)
{
    // For example mtime 5 s plus 7 ns, size 120 and mode 0100755 give "5000000007|120|755"; the
    // file type bits are masked off.
    const qint64 nanoseconds = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return QString::number(nanoseconds) + QLatin1Char('|') + QString::number(qint64(st.st_size)) + QLatin1Char('|')
           + QString::number(st.st_mode & 07777, 8);
}

// The file name without its last extension; a name without one stays as it is.
QString withoutLastExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // dot > 0 keeps whole a name whose only dot is its first character; "a.tar.gz" becomes
    // "a.tar".
    return dot > 0 ? fileName.left(dot) : fileName;
}

} // namespace

CommandRegistry::CommandRegistry(QString directory) : m_directory(std::move(directory)) {}

std::map<QString, QString> CommandRegistry::directoryModificationDate() const
{
    std::map<QString, QString> fingerprint;
    const FolderHandle dir = openFolder(m_directory);
    // An unreadable folder yields an empty fingerprint, and an entry that fails to stat is left
    // out rather than failing the whole map.
    if (!dir)
        return fingerprint;
    const int fd = ::dirfd(dir.get());
    for (const QByteArray& name : visibleEntries(dir.get())) {
        struct stat st {};
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            fingerprint[QFile::decodeName(name)] = fingerprintOf(st);
    }
    return fingerprint;
}

std::optional<QString> CommandRegistry::readHead(const QString& path, qsizetype bytes)
{
    // O_NONBLOCK: a FIFO put in place of the file after the listing must not stall the caller.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // With O_NOFOLLOW a symbolic link fails to open, so a path swapped for a link after the
    // listing reads as absent.
    if (fd < 0)
        return std::nullopt;
    std::optional<QString> text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        QByteArray data(bytes, Qt::Uninitialized);
        qsizetype filled = 0;
        bool failed = false;
        // Loops because read may return fewer bytes than asked; it stops at end of file, retries
        // on EINTR and gives up on any other error.
        while (filled < bytes) {
            const ssize_t n = ::read(fd, data.data() + filled, size_t(bytes - filled));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                failed = true;
            if (n <= 0)
                break;
            filled += n;
        }
        // An empty file or a read error yields absent, so reload skips it as if it declared
        // nothing.
        if (!failed && filled > 0)
            text = decodeUtf8Lossy(QByteArrayView(data.constData(), filled));
    }
    ::close(fd);
    return text;
}

void CommandRegistry::reload()
{
    // The fingerprint is taken before the listing, so a file changed during the scan differs from
    // the stored fingerprint afterwards.
    m_lastModified = directoryModificationDate();
    const FolderHandle dir = openFolder(m_directory);
    if (!dir) {
        // A folder that cannot be opened leaves no commands, not the previous list.
        m_commands.clear();
        return;
    }
    const int fd = ::dirfd(dir.get());
    std::vector<ScriptCommand> found;
    for (const QByteArray& name : visibleEntries(dir.get())) {
        // The entry's own type decides: a symbolic link is passed over whatever it points to.
        struct stat st {};
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        const QString fileName = QFile::decodeName(name);
        const QString path = m_directory + QLatin1Char('/') + fileName;
        const std::optional<QString> head = readHead(path, kHeadBytes);
        if (!head)
            continue;
        // Whether the script may run is the runner's to say: a non-executable one is listed.
        if (std::optional<CommandManifest> manifest = CommandManifest::parse(*head, withoutLastExtension(fileName)))
            found.push_back(ScriptCommand{.path = path, .manifest = std::move(*manifest)});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Case-insensitive collated order by display name; stable_sort keeps equal names in the order
    // the folder listed them.
    std::stable_sort(found.begin(), found.end(), [&collator](const ScriptCommand& a, const ScriptCommand& b) {
        return collator.compare(a.manifest.name, b.manifest.name) < 0;
    });
    m_commands = std::move(found);
    qCInfo(pelkoLog, "Loaded %ld commands from %s", long(m_commands.size()), qPrintable(m_directory));
}

std::optional<std::pair<ScriptCommand, QString>> CommandRegistry::keywordMatch(const QString& query,
                                                                                 const Allowed& allowed) const
{
    const qsizetype space = query.indexOf(QLatin1Char(' '));
    // No space, or a leading space, means no keyword. For example "gh foo bar" gives the keyword
    // "gh" and the text "foo bar".
    if (space <= 0)
        return std::nullopt;
    const QString keyword = query.left(space).toLower();
    for (const ScriptCommand& command : m_commands) {
        const CommandManifest& manifest = command.manifest;
        // Only list commands take a typed keyword, and allowed can veto any match; the first in
        // name order wins.
        if (manifest.mode == CommandManifest::Mode::list && manifest.keyword == keyword && allowed(command))
            return std::pair{command, query.mid(space + 1)};
    }
    return std::nullopt;
}

std::optional<ScriptCommand> CommandRegistry::command(const QString& name) const
{
    // Three passes in priority order: keyword, then file name with or without its last extension,
    // then display name, all in lower case; within a pass the first command in name order wins.
    const QString wanted = name.toLower();
    for (const ScriptCommand& command : m_commands) {
        if (command.manifest.keyword == wanted)
            return command;
    }
    for (const ScriptCommand& command : m_commands) {
        const QString fileName = command.fileName();
        if (fileName.toLower() == wanted || withoutLastExtension(fileName).toLower() == wanted)
            return command;
    }
    for (const ScriptCommand& command : m_commands) {
        if (command.manifest.name.toLower() == wanted)
            return command;
    }
    return std::nullopt;
}

} // namespace pelko
