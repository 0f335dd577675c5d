/*
 * Offers the file actions for one path in the palette and carries them out: rename, move and tag
 * edits go through FileActivity, which records them and can undo the last, while compression
 * writes ZIPs off the main thread through FileManagerArchive, guarded by PartialArchive. Questions
 * are asked through the Prompts interface, and outcomes are reported by setting the palette's
 * status line or by re-entering the root with a query. compressAll registers one activity run,
 * checks every target first, then compressNext compresses the paths one at a time, starting each
 * only after the previous one succeeded.
 */
#include "app/Files/FileManagerIntegration.h"

#include "app/Files/FileManagerArchive.h"
#include "app/Files/FileResults.h"
#include "app/Quick/QuickText.h"
#include "core/i18n/Localization.h"
#include "core/util/Async.h"
#include "platform/CloudProvider.h"
#include "platform/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace pelko {

namespace {

// The archive of an item: its whole name with ".zip" appended (Report.pdf.zip, Photos.zip).
QString archivePathOf(const QString& path)
{
    // cleanPath drops a trailing slash, so "Photos/" gives "Photos.zip" and not "Photos/.zip".
    return QDir::cleanPath(path) + QStringLiteral(".zip");
}

// An archive being written: a hidden file of its own beside the final name, so that the finished
// archive is put in place by a rename within one folder (never a copy between file systems) and
// the final name never shows a half-written archive. Whoever drops the last reference without
// keep() removes the file, also when the result is never delivered.
class PartialArchive {
public:
    // Creates the file exclusively, with the permissions a new file gets (the user's umask);
    // none, with the system's reason in `error`, when it cannot.
    static std::shared_ptr<PartialArchive> create(const QString& archive, QString* error)
    {
        // For a bare name the slash is -1: left(0) is empty and mid(0) is the whole name.
        const qsizetype slash = archive.lastIndexOf(u'/');
        // Room for the dot and the suffix within a file name's 255 bytes, cut between characters
        // so that the name reads back as the same bytes.
        QString name = archive.mid(slash + 1);
        // Chops one UTF-16 unit at a time, or two when the last is a low surrogate so no surrogate
        // pair is split. 200 bytes plus the dot, ".part-" and at most three digits is 210, within
        // 255.
        while (QFile::encodeName(name).size() > 200)
            name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
        // For "/home/u/Photos.zip" the first attempt is "/home/u/.Photos.zip.part-1".
        const QByteArray stem = QFile::encodeName(archive.left(slash + 1) + u'.' + name) + ".part-";
        // Starting at EEXIST lets the loop run its first attempt; any other error stops it.
        int code = EEXIST;
        for (int attempt = 1; attempt <= kAttempts && code == EEXIST; ++attempt) {
            QByteArray path = stem + QByteArray::number(attempt);
            // O_EXCL fails on any existing name, O_NOFOLLOW refuses a symbolic link at that name,
            // and 0666 is narrowed by the umask. The descriptor is closed at once; the archive
            // writer opens the file again by name.
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0) {
                ::close(fd);
                return std::make_shared<PartialArchive>(std::move(path));
            }
            // After 100 taken names the reported reason is the last EEXIST.
            code = errno;
        }
        *error = QString::fromLocal8Bit(std::strerror(code));
        return nullptr;
    }
    explicit PartialArchive(QByteArray path) : m_path(std::move(path)) {}
    // Dropping the guard without keep() removes the file.
    ~PartialArchive() { discard(); }
    PartialArchive(const PartialArchive&) = delete;
    PartialArchive& operator=(const PartialArchive&) = delete;

    const QByteArray& path() const { return m_path; }
    // The file was renamed to its final name: nothing is left to remove.
    void keep() { m_done = true; }
    // Removes the file now.
    void discard()
    {
        // exchange makes discard run once: a second call, or the destructor after keep(), unlinks
        // nothing.
        if (!std::exchange(m_done, true))
            ::unlink(m_path.constData());
    }

private:
    // Partial archives left by a run that was killed are skipped, up to this many.
    static constexpr int kAttempts = 100;
    QByteArray m_path;
    bool m_done = false;
};

} // namespace

QString FileManagerIntegration::nameOf(const QString& path)
{
    // "/a/b/" cleans to "/a/b" and gives "b".
    const QString clean = QDir::cleanPath(path);
    return clean.mid(clean.lastIndexOf(u'/') + 1);
}

FileManagerIntegration::FileManagerIntegration(Context context) : m_context(std::move(context)) {}

void FileManagerIntegration::readSelection(FileManager::SelectionRead done)
{
    if (!m_context.fileManager) {
        // Without a file manager the callback runs at once, before this returns, with no paths and
        // the reason.
        done(FileManager::Selection{.paths = std::nullopt, .error = selectionUnavailableReason()});
        return;
    }
    m_context.fileManager->readSelection(std::move(done));
}

std::optional<QString> FileManagerIntegration::cloudLabel(const QString& path) const
{
    return m_context.cloud ? SafeFileOperations::cloudStatus(*m_context.cloud, path) : std::nullopt;
}

void FileManagerIntegration::showActions(const QString& path)
{
    // No last-used time, so the row is built as for a file hit that was never opened.
    const FileHit hit{.path = path, .name = nameOf(path), .lastUsed = std::nullopt};
    const ResultItem row = FileResults::item(hit, QString(), FileResults::Context{.prefs = m_context.prefs,
                                                                                 .home = m_context.home,
                                                                                 .cloud = m_context.cloud,
                                                                                 .desktop = m_context.desktop});
    m_context.palette.pushActions(row);
}

std::vector<ExtraAction> FileManagerIntegration::extraActions(const QString& path)
{
    std::vector<ExtraAction> entries;
    const auto add = [&entries](const char* id, const char* title, const char* subtitle, const char* symbol,
                                std::function<void()> action) {
        entries.push_back(ExtraAction{.id = QString::fromLatin1(id),
                                      .title = Localization::string(QString::fromUtf8(title)),
                                      .subtitle = Localization::string(QString::fromUtf8(subtitle)),
                                      .symbol = QString::fromLatin1(symbol),
                                      .action = std::move(action)});
    };
    add("rename", Localization::translatable("Rename…"), Localization::translatable("Change the name without replacing another file"),
        "pencil", [this, path] { promptRename(path); });
    add("move", Localization::translatable("Move to Folder…"), Localization::translatable("Choose a destination"), "folder",
        [this, path] { promptMove(path); });
    add("tags", Localization::translatable("Edit File Tags…"), Localization::translatable("Comma-separated tags"), "tag",
        [this, path] { promptTags(path); });
    add("compress", Localization::translatable("Compress to ZIP"), Localization::translatable("Create an archive beside the file"),
        "doc.zipper", [this, path] { compressAll({path}); });
    add("share", Localization::translatable("Share…"), Localization::translatable("Use the system's sharing services"),
        "square.and.arrow.up", [this, path] { share({path}); });

    // Actions from the transforms follow the five fixed ones and come before the download and undo
    // entries.
    if (m_context.transforms.extraActions)
        for (ExtraAction& entry : m_context.transforms.extraActions(path))
            entries.push_back(std::move(entry));

    // The download entry appears only when the cloud reports a status for this path.
    if (const std::optional<QString> label = cloudLabel(path)) {
        entries.push_back(ExtraAction{.id = QStringLiteral("icloud.download"),
                                      .title = Localization::string(QStringLiteral("Download from the Cloud Drive")),
                                      .subtitle = *label,
                                      .symbol = QStringLiteral("icloud.and.arrow.down"),
                                      .action = [this, path] {
                                          // None means the download was accepted; the palette then
                                          // shows the transfers card through its alias "icloud
                                          // downloads".
                                          const std::optional<QString> refused = m_context.downloads.download
                                                                                     ? m_context.downloads.download(path)
                                                                                     : std::optional<QString>(QStringLiteral("There is no cloud drive on this computer."));
                                          if (refused)
                                              m_context.palette.setStatus(*refused);
                                          else
                                              m_context.palette.enterRoot(QStringLiteral("icloud downloads"));
                                      }});
    }
    // Whether undo is offered is decided when the list is built, from the history at that moment.
    if (!m_context.activity.history().empty()) {
        entries.push_back(ExtraAction{.id = QStringLiteral("undo"),
                                      .title = Localization::string(QStringLiteral("Undo Last File Change")),
                                      .subtitle = Localization::string(QStringLiteral("Safely reverse the last rename, move, or tag edit")),
                                      .symbol = QStringLiteral("arrow.uturn.backward"),
                                      .action = [this] {
                                          // A set Error holds the reason undo was refused; none
                                          // shows the file activity card instead.
                                          if (const FileActivity::Error refused = m_context.activity.undo())
                                              m_context.palette.setStatus(*refused);
                                          else
                                              m_context.palette.enterRoot(QStringLiteral("file activity"));
                                      }});
    }
    return entries;
}

void FileManagerIntegration::promptRename(const QString& path)
{
    const QString name = nameOf(path);
    const std::optional<QString> answer = m_context.prompts.text(QStringLiteral("Rename ") + name, name);
    if (!answer)
        return;
    // The typed name is turned into the target path here; a refused name only sets the status and
    // renames nothing.
    const PathOrError target = SafeFileOperations::destination(path, *answer);
    if (!target.ok()) {
        m_context.palette.setStatus(*target.error);
        return;
    }
    if (const FileActivity::Error failed = m_context.activity.move({{path, target.path}}, Localization::string(QStringLiteral("Renamed ")) + name)) {
        m_context.palette.setStatus(*failed);
        return;
    }
    // After a rename the root is re-entered with the new name so the file shows again, unless the
    // received-items callback reports items, which are shown instead.
    const bool received = m_context.receivedItems && !m_context.receivedItems().isEmpty();
    m_context.palette.enterRoot(received ? QStringLiteral("received items") : *answer);
}

void FileManagerIntegration::promptMove(const QString& path)
{
    const QString name = nameOf(path);
    const std::optional<QString> folder = m_context.prompts.folder(
        QStringLiteral("Move Here"), QStringLiteral("Move ") + name + QStringLiteral(" into this folder. Existing files will not be replaced."));
    if (!folder)
        return;
    // The target keeps the item's own name inside the chosen folder.
    const QString target = QDir::cleanPath(*folder + u'/' + name);
    if (const FileActivity::Error failed = m_context.activity.move({{path, target}}, Localization::string(QStringLiteral("Moved ")) + name)) {
        m_context.palette.setStatus(*failed);
        return;
    }
    m_context.palette.enterRoot(name);
}

// Pieces are trimmed before the emptiness and duplicate checks: " b, a,,b " gives "b", "a", "b",
// then "b", "a", then sorted "a", "b"; a piece of spaces only is dropped.
QStringList FileManagerIntegration::parseTags(const QString& answer, const std::function<QString(const QString&)>& trim)
{
    QStringList tags;
    for (const QString& piece : answer.split(u',', Qt::SkipEmptyParts)) {
        const QString tag = trim(piece);
        if (!tag.isEmpty() && !tags.contains(tag))
            tags << tag;
    }
    std::sort(tags.begin(), tags.end()); // UTF-16 code units: plain, case-sensitive order
    return tags;
}

void FileManagerIntegration::promptTags(const QString& path)
{
    QString error;
    // A failed read leaves the prompt empty; the error is not shown.
    const std::optional<QStringList> current = m_context.files.tags(path, &error);
    const std::optional<QString> answer = m_context.prompts.text(QStringLiteral("File tags"),
                                                                 current ? current->join(QStringLiteral(", ")) : QString());
    if (!answer)
        return;
    const QStringList tags = parseTags(*answer, [](const QString& piece) { return piece.trimmed(); });
    if (const FileActivity::Error failed = m_context.activity.tags({path}, tags)) {
        m_context.palette.setStatus(*failed);
        return;
    }
    m_context.palette.setStatus(Localization::string(QStringLiteral("File tags saved.")));
}

void FileManagerIntegration::share(const QStringList& paths)
{
    // False comes from a prompt with no anchor to open the menu over, or from prompts that
    // decline.
    if (!m_context.prompts.share(paths))
        m_context.palette.setStatus(Localization::string(QStringLiteral("Open the palette, then choose Share again.")));
}

void FileManagerIntegration::compress(const QString& path, std::function<void(const std::optional<QString>&)> done)
{
    const QString archive = archivePathOf(path);
    // Checked before the hidden file is made; the final move is still done through
    // SafeFileOperations::move.
    if (m_context.files.exists(archive)) {
        done(QuickText::fill(Localization::string(QStringLiteral("%@ already exists. Nothing was replaced.")), {nameOf(archive)}));
        return;
    }
    QString error;
    const std::shared_ptr<PartialArchive> partial = PartialArchive::create(archive, &error);
    if (!partial) {
        done(error);
        return;
    }
    // The file-system bytes of the path, so the archive reader walks exactly the names on disk.
    const QByteArray item = QFile::encodeName(QDir::cleanPath(path));
    FileOperations* files = &m_context.files;
    // The work lambda captures only byte arrays; the shared guard is held by the completion lambda
    // alone, so the hidden file stays until the result is handled.
    runAsync(&m_receiver, CancellationToken(),
             [item, written = partial->path()](const CancellationToken& token) {
                 return FileManagerArchive::write(item, written, token);
             },
             [partial, archive, files, done](std::optional<QString> failed) {
                 // On success the hidden file is moved to the final name; a failed move is handled
                 // like a failed write and removes it.
                 if (!failed)
                     failed = SafeFileOperations::move(*files, QFile::decodeName(partial->path()), archive);
                 if (failed)
                     partial->discard();
                 else
                     partial->keep();
                 done(failed);
             });
}

void FileManagerIntegration::compressAll(const QStringList& paths)
{
    // Shows the activity card first so the run that follows is visible.
    m_context.palette.enterRoot(QStringLiteral("file activity"));
    const int count = int(paths.size());
    // "Compress 1 file" for one path, "Compress 3 files" for three.
    const QString title = QStringLiteral("Compress ") + QString::number(count) + QStringLiteral(" file") +
                          (count == 1 ? QString() : QStringLiteral("s"));
    const FileActivity::Error refused = m_context.activity.run(title, count, [this, paths](FileActivity::Done done) {
        auto finish = [this, done](FileActivity::Error error) {
            if (error)
                m_context.palette.setStatus(*error);
            done(std::move(error));
        };
        // All targets are checked before anything is written, so a conflict on a later path stops
        // the run with no archive created.
        for (const QString& path : paths) {
            if (m_context.files.exists(archivePathOf(path))) {
                finish(QuickText::fill(Localization::string(QStringLiteral("%@.zip already exists. Nothing was replaced.")),
                                       {nameOf(path)}));
                return;
            }
        }
        compressNext(paths, 0, finish);
    });
    if (refused)
        m_context.palette.setStatus(*refused);
}

void FileManagerIntegration::compressNext(const QStringList& paths, int index, FileActivity::Done done)
{
    // Reaching the count ends the run with success; an empty list ends it at once.
    if (index >= paths.size()) {
        done(std::nullopt);
        return;
    }
    compress(paths[index], [this, paths, index, done](const std::optional<QString>& failed) {
        if (failed) {
            // When the third of five fails, index is 2 and the message reads "Created 2 of 5
            // archives. " followed by the reason; the two finished archives stay.
            done(QuickText::fill(Localization::string(QStringLiteral("Created %@ of %@ archives. ")),
                                 {QString::number(index), QString::number(paths.size())})
                 + *failed);
            return;
        }
        // Each success is recorded as a step of the run before the next path starts.
        m_context.activity.step(QStringLiteral("Compressed ") + nameOf(paths[index]));
        compressNext(paths, index + 1, done);
    });
}

} // namespace pelko
