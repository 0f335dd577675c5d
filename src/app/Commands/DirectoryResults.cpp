/*
 * Builds the palette's directory-mode rows from a Snapshot of the extension catalogue, the
 * directory entries and the registry's file names, then filters and ranks them by the query;
 * results() merges the two halves that integrations() and scripts() produce. Row actions call the
 * catalogue, store, installer and panel on the main thread. DirectoryRemoteList lets a worker ask
 * for a refresh: it posts the refresh to a QObject living on the main thread, then blocks on the
 * condition variable in Shared. publish() copies the load time, the error and a fresh Snapshot
 * into Shared, so rows() on a worker never reads main-thread objects. The destructor waits until
 * no worker is blocked.
 */
#include "app/Commands/DirectoryResults.h"

#include "app/Commands/CommandDirectory.h"
#include "app/Commands/CommandInstaller.h"
#include "app/Commands/CommandStore.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Model/PaletteModel.h"
#include "core/commands/CommandRegistry.h"
#include "core/commands/StoreItem.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/ranking/Fuzzy.h"
#include "core/text/Trim.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace pelko {

namespace {

// Joins the subtitle parts of both integration rows and script rows.
const QString kSeparator = QStringLiteral(" · ");

// Used as the last subtitle part of every integration row and as the start of a local entry's
// source text.
QString included()
{
    return Localization::string(QStringLiteral("Included with Pelko"));
}

// The entry's link as a link: a relative reference or text that does not read as a URL is none.
std::optional<QUrl> linkOf(const DirectoryEntry& entry)
{
    // An empty url never reaches QUrl, so the row has no link and sourceOf() yields none.
    if (entry.url.isEmpty())
        return std::nullopt;
    QUrl url(entry.url, QUrl::StrictMode);
    // StrictMode rejects malformed text. Text such as "scripts/x.sh" still parses as valid, but it
    // has no scheme, so the scheme check turns it away.
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

// Where the script comes from: the app itself for a shipped example, else the link's host.
std::optional<QString> sourceOf(const DirectoryEntry& entry)
{
    const std::optional<QUrl> url = linkOf(entry);
    if (!url)
        return std::nullopt;
    // A file URL normally has an empty host, so it is tested before the host and does not fall
    // through to none.
    if (url->isLocalFile())
        return included() + QStringLiteral(" · available offline");
    if (!url->host().isEmpty())
        return url->host();
    // A link with a scheme but no host, such as "mailto:x", adds no source part.
    return std::nullopt;
}

void sortByScore(std::vector<ScoredRow>& rows)
{
    // The sort is descending and stable, so rows of equal score keep their input order:
    // integrations first, then scripts, each in its source order.
    std::stable_sort(rows.begin(), rows.end(), [](const ScoredRow& a, const ScoredRow& b) { return a.score > b.score; });
}

} // namespace

DirectoryResults::DirectoryResults(Context context) : m_context(std::move(context)) {}

DirectoryResults::Snapshot DirectoryResults::snapshot() const
{
    Snapshot snapshot{.installed = m_context.catalogue.installed(),
                      .entries = m_context.directory.entries(),
                      .installedFiles = {},
                      .locale = m_context.clock.locale()};
    // Before the registry exists, installedFiles stays empty and every script row offers Install.
    if (CommandRegistry* registry = m_context.registry())
        for (const ScriptCommand& command : registry->commands())
            snapshot.installedFiles.insert(command.fileName());
    return snapshot;
}

std::vector<ResultItem> DirectoryResults::results(const QString& query) const
{
    // Takes the snapshot on the calling thread, so only the main thread may use this overload.
    return results(query, snapshot());
}

std::vector<ResultItem> DirectoryResults::results(const QString& query, const Snapshot& snapshot) const
{
    const QString trimmed = trimSpacesAndTabs(query);
    std::vector<ScoredRow> scored = integrations(trimmed, snapshot);
    std::vector<ScoredRow> more = scripts(trimmed, snapshot);
    // Integrations go first so that, after the stable sort, they win ties against scripts of equal
    // score.
    scored.insert(scored.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    // With an empty query every score is 0, so sorting would change nothing; skipping it keeps
    // catalogue order, then directory order.
    if (!trimmed.isEmpty())
        sortByScore(scored);
    std::vector<ResultItem> rows;
    rows.reserve(scored.size());
    for (ScoredRow& row : scored)
        rows.push_back(std::move(row.item));
    return rows;
}

ModeListing DirectoryResults::listing(const QString& query) const
{
    ModeListing listing{results(query)};
    // The integrations are always there, so an empty list is a query that matched nothing.
    if (listing.rows.empty())
        listing.status = Localization::string(QStringLiteral("No command matches."));
    return listing;
}

std::vector<ScoredRow> DirectoryResults::integrations(const QString& trimmed, const Snapshot& snapshot) const
{
    std::vector<ScoredRow> rows;
    const std::optional<Fuzzy::Pattern> pattern =
        trimmed.isEmpty() ? std::nullopt : std::optional<Fuzzy::Pattern>(std::in_place, trimmed);
    const QString lowered = trimmed.toLower();
    // The keyword test lowers the query with Qt's locale-independent toLower. The description test
    // lowers both sides with the snapshot's locale, so locale case rules apply only to
    // descriptions.
    const QString localLowered = snapshot.locale.toLower(trimmed);
    for (PelkoExtension extension : PelkoExtensions::allCases()) {
        double score = 0;
        std::vector<int> highlights;
        if (pattern) {
            // Only a title match gives a score and highlight positions. A keyword or description
            // match keeps score 0 and no highlights, so it sorts below any title match that scores
            // above 0.
            if (std::optional<FuzzyMatch> match = pattern->match(PelkoExtensions::title(extension))) {
                score = match->score;
                highlights = std::move(match->positions);
            } else if (!PelkoExtensions::keyword(extension).startsWith(lowered)
                       && !snapshot.locale.toLower(PelkoExtensions::detail(extension)).contains(localLowered)) {
                continue;
            }
        }
        // The on/off state comes from the snapshot, not from the live catalogue.
        ResultItem row = integrationRow(extension, snapshot.installed.contains(extension));
        row.highlights = std::move(highlights);
        rows.push_back(ScoredRow{std::move(row), score});
    }
    return rows;
}

std::vector<ScoredRow> DirectoryResults::scripts(const QString& trimmed, const Snapshot& snapshot) const
{
    std::vector<ScoredRow> rows;
    const std::optional<Fuzzy::Pattern> pattern =
        trimmed.isEmpty() ? std::nullopt : std::optional<Fuzzy::Pattern>(std::in_place, trimmed);
    for (const DirectoryEntry& entry : snapshot.entries) {
        double score = 0;
        std::vector<int> highlights;
        if (pattern) {
            // Unlike integrations, an entry has no fallback on its subtitle or keyword: no name
            // match means no row.
            std::optional<FuzzyMatch> match = pattern->match(entry.name);
            if (!match)
                continue;
            score = match->score;
            highlights = std::move(match->positions);
        }
        // An entry counts as installed when its fileName is among the registry's command file
        // names at the moment of the snapshot.
        ResultItem row = scriptRow(entry, snapshot.installedFiles.contains(entry.fileName()));
        row.highlights = std::move(highlights);
        rows.push_back(ScoredRow{std::move(row), score});
    }
    return rows;
}

ResultItem DirectoryResults::integrationRow(PelkoExtension extension, bool on) const
{
    // For example: "detail · category · keyword calc · " followed by the localized included label.
    const QStringList subtitle{PelkoExtensions::detail(extension), StoreCategories::title(StoreCategories::of(extension)),
                               QStringLiteral("keyword ") + PelkoExtensions::keyword(extension), included()};
    ResultItem row{.id = QStringLiteral("directory:integration:") + PelkoExtensions::rawValue(extension),
                   .title = PelkoExtensions::title(extension),
                   .subtitle = subtitle.join(kSeparator),
                   .icon = ItemIcon::symbol(PelkoExtensions::symbol(extension)),
                   .accessory = on ? QStringLiteral("Enabled") : QStringLiteral("Enable"),
                   .action = ResultItem::Action::run([this, extension] { openIntegration(extension); })};
    // The settings tab is stored before the panel hides and settings open, so settings open on the
    // commands tab.
    row.alternateAction = [this] {
        m_context.prefs.setString(QStringLiteral("settingsTab"), QStringLiteral("commands"));
        m_context.panel.hide();
        m_context.panel.openSettings();
    };
    row.primaryLabel = on ? QStringLiteral("Browse Commands") : QStringLiteral("Enable");
    row.alternateLabel = Localization::string(QStringLiteral("Open Settings"));
    // Disable is offered only while the extension is on. Re-entering directory mode with an empty
    // query rebuilds the rows, so the accessory then reads "Enable".
    if (on)
        row.extraActions.push_back(ExtraAction{.id = QStringLiteral("disable"),
                                               .title = Localization::string(QStringLiteral("Disable Commands")),
                                               .subtitle = Localization::string(QStringLiteral("Remove from the palette")),
                                               .symbol = QStringLiteral("minus.circle"),
                                               .action = [this, extension] {
                                                   m_context.catalogue.setInstalled(extension, false);
                                                   m_context.model.enter(PaletteMode::directory, QString());
                                               }});
    return row;
}

ResultItem DirectoryResults::scriptRow(const DirectoryEntry& entry, bool installed) const
{
    QStringList subtitle;
    // Absent and empty parts are both skipped; if every part is skipped, the subtitle is nullopt
    // rather than an empty string.
    if (entry.subtitle && !entry.subtitle->isEmpty())
        subtitle << *entry.subtitle;
    if (entry.keyword && !entry.keyword->isEmpty())
        subtitle << QStringLiteral("keyword ") + *entry.keyword;
    if (entry.requirements && !entry.requirements->isEmpty())
        subtitle << QStringLiteral("Needs ") + entry.requirements->join(QStringLiteral(", "));
    if (const std::optional<QString> source = sourceOf(entry))
        subtitle << *source;
    // Falls back to the "terminal" symbol when the entry has no icon or an empty one.
    const QString symbol = entry.icon && !entry.icon->isEmpty() ? *entry.icon : QStringLiteral("terminal");
    // Where the installed copy lives; this path is revealed when the entry is installed.
    const QString path = m_context.commandsFolder + QLatin1Char('/') + entry.fileName();
    // The id is built from the url, so two entries with the same url share an id.
    ResultItem row{.id = QStringLiteral("directory:") + entry.url,
                   .title = entry.name,
                   .subtitle = subtitle.isEmpty() ? std::nullopt : std::optional<QString>(subtitle.join(kSeparator)),
                   .icon = ItemIcon::symbol(symbol),
                   .accessory = installed ? QStringLiteral("Installed") : QStringLiteral("Install"),
                   .action = installed ? ResultItem::Action::run([this, path] { m_context.desktop.reveal(path); })
                                       : ResultItem::Action::run([this, entry] { install(entry); })};
    // The entry is captured by value, so the action keeps its own copy of the entry after the
    // snapshot's entries are gone.
    row.alternateAction = [this, entry] { viewSource(entry); };
    row.primaryLabel = installed ? QStringLiteral("Reveal Script") : QStringLiteral("Install");
    row.alternateLabel = Localization::string(QStringLiteral("View source"));
    if (installed)
        row.extraActions.push_back(ExtraAction{.id = QStringLiteral("remove"),
                                               .title = Localization::string(QStringLiteral("Remove Script")),
                                               .subtitle = Localization::string(QStringLiteral("Moves it to the Trash")),
                                               .symbol = QStringLiteral("trash"),
                                               .action = [this, entry] { removeScript(entry); }});
    return row;
}

void DirectoryResults::openIntegration(PelkoExtension extension) const
{
    // Switches the extension on first if needed, so the native commands mode opens on an extension
    // that is enabled.
    if (!m_context.catalogue.isInstalled(extension))
        m_context.catalogue.setInstalled(extension, true);
    m_context.model.enter(PaletteMode::nativeCommandsFor(PelkoExtensions::rawValue(extension)), QString());
}

void DirectoryResults::install(const DirectoryEntry& entry) const
{
    // m_receiver dies with this object and the QPointer then turns null, so a late installation
    // callback returns before touching this.
    const QPointer<const QObject> alive(&m_receiver);
    CommandInstaller::install(entry.url, m_context.store.installContext(entry.fileName()),
                              [this, alive](const CommandInstaller::Outcome& outcome) {
                                  if (!alive)
                                      return;
                                  QString message;
                                  // The outcome holds the installed name on success and a
                                  // ScriptRunner::Failure otherwise.
                                  if (const QString* name = std::get_if<QString>(&outcome))
                                      message = Localization::string(QStringLiteral("Installed “%@”. Type its name to run it."))
                                                    .replace(QStringLiteral("%@"), *name);
                                  else
                                      message = std::get<ScriptRunner::Failure>(outcome).description();
                                  // The panel is reopened at the root so that the status message
                                  // has somewhere to show.
                                  m_context.panel.show(PaletteMode::root, QString());
                                  showStatus(message);
                              });
}

void DirectoryResults::viewSource(const DirectoryEntry& entry) const
{
    // The panel hides before the link is checked, so it also closes when there is nothing to open.
    m_context.panel.hide();
    if (!linkOf(entry)) {
        qCInfo(pelkoLog, "The source of “%s” has no link that can be opened", qPrintable(entry.name));
        return;
    }
    // Only a failure to launch the system opener is reported, as a status with no second value.
    const DetachedLaunch launch = openWithSystem(m_context.runner, entry.url);
    if (!launch.ok())
        m_context.model.setStatus(launch.failure->description(), std::nullopt);
}

void DirectoryResults::removeScript(const DirectoryEntry& entry) const
{
    // remove() returns error text on failure and nullopt on success. On success, directory mode is
    // entered again so the row flips back to Install.
    if (const std::optional<QString> error = m_context.store.remove(entry.fileName())) {
        m_context.panel.show(PaletteMode::root, QString());
        showStatus(*error);
        return;
    }
    m_context.model.enter(PaletteMode::directory, QString());
}

void DirectoryResults::showStatus(const QString& message) const
{
    // Install outcomes and removal errors pass through here, so their status carries what
    // panel.fix() returns for that message.
    m_context.model.setStatus(message, m_context.panel.fix(message));
}

// ---- the directory as a remote list -------------------------------------------------------------

// What workers read and wait on; the main thread writes it.
struct DirectoryRemoteList::Shared {
    // Guards every field of Shared and also the flags of each RefreshCall.
    std::mutex mutex;
    // One variable carries every event: a refresh ending, a cancellation, closing, and waiting
    // changing. Each notify is therefore notify_all.
    std::condition_variable changed;
    bool closing = false;
    int waiting = 0; // workers inside loadIfStale()
    // Copies of the directory's state, which only publish() and clearLastLoad() write.
    std::optional<QDateTime> lastLoad;
    std::optional<QString> lastError;
    // A pointer to const, so a worker's copy stays valid while the main thread installs a newer
    // snapshot.
    std::shared_ptr<const DirectoryResults::Snapshot> snapshot;
};

namespace {

// One worker's wait for one refresh.
struct RefreshCall {
    // Shared by the worker and the posted lambda through a shared_ptr, so the call lives as long
    // as either of them needs it.
    bool ended = false;
    bool abandoned = false; // the worker stopped waiting: a refresh not yet begun is skipped
};

} // namespace

DirectoryRemoteList::DirectoryRemoteList(Context context)
    : m_context(context), m_shared(std::make_shared<Shared>())
{
    // Copies the load time and the error but leaves the snapshot null, so rows() on a worker
    // returns nothing until a refresh has ended.
    publish(false);
}

DirectoryRemoteList::~DirectoryRemoteList()
{
    std::unique_lock lock(m_shared->mutex);
    // Closing is set under the mutex, so a worker that has not yet counted itself sees it and
    // returns early.
    m_shared->closing = true;
    m_shared->changed.notify_all();
    // A woken worker needs nothing of the main thread to leave.
    m_shared->changed.wait(lock, [this] { return m_shared->waiting == 0; });
}

bool DirectoryRemoteList::onMainThread() const
{
    // The main thread is the thread m_receiver belongs to, which is the thread that constructed
    // the list.
    return QThread::currentThread() == m_receiver.thread();
}

void DirectoryRemoteList::publish(bool withSnapshot) const
{
    std::shared_ptr<const DirectoryResults::Snapshot> snapshot;
    // The snapshot is read before the lock is taken, so building it never holds up workers.
    if (withSnapshot)
        snapshot = std::make_shared<const DirectoryResults::Snapshot>(m_context.results.snapshot());
    std::lock_guard lock(m_shared->mutex);
    m_shared->lastLoad = m_context.directory.lastLoad();
    m_shared->lastError = m_context.directory.lastError();
    if (snapshot)
        m_shared->snapshot = std::move(snapshot);
}

void DirectoryRemoteList::loadIfStale(std::chrono::seconds maxAge, const CancellationToken& token)
{
    const QPointer<QObject> alive(&m_receiver);
    if (onMainThread()) {
        // No waiting on the main thread: the refresh starts, and it publishes on completion only
        // if the list still exists.
        m_context.directory.loadIfStale(maxAge, m_context.fetch, [this, alive] {
            if (alive)
                publish(true);
        });
        return;
    }

    // The lambdas hold their own reference to Shared, separate from m_shared.
    const std::shared_ptr<Shared> shared = m_shared;
    const auto call = std::make_shared<RefreshCall>();
    {
        std::lock_guard lock(shared->mutex);
        if (shared->closing || token.isCancelled())
            return;
        // The worker counts itself before posting, so the destructor cannot finish while this call
        // still uses the list.
        ++shared->waiting;
    }
    // The hook notifies under the mutex, so a cancellation cannot slip in between a worker's
    // predicate check and its wait.
    const int wake = token.onCancel([shared] {
        std::lock_guard lock(shared->mutex);
        shared->changed.notify_all();
    });
    // Runs only while the receiver exists, and so while this list does.
    QMetaObject::invokeMethod(
        &m_receiver,
        [this, alive, shared, call, maxAge] {
            {
                std::lock_guard lock(shared->mutex);
                // The worker already gave up on this call, so no refresh is started that nobody
                // waits for.
                if (call->abandoned)
                    return;
            }
            m_context.directory.loadIfStale(maxAge, m_context.fetch, [this, alive, shared, call] {
                // The list publishes before ended is set, so a woken worker finds the refreshed
                // snapshot already in place.
                if (alive)
                    publish(true);
                std::lock_guard lock(shared->mutex);
                call->ended = true;
                shared->changed.notify_all();
            });
        },
        Qt::QueuedConnection);
    {
        std::unique_lock lock(shared->mutex);
        shared->changed.wait(lock, [&] { return call->ended || shared->closing || token.isCancelled(); });
        // A refresh that has started but not ended when the worker leaves still runs to completion
        // and publishes; abandoned only stops a refresh that has not begun.
        call->abandoned = !call->ended;
        --shared->waiting;
        // Lets the destructor check the waiting count again.
        shared->changed.notify_all();
    }
    // Once the wait is over, the cancel hook has nothing left to wake.
    token.removeCallback(wake);
}

bool DirectoryRemoteList::loaded() const
{
    std::optional<QDateTime> last;
    if (onMainThread()) {
        // The main thread reads the directory directly; workers read the copy made by the last
        // publish.
        last = m_context.directory.lastLoad();
    } else {
        std::lock_guard lock(m_shared->mutex);
        last = m_shared->lastLoad;
    }
    if (!last)
        return false;
    // As the directory counts it: a last attempt in the future (a clock set back) is stale.
    const qint64 age = last->msecsTo(m_context.clock.now());
    // The cast happens before the multiplication, so the millisecond count does not overflow int.
    // With a maximum age of 60 s, a load 59,999 ms old counts as loaded and one 60,000 ms old does
    // not.
    return age >= 0 && age < qint64(CommandDirectory::kMaxAge.count()) * 1000;
}

std::optional<QString> DirectoryRemoteList::lastError() const
{
    if (onMainThread())
        return m_context.directory.lastError();
    std::lock_guard lock(m_shared->mutex);
    return m_shared->lastError;
}

void DirectoryRemoteList::clearLastLoad()
{
    if (onMainThread()) {
        m_context.directory.clearLastLoad();
        publish(false);
        return;
    }
    {
        std::lock_guard lock(m_shared->mutex);
        // The worker's copy is cleared at once, so its next loaded() is already false; the real
        // clear is posted to the main thread, which then publishes again.
        m_shared->lastLoad.reset();
    }
    QMetaObject::invokeMethod(
        &m_receiver,
        [this] {
            m_context.directory.clearLastLoad();
            publish(false);
        },
        Qt::QueuedConnection);
}

std::vector<ResultItem> DirectoryRemoteList::rows(const QString& query) const
{
    if (onMainThread())
        return m_context.results.results(query);
    std::shared_ptr<const DirectoryResults::Snapshot> snapshot;
    {
        std::lock_guard lock(m_shared->mutex);
        // Only the pointer is copied under the lock; the rows are built after the lock is
        // released.
        snapshot = m_shared->snapshot;
    }
    return snapshot ? m_context.results.results(query, *snapshot) : std::vector<ResultItem>{};
}

} // namespace pelko
