/*
 * Answers typed paths with folder listings read off the main thread. items() looks in a cache
 * keyed by the text, plus a mark when hidden files are included, and drops entries older than
 * kFresh. On a miss it starts one background read, cancelling any other, and returns a loading
 * row; when the read lands it is cached and the palette refreshed, provided the palette is still
 * showing the same query. listingRows() turns a cached read into entry rows, up to a per-key
 * visible count, followed by the "more", hidden-files and refresh command rows, whose actions
 * change that state and refresh the palette.
 */
#include "app/Files/PathBrowser.h"

#include "app/Model/PaletteModel.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/util/Clock.h"
#include "core/util/Paths.h"

#include <QFileInfo>

namespace pelko {
namespace {

ResultItem commandRow(QString id, QString title, std::optional<QString> subtitle, const char* symbol,
                      std::function<void()> action)
{
    // Each command row runs its action on Return and shows the named symbol.
    return ResultItem{.id = std::move(id),
                      .title = std::move(title),
                      .subtitle = std::move(subtitle),
                      .icon = ItemIcon::symbol(QString::fromLatin1(symbol)),
                      .action = ResultItem::Action::run(std::move(action))};
}

} // namespace

PathBrowser::PathBrowser(Context context, QObject* parent) : QObject(parent), m_context(std::move(context))
{
    // The default reader captures home by value because it runs off the main thread, away from
    // m_context.
    if (!m_context.read) {
        const QString home = m_context.home;
        m_context.read = [home](const QString& text, bool includeHidden, const CancellationToken& token) {
            return TypedPath::entries(text, TypedPath::kReadLimit, home, includeHidden, token);
        };
    }
}

PathBrowser::~PathBrowser()
{
    // The read in flight is cancelled so its result is not delivered to this destroyed object.
    m_worker.cancel();
}

PathBrowser::Context PathBrowser::paletteContext(PaletteModel& model, Preferences& prefs, const Clock& clock,
                                                SearchDesktop* desktop, bool commandLine)
{
    // The lambdas keep a plain pointer to the model, so the model must outlive this context.
    PaletteModel* palette = &model;
    return Context{.prefs = prefs,
                   .clock = clock,
                   .home = homeFolder(),
                   .dataHome = xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share")),
                   .desktop = desktop,
                   .paletteShown = [palette, commandLine] { return commandLine || !palette->isSuspended(); },
                   .paletteQuery = [palette] { return palette->query(); },
                   .refreshPalette = [palette] { palette->refresh(); }};
}

void PathBrowser::follow(PaletteModel& model)
{
    PaletteModel* palette = &model;
    connect(palette, &PaletteModel::changed, this, [this, palette](PaletteModel::Field field) {
        // Only a change to suspended cancels; resuming starts nothing until items() is asked
        // again.
        if (field == PaletteModel::Field::isSuspended && palette->isSuspended())
            cancel();
    });
}

std::optional<QString> PathBrowser::folderPath(const QString& text, const QString& home) const
{
    return TypedPath::folderPath(text, home, m_context.dataHome);
}

QString PathBrowser::key(const QString& text) const
{
    // For example "~/x" lists under "~/x" normally and under "~/x|hidden" once hidden files are
    // on, so both listings can be cached side by side.
    return m_hidden.contains(text) ? text + QStringLiteral("|hidden") : text;
}

void PathBrowser::cancel()
{
    m_worker.cancel();
    // Clearing m_pending lets the next items() start a new read even for the same key.
    m_pending.reset();
}

std::vector<ResultItem> PathBrowser::items(const QString& text)
{
    const QString listingKey = key(text);
    // An entry older than kFresh is erased here, so the lookup below misses and a fresh read
    // starts.
    if (auto it = m_cache.find(listingKey); it != m_cache.end() && m_context.clock.monotonic() - it->at > kFresh)
        m_cache.erase(it);
    if (auto it = m_cache.constFind(listingKey); it != m_cache.constEnd())
        return listingRows(text, listingKey, it->read);
    // A read already running for this key is left alone; a different key replaces it in
    // startReading().
    if (m_pending != listingKey)
        startReading(text, listingKey);
    // Return on the placeholder says that the folder is still being read instead of doing nothing.
    SearchDesktop* desktop = m_context.desktop;
    return {commandRow(QStringLiteral("path.loading"), Localization::string(QStringLiteral("Reading folder…")), std::nullopt,
                       "folder", [desktop] {
                           if (desktop)
                               desktop->setStatus(Localization::string(QStringLiteral("Reading folder…")));
                       })};
}

void PathBrowser::startReading(const QString& text, const QString& listingKey)
{
    // The old token is cancelled first, then a new source is made so the new read does not start
    // out cancelled.
    m_worker.cancel();
    m_worker = CancellationSource();
    m_pending = listingKey;
    const bool includeHidden = m_hidden.contains(text);
    // The query that asked: for "open downloads" the rows are asked for the folder's path, which
    // is not the query, and the landed read should still replace the loading row.
    const QString askedBy = m_context.paletteQuery ? m_context.paletteQuery() : text;
    // Each read takes a new number from m_generation, which runAsync receives together with the
    // token.
    const quint64 request = m_generation.advance();
    runAsync(this, m_worker.token(), m_generation, request,
             [read = m_context.read, text, includeHidden](const CancellationToken& token) {
                 return examined(read(text, includeHidden, token), token);
             },
             [this, listingKey, askedBy](Read read) {
                 // The cache grows to kMaxKeys + 1 entries, and the next landing read clears it
                 // all before inserting.
                 if (m_cache.size() > kMaxKeys)
                     m_cache.clear();
                 m_cache.insert(listingKey, Stored{std::move(read), m_context.clock.monotonic()});
                 m_pending.reset();
                 const bool shown = m_context.paletteShown && m_context.paletteShown();
                 // When the palette is hidden or its query has changed, the result only waits in
                 // the cache for the next items().
                 if (shown && m_context.paletteQuery && m_context.paletteQuery() == askedBy)
                     refreshPalette();
             });
}

void PathBrowser::refreshPalette() const
{
    if (m_context.refreshPalette)
        m_context.refreshPalette();
}

PathBrowser::Read PathBrowser::examined(TypedPath::Listing listing, const CancellationToken& token)
{
    Read read;
    read.entries.reserve(listing.hits.size());
    for (FileHit& hit : listing.hits) {
        // On cancellation the loop stops looking at the remaining entries and returns an empty
        // Read.
        if (token.isCancelled())
            return {};
        const QFileInfo info(hit.path);
        // A dangling symlink fails exists() but is kept reachable, though not a folder, since
        // isDir() follows the link.
        const bool unreachable = !info.exists() && !info.isSymLink();
        read.entries.push_back(Entry{.hit = std::move(hit), .isFolder = !unreachable && info.isDir(), .unreachable = unreachable});
    }
    // The hits were moved into entries; clearing drops the moved-from shells before the listing is
    // stored.
    listing.hits.clear();
    read.listing = std::move(listing);
    return read;
}

ResultItem PathBrowser::entryRow(const Entry& entry, const std::optional<QString>& typedFolder) const
{
    const FileResults::Context rows{.prefs = m_context.prefs, .home = m_context.home, .cloud = m_context.cloud,
                                    .desktop = m_context.desktop};
    const FileHit& hit = entry.hit;
    ResultItem row = FileResults::item(hit, entry.isFolder, QString(), rows);
    // The typed folder's own entry is labelled, so it is not mistaken for one of its contents.
    if (typedFolder && hit.path == *typedFolder && entry.isFolder) {
        row.subtitle = Localization::string(QStringLiteral("This folder · the rows below are inside it"));
    } else if (entry.unreachable) {
        // The folder it was listed in still opens.
        const QString folder = QFileInfo(hit.path).absolutePath();
        SearchDesktop* desktop = m_context.desktop;
        row.subtitle = Localization::string(QStringLiteral("Gone, or its name cannot be read · Return opens its folder"));
        // The entry's own path cannot be opened, so Return opens its parent folder; the alternate
        // action and file path, which would use that path, are removed.
        row.action = ResultItem::Action::run([desktop, folder] {
            if (!desktop)
                return;
            desktop->hidePalette();
            desktop->open(folder);
        });
        row.alternateAction = {};
        row.alternateLabel.reset();
        row.filePath.reset();
    }
    return row;
}

std::vector<ResultItem> PathBrowser::listingRows(const QString& text, const QString& listingKey, const Read& read)
{
    const TypedPath::Listing& listing = read.listing;
    // Keys never shown more start at 50 rows; each "Show More Files" adds 50.
    const int visible = m_visibleCounts.value(listingKey, kVisibleStep);
    const int total = int(read.entries.size());
    const std::optional<QString> typedFolder = TypedPath::standardPath(text, m_context.home);

    std::vector<ResultItem> rows;
    for (int i = 0; i < total && i < visible; ++i)
        rows.push_back(entryRow(read.entries[size_t(i)], typedFolder));

    if (visible < total) {
        // For example 120 entries with 50 visible reads "50 of 120".
        const QString subtitle = Localization::string(QStringLiteral("%1 of %2 · type a longer path to narrow")).arg(visible).arg(total);
        rows.push_back(commandRow(QStringLiteral("path.more"), Localization::string(QStringLiteral("Show More Files")), subtitle, "ellipsis",
                                  [this, listingKey, visible] {
                                      // The count captured when the row was built is raised, 50 to
                                      // 100, then to 150 on a later rebuild.
                                      m_visibleCounts.insert(listingKey, visible + kVisibleStep);
                                      refreshPalette();
                                  }));
    }

    const bool hidden = m_hidden.contains(text);
    rows.push_back(commandRow(QStringLiteral("path.hidden"),
                              hidden ? Localization::string(QStringLiteral("Hide Hidden Files")) : Localization::string(QStringLiteral("Include Hidden Files")),
                              std::nullopt, "eye", [this, text] {
                                  // remove() returns false when the text was not marked, so this
                                  // toggles; the key changes with it, and the next items() reads
                                  // under the other key.
                                  if (!m_hidden.remove(text))
                                      m_hidden.insert(text);
                                  refreshPalette();
                              }));

    std::optional<QString> note;
    // Only one note shows: unreadable first, then missing, then a read that reached the cap.
    if (listing.unreadable)
        note = Localization::string(QStringLiteral("This folder cannot be read. Check its permissions."));
    else if (listing.missing)
        note = Localization::string(QStringLiteral("Nothing exists at this path."));
    else if (total >= TypedPath::kReadLimit)
        note = Localization::string(QStringLiteral("First 2,000 entries; type a longer path to narrow"));
    rows.push_back(commandRow(QStringLiteral("path.refresh"), Localization::string(QStringLiteral("Refresh Folder")), note,
                              "arrow.clockwise", [this, listingKey] {
                                  // Dropping the cached read makes items() start a new one; the
                                  // visible count for the key is kept.
                                  m_cache.remove(listingKey);
                                  refreshPalette();
                              }));
    return rows;
}

} // namespace pelko
