/*
 * Keeps the list of launchable apps current on the main thread. startScan hands the source's scan
 * to a background task. apply merges the result with apps running from desktop files the scan
 * missed, then rebuilds the name-sorted list and the path and usage-key maps. Between scans,
 * runningChanged diffs the running programs and patches the list through noteLaunched and
 * noteTerminated. Every change ends in post, and m_scanning with m_rescanQueued collapses
 * overlapping scan requests into at most one follow-up.
 */
#include "app/Apps/AppIndex.h"

#include "core/util/Async.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "core/util/NotificationCenter.h"
#include "platform/RunningApps.h"

#include <QPointer>

#include <algorithm>

namespace pelko {

AppIndex::AppIndex(std::shared_ptr<AppScanSource> source, RunningApps* running, Preferences& prefs,
                   const Clock& clock, NotificationCenter* notifications)
    : m_source(std::move(source)), m_runningApps(running), m_prefs(prefs), m_clock(clock),
      m_notifications(notifications)
{
    if (m_runningApps) {
        // The first list taken here is the baseline for the first merge and for later diffs.
        m_running = m_runningApps->list();
        // Window changes come in bursts (an app maps several windows); one look per turn of
        // the event loop is enough.
        connect(m_runningApps, &RunningApps::changed, this, &AppIndex::runningChanged, Qt::QueuedConnection);
    }
}

AppIndex::~AppIndex()
{
    // Cancels the token handed to the scan task, so a scan still in flight can stop early.
    m_cancel.cancel();
}

const AppEntry* AppIndex::app(const QString& usageKey) const
{
    const auto found = m_byUsageKey.constFind(usageKey);
    return found == m_byUsageKey.cend() ? nullptr : &*found;
}

const AppDetails* AppIndex::details(const QString& path) const
{
    const auto found = m_details.constFind(path);
    return found == m_details.cend() ? nullptr : &*found;
}

const std::vector<RunningApp>& AppIndex::running() const
{
    return m_running;
}

void AppIndex::scan()
{
    if (m_scanning)
        return;
    startScan();
}

void AppIndex::rescan()
{
    // Forgetting the last scan time makes scanIfStale treat the index as stale until the requested
    // scan lands.
    m_lastScan.reset();
    if (m_scanning) {
        // This is a flag, not a count: any number of rescans during one scan yields a single
        // follow-up, which apply starts.
        m_rescanQueued = true;
        return;
    }
    startScan();
}

void AppIndex::scanIfStale(std::chrono::duration<double> maxAge)
{
    // Example: with maxAge 60 s, a scan 30 s ago returns here. A scan 90 s ago, or none at all,
    // calls scan, which still does nothing while a scan runs.
    if (m_lastScan && m_clock.monotonic() - *m_lastScan < maxAge)
        return;
    scan();
}

void AppIndex::startScan()
{
    m_scanning = true;
    // The options are read now on the main thread. The task holds its own copy of the shared
    // source pointer, and apply gets the duplicate filter flag this scan used.
    const AppScanOptions options = AppScanOptions::current(m_prefs);
    runAsync(
        this, m_cancel.token(),
        [source = m_source, options](const CancellationToken& token) { return source->scan(options, token); },
        [this, filter = options.filterDuplicates](std::vector<ScannedApp> scanned) { apply(std::move(scanned), filter); });
}

AppIndex::Merged AppIndex::merging(std::vector<ScannedApp> scanned, const std::vector<ScannedApp>& running,
                                   bool filterDuplicates)
{
    QSet<QString> paths;
    QSet<QString> ids;
    for (const ScannedApp& app : scanned) {
        paths.insert(app.entry.path);
        if (!app.entry.desktopId.isEmpty())
            ids.insert(app.entry.desktopId);
    }
    Merged merged;
    for (const ScannedApp& app : running) {
        const QString& id = app.entry.desktopId;
        // Skips running entries the scan already has, or that an earlier running entry added, so
        // one file running twice gives one row.
        if (paths.contains(app.entry.path) || merged.added.contains(app.entry.path))
            continue;
        // Adding each kept entry's id below lets the filter drop a second running entry with the
        // same desktop id.
        if (filterDuplicates && !id.isEmpty() && ids.contains(id))
            continue;
        scanned.push_back(app);
        merged.added.insert(app.entry.path);
        if (!id.isEmpty())
            ids.insert(id);
    }
    sortAppsByName(scanned);
    merged.apps = std::move(scanned);
    return merged;
}

std::optional<ScannedApp> AppIndex::entryOf(const RunningApp& app) const
{
    if (app.launchedFrom.isEmpty())
        return std::nullopt;
    return m_source->entryForFile(app.launchedFrom);
}

void AppIndex::apply(std::vector<ScannedApp> scanned, bool filterDuplicates)
{
    // Only programs started from a desktop file outside the scan can add an entry; reading their
    // files is skipped for the ones the scan already has.
    QSet<QString> scannedPaths;
    for (const ScannedApp& app : scanned)
        scannedPaths.insert(app.entry.path);
    std::vector<ScannedApp> running;
    for (const RunningApp& process : m_running) {
        // Processes without a desktop file, or whose file the scan listed, are skipped before
        // entryOf reads any file.
        if (process.launchedFrom.isEmpty() || scannedPaths.contains(process.launchedFrom))
            continue;
        if (std::optional<ScannedApp> entry = entryOf(process))
            running.push_back(std::move(*entry));
    }
    Merged merged = merging(std::move(scanned), running, filterDuplicates);

    m_apps.clear();
    m_apps.reserve(merged.apps.size());
    m_details.clear();
    m_byUsageKey.clear();
    for (ScannedApp& app : merged.apps) {
        m_details.insert(app.entry.path, std::move(app.details));
        // Two entries with one usage key: the first in name order keeps it.
        const QString key = app.entry.usageKey();
        if (!m_byUsageKey.contains(key))
            m_byUsageKey.insert(key, app.entry);
        m_apps.push_back(std::move(app.entry));
    }
    m_runningOnly = std::move(merged.added);
    m_lastScan = m_clock.monotonic();
    m_scanning = false;
    ++m_scans;
    qCInfo(pelkoLog, "Indexed %ld apps", long(m_apps.size()));
    if (onScanComplete)
        onScanComplete(m_apps);
    post();
    // The queued rescan starts only after this scan's results are published; the time is cleared
    // again so the index reads as stale meanwhile.
    if (m_rescanQueued) {
        m_rescanQueued = false;
        m_lastScan.reset();
        startScan();
    }
}

void AppIndex::post()
{
    if (m_notifications)
        m_notifications->post(QString::fromLatin1(kDidScan));
}

void AppIndex::runningChanged()
{
    if (!m_runningApps)
        return;
    std::vector<RunningApp> now = m_runningApps->list();
    auto contains = [](const std::vector<RunningApp>& list, const RunningApp& app) {
        return std::any_of(list.begin(), list.end(), [&](const RunningApp& other) {
            // A process is identified by pid and start time together, so a reused pid counts as
            // one quit plus one launch.
            return other.pid == app.pid && other.startTime == app.startTime;
        });
    };
    const std::vector<RunningApp> before = std::exchange(m_running, std::move(now));
    // Quits are handled once m_running holds the new list, which noteTerminated needs to see other
    // processes started from the same file.
    for (const RunningApp& app : before)
        if (!contains(m_running, app))
            noteTerminated(app);
    for (const RunningApp& app : m_running)
        if (!contains(before, app))
            noteLaunched(app);
}

void AppIndex::noteLaunched(const RunningApp& process)
{
    std::optional<ScannedApp> app = entryOf(process);
    if (!app)
        return;
    const QString& path = app->entry.path;
    // An app already listed by path, or by desktop id when filtering duplicates, is not added
    // again.
    if (std::any_of(m_apps.begin(), m_apps.end(), [&](const AppEntry& entry) { return entry.path == path; }))
        return;
    const AppScanOptions options = AppScanOptions::current(m_prefs);
    const QString& id = app->entry.desktopId;
    if (options.filterDuplicates && !id.isEmpty()
        && std::any_of(m_apps.begin(), m_apps.end(), [&](const AppEntry& entry) { return entry.desktopId == id; }))
        return;
    m_runningOnly.insert(path);
    m_details.insert(path, app->details);
    m_byUsageKey.insert(app->entry.usageKey(), app->entry);
    // upper_bound with appNameLess places the entry after any equal names, keeping the list in
    // name order without a full sort.
    const auto at = std::upper_bound(m_apps.begin(), m_apps.end(), app->entry, [](const AppEntry& a, const AppEntry& b) {
        return appNameLess(a.name, b.name);
    });
    m_apps.insert(at, std::move(app->entry));
    post();
}

void AppIndex::noteTerminated(const RunningApp& process)
{
    const QString& path = process.launchedFrom;
    // Only entries that exist because of a running process are removed; scanned apps stay listed
    // after they quit.
    if (path.isEmpty() || !m_runningOnly.contains(path))
        return;
    // Another process started from the same file keeps the app listed.
    if (std::any_of(m_running.begin(), m_running.end(), [&](const RunningApp& other) { return other.launchedFrom == path; }))
        return;
    m_runningOnly.remove(path);
    // Details and the usage-key entry stay in place, so app() still finds a quit app until the
    // next scan.
    std::erase_if(m_apps, [&](const AppEntry& entry) { return entry.path == path; });
    post();
}

} // namespace pelko
