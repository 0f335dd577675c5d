// The rows of the cards that list files selected in the file manager or received by the app.
#include "app/Files/FileManagerIntegration.h"

#include "app/Model/PrivacyMode.h"
#include "core/i18n/Localization.h"

#include <QDir>
#include <QUrl>

namespace pelko {

// Builds one row per path, preceded by a batch row when there is more than one path; three paths
// give four rows. The downloads watcher is told about the paths even when the list is empty.
std::vector<ConnectionRow> FileManagerIntegration::fileRows(const QStringList& paths)
{
    if (m_context.downloads.watch)
        m_context.downloads.watch(paths);
    std::vector<ConnectionRow> rows;
    if (paths.isEmpty())
        return rows;
    const QString actions = Localization::string(QStringLiteral("Actions"));
    if (paths.size() > 1) {
        rows.push_back(ConnectionRow{.id = QStringLiteral("files.batch"),
                                     .title = QString::number(paths.size()) + QStringLiteral(" selected files"),
                                     .detail = Localization::string(QStringLiteral("Apply an action to the entire selection")),
                                     .symbol = QStringLiteral("doc.on.doc"),
                                     .actions = {ConnectionAction{actions, actions, [this, paths]() -> std::optional<QString> {
                                         showBatchActions(paths);
                                         return std::nullopt;
                                     }}}});
    }
    const bool privacy = PrivacyMode::isOn(m_context.prefs);
    for (const QString& path : paths) {
        // The cleaned path is used for the id, the lookups and the action, so "a//b/" and "a/b"
        // produce the same row.
        const QString clean = QDir::cleanPath(path);
        QString detail;
        // The detail is the first of these that applies: the privacy text, the tracked download
        // status, the cloud label, and otherwise the parent folder. left() keeps at least one
        // character, so "/file" gives "/", while a path without a slash (index -1) gives its first
        // character.
        if (privacy)
            detail = QStringLiteral("Path hidden in Privacy Mode");
        else if (std::optional<QString> tracked = m_context.downloads.status ? m_context.downloads.status(clean) : std::nullopt)
            detail = *tracked;
        else if (std::optional<QString> label = cloudLabel(clean))
            detail = *label;
        else
            detail = clean.left(std::max<qsizetype>(clean.lastIndexOf(u'/'), 1));
        // The id is the file's fully encoded URL, so paths with spaces or non-ASCII letters still
        // give a plain, unambiguous id.
        rows.push_back(ConnectionRow{.id = QUrl::fromLocalFile(clean).toString(QUrl::FullyEncoded),
                                     .title = privacy ? QStringLiteral("Selected file") : nameOf(clean),
                                     .detail = detail,
                                     .symbol = QStringLiteral("doc"),
                                     .actions = {ConnectionAction{actions, actions, [this, clean]() -> std::optional<QString> {
                                         showActions(clean);
                                         return std::nullopt;
                                     }}}});
    }
    return rows;
}

} // namespace pelko
