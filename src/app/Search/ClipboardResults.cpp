/*
 * Turns clipboard history into palette rows. results parses the query with ClipboardFilter, asks
 * the clipboard store to search the free text, drops entries the filter rejects, and builds up to
 * kShown rows through item. Each row captures a pointer to the environment and a copy of its
 * entry. Its actions call writeBack, which puts the entry back on the clipboard and then either
 * pastes or hides the palette. pinAction flips the pin and re-enters clipboard mode so the list is
 * rebuilt, and undoItem is a separate row that wraps a supplied undo callback.
 */
#include "app/Search/ClipboardResults.h"

#include "core/clipboard/ClipboardStore.h"

#include "app/Model/PrivacyMode.h"
#include "app/Search/ClipboardFilter.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/text/ByteCount.h"
#include "core/text/RelativeTime.h"
#include "core/text/SummaryLine.h"
#include "core/util/Clock.h"

#include <QFileInfo>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>

namespace pelko::ClipboardResults {

namespace {

// The most rows a query returns. It is also the store's search limit when no kind, source or
// pinned token narrows the list.
constexpr int kShown = 80;
// The search limit when tokens narrow the list. The filter drops entries only after the store has
// answered, so the store is asked for up to 600 matches to give the 80 kept rows enough to choose
// from.
constexpr int kFilteredSearch = 600;

// Empty parts are skipped so no separator dangles: {"Editor", ""} gives "Editor", not "Editor · ".
QString joined(const QStringList& parts)
{
    QStringList present;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            present.append(part);
    }
    return present.join(QStringLiteral(" · "));
}

// The paths of a files entry, or none when its content is not a JSON array of paths.
std::optional<QStringList> filePaths(const QString& content)
{
    // A parse error gives a null document, which fails the isArray check below just like a
    // non-array does.
    const QJsonDocument document = QJsonDocument::fromJson(content.toUtf8());
    if (!document.isArray() || document.array().isEmpty())
        return std::nullopt;
    QStringList paths;
    for (const QJsonValue& value : document.array()) {
        // One non-string element rejects the whole entry rather than being skipped, so the row
        // falls back to the generic files look.
        if (!value.isString())
            return std::nullopt;
        paths.append(value.toString());
    }
    return paths;
}

// Tries the thumbnail beside the stored image first, then the image itself, then a generic symbol.
// An empty file name never produces an image icon.
ItemIcon imageIcon(const QString& folder, const QString& fileName)
{
    for (const QString& candidate : {fileName + QStringLiteral(".thumb.png"), fileName}) {
        const QString path = folder + QLatin1Char('/') + candidate;
        if (!fileName.isEmpty() && QFileInfo::exists(path))
            return ItemIcon::image(QIcon(path));
    }
    return ItemIcon::symbol(QStringLiteral("photo"));
}

// On failure the status line explains and the palette stays open. On success the app either pastes
// into the previous app or only hides the palette.
void writeBack(const SearchEnvironment& env, const ClipboardEntry& listed, bool paste)
{
    SearchDesktop& ui = env.ui();
    // A long text is listed cut short; what goes back on the clipboard is the whole of it.
    const bool cut = listed.kind == ClipboardEntry::Kind::text && listed.content.size() >= ClipboardStore::kListedTextLength;
    // A cut text is fetched again by id. If the store no longer has it, the result is none and the
    // failure message is shown.
    const std::optional<ClipboardEntry> entry = cut ? env.clipboard().entry(listed.id) : std::optional(listed);
    if (!entry || !ui.writeClipboard(*entry)) {
        ui.setStatus(Localization::string(QStringLiteral("The copied file or image is no longer available. Your clipboard was kept.")));
        return;
    }
    if (paste)
        ui.finishPaste();
    else
        ui.hidePalette();
}

} // namespace

// A none answer from the store gives an empty list.
std::vector<ResultItem> results(const QString& query, const SearchEnvironment& env)
{
    const ClipboardFilter filter = ClipboardFilter::parse(query);
    const bool narrows = filter.narrows();
    std::optional<std::vector<ClipboardEntry>> found =
        env.clipboard().search(filter.text, narrows ? kFilteredSearch : kShown);
    if (!found)
        return {};
    std::vector<ResultItem> rows;
    for (const ClipboardEntry& entry : *found) {
        // The count is of kept rows, not of scanned entries, so a narrowed search keeps scanning
        // past rejected entries until 80 rows are filled.
        if (int(rows.size()) == kShown)
            break;
        if (narrows && !filter.allows(entry.kind, entry.content, entry.pinned, entry.sourceApp))
            continue;
        rows.push_back(item(entry, env));
    }
    return rows;
}

ResultItem item(const ClipboardEntry& entry, const SearchEnvironment& env)
{
    const bool privacy = PrivacyMode::isOn(env.prefs);
    const QString meta = joined({entry.sourceApp.value_or(QString()),
                                 entry.createdAt.isValid() ? RelativeTime::string(entry.createdAt, env.clock) : QString()});

    QString title;
    if (privacy) {
        // Redaction may answer none or an empty string. Both fall back to a generic title, so a
        // private row is never blank.
        title = PrivacyMode::redact(env.prefs, entry.preview).value_or(QString());
        if (title.isEmpty())
            title = Localization::string(QStringLiteral("Copied text"));
    } else
        title = entry.preview.isEmpty() ? QStringLiteral("(whitespace)") : entry.preview;

    ResultItem row{.id = QStringLiteral("clip:") + QString::number(entry.id)};
    switch (entry.kind) {
    case ClipboardEntry::Kind::text:
        row.icon = ItemIcon::symbol(QStringLiteral("text.alignleft"));
        row.subtitle = joined({meta, ByteCount::file(entry.byteCount, env.clock.locale())});
        break;
    case ClipboardEntry::Kind::image:
        row.icon = privacy ? ItemIcon::symbol(QStringLiteral("photo")) : imageIcon(env.imagesFolder, entry.content);
        row.subtitle = joined({meta, ByteCount::file(entry.byteCount, env.clock.locale())});
        // Recognised image text is cut to one summary line (limit 80) and appended to the title,
        // only when privacy mode is off.
        if (!privacy && entry.imageText) {
            const QString line = summaryLine(*entry.imageText, 80);
            if (!line.isEmpty())
                title += QStringLiteral(" · ") + line;
        }
        break;
    case ClipboardEntry::Kind::files:
        // With one path the title is its file name, or the whole path when the name is empty.
        // Several paths show a count, so three paths give "3 files". The icon and filePath always
        // come from the first path. Content that does not parse falls back to a generic icon and
        // the meta line.
        if (const std::optional<QStringList> paths = filePaths(entry.content)) {
            const QString first = paths->first();
            const QString name = QFileInfo(first).fileName();
            row.icon = ItemIcon::file(first);
            row.subtitle = privacy ? name : first;
            row.filePath = first;
            title = paths->size() == 1 ? (name.isEmpty() ? first : name)
                                  : QString::number(paths->size()) + QStringLiteral(" files");
        } else {
            row.icon = ItemIcon::symbol(QStringLiteral("doc.on.doc"));
            row.subtitle = meta;
        }
        break;
    }
    row.title = title;
    const QString label = env.ui().pasteLabel();
    // A pinned row shows Pinned as its accessory, but the paste label is still its primary action
    // label.
    row.accessory = entry.pinned ? QStringLiteral("Pinned") : label;

    // The lambdas hold a raw pointer, so the environment must outlive the row. They also hold a
    // copy of the listed entry, which may be cut short; writeBack handles that case.
    const SearchEnvironment* environment = &env;
    row.action = ResultItem::Action::run([environment, entry] { writeBack(*environment, entry, true); });
    row.alternateAction = [environment, entry] { writeBack(*environment, entry, false); };
    row.onDelete = [environment, id = entry.id] { environment->ui().deleteClipboard(id); };
    row.primaryLabel = label;
    row.alternateLabel = Localization::string(QStringLiteral("Copy without pasting"));
    row.extraActions.push_back(pinAction(entry, env));
    return row;
}

ResultItem undoItem(const SearchEnvironment& env, std::function<std::optional<bool>()> undo)
{
    ResultItem row{.id = QStringLiteral("clipboard-undo")};
    row.title = Localization::string(QStringLiteral("Undo clipboard deletion"));
    row.subtitle = Localization::string(
        QStringLiteral("Ctrl+Z in the empty field · available for 30 seconds · restores images and pins"));
    row.icon = ItemIcon::symbol(QStringLiteral("arrow.uturn.backward"));
    row.primaryLabel = Localization::string(QStringLiteral("Undo"));
    const SearchEnvironment* environment = &env;
    row.action = ResultItem::Action::run([environment, undo = std::move(undo)] {
        const std::optional<bool> restored = undo();
        // Only an explicit false reports a failure. None (nothing to undo) and true both stay
        // silent.
        if (restored && !*restored)
            environment->ui().setStatus(Localization::string(QStringLiteral("Could not restore the entry. Try Undo again.")));
    });
    row.afterRun = ResultItem::AfterRun::nothing;
    return row;
}

// The pinned state is captured when the row is built. The action sets the opposite state, then
// re-enters clipboard mode with an empty query, so both the rows and this action's title are
// rebuilt.
ExtraAction pinAction(const ClipboardEntry& entry, const SearchEnvironment& env)
{
    const SearchEnvironment* environment = &env;
    ExtraAction action{.id = QStringLiteral("pin")};
    if (entry.pinned) {
        action.title = QStringLiteral("Unpin");
        action.subtitle = QStringLiteral("Back into the normal order");
        action.symbol = QStringLiteral("pin.slash");
    } else {
        action.title = QStringLiteral("Pin to Top");
        action.subtitle = QStringLiteral("Keeps it first, and keeps it when history is trimmed");
        action.symbol = QStringLiteral("pin");
    }
    action.action = [environment, id = entry.id, pinned = entry.pinned] {
        environment->clipboard().setPinned(id, !pinned); // a failed change still rebuilds the list
        environment->ui().enter(PaletteMode::clipboard, QString());
    };
    return action;
}

} // namespace pelko::ClipboardResults
