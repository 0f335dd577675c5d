/*
 * Drives AppIndex through the AppsWorld fixture, whose gated fake source holds each scan until the
 * test releases it. While one scan is in flight, the tests can call scan, rescan and scanIfStale
 * and count how many scans actually start. A fake clock makes the staleness boundary exact, and
 * preferences are checked to become scan options when a scan starts. The static merging function
 * is tested on its own. Launch and quit events from the fake running list add and remove entries
 * for desktop files the scan did not find.
 */
#include "AppsFixture.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;
using namespace std::chrono_literals;

namespace {

// Keeps the index order, so comparisons check sorting as well as content.
QStringList names(const std::vector<AppEntry>& apps)
{
    QStringList out;
    for (const AppEntry& app : apps)
        out << app.name;
    return out;
}

// Each pid gives a distinct process: startTime is pid × 10 and the single window id equals the
// pid. launchedFrom is the desktop file the process reports; an empty id leaves matching to that
// path.
RunningApp process(qint64 pid, const QString& launchedFrom, const QString& id = {})
{
    return RunningApp{.pid = pid, .startTime = quint64(pid) * 10, .desktopId = id, .launchedFrom = launchedFrom,
                      .windows = {quint32(pid)}};
}

} // namespace

TEST(AppIndexScans, StartOnlyFromIdleAndQueueOneRescan)
{
    AppsWorld w;
    // With the gate closed, each started scan stays in flight until release(), so the index
    // reports scanning meanwhile.
    w.source->gated = true;
    w.source->apps = {scanned("Beta", "/a/beta.desktop", "beta"), scanned("alpha", "/a/alpha.desktop", "alpha")};

    w.index.scan();
    ASSERT_TRUE(waitUntil([&] { return w.source->startedScans() == 1; }));
    EXPECT_TRUE(w.index.scanning());
    // While a scan runs, scan() and scanIfStale(0s) start nothing. The three rescans collapse into
    // a single queued flag.
    w.index.scan();
    w.index.scanIfStale(0s);
    for (int i = 0; i < 3; ++i)
        w.index.rescan();
    EXPECT_TRUE(w.index.rescanQueued());
    // No scan has been applied yet, so there is no time of last scan.
    EXPECT_FALSE(w.index.lastScan());

    w.source->release();
    ASSERT_TRUE(waitUntil([&] { return w.completed == 1; }));
    // Plain code-point order would put "Beta" first, since 'B' is below 'a'.
    EXPECT_EQ(names(w.index.apps()), (QStringList{"alpha", "Beta"})) << "sorted by name, case-insensitively";
    // The queued scan started at once, and lastScan stays absent until it is applied.
    EXPECT_TRUE(w.index.scanning());
    EXPECT_FALSE(w.index.rescanQueued());
    EXPECT_FALSE(w.index.lastScan());
    ASSERT_TRUE(waitUntil([&] { return w.source->startedScans() == 2; }));

    w.source->release();
    ASSERT_TRUE(waitUntil([&] { return w.completed == 2; }));
    EXPECT_FALSE(w.index.scanning());
    EXPECT_TRUE(w.index.lastScan());
    // Two scans each gave one post, and onScanComplete received the same list the index now holds.
    EXPECT_EQ(w.source->startedScans(), 2) << "three rescans during one scan give exactly one more";
    EXPECT_EQ(w.posts, 2);
    EXPECT_EQ(names(w.lastCompleted), names(w.index.apps()));
}

TEST(AppIndexScans, ScanIfStaleScansAtSixtySecondsNotFiftyNine)
{
    struct Case {
        std::chrono::seconds after;
        bool scans;
    };
    // The scan is 59, 60 or 61 s old against a 60 s limit. An age equal to the limit already
    // counts as stale.
    for (const Case& c : {Case{59s, false}, Case{60s, true}, Case{61s, true}}) {
        AppsWorld w;
        ASSERT_TRUE(w.scanNow({scanned("A", "/a.desktop")}));
        w.clock.advance(c.after);
        w.index.scanIfStale(60s);
        EXPECT_EQ(w.index.scanning(), c.scans) << c.after.count();
        // This waits for any started scan to finish before the world is destroyed; its result is
        // not checked.
        waitUntil([&] { return !w.index.scanning(); });
    }
    AppsWorld fresh;
    fresh.index.scanIfStale(60s);
    EXPECT_TRUE(fresh.index.scanning()) << "without a scan yet, any age is stale";
    waitUntil([&] { return !fresh.index.scanning(); });
}

TEST(AppIndexScans, OptionsAreReadWhenTheScanStarts)
{
    AppsWorld w;
    // filterDuplicateApps is never set here, yet the options say true, so it defaults on. Hiding
    // service apps puts names such as "ticket viewer" into hiddenNames.
    w.prefs.setBool("hideServiceApps", true);
    ASSERT_TRUE(w.scanNow({}));
    EXPECT_TRUE(w.source->lastOptions.filterDuplicates);
    EXPECT_TRUE(w.source->lastOptions.hiddenNames.contains("ticket viewer"));
    w.prefs.setBool("hideServiceApps", false);
    w.prefs.setBool("filterDuplicateApps", false);
    ASSERT_TRUE(w.scanNow({}));
    EXPECT_FALSE(w.source->lastOptions.filterDuplicates);
    EXPECT_TRUE(w.source->lastOptions.hiddenNames.isEmpty());
}

TEST(AppIndexScans, UsageKeysAndTheFirstEntryKeepingAShared)
{
    AppsWorld w;
    // Two entries share the id "tool". After sorting, "Able" comes first and keeps "app:tool",
    // even though it was passed second.
    ASSERT_TRUE(w.scanNow({scanned("Zed", "/b/tool.desktop", "tool"), scanned("Able", "/a/tool.desktop", "tool"),
                           scanned("Plain", "/c/plain.desktop")}));
    ASSERT_NE(w.index.app("app:tool"), nullptr);
    EXPECT_EQ(w.index.app("app:tool")->path, "/a/tool.desktop") << "the one sorted first";
    ASSERT_NE(w.index.app("app:/c/plain.desktop"), nullptr) << "no id: the path is the key";
    EXPECT_EQ(w.index.app("app:nothing"), nullptr);
    // details is looked up by desktop file path, not by usage key.
    ASSERT_NE(w.index.details("/c/plain.desktop"), nullptr);
}

TEST(AppIndexMerging, RunningAppsAddOnlyWhatTheScanLacks)
{
    struct Case {
        const char* name;
        bool filterDuplicates;
        std::vector<ScannedApp> running;
        QStringList names;
        QStringList added;
    };
    const std::vector<ScannedApp> scan = {scanned("Files", "/s/files.desktop", "files"),
                                          scanned("Editor", "/s/editor.desktop", "editor")};
    // In "same path" the running copy is the scanned app. A different path with the same id is
    // dropped only when filtering. A file outside the scan running twice is added once, and
    // `added` lists the paths it brought in.
    const std::vector<Case> cases = {
        {"same path", true, {scanned("Files", "/s/files.desktop", "files")}, {"Editor", "Files"}, {}},
        {"same id filtered", true, {scanned("Files Copy", "/opt/files.desktop", "files")}, {"Editor", "Files"}, {}},
        {"same id kept", false, {scanned("Files Copy", "/opt/files.desktop", "files")},
         {"Editor", "Files", "Files Copy"}, {"/opt/files.desktop"}},
        {"outside and twice", true,
         {scanned("Appimage", "/tmp/x.desktop", "x"), scanned("Appimage", "/tmp/x.desktop", "x")},
         {"Appimage", "Editor", "Files"}, {"/tmp/x.desktop"}},
    };
    for (const Case& c : cases) {
        const AppIndex::Merged merged = AppIndex::merging(scan, c.running, c.filterDuplicates);
        QStringList got;
        for (const ScannedApp& app : merged.apps)
            got << app.entry.name;
        EXPECT_EQ(got, c.names) << c.name;
        EXPECT_EQ(QStringList(merged.added.begin(), merged.added.end()), c.added) << c.name;
    }
}

TEST(AppIndexRunning, LaunchOutsideTheScanAddsAndQuitRemovesButKeyStays)
{
    AppsWorld w;
    // `files` is the fake source's lookup for one desktop file. The index uses it when a running
    // process names a file the scan lacked.
    w.source->files["/tmp/game.desktop"] = scanned("Game", "/tmp/game.desktop", "game");
    w.source->files["/s/files.desktop"] = scanned("Files", "/s/files.desktop", "files");
    ASSERT_TRUE(w.scanNow({scanned("Files", "/s/files.desktop", "files")}));
    const int postsBefore = w.posts;

    w.running.launch(process(100, "/tmp/game.desktop"));
    ASSERT_TRUE(waitUntil([&] { return w.index.apps().size() == 2; }));
    EXPECT_TRUE(w.index.runningOnly().contains("/tmp/game.desktop"));
    // Adding the running-only app posted the list once more.
    EXPECT_EQ(w.posts, postsBefore + 1);

    w.running.launch(process(200, "/s/files.desktop", "files"));
    w.running.quit(200);
    QCoreApplication::processEvents();
    // Pid 200 matches a scanned app, so its launch and quit leave the list unchanged after one
    // event pass.
    EXPECT_EQ(w.index.apps().size(), 2u) << "quitting an app the scan found changes nothing";

    w.running.quit(100);
    ASSERT_TRUE(waitUntil([&] { return w.index.apps().size() == 1; }));
    EXPECT_FALSE(w.index.runningOnly().contains("/tmp/game.desktop"));
    // The entry leaves the list and runningOnly, but its usage key is kept until a scan replaces
    // the key table.
    ASSERT_NE(w.index.app("app:game"), nullptr) << "reachable by usage key until the next scan";

    ASSERT_TRUE(w.scanNow({scanned("Files", "/s/files.desktop", "files")}));
    EXPECT_EQ(w.index.app("app:game"), nullptr);
}

TEST(AppIndexRunning, ProgramsWithoutADesktopFileAreIgnored)
{
    AppsWorld w;
    ASSERT_TRUE(w.scanNow({}));
    // One process has no desktop file, and the other names a path the fake source cannot read. The
    // two event passes let any queued lookup finish before the check.
    w.running.launch(process(300, ""));
    w.running.launch(process(301, "/tmp/not-an-app.desktop"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.index.apps().empty());
}
