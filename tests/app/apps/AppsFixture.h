/*
 * Shared scaffolding for the app index, launcher and launchpad tests. It provides an event-loop
 * wait helper, a builder for minimal scanned apps, and a scan source that tests can hold inside
 * scan() until they release it. It also provides a desktop fake that records each call, and
 * AppsWorld, which wires preferences, a fake clock, fake running apps, the index, the launcher and
 * the services together. AppsWorld counts finished scans through the index's onScanComplete
 * callback, so scanNow waits for the scan it started and not an earlier one.
 */
#pragma once

#include "app/Apps/AppIndex.h"
#include "app/Apps/AppLauncher.h"
#include "app/Apps/AppServices.h"
#include "app/Search/SearchSources.h"
#include "support/FakeDesktop.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"
#include "core/util/NotificationCenter.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/fake/FakeRunningApps.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <condition_variable>
#include <mutex>

namespace pelko::testing {

// Runs the event loop until `done` holds, for at most ten seconds.
template <typename Predicate>
bool waitUntil(Predicate done)
{
    // Elapsed time is real wall time, not the fake clock, so the 10000 ms limit holds even when
    // the test's clock never moves.
    QElapsedTimer timer;
    timer.start();
    // The predicate is checked before the first pass, so a condition that already holds returns
    // true without running the event loop at all.
    while (!done()) {
        if (timer.elapsed() > 10000)
            return false;
        // Each pass handles events for up to 20 ms, which lets results posted from other threads,
        // such as a finished scan, be delivered to this thread.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A fixed exec of "prog" gives every built entry a command line that can be turned into a launch
// request; the categories list is taken by value and moved in.
inline ScannedApp scanned(const QString& name, const QString& path, const QString& id = {}, QStringList categories = {})
{
    ScannedApp app;
    app.entry = AppEntry{.name = name, .path = path, .desktopId = id};
    app.details.exec = QStringLiteral("prog");
    app.details.categories = std::move(categories);
    return app;
}

// A scan source whose scans wait for the test to let them finish, one release per scan.
class GatedSource final : public AppScanSource {
public:
    // Counts the start and records the options before blocking, so a test can see a scan that is
    // still held. It then waits until a release is pending or the gate is open. A pending release
    // is consumed even when the gate is open, and the current apps list is returned by value.
    std::vector<ScannedApp> scan(const AppScanOptions& options, const CancellationToken&) override
    {
        std::unique_lock lock(m_mutex);
        ++started;
        lastOptions = options;
        m_changed.wait(lock, [this] { return m_releases > 0 || !gated; });
        if (m_releases > 0)
            --m_releases;
        return apps;
    }
    // Looks up the prepared map under the same mutex that scan uses; an unknown path gives
    // nullopt.
    std::optional<ScannedApp> entryForFile(const QString& path) override
    {
        std::lock_guard lock(m_mutex);
        const auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<ScannedApp>(found->second);
    }
    // The counter is raised under the lock and the notify happens after the lock is dropped. A
    // release given before any scan starts is kept, so the next gated scan passes at once.
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            ++m_releases;
        }
        m_changed.notify_all();
    }
    // Lets every waiting and later scan return without a release; no method here closes the gate
    // again.
    void open()
    {
        {
            std::lock_guard lock(m_mutex);
            gated = false;
        }
        m_changed.notify_all();
    }
    // Reads under the mutex because scans increment the count from their own thread.
    int startedScans()
    {
        std::lock_guard lock(m_mutex);
        return started;
    }

    // Set before scans start.
    std::vector<ScannedApp> apps;
    std::map<QString, ScannedApp> files;
    AppScanOptions lastOptions;
    // AppsWorld clears this at construction, before any scan can run, so fixture scans block only
    // if a test sets it back to true.
    bool gated = true;
    int started = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Scans allowed to finish; each scan consumes at most one.
    int m_releases = 0;
};

// Appends each desktop call to events as a string, in call order, so a test can compare the whole
// sequence. confirm replies with answer and keeps only the latest message.
class RecordingDesktop final : public FakeDesktop {
public:
    void hidePalette() override { events << QStringLiteral("hide"); }
    void showPalette(const PaletteMode&, const QString&) override { events << QStringLiteral("show"); }
    void setStatus(const QString& message) override { events << QStringLiteral("status:") + message; }
    void reveal(const QString& path) override { events << QStringLiteral("reveal:") + path; }
    bool confirm(const QString& title, const QString& message, const QString& button) override
    {
        events << QStringLiteral("confirm:") + title;
        lastConfirmation = message;
        (void)button;
        return answer;
    }
    QStringList events;
    QString lastConfirmation;
    bool answer = true;
};

struct AppsWorld {
    // Opens the source's gate so scans finish without manual releases. It also counts posts of the
    // index's did-scan notification and keeps the entries of the latest completed scan.
    AppsWorld()
    {
        source->gated = false;
        notifications.observe(QString::fromLatin1(AppIndex::kDidScan), [this](const QVariantMap&) { ++posts; });
        index.onScanComplete = [this](const std::vector<AppEntry>& apps) {
            ++completed;
            lastCompleted = apps;
        };
    }
    // Opening the gate on teardown lets a scan still blocked in scan() return instead of waiting
    // on a source nobody drives.
    ~AppsWorld() { source->open(); }

    Preferences prefs;
    FakeClock clock;
    // Declared after clock because it takes its address; members are built in declaration order.
    ManualScheduler scheduler{&clock};
    NotificationCenter notifications;
    FakeRunningApps running;
    std::shared_ptr<GatedSource> source = std::make_shared<GatedSource>();
    AppIndex index{source, &running, prefs, clock, &notifications};
    FakeProcessRunner runner;
    RecordingDesktop desktop;
    // Launch failure messages go straight to the recording desktop as status events.
    AppLauncher launcher{runner, clock, [this](const QString& message) { desktop.setStatus(message); }};
    // Takes the members above by reference, so it must stay declared after all of them.
    AppServices services{AppServices::Parts{.prefs = prefs, .clock = clock, .scheduler = scheduler, .index = index,
                                            .launcher = launcher, .desktop = &desktop}};

    // Scans with the given apps and waits until the scan is applied.
    bool scanNow(std::vector<ScannedApp> apps)
    {
        source->apps = std::move(apps);
        // Taking the count before rescan makes the wait ignore scans that completed earlier. The
        // result is false if no new completion arrives within the ten-second limit.
        const int before = applied();
        index.rescan();
        return waitUntil([&] { return applied() > before; });
    }
    int applied() const { return completed; }
    int posts = 0;
    int completed = 0;
    std::vector<AppEntry> lastCompleted;
};

} // namespace pelko::testing
