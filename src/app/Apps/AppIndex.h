#pragma once

#include "app/Apps/AppScanSource.h"
#include "core/util/CancellationToken.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
class NotificationCenter;
class Preferences;
class RunningApps;
struct RunningApp;

// The one index of the apps the user can launch, confined to the main thread. Full scans run on
// a background thread through the scan source; the index adds the apps that run from a desktop
// file outside the scanned folders, keeps one list sorted by name and a map by usage key, follows
// launches and quits, and posts kDidScan after every change.
//
// Scan states: idle and scanning. scan() and scanIfStale() start a scan only from idle; rescan()
// during a scan queues exactly one more, however often it is called.
class AppIndex final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kDidScan = "pelkoAppIndexDidScan";

    // `running` may be null (no running apps are followed). The source is shared with the scan
    // thread, which may still run it after the index is gone.
    AppIndex(std::shared_ptr<AppScanSource> source, RunningApps* running, Preferences& prefs, const Clock& clock,
             NotificationCenter* notifications);
    ~AppIndex() override;

    const std::vector<AppEntry>& apps() const { return m_apps; }
    // The entry stored under a usage key; an app that quit stays reachable until the next scan.
    const AppEntry* app(const QString& usageKey) const;
    // The launch details of an entry's path, none for a path the index never had.
    const AppDetails* details(const QString& path) const;
    // The app a desktop file gives, read now whether or not a scan listed it; none when the file
    // is not a launchable app.
    std::optional<ScannedApp> entryForFile(const QString& path) const { return m_source->entryForFile(path); }
    const QSet<QString>& runningOnly() const { return m_runningOnly; }
    const std::optional<std::chrono::steady_clock::time_point>& lastScan() const { return m_lastScan; }
    bool scanning() const { return m_scanning; }
    bool rescanQueued() const { return m_rescanQueued; }
    // True once a full scan has been applied.
    bool hasScanned() const { return m_scans > 0; }
    // The running programs as last listed (refreshed when windows come or go).
    const std::vector<RunningApp>& running() const;
    RunningApps* runningApps() const { return m_runningApps; }

    void scan();
    void rescan();
    void scanIfStale(std::chrono::duration<double> maxAge);

    // Called after every full scan with the new list.
    std::function<void(const std::vector<AppEntry>&)> onScanComplete;

    // The merge of a scan with the running apps: running entries whose path or (when filtering
    // duplicates) desktop id the scan has are left out; the result is sorted by name (stable).
    struct Merged {
        std::vector<ScannedApp> apps;
        QSet<QString> added; // paths that came from the running apps
    };
    static Merged merging(std::vector<ScannedApp> scanned, const std::vector<ScannedApp>& running,
                          bool filterDuplicates);

    // The main-thread end of a full scan: the merge with the running apps, the map rebuild, the
    // callback and the notification, then a queued rescan. Called when the scan task finishes.
    void apply(std::vector<ScannedApp> scanned, bool filterDuplicates);

private:
    void startScan();
    void runningChanged();
    std::optional<ScannedApp> entryOf(const RunningApp& app) const;
    void noteLaunched(const RunningApp& app);
    void noteTerminated(const RunningApp& app);
    void post();

    std::shared_ptr<AppScanSource> m_source;
    RunningApps* m_runningApps;
    Preferences& m_prefs;
    const Clock& m_clock;
    NotificationCenter* m_notifications;

    std::vector<AppEntry> m_apps;
    QHash<QString, AppEntry> m_byUsageKey;
    QHash<QString, AppDetails> m_details; // by path
    std::optional<std::chrono::steady_clock::time_point> m_lastScan;
    bool m_scanning = false;
    bool m_rescanQueued = false;
    QSet<QString> m_runningOnly;
    std::vector<RunningApp> m_running;
    int m_scans = 0;
    CancellationSource m_cancel;
};

} // namespace pelko
