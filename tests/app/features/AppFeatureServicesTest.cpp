/*
 * Checks that the fixed rows of the built-in command table reach the app's features through
 * AppFeatureServices, and report when a feature is absent. World builds these features over fakes:
 * an apps subsystem scanning a source the test fills, a project workspace with its utility
 * windows, a task store, a file shelf, and a RecordingPalette that logs what the rows tell it. It
 * then builds BuiltinCommands over that palette and the services. With parts wired in, a row's
 * action must reach its feature, and some rows hide the palette first. Without parts, or for rows
 * with no feature behind them here, the action reports that the feature is not available. Row
 * titles and subtitles must follow feature state, and the shortcuts row exists only when a
 * shortcuts tool is given.
 */
#include "app/App/AppFeatureServices.h"

#include "../apps/AppsFixture.h"
#include "app/App/UtilityWindows.h"
#include "app/Apps/AppsSubsystem.h"
#include "app/Apps/LaunchpadWindow.h"
#include "app/Files/FileShelf.h"
#include "app/Files/ProjectWorkspaceFeature.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/tasks/TaskStore.h"
#include "core/util/Scheduler.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using testing::GatedSource;
using testing::RecordingDesktop;
using testing::waitUntil;

// Logs only hide, status and report calls, with "status " and "report " prefixes, and ignores the
// rest. Tests can then compare the exact list of messages a row produced.
struct RecordingPalette final : PaletteControl {
    void enter(const PaletteMode&, const QString&, std::optional<ContactIntent>) override {}
    void show(const PaletteMode&, const QString&) override {}
    void hide() override { calls << "hide"; }
    void setQuery(const QString&) override {}
    void setStatus(const QString& message) override { calls << "status " + message; }
    void report(const QString& message) override { calls << "report " + message; }
    void runAsk(const QString&, const std::optional<AskPreset>&, bool) override {}
    void setPrivacyMode(bool) override {}
    QStringList calls;
};

// The running app's parts over fakes: apps from a scan source the test fills, the project
// workspace with its window, a task list and a file shelf, and the table that calls them.
struct World {
    // With withParts false, the features get no parts and no shelf, as in command-line mode.
    // shortcutsTool goes to the apps context and decides whether a shortcuts row is offered.
    explicit World(bool withParts = true, QString shortcutsTool = {})
        : apps(AppsSubsystem::Context{.prefs = prefs,
                                      .clock = clock,
                                      .notifications = nullptr,
                                      .runner = runner,
                                      .desktop = desktop,
                                      .startup = startup,
                                      .running = std::make_unique<FakeRunningApps>(),
                                      .source = openSource(),
                                      .shortcutsTool = std::move(shortcutsTool)})
    {
        if (withParts) {
            // The parts point at this World's own members. quit only counts calls, so a test can
            // see that the quit row reached it without ending the process.
            features.parts() = AppFeatureServices::Parts{.apps = &apps,
                                                         .workspace = &workspace,
                                                         .tasks = &tasks,
                                                         .windows = true,
                                                         .x11 = true,
                                                         .quit = [this] { ++quits; }};
            features.setShelf(&shelf);
        }
    }
    ~World() { source->open(); }

    // Ungates the source and gives it one scanned app. That single app is why the rescan ends with
    // "1 apps indexed".
    std::shared_ptr<GatedSource> openSource()
    {
        source->gated = false;
        source->apps = {testing::scanned("Editor", "/apps/editor.desktop", "editor")};
        return source;
    }

    const BuiltinCommands::Builtin& row(const QString& id)
    {
        // The cache is invalidated before each lookup, so the row is rebuilt from current feature
        // state, such as the shelf count right after a file is added.
        cache.invalidate();
        const BuiltinCommands::Builtin* found = commands.find(id);
        if (!found) {
            ADD_FAILURE() << "no row " << id.toStdString();
            // A missing id records a test failure and returns a static empty row, so the caller's
            // next line still has a reference to use.
            static const BuiltinCommands::Builtin none{};
            return none;
        }
        return *found;
    }

    test::TempDir dir;
    Preferences prefs;
    FakeClock clock;
    TimerScheduler scheduler;
    FakeProcessRunner runner;
    RecordingDesktop desktop;
    FakeStartupNotification startup;
    std::shared_ptr<GatedSource> source = std::make_shared<GatedSource>();
    AppsSubsystem apps;
    PaletteModel model{PaletteEnvironment{.prefs = prefs, .clock = clock, .scheduler = scheduler}};
    UtilityWindows windows;
    // Takes model and windows, which are declared above it and so are constructed before it.
    ProjectWorkspaceFeature workspace{prefs, runner, startup, model, &windows, dir.path()};
    TaskStore tasks{dir.file("tasks.json"), clock};
    FileShelf shelf{prefs, nullptr, FileShelf::Hooks{}};
    AppFeatureServices features;
    RecordingPalette palette;
    BuiltinCommandsCache cache;
    // Declared after palette, features and cache, so services() and the cache reference point at
    // members that are already constructed.
    BuiltinCommands commands{prefs, cache, clock, Paths::current(), services()};
    int quits = 0;

    BuiltinCommands::Services services()
    {
        BuiltinCommands::Services s;
        s.palette = &palette;
        s.features = &features;
        return s;
    }
};

// Each case gets a fresh World, so one row's effect cannot leak into the next case's check.
TEST(AppFeatureServices, FixedRowsReachTheFeaturesThatExist)
{
    struct Case {
        const char* id;
        bool hidesFirst;
        std::function<bool(World&)> reached;
    };
    // shelf-visibility starts from a visible shelf and must turn it off: the preference becomes
    // false and the notch disappears. rescan-apps counts 2 started scans: the launch scan plus the
    // one the row starts.
    const Case cases[] = {
        {"shelf", true, [](World& w) { return w.shelf.panel() != nullptr && w.shelf.isVisibleSetting(); }},
        {"shelf-visibility", true,
         [](World& w) { return w.prefs.boolValue("fileShelfVisible") == false && w.shelf.notch() == nullptr; }},
        {"project-workspace", false, [](World& w) { return w.windows.window("project-workspace") != nullptr; }},
        {"launchpad", true, [](World& w) { return w.apps.grid().isOpen(); }},
        {"rescan-apps", false, [](World& w) { return waitUntil([&] { return w.source->startedScans() == 2; }); }},
        {"quit", false, [](World& w) { return w.quits == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        World w;
        // Waits for the launch scan first, so the rescan count starts at 1 and the launchpad has
        // an index to show.
        ASSERT_TRUE(waitUntil([&] { return w.apps.index().hasScanned(); }));
        // The launch step: the shelf rests as its tab at the screen edge.
        w.shelf.applySettings();
        // The visibility toggle is judged by the notch going away, so the notch must exist before
        // the action.
        ASSERT_NE(w.shelf.notch(), nullptr);
        w.row(c.id).action();
        EXPECT_TRUE(c.reached(w));
        EXPECT_EQ(w.palette.calls.contains("hide"), c.hidesFirst);
        // The whole call log goes into the failure message, so an unexpected report is visible
        // when the check fails.
        EXPECT_FALSE(w.palette.calls.join('\n').contains("not available")) << w.palette.calls.join('\n').toStdString();
    }
}

// Row text is computed from live state. Two added tasks give "2 open · task", one parked file
// gives "File Shelf (1)", and a visible shelf offers "Hide File Shelf".
TEST(AppFeatureServices, RowsShowTheStateOfTheirFeatures)
{
    World w;
    ASSERT_TRUE(waitUntil([&] { return w.apps.index().hasScanned(); }));
    ASSERT_TRUE(w.tasks.add("Water the plants"));
    ASSERT_TRUE(w.tasks.add("Call the bank"));
    test::writeFile(w.dir.file("parked.txt"), "x");
    w.shelf.add({QUrl::fromLocalFile(w.dir.file("parked.txt"))});

    EXPECT_EQ(w.row("tasks").subtitle, "2 open · task");
    EXPECT_EQ(w.row("shelf").title, "File Shelf (1)");
    EXPECT_EQ(w.row("shelf-visibility").title, "Hide File Shelf");
    EXPECT_EQ(w.row("accessibility").subtitle, "Already granted");

    // The rescan reports the count the index has when the pause ends.
    w.row("rescan-apps").action();
    // Right after the action only the first status is logged, because the count is posted once the
    // scan finishes.
    EXPECT_EQ(w.palette.calls, QStringList{"status Rescanning…"});
    ASSERT_TRUE(waitUntil([&] { return w.palette.calls.size() == 2; }));
    // 1 is the single app openSource put in the source.
    EXPECT_EQ(w.palette.calls.last(), "status 1 apps indexed");
}

// Each case expects exactly one report and nothing else, not even a hide. The message is built
// from the row's title, e.g. "Dictate is not available on this system."
TEST(AppFeatureServices, AbsentFeaturesSayTheyAreNotAvailable)
{
    struct Case {
        const char* id;
        const char* title;
        bool withParts; // the running app's parts are there; without them, as in command-line mode
    };
    const Case cases[] = {
        {"launchpad", "All Apps", false},
        {"shelf", "File Shelf", false},
        {"shelf-visibility", "Show File Shelf", false},
        {"project-workspace", "Project Workspace", false},
        {"rescan-apps", "Rescan Apps", false},
        {"shell-jobs", "Shell Jobs", true},
        {"command-diagnostics", "Command Diagnostics", true},
        {"new-command", "New Script Command", true},
        {"create-note", "Create Note", true},
        {"tabs.close-others", "Close Other Tabs", true},
        {"colorpick", "Pick Color from Screen", true},
        {"ocr", "Copy Text from Screen", true},
        {"dictate", "Dictate", true},
        {"import-raycast", "Import Raycast Snippets…", true},
        {"camera", "Camera Preview", true},
        {"welcome", "Welcome Screen", true},
        {"window.leftHalf", "Left Half", true},
        {"settings", "Pelko Settings", true},
        {"accessibility", "Grant Accessibility Access", true},
        {"whats-new", "What's New in Pelko", true},
        {"report", "Report an Issue", true},
        {"welcome-tour", "Welcome Tour", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        World w(c.withParts);
        w.row(c.id).action();
        EXPECT_EQ(w.palette.calls, QStringList{QStringLiteral("report %1 is not available on this system.").arg(c.title)});
    }
    // Without parts, quit is the one row that stays silent: it neither quits nor reports.
    World none(false);
    none.row("quit").action();
    EXPECT_TRUE(none.palette.calls.isEmpty());
}

// The row depends on the tool path given to the apps context. An owner-executable script in a temp
// folder is enough for the row to appear with the "sc" keyword.
TEST(AppFeatureServices, TheShortcutsRowNeedsTheShortcutsTool)
{
    World without;
    EXPECT_EQ(without.commands.find("shortcuts"), nullptr);

    const test::TempDir dir;
    const QString tool = dir.file("shortcuts");
    test::writeFile(tool, "#!/bin/sh\n");
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    World with(true, tool);
    ASSERT_NE(with.commands.find("shortcuts"), nullptr);
    EXPECT_TRUE(with.commands.find("shortcuts")->keywords.contains("sc"));
}

} // namespace
} // namespace pelko
