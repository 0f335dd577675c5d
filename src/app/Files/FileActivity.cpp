/*
 * Changes the user's files on request and keeps, for each change, a closure that can reverse it.
 * Move, trash and tag operations check their inputs, change everything or put back what they
 * changed, read each item's stamp afterward and store an undo through remember(), which keeps the
 * newest entries and notifies onChange. Each undo closure compares the stamps it saved with the
 * items as they are now, so it changes nothing when an item has changed since. run() and step()
 * follow one longer batch at a time, and rows() turns the message, the progress and the history
 * into status-card rows.
 */
#include "app/Files/FileActivity.h"

#include "core/i18n/Localization.h"
#include "core/text/RelativeTime.h"
#include "core/util/Clock.h"
#include "platform/Trash.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <memory>

namespace pelko {
namespace {

QString named(QString format, const QString& path)
{
    // Puts the last path component in place of "%@": "/home/a/x.txt" gives "x.txt". A path with no
    // slash gives lastIndexOf -1, so mid(0) uses the whole path.
    return format.replace(QStringLiteral("%@"), path.mid(path.lastIndexOf(u'/') + 1));
}

QString clean(const QString& path)
{
    return QDir::cleanPath(path);
}

QString joined(const QStringList& items)
{
    return items.join(QStringLiteral(", "));
}

} // namespace

FileActivity::FileActivity(FileOperations& files, Trash& trash, const Clock& clock)
    : m_files(files), m_trash(trash), m_clock(clock), m_message(QStringLiteral("No file operations yet."))
{
}

void FileActivity::signal(const std::optional<QString>& note)
{
    if (onChange)
        onChange(note);
}

void FileActivity::remember(const QString& title, std::function<Error()> undo)
{
    m_history.push_back(Entry{title, std::move(undo)});
    // The 21st entry pushes the count to 21, and the oldest entry is dropped, so at most
    // kHistoryLimit undos are kept.
    if (int(m_history.size()) > kHistoryLimit)
        m_history.erase(m_history.begin());
    m_message = title + QStringLiteral(" · Undo available");
    m_finishedAt = m_clock.now();
    signal(title);
}

FileActivity::Error FileActivity::validate(const std::vector<Pair>& pairs) const
{
    // Targets are compared after cleanPath, so "a/b/../c" and "a/c" count as the same name.
    QSet<QString> targets;
    for (const auto& [from, to] : pairs) {
        const QString target = clean(to);
        if (targets.contains(target))
            return Localization::string(QStringLiteral("Two selected files would have the same name. Choose another destination or rename them first."));
        targets.insert(target);
    }
    for (const auto& [from, to] : pairs) {
        if (!m_files.exists(from))
            return named(Localization::string(QStringLiteral("%@ is no longer available.")), from);
        // An existing target is accepted only when it is the source file itself.
        if (m_files.exists(to) && !m_files.isSameFile(from, to))
            return named(Localization::string(QStringLiteral("%@ already exists. Nothing was replaced.")), to);
        // The added '/' means "/a" into "/a/b" is refused while "/a" into "/ab" passes.
        if (clean(to).startsWith(clean(from) + u'/'))
            return Localization::string(QStringLiteral("A folder cannot be moved into itself."));
    }
    // Compares the raw paths of every pair of sources: selecting both "/p" and "/p/q" is refused.
    // A path never starts with itself plus '/', so an item is never matched against itself.
    for (const auto& [first, unused] : pairs)
        for (const auto& [second, alsoUnused] : pairs)
            if (first.startsWith(second + u'/'))
                return Localization::string(QStringLiteral("Select the parent folder or its contents, rather than both."));
    return std::nullopt;
}

FileActivity::Error FileActivity::moveAll(const std::vector<Pair>& pairs, const QString& partialMessage)
{
    for (size_t i = 0; i < pairs.size(); ++i) {
        const Error failed = m_files.move(pairs[i].first, pairs[i].second);
        if (!failed)
            continue;
        // Put back what moved, newest first; an item that cannot go back stays where it went.
        QStringList left;
        // Visits i-1 down to 0. A move back that fails keeps that item at its destination, and
        // that destination is the path the message names.
        for (size_t j = i; j-- > 0;)
            if (m_files.move(pairs[j].second, pairs[j].first))
                left.prepend(pairs[j].second);
        // When every earlier item went back, the caller gets the error of the first failed move.
        return left.isEmpty() ? failed : Error(partialMessage + joined(left));
    }
    return std::nullopt;
}

FileActivity::Error FileActivity::move(const std::vector<Pair>& requested, const QString& title)
{
    std::vector<Pair> pairs;
    // Pairs whose paths are equal after cleaning are dropped. If none are left, the call succeeds
    // without recording an undo.
    for (const Pair& pair : requested)
        if (clean(pair.first) != clean(pair.second))
            pairs.push_back(pair);
    if (pairs.empty())
        return std::nullopt;
    if (Error invalid = validate(pairs))
        return invalid;
    if (Error failed = moveAll(pairs, Localization::string(QStringLiteral("The operation failed and some files remain at: "))))
        return failed;
    // Stamps are read at the destinations in the order of the pairs, which is the order in which
    // the undo reads them back.
    std::vector<FileStamp> stamps;
    for (const Pair& pair : pairs) {
        QString error;
        const std::optional<FileStamp> stamp = m_files.stamp(pair.second, &error);
        if (!stamp)
            return error;
        stamps.push_back(*stamp);
    }
    // The closure holds this, so it may only run while this object lives, which holds for the
    // history that owns it.
    remember(title, [this, pairs, stamps]() -> Error {
        std::vector<Pair> back;
        for (const auto& [from, to] : pairs)
            back.emplace_back(to, from);
        // Validating the reversed pairs checks that every moved item is still present and that no
        // original name has been taken since.
        if (Error invalid = validate(back))
            return invalid;
        for (size_t i = 0; i < back.size(); ++i) {
            QString error;
            const std::optional<FileStamp> now = m_files.stamp(back[i].first, &error);
            if (!now)
                return error;
            if (*now != stamps[i])
                return Localization::string(QStringLiteral("A moved file changed afterward. Undo stopped; your files were left in place."));
        }
        // The reversed pairs move in their original order, and a failure part-way moves them
        // forward again through moveAll.
        return moveAll(back, Localization::string(QStringLiteral("Undo was interrupted. Check files at: ")));
    });
    return std::nullopt;
}

FileActivity::Error FileActivity::trash(const QStringList& requested, const QString& title)
{
    QStringList paths;
    // Duplicates are removed by their cleaned path, so "a/./b" and "a/b" are trashed once.
    for (const QString& path : requested)
        if (!paths.contains(clean(path)))
            paths << clean(path);
    // Sorting makes the trash order, and the stored undo order, independent of the order in which
    // the paths were requested.
    std::sort(paths.begin(), paths.end());
    if (paths.isEmpty())
        return std::nullopt;
    // Every path is checked before anything moves, so a missing item stops the call with nothing
    // trashed.
    for (const QString& path : paths)
        if (!m_files.exists(path))
            return named(Localization::string(QStringLiteral("%@ is no longer available.")), path);
    // The vector is shared so the undo closure, a const call, can replace its entries when it
    // moves items back to the trash.
    auto items = std::make_shared<std::vector<TrashedItem>>();
    for (const QString& path : paths) {
        const TrashOutcome outcome = m_trash.moveToTrash(path);
        if (outcome.ok()) {
            items->push_back(*outcome.item);
            continue;
        }
        QStringList left;
        // Restores newest first. Items that stay in the trash are named by the file name of their
        // trashed path.
        for (auto it = items->rbegin(); it != items->rend(); ++it)
            if (!m_trash.restore(*it).ok())
                left.prepend(QFile::decodeName(it->trashedPath).section(u'/', -1));
        return left.isEmpty() ? Error(outcome.error)
                              : Error(Localization::string(QStringLiteral("The operation failed and some items remain in the Trash: ")) + joined(left));
    }
    std::vector<FileStamp> stamps;
    for (const TrashedItem& item : *items) {
        QString error;
        const std::optional<FileStamp> stamp = m_files.stamp(item.trashedPathText(), &error);
        if (!stamp)
            return error;
        stamps.push_back(*stamp);
    }
    remember(title, [this, items, stamps]() -> Error {
        std::vector<Pair> back;
        for (const TrashedItem& item : *items)
            back.emplace_back(item.trashedPathText(), item.originalPathText());
        // Here validate checks that each trashed copy still exists and that its original path is
        // free.
        if (Error invalid = validate(back))
            return invalid;
        for (size_t i = 0; i < back.size(); ++i) {
            QString error;
            const std::optional<FileStamp> now = m_files.stamp(back[i].first, &error);
            if (!now)
                return error;
            if (*now != stamps[i])
                return Localization::string(QStringLiteral("An item in the Trash changed afterward. Undo stopped; nothing was moved."));
        }
        // The trash restores an item and removes its record (.trashinfo) together.
        for (size_t i = 0; i < items->size(); ++i) {
            // Each item is restored in order. If one fails, the ones before it go back to the
            // trash, newest first.
            const TrashOutcome restored = m_trash.restore((*items)[i]);
            if (restored.ok())
                continue;
            QStringList left;
            for (size_t j = i; j-- > 0;) {
                // Trashing again can give a new trashed path. The stored item is replaced, so a
                // retried undo, whose entry stays in the history after this failure, looks in the
                // right place.
                const TrashOutcome again = m_trash.moveToTrash((*items)[j].originalPath);
                if (again.ok())
                    (*items)[j] = *again.item;
                else
                    left.prepend((*items)[j].originalPathText());
            }
            return left.isEmpty() ? Error(restored.error) : Error(Localization::string(QStringLiteral("Undo was interrupted. Check files at: ")) + joined(left));
        }
        return std::nullopt;
    });
    return std::nullopt;
}

FileActivity::Error FileActivity::tags(const QStringList& paths, const QStringList& values)
{
    // All current tags and stamps are read before any change, so a failed read returns with no
    // file touched.
    std::vector<QStringList> previous;
    for (const QString& path : paths) {
        QString error;
        const std::optional<QStringList> current = m_files.tags(path, &error);
        if (!current)
            return error;
        previous.push_back(*current);
    }
    std::vector<FileStamp> stamps;
    for (const QString& path : paths) {
        QString error;
        const std::optional<FileStamp> stamp = m_files.stamp(path, &error);
        if (!stamp)
            return error;
        stamps.push_back(*stamp);
    }
    for (qsizetype k = 0; k < paths.size(); ++k) {
        const Error failed = m_files.setTags(paths[k], values);
        if (!failed)
            continue;
        QStringList left;
        for (qsizetype i = 0; i < k; ++i)
            if (m_files.setTags(paths[i], previous[size_t(i)]))
                left << paths[i];
        return left.isEmpty() ? failed : Error(Localization::string(QStringLiteral("Tags could not be restored on: ")) + joined(left));
    }
    // For example, three paths give "Tagged 3 item(s)".
    const QString title = QStringLiteral("Tagged ") + QString::number(paths.size()) + QStringLiteral(" item(s)");
    remember(title, [this, paths, values, previous, stamps]() -> Error {
        // The tags are compared as sets, so order and repeats do not matter.
        const QSet<QString> wanted(values.begin(), values.end());
        for (qsizetype i = 0; i < paths.size(); ++i) {
            QString error;
            const std::optional<FileStamp> now = m_files.stamp(paths[i], &error);
            if (!now)
                return error;
            const std::optional<QStringList> current = m_files.tags(paths[i], &error);
            if (!current)
                return error;
            const FileStamp& then = stamps[size_t(i)];
            // Only device and inode are compared here, not the whole stamp, together with the tags
            // now equal to the values that were set.
            if (now->device != then.device || now->inode != then.inode
                || QSet<QString>(current->begin(), current->end()) != wanted)
                return Localization::string(QStringLiteral("A file or its tags changed afterward. Undo stopped."));
        }
        for (qsizetype k = 0; k < paths.size(); ++k) {
            const Error failed = m_files.setTags(paths[k], previous[size_t(k)]);
            if (!failed)
                continue;
            // A failed undo sets the values again on the items it had already reverted, so the
            // entry still describes the files.
            for (qsizetype i = 0; i < k; ++i)
                m_files.setTags(paths[i], values);
            return failed;
        }
        return std::nullopt;
    });
    return std::nullopt;
}

FileActivity::Error FileActivity::undo()
{
    if (m_history.empty())
        return std::nullopt;
    // A failed undo leaves its entry at the back of the history, so the user can try again.
    if (Error failed = m_history.back().undo())
        return failed;
    const QString title = m_history.back().title;
    m_history.pop_back();
    m_message = QStringLiteral("Undid: ") + title;
    m_finishedAt = m_clock.now();
    signal(m_message);
    return std::nullopt;
}

FileActivity::Error FileActivity::run(const QString& title, int steps, const std::function<void(Done)>& operation)
{
    // Only one batch at a time. A second call is refused without changing any state.
    if (m_running)
        return Localization::string(QStringLiteral("A file operation is already running."));
    m_running = true;
    m_completed = 0;
    m_total = steps;
    // The message ends with an ellipsis (U+2026) while the batch runs.
    m_message = title + QChar(0x2026);
    signal(title);
    // The operation runs at once and may call done now or later. Done clears m_running and
    // m_total, which hides progressLabel again.
    operation([this, title](Error error) {
        m_message = error ? title + QStringLiteral(" · ") + *error : title + QStringLiteral(" · Complete");
        m_running = false;
        m_total = 0;
        m_finishedAt = m_clock.now();
        signal(std::nullopt);
    });
    return std::nullopt;
}

void FileActivity::step(const std::optional<QString>& message)
{
    // Nothing here checks that a batch is running or caps the count at m_total.
    ++m_completed;
    if (message)
        m_message = *message;
    signal(std::nullopt);
}

std::optional<QString> FileActivity::progressLabel() const
{
    if (!m_running || m_total <= 0)
        return std::nullopt;
    // For example, 3 done of 8 gives 37.5, which is cut to 37 and shown as "3 of 8 · 37%".
    const int percent = int(double(m_completed) / double(m_total) * 100.0);
    return QString::number(m_completed) + QStringLiteral(" of ") + QString::number(m_total) + QStringLiteral(" · ")
           + QString::number(percent) + u'%';
}

std::vector<ConnectionRow> FileActivity::rows() const
{
    std::vector<ConnectionRow> rows;
    QString detail = m_message;
    if (const std::optional<QString> progress = progressLabel())
        detail += QStringLiteral(" · ") + *progress;
    // The relative finish time is added only when no batch runs and something has finished.
    if (!m_running && m_finishedAt)
        detail += QStringLiteral(" · ") + RelativeTime::string(*m_finishedAt, m_clock);
    rows.push_back(ConnectionRow{.id = QStringLiteral("file.activity"),
                                 .title = m_running ? QStringLiteral("Working on your files") : QStringLiteral("File activity"),
                                 .detail = detail,
                                 .symbol = m_running ? QStringLiteral("hourglass") : QStringLiteral("checkmark.circle"),
                                 .selected = m_running});
    if (!m_history.empty()) {
        ConnectionRow undo{.id = QStringLiteral("file.undo"),
                           .title = Localization::string(QStringLiteral("Undo ")) + m_history.back().title,
                           .detail = Localization::string(QStringLiteral("Available during this session. Undo checks for changed files and conflicting "
                                        "names before touching anything.")),
                           .symbol = QStringLiteral("arrow.uturn.backward")};
        // The Undo button is left out while a batch runs, so an undo cannot change files during
        // it.
        if (!m_running) {
            // rows() is const but the button has to call undo(), so it keeps a non-const pointer.
            // The row must not outlive this object.
            FileActivity* self = const_cast<FileActivity*>(this);
            undo.actions.push_back(ConnectionAction{Localization::string(QStringLiteral("Undo")), Localization::string(QStringLiteral("Undo")), [self] { return self->undo(); }});
        }
        rows.push_back(std::move(undo));
    }
    // Shown from two entries on, with the five newest titles: seven entries give "7 reversible
    // changes this session" and five titles.
    if (m_history.size() >= 2) {
        QStringList titles;
        for (auto it = m_history.rbegin(); it != m_history.rend() && titles.size() < 5; ++it)
            titles << it->title;
        rows.push_back(ConnectionRow{.id = QStringLiteral("file.history"),
                                     .title = QString::number(m_history.size())
                                              + QStringLiteral(" reversible changes this session"),
                                     .detail = titles.join(QStringLiteral(" · ")),
                                     .symbol = QStringLiteral("list.bullet.clipboard")});
    }
    return rows;
}

} // namespace pelko
