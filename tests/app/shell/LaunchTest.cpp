// The launch order, the queue of URLs and files received before the launch finished, reopen,
// and the shared environment's bootstrap order, storage fallback and stale refresh.
#include "app/App/AppEnvironment.h"
#include "app/App/FrontmostTracker.h"
#include "app/App/LaunchSequence.h"
#include "app/App/OpenRequest.h"
#include "core/commands/CommandRegistry.h"
#include "core/prefs/Preferences.h"
#include "core/storage/StorageHealth.h"
#include "core/storage/UsageStore.h"
#include "core/util/FakeClock.h"
#include "core/util/NotificationCenter.h"
#include "platform/fake/FakeActiveWindows.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

#include <chrono>

namespace pelko {
namespace {

using namespace std::chrono_literals;

// Steps that record their names; a few answer what the case asks.
struct RecordedLaunch {
    // Each callback appends one entry here, so the list shows the order in which the sequence
    // called its steps, and the tests compare the whole list.
    QStringList steps;
    // Returned by applyStagedRestore; in the cases a set value shows up as a "restoreMessage …"
    // entry right after bootstrap, and only when bootstrap succeeds.
    std::optional<QString> restoreMessage;
    // What the bootstrap step returns; with false, run() returns false and the tests expect no
    // step after "bootstrap".
    bool bootstrapOk = true;
    // The callable handed to scheduleDelayedOffer, kept rather than run, so a test can fire it
    // later, outside run().
    std::function<void()> offer;

    // Every callback captures this, so the RecordedLaunch must outlive any LaunchSequence built
    // from the returned Steps.
    LaunchSequence::Steps make()
    {
        LaunchSequence::Steps s;
        // A factory: given a string literal it returns a no-argument callback that appends that
        // name; the literal's storage outlives the callback, so keeping the raw pointer holds.
        auto rec = [this](const char* name) { return [this, name] { steps << QString::fromLatin1(name); }; };
        s.installAppearanceFollower = rec("appearanceFollower");
        s.applyStagedRestore = [this] { steps << QStringLiteral("stagedRestore"); return restoreMessage; };
        s.applyAppearance = rec("appearance");
        s.bootstrap = [this] { steps << QStringLiteral("bootstrap"); return bootstrapOk; };
        s.showRestoreMessage = [this](const QString& m) { steps << QStringLiteral("restoreMessage ") + m; };
        s.installHotkeys = rec("hotkeys");
        s.startClipboardMonitor = rec("clipboardMonitor");
        s.installItemHotkeys = rec("itemHotkeys");
        s.startTextExpander = rec("textExpander");
        s.applyHyperKey = rec("hyperKey");
        // Recorded under the label the expected lists use for it, "fileShelf".
        s.followScreenChanges = rec("fileShelf");
        s.startKeyboardSounds = rec("keyboardSounds");
        s.startMenuBarAgenda = rec("agenda");
        s.configureExtensionStatus = rec("extensionStatus");
        s.startMenuBarTimers = rec("menuBarTimers");
        s.createTimerStore = rec("timerStore");
        s.createUpdater = rec("updater");
        s.runCommandLineRequest = rec("commandLine");
        s.startSystemEvents = rec("systemEvents");
        s.registerServices = rec("services");
        // Only stores the offer, so its content (crash report, what's new, onboarding) is tested
        // apart from the launch order.
        s.scheduleDelayedOffer = [this](std::function<void()> o) { steps << QStringLiteral("delayedOffer"); offer = o; };
        // One entry per call with the file names joined by commas, so "files a.txt,b.txt" proves
        // that two queued files arrive in a single batch.
        s.receiveFiles = [this](const QList<QUrl>& files) {
            QStringList names;
            for (const QUrl& f : files)
                names << f.fileName();
            steps << QStringLiteral("files ") + names.join(u',');
        };
        s.handleUrl = [this](const QUrl& url) { steps << QStringLiteral("url ") + url.host(); };
        s.showPalette = rec("palette");
        // Prefixes log lines, so the started line is expected as "log Pelko <version> started".
        s.log = [this](const QString& line) { steps << QStringLiteral("log ") + line; };
        return s;
    }
};

TEST(LaunchSequence, RunsEveryStepInItsOrder)
{
    // Expected only in windowed launches, as their last step; the command-line case does not list
    // it.
    const QString started = QStringLiteral("log Pelko %1 started").arg(AppEnvironment::version());
    struct Case {
        const char* what;
        bool commandLine;
        // Preference keys set to true before the sequence is built; each adds its step, e.g.
        // "hyperKeyEnabled" adds "hyperKey" after the common block.
        std::vector<const char*> switchedOn;
        std::optional<QString> restoreMessage;
        bool bootstrapOk;
        QStringList expected;
    };
    // The four steps that follow bootstrap (or the restore message) in every case whose bootstrap
    // succeeds.
    const QStringList common = {"hotkeys", "clipboardMonitor", "itemHotkeys", "textExpander"};
    // Command-line mode drops stagedRestore, systemEvents, services, the delayed offer and the
    // started log line, and ends with "commandLine"; the failed bootstrap stops right after
    // "bootstrap" and does not show its "lost" message.
    const Case cases[] = {
        {"a plain launch", false, {}, std::nullopt, true,
         QStringList{"appearanceFollower", "stagedRestore", "appearance", "bootstrap"} + common +
             QStringList{"fileShelf", "extensionStatus", "menuBarTimers", "timerStore", "updater", "systemEvents",
                         "services", "delayedOffer", started}},
        {"every switch on, with a restore message", false, {"hyperKeyEnabled", "keyboardSoundsEnabled", "menuBarAgenda"},
         QStringLiteral("Backup restored. Previous data: /x"), true,
         QStringList{"appearanceFollower", "stagedRestore", "appearance", "bootstrap",
                     "restoreMessage Backup restored. Previous data: /x"} +
             common +
             QStringList{"hyperKey", "fileShelf", "keyboardSounds", "agenda", "extensionStatus", "menuBarTimers",
                         "timerStore", "updater", "systemEvents", "services", "delayedOffer", started}},
        {"command-line mode", true, {"keyboardSoundsEnabled"}, std::nullopt, true,
         QStringList{"appearanceFollower", "appearance", "bootstrap"} + common +
             QStringList{"keyboardSounds", "extensionStatus", "menuBarTimers", "timerStore", "updater", "commandLine"}},
        {"a failed bootstrap", false, {}, QStringLiteral("lost"), false,
         QStringList{"appearanceFollower", "stagedRestore", "appearance", "bootstrap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Preferences per case, so the switches of one case do not leak into the next.
        Preferences preferences;
        for (const char* key : c.switchedOn)
            preferences.setBool(QString::fromLatin1(key), true);
        RecordedLaunch launch;
        launch.restoreMessage = c.restoreMessage;
        launch.bootstrapOk = c.bootstrapOk;
        LaunchSequence sequence(preferences, c.commandLine, launch.make());
        // run() reports the bootstrap result, so the failed case expects false.
        EXPECT_EQ(sequence.run(), c.bootstrapOk);
        EXPECT_EQ(launch.steps, c.expected);
    }
}

// URLs and files that arrive before run() are queued and delivered after the launch steps; after
// the launch they are routed right away.
TEST(LaunchSequence, HoldsUrlsUntilLaunchAndRoutesFilesBeforeCommands)
{
    Preferences preferences;
    RecordedLaunch launch;
    LaunchSequence sequence(preferences, false, launch.make());
    const QUrl a = QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"));
    const QUrl b = QUrl::fromLocalFile(QStringLiteral("/tmp/b.txt"));
    // Before run() nothing is routed: both items only enter the queue.
    sequence.open({QUrl(QStringLiteral("pelko://first")), a});
    // A reopen before the launch finished is dropped, not queued, which is why the queue below
    // holds 4 items, not 5.
    sequence.reopen(); // before the launch finished: nothing
    sequence.open({b, QUrl(QStringLiteral("pelko://second"))});
    EXPECT_EQ(launch.steps, QStringList());
    // Two URLs and two files, in arrival order.
    EXPECT_EQ(sequence.queue().waiting.size(), 4);

    ASSERT_TRUE(sequence.run());
    const QStringList afterLaunch = launch.steps;
    // The three entries right after "services": both queued files in one batch first, then the
    // URLs in arrival order, although a URL was opened before any file.
    EXPECT_EQ(afterLaunch.mid(afterLaunch.indexOf(QStringLiteral("services")) + 1, 3),
              (QStringList{"files a.txt,b.txt", "url first", "url second"}));
    launch.steps.clear();
    // After the launch, open() routes at once, and files still go before URLs within one call.
    sequence.open({QUrl(QStringLiteral("pelko://third")), a});
    sequence.reopen();
    // A reopen after the launch shows the palette.
    EXPECT_EQ(launch.steps, (QStringList{"files a.txt", "url third", "palette"}));
}

TEST(LaunchSequence, CommandLineModeNeverRoutesAndUnknownHostsAreLogged)
{
    Preferences preferences;
    RecordedLaunch launch;
    // Command-line mode: neither open() nor reopen() records anything, even after a successful
    // run.
    LaunchSequence headless(preferences, true, launch.make());
    ASSERT_TRUE(headless.run());
    launch.steps.clear();
    headless.open({QUrl(QStringLiteral("pelko://x"))});
    headless.reopen();
    EXPECT_EQ(launch.steps, QStringList());

    RecordedLaunch other;
    LaunchSequence::Steps steps = other.make();
    // With no handleUrl, a pelko URL is logged instead; the line names only the host, "nowhere",
    // and drops the path.
    steps.handleUrl = nullptr;
    QStringList logged;
    // Replaces the recording log so the raw line, without the "log " prefix, can be compared.
    steps.log = [&](const QString& line) { logged << line; };
    LaunchSequence sequence(preferences, false, steps);
    sequence.run();
    sequence.open({QUrl(QStringLiteral("pelko://nowhere/at/all"))});
    EXPECT_EQ(logged.last(), QStringLiteral("pelko:// unknown host nowhere"));
}

TEST(LaunchSequence, ARequiredStepThatIsMissingStopsTheLaunchBeforeAnythingRuns)
{
    struct Case {
        const char* what;
        bool commandLine;
        std::function<void(LaunchSequence::Steps&)> empty;
        bool runs;
    };
    // The first four cases expect run() to fail with an empty step list, so missing steps are
    // checked before any step runs; showPalette is required only outside command-line mode,
    // installHotkeys in both modes.
    const Case cases[] = {
        {"no bootstrap", false, [](LaunchSequence::Steps& s) { s.bootstrap = nullptr; }, false},
        {"no hotkeys", true, [](LaunchSequence::Steps& s) { s.installHotkeys = nullptr; }, false},
        {"no palette", false, [](LaunchSequence::Steps& s) { s.showPalette = nullptr; }, false},
        {"no delayed offer", false, [](LaunchSequence::Steps& s) { s.scheduleDelayedOffer = nullptr; }, false},
        {"the command line shows no palette", true, [](LaunchSequence::Steps& s) { s.showPalette = nullptr; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences preferences;
        RecordedLaunch launch;
        LaunchSequence::Steps steps = launch.make();
        c.empty(steps);
        LaunchSequence sequence(preferences, c.commandLine, steps);
        EXPECT_EQ(sequence.run(), c.runs);
        // An empty step list goes with a failed run, and a non-empty one with a successful run.
        EXPECT_EQ(launch.steps.isEmpty(), !c.runs);
    }
}

TEST(LaunchSequence, TheDelayedOfferOpensAtMostOneWindow)
{
    struct Case {
        bool crashReports;
        std::optional<bool> onboardingCompleted;
        bool whatsNew;
        const char* expected;
    };
    // Crash reports win over everything; what's new shows only once onboarding is completed; an
    // unset or false "onboardingCompleted" shows onboarding even when what's new would show;
    // otherwise nothing opens.
    const Case cases[] = {
        {true, true, true, "crash"},
        {false, true, true, "whatsNew"},
        {false, true, false, ""},
        {false, false, true, "onboarding"},
        {false, std::nullopt, false, "onboarding"},
    };
    for (const Case& c : cases) {
        Preferences preferences;
        // A nullopt leaves the key unset, and the last case expects it to behave like false.
        if (c.onboardingCompleted)
            preferences.setBool(QStringLiteral("onboardingCompleted"), *c.onboardingCompleted);
        RecordedLaunch launch;
        LaunchSequence::Steps steps = launch.make();
        QStringList shown;
        steps.hasUnseenCrashReports = [&] { return c.crashReports; };
        steps.offerCrashReports = [&] { shown << QStringLiteral("crash"); };
        steps.whatsNewShouldShow = [&] { return c.whatsNew; };
        steps.showWhatsNew = [&] { shown << QStringLiteral("whatsNew"); };
        steps.showOnboarding = [&] { shown << QStringLiteral("onboarding"); };
        LaunchSequence sequence(preferences, false, steps);
        sequence.run();
        // run() must have passed the offer to scheduleDelayedOffer; calling it here stands for the
        // delay expiring.
        ASSERT_TRUE(launch.offer);
        launch.offer();
        EXPECT_EQ(shown.join(u','), QString::fromLatin1(c.expected));
    }
}

TEST(OpenRequest, ArgumentsBecomeUrisOrClearProblems)
{
    test::TempDir dir;
    test::writeFile(dir.file(QStringLiteral("note.txt")), "x");
    // Relative names resolve against dir.path(); "--search" is neither a URI nor a problem; the
    // existing note.txt and its file URL both become the same file URI; missing.txt and the
    // malformed pelko: URL become problems.
    const OpenRequest request = OpenRequest::fromArguments(
        {QStringLiteral("--search"), QStringLiteral("pelko://open/clipboard"), QStringLiteral("note.txt"),
         QStringLiteral("missing.txt"), QStringLiteral("pelko:bad url%zz"), QUrl::fromLocalFile(dir.file(QStringLiteral("note.txt"))).toString()},
        dir.path());
    EXPECT_EQ(request.uris, (QStringList{QStringLiteral("pelko://open/clipboard"),
                                         QUrl::fromLocalFile(dir.file(QStringLiteral("note.txt"))).toString(),
                                         QUrl::fromLocalFile(dir.file(QStringLiteral("note.txt"))).toString()}));
    // Problems keep argument order and each starts with "pelko: ".
    EXPECT_EQ(request.problems, (QStringList{QStringLiteral("pelko: missing.txt: no such file"),
                                             QStringLiteral("pelko: not a valid pelko: URL: pelko:bad url%zz")}));
}

// An environment on a fake clock whose later sources record their names.
struct Environment {
    Preferences preferences;
    FakeClock clock;
    NotificationCenter notifications;
    FakeActiveWindows windows;
    QStringList calls;
    // Sampled at the first source call: whether the usage store already existed, which shows that
    // bootstrap opens the stores before any source runs.
    bool storesOpenAtFirstSource = false;
    // Returned as the app-scan options; a settings change rescans only when this value differs
    // from the one seen at the last scan.
    int scanOptions = 1;
    // Null while AppEnvironment is being constructed, so the recorders test env before reading its
    // stores.
    std::unique_ptr<AppEnvironment> env;

    explicit Environment(Paths paths = Paths::current())
    {
        AppEnvironment::Sources s;
        // Records a name; only on the first recorded call does it also sample whether the stores
        // are open.
        auto rec = [this](const char* name) {
            return [this, name] {
                if (calls.isEmpty())
                    storesOpenAtFirstSource = env && env->stores().usage != nullptr;
                calls << QString::fromLatin1(name);
            };
        };
        // Adapts a recorder to the sources that receive the AppEnvironment.
        auto recEnv = [rec](const char* name) { return [f = rec(name)](AppEnvironment&) { f(); }; };
        s.createTextExpander = recEnv("textExpander");
        s.createScreenUsageTracker = recEnv("screenUsageTracker");
        s.attachClipboardStore = recEnv("clipboardStore");
        s.createClipboardMonitor = recEnv("clipboardMonitor");
        // The registry is real, so that the refresh compares a real fingerprint.
        s.createCommandRegistry = [rec](AppEnvironment& environment) {
            rec("commandRegistry")();
            // Built on paths().commands, so scripts written there in the refresh test are what the
            // registry reads.
            environment.setCommandRegistry(std::make_unique<CommandRegistry>(environment.paths().commands));
        };
        s.createSnippetStore = recEnv("snippetStore");
        s.createQuicklinkStore = recEnv("quicklinkStore");
        s.installExampleCommands = rec("exampleCommands");
        s.createDefaultSnippets = rec("defaultSnippets");
        // Returns "[]", which bootstrap writes as the quicklinks file when none exists.
        s.defaultQuicklinksJson = [this] { calls << QStringLiteral("defaultQuicklinks"); return QByteArray("[]"); };
        // Also reloads the real registry, so after the refresh test the registry holds the command
        // written to disk.
        s.reloadCommands = [this, f = rec("reloadCommands")] {
            f();
            env->commandRegistry()->reload();
        };
        s.reloadSnippets = rec("reloadSnippets");
        s.reloadQuicklinks = rec("reloadQuicklinks");
        s.attachAppScanHandler = recEnv("appScanHandler");
        s.appScanOptions = [this] { return QVariant(scanOptions); };
        s.scanApps = rec("scanApps");
        s.loadShortcuts = rec("loadShortcuts");
        // Records each limit; a settings change sets it, seen as 1000 in the bootstrap test.
        s.setClipboardLimit = [this](int limit) { calls << QStringLiteral("clipboardLimit %1").arg(limit); };
        s.settleClipboardDeletions = rec("settleDeletions");
        s.stopClipboardMonitor = rec("stopClipboardMonitor");
        s.stopScreenUsageTracker = rec("stopScreenUsageTracker");
        s.startClipboardMonitor = recEnv("startClipboardMonitor");
        s.installItemHotkeys = recEnv("itemHotkeys");
        s.refreshPalette = rec("refreshPalette");
        // Records the message and the two other strings as three separate entries.
        s.fatalAlert = [this](const QString& m, const QString& i, const QString& b) { calls << m << i << b; };
        env = std::make_unique<AppEnvironment>(std::move(paths), preferences, clock, notifications, windows, 4242, s);
    }
};

// Paths below a fresh folder, so that what the environment creates can be told apart.
Paths pathsBelow(const test::TempDir& root)
{
    // Starts from the current paths and moves only the data and config locations below root; other
    // fields keep their current values.
    Paths paths = Paths::current();
    paths.appSupportParent = root.file(QStringLiteral("data"));
    paths.appSupport = paths.appSupportParent + QStringLiteral("/pelko");
    paths.images = paths.appSupport + QStringLiteral("/images");
    paths.database = paths.appSupport + QStringLiteral("/pelko.sqlite");
    paths.config = root.file(QStringLiteral("config/pelko"));
    paths.commands = paths.config + QStringLiteral("/commands");
    paths.snippets = paths.config + QStringLiteral("/snippets.md");
    paths.quicklinks = paths.config + QStringLiteral("/quicklinks.json");
    return paths;
}

TEST(AppEnvironment, BootstrapOpensTheStoresAndBringsTheSourcesUpInOrder)
{
    test::TempDir root;
    Environment e(pathsBelow(root));
    // Construction alone creates no folders; bootstrap creates them.
    EXPECT_FALSE(QFile::exists(e.env->paths().appSupport)); // construction writes nothing
    ASSERT_TRUE(e.env->bootstrap());
    EXPECT_TRUE(e.storesOpenAtFirstSource);
    EXPECT_EQ(e.calls, (QStringList{"textExpander", "screenUsageTracker", "clipboardStore", "clipboardMonitor",
                                    "commandRegistry", "snippetStore", "quicklinkStore", "exampleCommands",
                                    "defaultSnippets", "defaultQuicklinks", "reloadCommands", "reloadSnippets",
                                    "reloadQuicklinks", "appScanHandler", "scanApps", "loadShortcuts"}));
    // No storage failure when the database can be opened.
    EXPECT_EQ(e.env->storageHealth().failure(), std::nullopt);
    for (const QString& folder : {e.env->paths().appSupport, e.env->paths().images, e.env->paths().config, e.env->paths().commands})
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    // With no quicklinks file present, bootstrap wrote the default "[]".
    EXPECT_EQ(test::readFile(e.env->paths().quicklinks), QByteArray("[]"));

    // A settings change that keeps the scan options rescans nothing; another rescans once.
    e.calls.clear();
    // Turning "usageRanking" off, seen through the settings notification, disables the usage
    // store.
    e.preferences.setBool(QStringLiteral("usageRanking"), false);
    e.notifications.post(QString::fromLatin1(AppEnvironment::kSearchSettingsDidChange));
    EXPECT_FALSE(e.env->stores().usage->isEnabled());
    e.scanOptions = 2;
    e.notifications.post(QString::fromLatin1(AppEnvironment::kSearchSettingsDidChange));
    // Each notification sets the clipboard limit; only the second rescans, because the scan
    // options moved from 1 to 2.
    EXPECT_EQ(e.calls, (QStringList{"clipboardLimit 1000", "clipboardLimit 1000", "scanApps"}));
}

TEST(AppEnvironment, AnExistingQuicklinksFileIsNeverReplaced)
{
    Paths paths = Paths::current();
    // An existing file is kept even though its content is not JSON, and the default is never asked
    // for.
    test::writeFile(paths.quicklinks, "not json");
    Environment e(paths);
    ASSERT_TRUE(e.env->bootstrap());
    EXPECT_FALSE(e.calls.contains(QStringLiteral("defaultQuicklinks")));
    EXPECT_EQ(test::readFile(paths.quicklinks), QByteArray("not json"));
}

TEST(AppEnvironment, AnUnopenableDatabaseRunsInMemoryAndTheRetryReconnects)
{
    Paths paths = Paths::current();
    // A folder where the database file should be: the file cannot be opened.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(paths.database + QString::fromLatin1(suffix));
    ASSERT_TRUE(QDir().mkpath(paths.database));
    Environment e(paths);
    ASSERT_TRUE(e.env->bootstrap());
    // Bootstrap still succeeds while reporting a failure, and the usage store accepts records in
    // memory.
    ASSERT_TRUE(e.env->storageHealth().failure());
    e.env->stores().usage->record(QStringLiteral("app:firefox"), e.clock.now());

    // Still failing: the retry throws and changes nothing.
    e.calls.clear();
    // While the folder is still there, the retry throws, keeps the failure and calls no source.
    EXPECT_ANY_THROW(e.env->retryStorage());
    EXPECT_TRUE(e.env->storageHealth().failure());
    EXPECT_EQ(e.calls, QStringList());

    ASSERT_TRUE(QDir(paths.database).removeRecursively());
    e.env->retryStorage();
    // Reconnecting settles pending clipboard deletions, stops the monitor and the usage tracker,
    // reattaches the clipboard store, restarts both, then reinstalls item hotkeys and refreshes
    // the palette.
    EXPECT_EQ(e.calls, (QStringList{"settleDeletions", "stopClipboardMonitor", "stopScreenUsageTracker",
                                    "clipboardStore", "startClipboardMonitor", "screenUsageTracker", "itemHotkeys",
                                    "refreshPalette"}));
    EXPECT_EQ(e.env->storageHealth().failure(), std::nullopt);
    // The history gathered in memory is saved to a recovery backup whose name starts with "Pelko
    // Temporary Session-".
    ASSERT_TRUE(e.env->storageHealth().recoveryPath());
    EXPECT_TRUE(QFileInfo(*e.env->storageHealth().recoveryPath()).fileName().startsWith(QStringLiteral("Pelko Temporary Session-")));
    EXPECT_EQ(e.env->storageHealth().recoveryNote(),
              QStringLiteral("Storage reconnected. Temporary history was saved in a recovery backup beside your data."));
    EXPECT_TRUE(QFile::exists(paths.database));

    // Healthy now: another retry does nothing.
    e.calls.clear();
    // A retry with healthy storage calls no source.
    e.env->retryStorage();
    EXPECT_EQ(e.calls, QStringList());
}

TEST(AppEnvironment, RefreshReloadsOnlyWhatIsStale)
{
    Environment e;
    ASSERT_TRUE(e.env->bootstrap());
    const Paths& paths = e.env->paths();
    struct Case {
        const char* what;
        std::function<void()> change;
        QStringList expected;
    };
    // The cases build on each other: the clock keeps advancing and the files stay written. 59 s,
    // then 1 s more, makes 60 s since the bootstrap scan, so it rescans; the last 240 s make 300 s
    // since bootstrap, enough for shortcuts and 240 s since the rescan.
    const Case cases[] = {
        {"nothing changed", [] {}, {}},
        {"59 seconds later", [&] { e.clock.advance(59s); }, {}},
        {"60 seconds after the scan", [&] { e.clock.advance(1s); }, {"scanApps"}},
        {"a command added", [&] { test::writeFile(paths.commands + QStringLiteral("/hello.sh"), "#!/bin/sh\n# pelko: {\"name\":\"Hello\"}\n"); },
         {"reloadCommands"}},
        {"a command made executable",
         [&] {
             QFile(paths.commands + QStringLiteral("/hello.sh"))
                 .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         },
         {"reloadCommands"}},
        {"a command touched",
         [&] {
             QFile file(paths.commands + QStringLiteral("/hello.sh"));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.setFileTime(QDateTime::fromSecsSinceEpoch(1'700'000'000), QFileDevice::FileModificationTime);
         },
         {"reloadCommands"}},
        {"the setup values written", [&] { test::writeFile(paths.commands + QStringLiteral("/.configuration.json"), "{}"); }, {}},
        {"the snippets file written", [&] { test::writeFile(paths.snippets, "# s\n"); }, {"reloadSnippets"}},
        {"the quicklinks file grown", [&] { test::writeFile(paths.quicklinks, "[ ]"); }, {"reloadQuicklinks"}},
        {"300 seconds after the shortcuts", [&] { e.clock.advance(240s); }, {"scanApps", "loadShortcuts"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Cleared after the change, so only what refreshIfStale calls is compared.
        e.calls.clear();
        e.env->refreshIfStale();
        EXPECT_EQ(e.calls, c.expected);
    }
    // The registry holds one command, named from the header line of hello.sh.
    ASSERT_EQ(e.env->commandRegistry()->commands().size(), 1U);
    EXPECT_EQ(e.env->commandRegistry()->commands().front().manifest.name, QStringLiteral("Hello"));
}

TEST(FrontmostTracker, RemembersTheLastOtherAppAndIgnoresPelkosOwnWindows)
{
    FakeActiveWindows windows;
    const FrontApp firefox{100, QStringLiteral("firefox"), QStringLiteral("firefox")};
    const FrontApp files{200, QStringLiteral("org.gnome.Nautilus"), QStringLiteral("Org.gnome.Nautilus")};
    const FrontApp pelko{4242, QStringLiteral("com.tovrin.Pelko"), QStringLiteral("pelko")};

    windows.setFrontApp(pelko);
    // Built while the own process 4242 is in front, the tracker has no other app yet.
    FrontmostTracker startedInFront(windows, 4242);
    EXPECT_EQ(startedInFront.lastOtherApp(), std::nullopt);

    windows.setFrontApp(firefox);
    FrontmostTracker tracker(windows, 4242);
    // Built while another app is in front, the tracker takes that app at once.
    EXPECT_EQ(tracker.lastOtherApp(), firefox);
    windows.activate(pelko);
    // Activating the own process leaves the remembered app unchanged.
    EXPECT_EQ(tracker.lastOtherApp(), firefox);
    windows.activate(files);
    windows.activate(pelko);
    EXPECT_EQ(tracker.lastOtherApp(), files);
    // Both trackers follow later activations, including the one that started with none.
    EXPECT_EQ(startedInFront.lastOtherApp(), files);
}

} // namespace
} // namespace pelko
