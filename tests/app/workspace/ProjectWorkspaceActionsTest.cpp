/*
 * Tests ProjectWorkspaceActions, which builds the palette entries offered for a project folder and
 * runs them. Fixture wires it to a ProjectWorkspace over Preferences, a fake process runner, a
 * fake startup notification and hooks that only record calls in counters and lists, so each test
 * reads back what an action did. Entries are rebuilt on each lookup, so their titles follow the
 * workspace and preferences at that moment. Git entries come from the gitActions hook, which
 * returns the fixture's `git` vector as it stands when the list is built.
 */
#include "app/Files/ProjectWorkspaceActions.h"
#include "platform/fake/FakeStartupNotification.h"

#include "core/files/ProjectWorkspace.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pelko {
namespace {

struct Fixture {
    Preferences prefs;
    ProjectWorkspace workspace{prefs, QStringLiteral("/home/ana")};
    FakeProcessRunner runner;
    QStringList queries;
    QStringList reports;
    int refreshes = 0;
    int windows = 0;
    int hides = 0;
    std::vector<ExtraAction> git;
    FakeStartupNotification startup;
    // Declared after every member the hooks use, so those members are initialised before hooks()
    // is called here.
    ProjectWorkspaceActions actions{workspace, runner, startup, hooks()};

    ProjectWorkspaceActions::Hooks hooks()
    {
        ProjectWorkspaceActions::Hooks h;
        h.enterRoot = [this](const QString& query) { queries << query; };
        h.refresh = [this] { ++refreshes; };
        h.hidePalette = [this] { ++hides; };
        h.report = [this](const QString& message) { reports << message; };
        h.showWindow = [this] { ++windows; };
        h.gitActions = [this](const QString&) { return git; };
        // Only x-terminal-emulator counts as installed, so with no terminal preference the
        // terminal entry launches that.
        h.installed = [](const QString& executable) { return executable == QLatin1String("x-terminal-emulator"); };
        return h;
    }

    // Rebuilds the entries into a static vector and returns a reference into it, so the result is
    // valid only until the next call. An unknown id records a test failure and returns a default
    // ExtraAction.
    const ExtraAction& entry(const QString& folder, const QString& id)
    {
        static std::vector<ExtraAction> built;
        built = actions.actions(folder);
        for (const ExtraAction& e : built) {
            if (e.id == id)
                return e;
        }
        ADD_FAILURE() << "no entry " << id.toStdString();
        static const ExtraAction none;
        return none;
    }
};

QStringList ids(const std::vector<ExtraAction>& entries)
{
    QStringList result;
    for (const ExtraAction& e : entries)
        result << e.id;
    return result;
}

TEST(ProjectWorkspaceActions, AFolderOutsideARepositoryGetsFiveEntriesAndGitEntriesGoBeforeTheTerminal)
{
    Fixture f;
    // With the git hook returning nothing, a folder gets exactly five entries; once git entries
    // exist they are placed between the files entry and the terminal.
    EXPECT_EQ(ids(f.actions.actions(QStringLiteral("/srv/app"))),
              (QStringList{"project.editor", "project.context", "project.pin", "project.files", "project.terminal"}));
    f.git = {ExtraAction{.id = "git.status"}, ExtraAction{.id = "git.branch"}};
    EXPECT_EQ(ids(f.actions.actions(QStringLiteral("/srv/app"))),
              (QStringList{"project.editor", "project.context", "project.pin", "project.files", "git.status", "git.branch",
                           "project.terminal"}));
}

TEST(ProjectWorkspaceActions, TitlesAndSubtitlesFollowTheStateWhenBuilt)
{
    test::TempDir dir;
    test::writeFile(dir.file("code.desktop"), "[Desktop Entry]\nType=Application\nName=Code Editor\nExec=code %F\n");
    Fixture f;
    const QString folder = QStringLiteral("/srv/app");
    // With no editor preference, the subtitle points to the settings; the terminal subtitle is the
    // folder itself.
    EXPECT_EQ(f.entry(folder, "project.editor").subtitle, QStringLiteral("Choose an editor in Project Workspace"));
    EXPECT_EQ(f.entry(folder, "project.pin").title, QStringLiteral("Pin Project"));
    EXPECT_EQ(f.entry(folder, "project.terminal").subtitle, folder);

    // After choosing a desktop file and pinning, the editor subtitle takes the entry's Name and
    // the pin entry turns into "Unpin Project".
    f.prefs.setString(ProjectWorkspace::kEditorKey, dir.file("code.desktop"));
    f.workspace.togglePin(folder);
    EXPECT_EQ(f.entry(folder, "project.editor").subtitle, QStringLiteral("Code Editor"));
    EXPECT_EQ(f.entry(folder, "project.pin").title, QStringLiteral("Unpin Project"));
}

TEST(ProjectWorkspaceActions, EachEntryDoesItsOneThing)
{
    Fixture f;
    const QString folder = QStringLiteral("/srv/my app");

    // The context entry sets the workspace folder and enters the root query "> pwd".
    f.entry(folder, "project.context").action();
    EXPECT_EQ(f.workspace.directory(), folder);
    EXPECT_EQ(f.queries.last(), QStringLiteral("> pwd"));

    // The folder is cleared first, so the files entry is seen setting it again.
    f.workspace.setDirectory(std::nullopt);
    f.entry(folder, "project.files").action();
    EXPECT_EQ(f.workspace.directory(), folder);
    EXPECT_EQ(f.queries.last(), QStringLiteral("project files "));

    // Pinning toggles and calls refresh once; the second call unpins.
    f.entry(folder, "project.pin").action();
    EXPECT_TRUE(f.workspace.isPinned(folder));
    EXPECT_EQ(f.refreshes, 1);
    f.entry(folder, "project.pin").action();
    EXPECT_FALSE(f.workspace.isPinned(folder));

    // The terminal starts x-terminal-emulator with no arguments, in the folder, then hides the
    // palette.
    f.entry(folder, "project.terminal").action();
    ASSERT_EQ(f.runner.detachedCalls().size(), 1u);
    EXPECT_EQ(f.runner.detachedCalls().front().program, QStringLiteral("x-terminal-emulator"));
    EXPECT_TRUE(f.runner.detachedCalls().front().arguments.isEmpty());
    EXPECT_EQ(f.runner.detachedCalls().front().directory, folder);
    EXPECT_EQ(f.hides, 1);
}

TEST(ProjectWorkspaceActions, TheEditorEntryOpensTheWindowWhenNoEditorCanStart)
{
    test::TempDir dir;
    test::writeFile(dir.file("code.desktop"), "[Desktop Entry]\nType=Application\nName=Code\nExec=code %F\n");
    test::writeFile(dir.file("broken.desktop"), "[Desktop Entry]\nType=Application\nName=Broken\nExec=\"code %F\n");
    struct Case {
        const char* what;
        QString editor; // empty: none set
        bool opensWindow;
    };
    // Every way the editor cannot start, whether none set, a missing file or an unreadable Exec
    // line, opens the window instead of launching. A working editor launches with the folder as
    // its only argument and opens no window.
    const Case cases[] = {
        {"none set", {}, true},
        {"the file is gone", dir.file("gone.desktop"), true},
        {"an Exec line that cannot be read", dir.file("broken.desktop"), true},
        {"a working editor", dir.file("code.desktop"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        if (!c.editor.isEmpty())
            f.prefs.setString(ProjectWorkspace::kEditorKey, c.editor);
        f.entry(QStringLiteral("/srv/app"), "project.editor").action();
        EXPECT_EQ(f.windows, c.opensWindow ? 1 : 0);
        EXPECT_EQ(f.runner.detachedCalls().size(), c.opensWindow ? 0u : 1u);
        if (!c.opensWindow) {
            EXPECT_EQ(f.runner.detachedCalls().front().arguments, QStringList{QStringLiteral("/srv/app")});
        }
    }
}

TEST(ProjectWorkspaceActions, AnEditorThatFailsToStartIsReported)
{
    test::TempDir dir;
    test::writeFile(dir.file("code.desktop"), "[Desktop Entry]\nType=Application\nName=Code\nExec=code %F\n");
    Fixture f;
    f.prefs.setString(ProjectWorkspace::kEditorKey, dir.file("code.desktop"));
    // The fake runner reports that the program could not start; the failure is reported once, and
    // neither the window nor the palette hide follows.
    f.runner.setDetachedResult(DetachedLaunch{0, ScriptRunner::couldNotStart(QStringLiteral("code"), QStringLiteral("No such file"))});
    f.actions.openInEditor(QStringLiteral("/srv/app"));
    EXPECT_EQ(f.reports.size(), 1);
    EXPECT_EQ(f.windows, 0);
    EXPECT_EQ(f.hides, 0);
}

} // namespace
} // namespace pelko
