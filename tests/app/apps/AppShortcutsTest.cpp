// The apps' desktop actions as App Shortcuts: read from desktop files, indexed after a scan,
// turned into rows that start the action's own argument list, and offered as app actions.
#include "AppsFixture.h"
#include "support/SourceTree.h"

#include "app/Apps/AppActions.h"
#include "app/Apps/AppShortcutsIndex.h"
#include "app/Apps/AppsSubsystem.h"
#include "app/Shortcuts/ShortcutsIndex.h"
#include "app/Apps/IndexedAppSource.h"
#include "core/desktop/DesktopEntry.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace pelko;
using namespace pelko::testing;

namespace {

// The fixture folder is resolved from the source tree, so the tests read real desktop files.
const QString kFolder = pelko::test::sourcePath(QStringLiteral("tests/fixtures/appactions/applications/"));
const QString kBrowser = kFolder + QStringLiteral("org.example.FixtureBrowser.desktop");
const QString kPelko = kFolder + QStringLiteral("com.tovrin.Pelko.desktop");
const QString kPlain = kFolder + QStringLiteral("org.example.Plain.desktop");

// The browser fixture with an Exec line and icon filled in. The alternate action later runs this
// Exec, and with no URL `%u` adds no argument.
ScannedApp browser()
{
    ScannedApp app = scanned(QStringLiteral("Fixture Browser"), kBrowser, QStringLiteral("org.example.FixtureBrowser"));
    app.details.exec = QStringLiteral("fixture-browser %u");
    app.details.icon = QStringLiteral("fixture-browser");
    return app;
}

QStringList idsOf(const std::vector<DesktopAction>& actions)
{
    QStringList ids;
    for (const DesktopAction& action : actions)
        ids << action.id;
    return ids;
}

QStringList keysOf(const std::vector<AppShortcutEntry>& entries)
{
    QStringList keys;
    for (const AppShortcutEntry& entry : entries)
        keys << entry.key;
    return keys;
}

// The apps world with an App Shortcuts index that reads the fixtures in English.
struct ShortcutsWorld : AppsWorld {
    // This replaces the fixture's completion hook, so each finished scan both counts and rebuilds
    // the shortcuts index from the scanned apps. This is the path by which App Shortcuts follow
    // the app index.
    ShortcutsWorld()
    {
        index.onScanComplete = [this](const std::vector<AppEntry>& apps) {
            ++completed;
            shortcuts.rebuild(apps);
        };
    }
    // The generation must move past its value from before the scan. Otherwise building() could
    // read false before the rebuild had even started.
    bool scanAndIndex(std::vector<ScannedApp> apps)
    {
        const quint64 before = shortcuts.generation();
        return scanNow(std::move(apps))
               && waitUntil([&] { return shortcuts.generation() > before && !shortcuts.building(); });
    }
    // The reader is fixed to locale "C", so names are the untranslated ones whatever the test
    // machine's locale.
    AppShortcutsIndex shortcuts{services, [](const AppEntry& app) {
                                    return AppShortcutsIndex::readDesktopActions(app, DesktopLocale(QStringLiteral("C")));
                                }};
    // Members are built in declaration order, so `source` is built after the `shortcuts` it takes.
    IndexedAppSource source{services, shortcuts};
};

TEST(AppShortcuts, OnlyActionsWithANameAndAnExecLineThatParsesAreKept)
{
    const AppEntry app{.name = QStringLiteral("Fixture Browser"), .path = kBrowser};
    // Left out: an action without Exec (no-exec), a listed id without its group, one without a
    // Name, and the lines the Desktop Entry quoting refuses (a bare ";", a bare "$", an open quote).
    EXPECT_EQ(idsOf(AppShortcutsIndex::readDesktopActions(app, DesktopLocale(QStringLiteral("C")))),
              (QStringList{QStringLiteral("new-window"), QStringLiteral("new-private-window"), QStringLiteral("profile"),
                           QStringLiteral("quoted-dollar")}));
    // A file without actions and a file that does not exist both give an empty list rather than an
    // error.
    EXPECT_TRUE(AppShortcutsIndex::readDesktopActions(AppEntry{.path = kPlain}, DesktopLocale()).empty());
    EXPECT_TRUE(AppShortcutsIndex::readDesktopActions(AppEntry{.path = kFolder + QStringLiteral("missing.desktop")},
                                                      DesktopLocale())
                    .empty());
}

TEST(AppShortcuts, ActionNamesFollowTheLocale)
{
    struct Case {
        const char* locale;
        QString privateWindow;
        QString newWindow;
    };
    // Each locale string is passed as written. An action without a translation for it keeps the C
    // name, as New Window does for mk_MK and both names do for es_ES. The de_DE.UTF-8 and fr_CA
    // forms still reach translated names.
    const Case cases[] = {
        {"C", QStringLiteral("New Private Window"), QStringLiteral("New Window")},
        {"de_DE.UTF-8", QStringLiteral("Neues privates Fenster"), QStringLiteral("Neues Fenster")},
        {"fr_CA", QStringLiteral("Nouvelle fenêtre de navigation privée"), QStringLiteral("Nouvelle fenêtre")},
        {"mk_MK", QStringLiteral("Нов приватен прозорец"), QStringLiteral("New Window")},
        {"es_ES", QStringLiteral("New Private Window"), QStringLiteral("New Window")},
    };
    const AppEntry app{.name = QStringLiteral("Fixture Browser"), .path = kBrowser};
    for (const Case& c : cases) {
        const std::vector<DesktopAction> actions =
            AppShortcutsIndex::readDesktopActions(app, DesktopLocale(QString::fromUtf8(c.locale)));
        // This guards the two indexed reads below.
        ASSERT_GE(actions.size(), 2u) << c.locale;
        EXPECT_EQ(actions[0].name, c.newWindow) << c.locale;
        EXPECT_EQ(actions[1].name, c.privateWindow) << c.locale;
    }
}

TEST(AppShortcuts, RowsStartTheActionsOwnArgumentList)
{
    ShortcutsWorld w;
    ASSERT_TRUE(w.scanAndIndex({browser()}));
    // Keys have the form "appshortcut:<desktop id>:<action id>", in the order the actions are
    // kept.
    EXPECT_EQ(keysOf(w.shortcuts.entries()),
              (QStringList{QStringLiteral("appshortcut:org.example.FixtureBrowser:new-window"),
                           QStringLiteral("appshortcut:org.example.FixtureBrowser:new-private-window"),
                           QStringLiteral("appshortcut:org.example.FixtureBrowser:profile"),
                           QStringLiteral("appshortcut:org.example.FixtureBrowser:quoted-dollar")}));

    struct Case {
        const char* key;
        QStringList command; // program first
    };
    const Case cases[] = {
        {"appshortcut:org.example.FixtureBrowser:new-private-window",
         {QStringLiteral("fixture-browser"), QStringLiteral("--private-window")}},
        {"appshortcut:org.example.FixtureBrowser:profile",
         {QStringLiteral("fixture-browser"), QStringLiteral("--profile=Work Stuff"), QStringLiteral("--class=Work \"Main\"")}},
        // What a shell would run stays one literal argument each.
        {"appshortcut:org.example.FixtureBrowser:quoted-dollar",
         {QStringLiteral("fixture-browser"), QStringLiteral("$(touch pwned)"), QStringLiteral("a;b|c")}},
    };
    for (const Case& c : cases) {
        const AppShortcutEntry* entry = w.shortcuts.entry(QString::fromUtf8(c.key));
        ASSERT_NE(entry, nullptr) << c.key;
        // The highlight positions {4, 5} pass through to the row unchanged.
        const ResultItem row = w.shortcuts.item(*entry, {4, 5});
        EXPECT_EQ(row.id, entry->key) << c.key;
        EXPECT_EQ(row.usageKey, entry->key) << c.key;
        EXPECT_EQ(row.subtitle, QStringLiteral("App Shortcut · Fixture Browser")) << c.key;
        EXPECT_EQ(row.accessory, QStringLiteral("Run")) << c.key;
        EXPECT_EQ(row.primaryLabel, QStringLiteral("Run")) << c.key;
        EXPECT_EQ(row.alternateLabel, QStringLiteral("Open Fixture Browser")) << c.key;
        EXPECT_EQ(row.highlights, (std::vector<int>{4, 5})) << c.key;
        EXPECT_EQ(row.afterRun, ResultItem::AfterRun::nothing) << c.key;

        // Counting first lets the check see exactly one new detached start per row, whatever
        // earlier cases ran.
        const std::size_t before = w.runner.detachedCalls().size();
        // The palette is hidden before the action starts, and "hide" is the only desktop event a
        // successful start leaves.
        w.desktop.events.clear();
        row.action();
        const std::vector<DetachedRequest> calls = w.runner.detachedCalls();
        ASSERT_EQ(calls.size(), before + 1) << c.key;
        EXPECT_EQ(QStringList{calls.back().program} + calls.back().arguments, c.command) << c.key;
        // The started process gets GIO_LAUNCHED_DESKTOP_FILE set to the desktop file it came from.
        ASSERT_TRUE(calls.back().environment.has_value());
        EXPECT_EQ(calls.back().environment->value(QStringLiteral("GIO_LAUNCHED_DESKTOP_FILE")), kBrowser) << c.key;
        EXPECT_EQ(w.desktop.events, QStringList{QStringLiteral("hide")}) << c.key;
    }

    // Ctrl+Return opens the app itself.
    const ResultItem row = w.shortcuts.item(w.shortcuts.entries().front(), {});
    row.alternateAction();
    EXPECT_EQ(QStringList{w.runner.detachedCalls().back().program} + w.runner.detachedCalls().back().arguments,
              QStringList{QStringLiteral("fixture-browser")});
}

TEST(AppShortcuts, AFailedStartReopensThePaletteWithTheReason)
{
    ShortcutsWorld w;
    ASSERT_TRUE(w.scanAndIndex({browser()}));
    // The next detached start reports pid 0 with the not-executable reason.
    w.runner.setDetachedResult(DetachedLaunch{0, ScriptRunner::notExecutable(QStringLiteral("fixture-browser"))});
    w.desktop.events.clear();
    w.shortcuts.item(w.shortcuts.entries().front(), {}).action();
    ASSERT_FALSE(w.desktop.events.isEmpty());
    EXPECT_EQ(w.desktop.events.front(), QStringLiteral("hide"));
    // The palette is hidden first, and the failure's status message comes last. The join prints
    // every event if this check fails.
    EXPECT_TRUE(w.desktop.events.last().startsWith(QStringLiteral("status:"))) << w.desktop.events.join(u'|').toStdString();
}

TEST(AppShortcuts, PelkosOwnEntryAndAppsWithoutActionsContributeNothing)
{
    ShortcutsWorld w;
    // The program's own desktop file, listed under two ids that differ only in case, and the plain
    // file give no entries. hasApplied shows an empty result still counts as applied.
    ASSERT_TRUE(w.scanAndIndex({scanned(QStringLiteral("Pelko"), kPelko, QStringLiteral("com.tovrin.Pelko")),
                                scanned(QStringLiteral("Pelko Lower"), kPelko, QStringLiteral("com.tovrin.pelko")),
                                scanned(QStringLiteral("Plain Editor"), kPlain, QStringLiteral("org.example.Plain"))}));
    EXPECT_TRUE(w.shortcuts.entries().empty());
    EXPECT_TRUE(w.shortcuts.hasApplied());
}

TEST(AppShortcuts, AnAppWithoutADesktopIdIsKeyedByItsPath)
{
    ShortcutsWorld w;
    ScannedApp app = browser();
    // With the id cleared, the key falls back to the desktop file's full path.
    app.entry.desktopId.clear();
    ASSERT_TRUE(w.scanAndIndex({app}));
    ASSERT_FALSE(w.shortcuts.entries().empty());
    EXPECT_EQ(w.shortcuts.entries().front().key, QStringLiteral("appshortcut:") + kBrowser + QStringLiteral(":new-window"));
}

TEST(AppShortcuts, OnlyTheNewestRebuildIsApplied)
{
    // `base` only provides the services; the index under test is built below with its own reader.
    ShortcutsWorld base;
    // A reader that holds the rebuild of the first app until the test lets it go.
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    // Each app yields one action named after the app. Reading "Slow" blocks until `released` is
    // set.
    AppShortcutsIndex index(base.services, [&](const AppEntry& app) {
        if (app.name == QLatin1String("Slow")) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return released; });
        }
        return std::vector<DesktopAction>{DesktopAction{.id = app.name, .name = app.name, .icon = {}, .exec = QStringLiteral("x")}};
    });
    // Two rebuilds are started back to back. The held "Slow" one is older, and "Fast" finishes and
    // is applied first.
    index.rebuild({AppEntry{.name = QStringLiteral("Slow"), .path = QStringLiteral("/a.desktop")}});
    index.rebuild({AppEntry{.name = QStringLiteral("Fast"), .path = QStringLiteral("/b.desktop")}});
    ASSERT_TRUE(waitUntil([&] { return index.hasApplied(); }));
    EXPECT_EQ(keysOf(index.entries()), QStringList{QStringLiteral("appshortcut:/b.desktop:Fast")});
    // building() is already false while the older rebuild is still blocked, so it follows only the
    // newest rebuild.
    EXPECT_FALSE(index.building());
    {
        // `released` is set under the mutex so the waiting reader sees it on wake-up.
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    // The older rebuild finishes now, and its list is dropped.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // This lets the older rebuild finish on the shared pool. The processEvents after it delivers
    // that result, and the list must still be "Fast" only.
    asyncThreadPool().waitForDone(10000);
    QCoreApplication::processEvents();
    EXPECT_EQ(keysOf(index.entries()), QStringList{QStringLiteral("appshortcut:/b.desktop:Fast")});
}

TEST(AppActions, TheSettingDecidesWhetherAnAppHasActions)
{
    ShortcutsWorld w;
    ASSERT_TRUE(w.scanAndIndex({browser(), scanned(QStringLiteral("Plain Editor"), kPlain, QStringLiteral("org.example.Plain"))}));
    // Sorting by name puts Fixture Browser first and Plain Editor last.
    const AppEntry& browserEntry = w.index.apps().front();
    const AppEntry& plain = w.index.apps().back();
    ASSERT_EQ(browserEntry.path, kBrowser);

    struct Case {
        const char* what;
        std::optional<bool> setting;
        bool browserHasActions;
        qsizetype browserRows;
    };
    // A setting never written counts as on. Four rows match the browser's four kept actions.
    const Case cases[] = {
        {"never written: on", std::nullopt, true, 4},
        {"on", true, true, 4},
        {"off", false, false, 0},
    };
    for (const Case& c : cases) {
        if (c.setting)
            w.prefs.setBool(QStringLiteral("searchAppShortcuts"), *c.setting);
        else
            w.prefs.remove(QStringLiteral("searchAppShortcuts"));
        EXPECT_EQ(w.source.hasActions(browserEntry), c.browserHasActions) << c.what;
        EXPECT_EQ(qsizetype(w.source.appActions(browserEntry).size()), c.browserRows) << c.what;
        EXPECT_FALSE(w.source.hasActions(plain)) << c.what;
        EXPECT_TRUE(w.source.appActions(plain).empty()) << c.what;
    }
    // The setting is removed again so the title check runs with the default on.
    w.prefs.remove(QStringLiteral("searchAppShortcuts"));
    const std::vector<ResultItem> rows = w.source.appActions(browserEntry);
    QStringList titles;
    for (const ResultItem& row : rows) {
        titles << row.title;
        // Action rows built for an app carry no highlights.
        EXPECT_TRUE(row.highlights.empty());
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("New Window"), QStringLiteral("New Private Window"),
                                   QStringLiteral("Open the Work Profile"), QStringLiteral("Quoted Dollar")}));
}

TEST(AppActions, ManagementActsOnTheIndexedApp)
{
    ShortcutsWorld w;
    ASSERT_TRUE(w.scanAndIndex({browser()}));
    const AppEntry app = w.index.apps().front();
    EXPECT_FALSE(w.source.isPinned(app));
    w.source.togglePin(app);
    EXPECT_TRUE(w.source.isPinned(app));
    w.source.togglePin(app);
    EXPECT_FALSE(w.source.isPinned(app));
    // Hiding stores the desktop file path in hiddenApps.
    w.source.hideFromResults(app);
    EXPECT_EQ(w.prefs.stringListValue(QStringLiteral("hiddenApps")), QStringList{kBrowser});

    EXPECT_FALSE(w.source.isRunning(app));
    w.source.hideRunning(app); // nothing runs: nothing is asked
    // This running process matches the indexed app by desktop id.
    w.running.setApps({RunningApp{.pid = 10, .startTime = 1, .desktopId = QStringLiteral("org.example.FixtureBrowser")}});
    ASSERT_TRUE(waitUntil([&] { return w.index.running().size() == 1; }));
    EXPECT_TRUE(w.source.isRunning(app));
    w.source.hideRunning(app);
    w.source.quitRunning(app);
    // Only the two calls made while the app ran reach the running list, in call order.
    EXPECT_EQ(w.running.requests, (QStringList{QStringLiteral("hide:10"), QStringLiteral("close:10")}));
}

TEST(AppsSubsystem, WithoutAShortcutsToolTheShortcutsModeSaysSo)
{
    // The subsystem is built from bare fakes, not AppsWorld, with its source ungated so the first
    // scan completes on its own.
    Preferences prefs;
    FakeClock clock;
    FakeProcessRunner runner;
    RecordingDesktop desktop;
    FakeStartupNotification startup;
    auto source = std::make_shared<GatedSource>();
    source->gated = false;
    AppsSubsystem apps(AppsSubsystem::Context{.prefs = prefs, .clock = clock, .runner = runner, .desktop = desktop,
                                              .startup = startup, .running = std::make_unique<FakeRunningApps>(), .source = source});
    const ModeListing listing = apps.shortcutModeRows(QString());
    EXPECT_TRUE(listing.rows.empty());
    EXPECT_EQ(listing.status, QStringLiteral("Shortcuts are not available on this system."));
    // No process was started to answer the shortcuts mode.
    EXPECT_TRUE(runner.calls().empty());
    // This waits for the first scan so the subsystem is not destroyed with one in flight.
    EXPECT_TRUE(waitUntil([&] { return apps.firstScanFinished(); }));
}

} // namespace
