// The actions on many files at once: one row that stands for them all, and its entries.
#include "app/Files/FileManagerIntegration.h"

#include "core/i18n/Localization.h"
#include "core/text/Trim.h"
#include "platform/CloudProvider.h"

#include <QDir>

#include <algorithm>

namespace pelko {

namespace {

// Caps how many names the rename and trash confirmations list.
constexpr int kListedInAlerts = 5;

// Looks up the localized format and puts the count where it has "%@": "Moved %@ items" with 3
// gives "Moved 3 items" when the lookup returns the text unchanged.
QString counted(const char* format, qsizetype count)
{
    return Localization::string(QString::fromUtf8(format)).replace(QStringLiteral("%@"), QString::number(count));
}

// Judged by the name's ending alone and without regard to case, so "Report.PDF" counts and the
// file itself is never read.
bool isPdf(const QString& path)
{
    return FileManagerIntegration::nameOf(path).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

} // namespace

// The title counts the paths as given, duplicates included. The primary action shares all of them,
// and the extra actions are the batch entries built from the same list.
ResultItem FileManagerIntegration::batchRow(const QStringList& paths)
{
    return ResultItem{.id = QStringLiteral("files.batch.actions"),
                      .title = QString::number(paths.size()) + QStringLiteral(" selected files"),
                      .subtitle = Localization::string(QStringLiteral("Batch actions")),
                      .icon = ItemIcon::symbol(QStringLiteral("doc.on.doc")),
                      .action = ResultItem::Action::run([this, paths] { share(paths); }),
                      .primaryLabel = Localization::string(QStringLiteral("Share")),
                      .extraActions = batchEntries(paths),
                      .afterRun = ResultItem::AfterRun::nothing};
}

void FileManagerIntegration::showBatchActions(const QStringList& paths)
{
    m_context.palette.pushActions(batchRow(paths));
}

std::vector<ExtraAction> FileManagerIntegration::batchEntries(const QStringList& paths)
{
    std::vector<ExtraAction> entries;
    const auto add = [&entries](const char* id, const QString& title, const QString& subtitle, const char* symbol,
                                std::function<void()> action) {
        entries.push_back(ExtraAction{.id = QString::fromLatin1(id), .title = title, .subtitle = subtitle,
                                      .symbol = QString::fromLatin1(symbol), .action = std::move(action)});
    };
    // Computed once when the entries are built and used only for the PDF entry's subtitle;
    // mergePdfs checks again when run.
    const bool allPdf = std::all_of(paths.begin(), paths.end(), isPdf);

    add("batch.move", Localization::string(QStringLiteral("Move All to Folder…")), Localization::string(QStringLiteral("Checks every destination before moving")), "folder",
        [this, paths] { moveAll(paths); });
    add("batch.rename", Localization::string(QStringLiteral("Add Prefix to All Names…")), Localization::string(QStringLiteral("Preserves original names and extensions")), "pencil",
        [this, paths] { addPrefix(paths); });
    add("batch.tags", Localization::string(QStringLiteral("Set Tags on All…")), Localization::string(QStringLiteral("Replaces tags; previous tags can be restored with Undo")), "tag",
        [this, paths] { setTags(paths); });
    add("batch.zip", Localization::string(QStringLiteral("Compress Each to ZIP")), Localization::string(QStringLiteral("One archive beside each selected file")), "doc.zipper",
        [this, paths] { compressAll(paths); });
    add("batch.pdf", Localization::string(QStringLiteral("Merge PDFs into One")),
        allPdf ? Localization::string(QStringLiteral("In this order, as Merged.pdf beside the first"))
               : Localization::string(QStringLiteral("Select only PDF files")),
        "doc.on.doc", [this, paths] { mergePdfs(paths); });
    add("batch.terminal", Localization::string(QStringLiteral("Open Folder in the Terminal")), Localization::string(QStringLiteral("The folder holding the first selected item")), "terminal",
        [this, paths] {
            if (!paths.isEmpty() && m_context.transforms.openInTerminal) {
                const QString first = QDir::cleanPath(paths.first());
                // Passes the folder part of the first cleaned path: "/home/a/b.txt" gives
                // "/home/a"; for "/b.txt" the slash is at index 0, which max raises to 1 so the
                // root "/" is passed.
                m_context.transforms.openInTerminal(first.left(std::max<qsizetype>(first.lastIndexOf(u'/'), 1)));
            }
        });
    // Offered only where a cloud drive exists at all.
    if (m_context.cloud && m_context.cloud->folder())
        add("batch.download", Localization::string(QStringLiteral("Download Cloud Drive Items")), Localization::string(QStringLiteral("Show live transfer progress in search")),
            "icloud.and.arrow.down", [this, paths] { downloadAll(paths); });
    add("batch.trash", Localization::string(QStringLiteral("Move All to Trash")), Localization::string(QStringLiteral("Reversible with Undo during this session")), "trash",
        [this, paths] { trashAll(paths); });
    return entries;
}

void FileManagerIntegration::moveAll(const QStringList& paths)
{
    const qsizetype n = paths.size();
    const std::optional<QString> folder = m_context.prompts.folder(
        QStringLiteral("Move ") + QString::number(n) + QStringLiteral(" Items"),
        QStringLiteral("Move all selected files. Existing names will not be replaced."));
    // No folder means the prompt was cancelled, and nothing moves.
    if (!folder)
        return;
    std::vector<FileActivity::Pair> pairs;
    // Each file keeps its name inside the chosen folder: "/dst/" and "a.txt" clean to
    // "/dst/a.txt".
    for (const QString& path : paths)
        pairs.emplace_back(path, QDir::cleanPath(*folder + u'/' + nameOf(path)));
    // A returned Error becomes the palette's status and the palette stays where it is; only on
    // success does it enter the root with "file activity".
    if (const FileActivity::Error failed = m_context.activity.move(pairs, counted(Localization::translatable("Moved %@ items"), n))) {
        m_context.palette.setStatus(*failed);
        return;
    }
    m_context.palette.enterRoot(QStringLiteral("file activity"));
}

void FileManagerIntegration::addPrefix(const QStringList& paths)
{
    const qsizetype n = paths.size();
    const std::optional<QString> prefix =
        m_context.prompts.text(QStringLiteral("Prefix for ") + QString::number(n) + QStringLiteral(" filenames"), QString());
    // An empty prefix stops here as cancelling does, since every name would stay the same.
    if (!prefix || prefix->isEmpty())
        return;
    std::vector<FileActivity::Pair> pairs;
    for (const QString& path : paths) {
        // Every destination is worked out before anything is renamed, and the first error stops
        // the batch with no file moved.
        const PathOrError target = SafeFileOperations::destination(path, *prefix + nameOf(path));
        if (!target.ok()) {
            m_context.palette.setStatus(*target.error);
            return;
        }
        pairs.emplace_back(path, target.path);
    }
    QStringList lines;
    // The confirmation shows at most the first five renames, each as "old → new".
    for (size_t i = 0; i < pairs.size() && i < size_t(kListedInAlerts); ++i)
        lines << nameOf(pairs[i].first) + QStringLiteral(" → ") + nameOf(pairs[i].second);
    if (!m_context.prompts.confirm(QStringLiteral("Rename ") + QString::number(n) + QStringLiteral(" items?"),
                                   lines.join(u'\n'), Localization::string(QStringLiteral("Rename")),
                                   Localization::string(QStringLiteral("Cancel"))))
        return;
    if (const FileActivity::Error failed = m_context.activity.move(pairs, counted(Localization::translatable("Renamed %@ items"), n))) {
        m_context.palette.setStatus(*failed);
        return;
    }
    m_context.palette.enterRoot(QStringLiteral("file activity"));
}

void FileManagerIntegration::setTags(const QStringList& paths)
{
    const std::optional<QString> answer = m_context.prompts.text(
        QStringLiteral("Tags for all ") + QString::number(paths.size()) + QStringLiteral(" items"), QString());
    if (!answer)
        return;
    // Only cancelling stops here; an empty answer is still parsed and passed to activity.tags.
    const QStringList tags = parseTags(*answer, trimSpacesAndTabs);
    if (const FileActivity::Error failed = m_context.activity.tags(paths, tags)) {
        m_context.palette.setStatus(*failed);
        return;
    }
    m_context.palette.enterRoot(QStringLiteral("file activity"));
}

void FileManagerIntegration::mergePdfs(const QStringList& paths)
{
    // Checked again when run because the entry is offered for any selection; fewer than two files
    // or any non-PDF name only sets a status.
    if (paths.size() < 2 || !std::all_of(paths.begin(), paths.end(), isPdf)) {
        m_context.palette.setStatus(Localization::string(QStringLiteral("Select two or more PDF files to merge.")));
        return;
    }
    // Without a merge transform the entry does nothing, not even a status.
    if (!m_context.transforms.mergePdfs)
        return;
    // The result comes back through the callback: an error becomes the status, a success enters
    // the root with the merged file's name and reports it saved.
    m_context.transforms.mergePdfs(paths, [this](const PathOrError& merged) {
        if (!merged.ok()) {
            m_context.palette.setStatus(*merged.error);
            return;
        }
        const QString name = nameOf(merged.path);
        m_context.palette.enterRoot(name);
        m_context.palette.setStatus(Localization::string(QStringLiteral("Saved %@")).replace(QStringLiteral("%@"), name));
    });
}

void FileManagerIntegration::downloadAll(const QStringList& paths)
{
    // Only paths that cloudLabel labels are downloaded; the rest are skipped without a message
    // unless none is left.
    QStringList stored;
    for (const QString& path : paths)
        if (cloudLabel(path))
            stored << path;
    if (stored.isEmpty()) {
        m_context.palette.setStatus(Localization::string(QStringLiteral("None of the selected items is stored in the cloud drive.")));
        return;
    }
    // Stops at the first refusal: earlier paths have already been requested, and the palette keeps
    // that status instead of opening the downloads view.
    for (const QString& path : stored) {
        const std::optional<QString> refused = m_context.downloads.download
                                                   ? m_context.downloads.download(path)
                                                   : std::optional<QString>(QStringLiteral("There is no cloud drive on this computer."));
        if (refused) {
            m_context.palette.setStatus(*refused);
            return;
        }
    }
    m_context.palette.enterRoot(QStringLiteral("icloud downloads"));
}

void FileManagerIntegration::trashAll(const QStringList& paths)
{
    const qsizetype n = paths.size();
    QStringList lines;
    // Lists the first five names and adds "…" for the rest, so seven files show five names and
    // then "…".
    for (qsizetype i = 0; i < n && i < kListedInAlerts; ++i)
        lines << nameOf(paths[i]);
    if (n > kListedInAlerts)
        lines << QStringLiteral("…");
    if (!m_context.prompts.confirm(QStringLiteral("Move ") + QString::number(n) + QStringLiteral(" items to the Trash?"),
                                   lines.join(u'\n'), Localization::string(QStringLiteral("Move to Trash")),
                                   Localization::string(QStringLiteral("Cancel"))))
        return;
    if (const FileActivity::Error failed = m_context.activity.trash(paths, counted(Localization::translatable("Moved %@ items to Trash"), n))) {
        m_context.palette.setStatus(*failed);
        return;
    }
    m_context.palette.enterRoot(QStringLiteral("file activity"));
}

} // namespace pelko
