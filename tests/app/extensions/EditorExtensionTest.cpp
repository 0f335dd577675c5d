/*
 * Tests the editor extensions of two editors, first as pure functions: parsing the recent-projects
 * record and checking extension names. Sections are then driven through a rig that plants fake
 * tools in a temporary home and records the commands and jobs it would run. Recent projects come
 * from each editor's state database, read by sqlite3 in read-only mode, in some tests with the
 * real shell and a real lock. The commands section mixes two fixed rows with menu items read from
 * the running editor through fake services, and shows a help row when none can be read. Tests that
 * could find an editor installed on the host skip instead.
 */
#include "app/Extensions/EditorExtension.h"

#include "ToolExtensionRig.h"
#include "core/util/ConnectionFailure.h"
#include "platform/fake/FakeAccessibilitySwitch.h"
#include "platform/fake/FakeMenuBarReader.h"
#include "platform/fake/FakeRunningApps.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace pelko {
namespace {

namespace Editors = LocalExtensions::Editors;

// A folder, the same folder again, a saved workspace, a single file and a remote folder.
const char* const kFiveEntries = R"({"entries":[
    {"folderUri":"file:///home/me/src/my-api"},
    {"folderUri":"file:///home/me/src/my-api"},
    {"workspace":{"id":"1a2b","configPath":"file:///home/me/work/team.code-workspace"}},
    {"fileUri":"file:///home/me/notes.txt"},
    {"folderUri":"vscode-remote://ssh-remote%2Bbox/srv/app"}]})";

// Keeps only each URL's path component, so the expected lists below read as plain paths.
QStringList recentPaths(const std::vector<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls)
        paths << url.path();
    return paths;
}

// The five entries give two projects, in record order. The repeated folder appears once, and the
// workspace counts by its configPath. The single file and the remote folder are left out.
TEST(EditorRecentProjects, KeepsFileFoldersAndWorkspacesOnceInTheRecordsOrder)
{
    EXPECT_EQ(recentPaths(Editors::recentProjects(QString::fromUtf8(kFiveEntries))),
              (QStringList{"/home/me/src/my-api", "/home/me/work/team.code-workspace"}));

    struct Case {
        const char* output;
        size_t projects;
    };
    // Blank output and the wrong JSON shapes give no projects. One non-object entry ("x") voids
    // the whole list, even after a good folder. An unparsable URL drops only itself, so the entry
    // after it still counts.
    for (const Case c : {Case{"", 0}, Case{"  \n", 0}, Case{"[1]", 0}, Case{R"({"entries":{}})", 0},
                         Case{R"({"entries":[{"folderUri":"file:///a"},"x"]})", 0},
                         Case{R"({"entries":[{"folderUri":"not a url at all %%"},{"folderUri":"file:///b"}]})", 1}})
        EXPECT_EQ(Editors::recentProjects(QString::fromUtf8(c.output)).size(), c.projects) << c.output;
    // Truncated JSON is a failure rather than an empty list, unlike the wrong shapes above.
    EXPECT_THROW(Editors::recentProjects(QStringLiteral("{\"entries\": [")), ConnectionFailure);

    // All fifty thousand distinct folders are kept, so no size limit applies and none is taken for
    // a duplicate.
    QString many = QStringLiteral("{\"entries\":[");
    for (int i = 0; i < 50'000; ++i)
        many += QStringLiteral("{\"folderUri\":\"file:///home/me/p%1\"},").arg(i);
    // Drops the trailing comma left by the loop so the JSON stays valid.
    many.chop(1);
    many += QStringLiteral("]}");
    EXPECT_EQ(Editors::recentProjects(many).size(), 50'000u);
}

// The publisher part allows letters and hyphens but no underscore or leading hyphen. The name may
// also hold digits, underscores and dots, even "..", but must not start with a hyphen. A trailing
// newline, shell characters, a non-ASCII letter, a missing dot and an empty string are all
// refused.
TEST(EditorInstallPattern, AcceptsPublisherDotNameAndNothingAroundIt)
{
    struct Case {
        QString text;
        bool installable;
    };
    const Case cases[] = {
        {QStringLiteral("acme.formatter"), true},     {QStringLiteral("acme-co.x_y-1.2"), true},
        {QStringLiteral("acme.x..y"), true},          {QStringLiteral("formatter"), false},
        {QStringLiteral("acme.formatter\n"), false},  {QStringLiteral("-acme.x"), false},
        {QStringLiteral("acme.-x"), false},           {QStringLiteral("ac_me.x"), false},
        {QStringLiteral(".x"), false},                {QStringLiteral("acme.x;rm -rf ~"), false},
        {QStringLiteral("acme.\u00FCx"), false},      {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Editors::installable(c.text), c.installable) << c.text.toStdString();
}

// VS Code's tool as the user's Flatpak export, so that it keeps its state in the sandbox folder.
struct EditorRig : test::ToolExtensionRig {
    using test::ToolExtensionRig::ToolExtensionRig;
    // Plants the editor's tool at a sandboxed export path inside the rig's home. The listings
    // below run this tool and read the state database kept under the matching per-app config
    // folder.
    QString code = tool(QStringLiteral(".local/share/flatpak/exports/bin/com.visualstudio.code"));
    QString database = home.path() + QStringLiteral("/.var/app/com.visualstudio.code/config/Code/User/globalStorage/state.vscdb");

    // Whether the host has either editor where the extensions look before the test's home.
    static bool hostHasCode()
    {
        // A nonexistent home and config folder leave only the executable paths that do not depend
        // on them.
        const QString nowhere = QStringLiteral("/nonexistent");
        for (const QString& path : LocalExtensions::Editor::vscode(nowhere, nowhere).executables
                                       + LocalExtensions::Editor::cursor(nowhere, nowhere).executables)
            if (QFileInfo(path).isExecutable())
                return true;
        return false;
    }
    // The state database with `record` as its recent projects, written with the sqlite3 shell.
    void writeState(const QString& path, const QString& record)
    {
        // Parent folders are created first, since sqlite3 does not create directories.
        QDir().mkpath(QFileInfo(path).path());
        QString quoted = record;
        // Single quotes are doubled so the record fits inside the SQL string literal; for example,
        // it's becomes it''s.
        quoted.replace(u'\'', QStringLiteral("''"));
        QProcess sqlite;
        // The key column replaces on conflict, so writing again swaps the record. The extra
        // "other" row checks that only the history key is read.
        sqlite.start(QStringLiteral("/usr/bin/sqlite3"),
                     {path, QStringLiteral("CREATE TABLE ItemTable (key TEXT UNIQUE ON CONFLICT REPLACE, value BLOB);"
                                           "INSERT INTO ItemTable VALUES ('history.recentlyOpenedPathsList', '%1');"
                                           "INSERT INTO ItemTable VALUES ('other', 'x');")
                                .arg(quoted)});
        // ASSERT in a void helper returns only from this helper, so a failed write does not by
        // itself stop the calling test.
        ASSERT_TRUE(sqlite.waitForFinished(30000));
        ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    }
};

TEST(EditorExtension, RecentProjectsComeFromTheStateDatabaseThroughTheRealSqliteShell)
{
    // A missing sqlite3 fails the test on CI and skips it elsewhere.
    if (!QFileInfo(QStringLiteral("/usr/bin/sqlite3")).isExecutable()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "/usr/bin/sqlite3 is missing (scripts/setup-deps installs it)";
        GTEST_SKIP() << "/usr/bin/sqlite3 is missing";
    }
    if (EditorRig::hostHasCode())
        GTEST_SKIP() << "this host has VS Code installed";
    // Runner::real makes the rig start real processes, so the listing runs the actual sqlite3
    // shell.
    EditorRig rig({}, test::ToolExtensionRig::Runner::real);

    // Before any database exists, the section shows a single hint row.
    rig.list(PelkoExtension::vscode, QStringLiteral("Recent projects"));
    EXPECT_EQ(rig.titles(), QStringList{"No VS Code history yet"});
    EXPECT_EQ(rig.workspace->rows().front().detail, QStringLiteral("Open a project in VS Code first."));

    rig.writeState(rig.database, QString::fromUtf8(kFiveEntries));
    rig.list(PelkoExtension::vscode, QStringLiteral("Recent projects"));
    // Titles are the last path component, ids the full URI and details the decoded path.
    EXPECT_EQ(rig.titles(), (QStringList{"my-api", "team.code-workspace"}));
    EXPECT_EQ(rig.ids().front(), QStringLiteral("file:///home/me/src/my-api"));
    EXPECT_EQ(rig.workspace->rows().front().detail, QStringLiteral("/home/me/src/my-api"));
    EXPECT_EQ(rig.actionTitles(QStringLiteral("file:///home/me/src/my-api")), QStringList{"Open in VS Code"});

    // The path matches whatever its case; quotes in the query never reach the SQL.
    rig.list(PelkoExtension::vscode, QStringLiteral("Recent projects"), QStringLiteral("API"));
    EXPECT_EQ(rig.titles(), QStringList{"my-api"});
    // A query shaped like SQL simply matches nothing, which leaves the no-matches message.
    rig.list(PelkoExtension::vscode, QStringLiteral("Recent projects"), QStringLiteral("x' OR '1'='1"));
    EXPECT_TRUE(rig.workspace->rows().empty());
    EXPECT_EQ(rig.workspace->message(), QString::fromLatin1(ExtensionWorkspace::kNoMatches));

    // A corrupt database is the shell's error.
    test::writeFile(rig.database, QByteArray(4096, 'x'));
    // 4096 bytes of 'x' are not a database, so sqlite3 exits non-zero and its exit is reported as
    // the message.
    rig.list(PelkoExtension::vscode, QStringLiteral("Recent projects"));
    EXPECT_TRUE(rig.workspace->message().startsWith(QLatin1String("Command failed (exit ")))
        << rig.workspace->message().toStdString();

    // The database was never written to.
    EXPECT_EQ(test::readFile(rig.database), QByteArray(4096, 'x'));
}

TEST(EditorExtension, ALockedDatabaseIsTheShellsErrorAndTheDatabaseStaysAsItWas)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/sqlite3")).isExecutable() || EditorRig::hostHasCode())
        GTEST_SKIP() << "needs /usr/bin/sqlite3 and a host without VS Code";
    EditorRig rig({}, test::ToolExtensionRig::Runner::real);
    rig.writeState(rig.database, QString::fromUtf8(kFiveEntries));
    // Another writer holds an exclusive lock, as an editor in the middle of a write would.
    QProcess holder;
    // The helper opens the database in autocommit mode, takes an exclusive lock, prints "locked"
    // and then blocks reading stdin, so the lock lasts until its stdin is closed.
    holder.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sqlite3,sys,time\n"
                                 "c=sqlite3.connect(sys.argv[1],isolation_level=None)\n"
                                 "c.execute('BEGIN EXCLUSIVE')\n"
                                 "print('locked',flush=True)\n"
                                 "sys.stdin.read()\n"),
                  rig.database});
    // Waiting for the "locked" line ensures the lock is held before the listing runs.
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    ASSERT_TRUE(holder.readAllStandardOutput().startsWith("locked"));
    rig.list(PelkoExtension::vscode, QStringLiteral("Recent projects"));
    EXPECT_TRUE(rig.workspace->rows().empty());
    EXPECT_TRUE(rig.workspace->message().startsWith(QLatin1String("Command failed (exit ")))
        << rig.workspace->message().toStdString();
    // sqlite3's own error text reaches the message.
    EXPECT_TRUE(rig.workspace->message().contains(QLatin1String("locked"))) << rig.workspace->message().toStdString();
    // Closing stdin ends the helper's read, so it exits and releases the lock.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));

    // The next listing succeeds, so a failed read leaves nothing behind that spoils later reads.
    rig.list(PelkoExtension::vscode, QStringLiteral("Recent projects"));
    EXPECT_EQ(rig.titles(), (QStringList{"my-api", "team.code-workspace"}));
}

// With the default recorded runner, the database files only need to exist, because sqlite3's
// answer is planted. A folder URI with %20 and a trailing slash gives the title "app one" and a
// decoded detail that keeps the slash.
TEST(EditorExtension, OpeningARecentProjectPassesItsPathWholeAfterTheOptionEnd)
{
    EditorRig rig;
    // Only existence matters here; the recorded sqlite3 answer supplies the content.
    test::writeFile(rig.database, "present");
    const QString cursor = rig.tool(QStringLiteral(".local/bin/cursor"));
    test::writeFile(rig.home.path() + QStringLiteral("/.config/Cursor/User/globalStorage/state.vscdb"), "present");
    rig.answer(QStringLiteral("sqlite3"),
               QStringLiteral(R"({"entries":[{"folderUri":"file:///home/me/My%20Projects/app%20one/"}]})"));
    if (EditorRig::hostHasCode())
        GTEST_SKIP() << "this host has VS Code installed";

    rig.list(PelkoExtension::vscode, QStringLiteral("Recent projects"));
    ASSERT_EQ(rig.titles(), QStringList{"app one"});
    EXPECT_EQ(rig.workspace->rows().front().detail, QStringLiteral("/home/me/My Projects/app one/"));
    ASSERT_TRUE(rig.run(QStringLiteral("file:///home/me/My%20Projects/app%20one/"), QStringLiteral("Open in VS Code")));
    EXPECT_EQ(rig.workspace->message(), QString::fromLatin1(ExtensionWorkspace::kCompleted));

    rig.list(PelkoExtension::cursor, QStringLiteral("Recent projects"));
    ASSERT_TRUE(rig.run(QStringLiteral("file:///home/me/My%20Projects/app%20one/"), QStringLiteral("Open in Cursor")));

    const QString sql = QStringLiteral("SELECT value FROM ItemTable WHERE key='history.recentlyOpenedPathsList';");
    // Each editor reads its own database read-only with the same query. It then opens the decoded
    // path as one argument after "--", so spaces do not split it and it cannot be read as an
    // option.
    EXPECT_EQ(rig.commands(),
              (std::vector<QStringList>{
                  {"/usr/bin/sqlite3", "-readonly", rig.database, sql},
                  {rig.code, "--new-window", "--", "/home/me/My Projects/app one/"},
                  {"/usr/bin/sqlite3", "-readonly", rig.home.path() + "/.config/Cursor/User/globalStorage/state.vscdb", sql},
                  {cursor, "--new-window", "--", "/home/me/My Projects/app one/"},
              }));
}

// The listing keeps only lines whose name before @ passes installable, so "-rf", "../x",
// "noversion" and the blank line drop out. Uninstalling asks first.
TEST(EditorExtension, ExtensionsAreListedInstalledAndRemovedThroughJobs)
{
    if (EditorRig::hostHasCode())
        GTEST_SKIP() << "this host has VS Code installed";
    EditorRig rig;
    rig.answer(QStringLiteral("com.visualstudio.code"),
               QStringLiteral("acme.formatter@1.2.3\n-rf@1.0\n../x@2\nnoversion\n\nms-python.python@2024.1.0\n"));
    rig.list(PelkoExtension::vscode, QStringLiteral("Installed extensions"));
    EXPECT_EQ(rig.ids(), (QStringList{"acme.formatter", "ms-python.python"}));
    EXPECT_EQ(rig.workspace->rows().front().detail, QStringLiteral("acme.formatter@1.2.3"));
    EXPECT_EQ(rig.workspace->rows().front().actions.front().confirmation, QStringLiteral("Uninstall acme.formatter from VS Code?"));
    ASSERT_TRUE(rig.run(QStringLiteral("acme.formatter"), QStringLiteral("Uninstall")));

    // The query also matches the version shown in the detail.
    rig.list(PelkoExtension::vscode, QStringLiteral("Installed extensions"), QStringLiteral("2024"));
    EXPECT_EQ(rig.ids(), QStringList{"ms-python.python"});

    // A query that is not publisher.extension gives only the help row.
    rig.list(PelkoExtension::vscode, QStringLiteral("Install extension"), QStringLiteral("formatter"));
    EXPECT_EQ(rig.ids(), QStringList{"editor.help"});
    EXPECT_EQ(rig.titles(), QStringList{"Enter publisher.extension"});
    // A trailing newline is refused, yet surrounding spaces and tabs are trimmed and the name is
    // accepted.
    rig.list(PelkoExtension::vscode, QStringLiteral("Install extension"), QStringLiteral("acme.formatter\n"));
    EXPECT_EQ(rig.ids(), QStringList{"editor.help"});
    rig.list(PelkoExtension::vscode, QStringLiteral("Install extension"), QStringLiteral(" \tacme.formatter "));
    ASSERT_EQ(rig.ids(), QStringList{"acme.formatter"});
    EXPECT_EQ(rig.workspace->rows().front().actions.front().confirmation,
              QStringLiteral("Install acme.formatter on VS Code? Extensions can execute code in the editor."));
    ASSERT_TRUE(rig.run(QStringLiteral("acme.formatter"), QStringLiteral("Install")));

    const QString home = rig.home.path();
    using Job = test::ToolExtensionRig::StartedJob;
    // Install and uninstall run as named jobs from the home folder rather than as direct commands.
    EXPECT_EQ(rig.jobs, (std::vector<Job>{
                            {"Remove VS Code extension", {rig.code, "--uninstall-extension", "acme.formatter"}, home, 300},
                            {"Install VS Code extension", {rig.code, "--install-extension", "acme.formatter"}, home, 300},
                        }));
    EXPECT_EQ(rig.commands().size(), 2u); // the two listings; installing ran nothing itself
}

// The editor's running app, its menus and the accessibility switch, all fakes.
struct MenuServices {
    FakeRunningApps running;
    FakeMenuBarReader menus;
    FakeAccessibilitySwitch accessibility;
    // Counts runs of the offered Grant Access command.
    int fixes = 0;
};

// MenuServices is the first base, so its fakes are constructed before EditorRig's constructor runs
// the context callback that stores their addresses.
struct MenuRig : MenuServices, EditorRig {
    MenuRig()
        : EditorRig([this](ToolExtensions::Context& context) {
              context.running = &running;
              context.menus = &menus;
              context.accessibility = &accessibility;
              // Offers a remedy only for messages that mention Accessibility. Running it counts a
              // fix and finishes without an error.
              context.fixIt = [this](const QString& message) -> std::optional<ExtensionCommand> {
                  if (!message.contains(QLatin1String("Accessibility")))
                      return std::nullopt;
                  ExtensionCommand command;
                  command.title = QStringLiteral("Grant Access");
                  command.run = [this](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
                      ++fixes;
                      done(std::nullopt);
                  };
                  return command;
              };
          })
    {
    }
};

// Checks when the commands section can list menus and when its help row carries a remedy.
TEST(EditorExtension, CommandsListTheRunningEditorsMenusOrSayHowToGetThem)
{
    if (EditorRig::hostHasCode())
        GTEST_SKIP() << "this host has VS Code installed";
    const QStringList fixedAndHelp{"New VS Code Window", "Update VS Code Extensions", "Search VS Code's menu commands"};

    // Without a menu reader (the running app today) the section has its two rows and the help row.
    EditorRig plain;
    // With no menu reader, the query "save" does not remove the fixed rows; both stay beside the
    // help row.
    plain.list(PelkoExtension::vscode, QStringLiteral("Commands"), QStringLiteral("save"));
    EXPECT_EQ(plain.titles(), fixedAndHelp);
    EXPECT_TRUE(plain.row(QStringLiteral("editor.menu-help"))->actions.empty());
    // With the switch known to be off, the help row carries its remedy even before menus can be read.
    FakeAccessibilitySwitch off;
    EditorRig switchOnly([&](ToolExtensions::Context& context) {
        context.accessibility = &off;
        // This fixIt offers its command for any message, so only the switch decides whether the
        // help row gets it.
        context.fixIt = [](const QString&) {
            ExtensionCommand command;
            command.title = QStringLiteral("Grant Access");
            return std::optional<ExtensionCommand>(command);
        };
    });
    switchOnly.list(PelkoExtension::vscode, QStringLiteral("Commands"));
    EXPECT_EQ(switchOnly.titles(), fixedAndHelp);
    EXPECT_EQ(switchOnly.actionTitles(QStringLiteral("editor.menu-help")), QStringList{"Grant Access"});
    // Turning the switch on removes the remedy, even though menus still cannot be read.
    off.enabled = true;
    switchOnly.list(PelkoExtension::vscode, QStringLiteral("Commands"));
    EXPECT_EQ(switchOnly.titles(), fixedAndHelp);
    EXPECT_TRUE(switchOnly.actionTitles(QStringLiteral("editor.menu-help")).isEmpty());

    MenuRig rig;
    // The switch is off: the help row carries the remedy.
    rig.list(PelkoExtension::vscode, QStringLiteral("Commands"));
    EXPECT_EQ(rig.titles(), fixedAndHelp);
    ASSERT_TRUE(rig.run(QStringLiteral("editor.menu-help"), QStringLiteral("Grant Access")));
    EXPECT_EQ(rig.fixes, 1);

    // On, but the editor does not run.
    rig.accessibility.enabled = true;
    rig.list(PelkoExtension::vscode, QStringLiteral("Commands"));
    EXPECT_EQ(rig.titles(), fixedAndHelp);
    EXPECT_TRUE(rig.row(QStringLiteral("editor.menu-help"))->actions.empty());

    // Only the process whose desktop id is "code" is taken as the editor; the other process at pid
    // 41 has no menus.
    rig.running.setApps({RunningApp{.pid = 41, .desktopId = QStringLiteral("org.gnome.Terminal")},
                         RunningApp{.pid = 77, .desktopId = QStringLiteral("code")}});
    // Each menu item gives its title, its path of menus, its shortcut text and an item id. "Auto
    // Save" has no shortcut.
    rig.menus.menus[77] = {{QStringLiteral("Save As…"), {QStringLiteral("File")}, QStringLiteral("Ctrl+Shift+S"), 1},
                           {QStringLiteral("Auto Save"), {QStringLiteral("File"), QStringLiteral("Preferences")}, {}, 2},
                           {QStringLiteral("Find"), {QStringLiteral("Edit")}, QStringLiteral("Ctrl+F"), 3}};
    // "save" matches both Save items regardless of case and leaves out Find. Each id joins the
    // menu path and title with ›, and the detail is the path alone.
    rig.list(PelkoExtension::vscode, QStringLiteral("Commands"), QStringLiteral("save"));
    EXPECT_EQ(rig.titles(), (QStringList{"New VS Code Window", "Update VS Code Extensions", "Save As…", "Auto Save"}));
    EXPECT_EQ(rig.ids().mid(2), (QStringList{"File \u203A Save As…", "File \u203A Preferences \u203A Auto Save"}));
    EXPECT_EQ(rig.row(QStringLiteral("File \u203A Preferences \u203A Auto Save"))->detail,
              QStringLiteral("File \u203A Preferences"));

    ASSERT_TRUE(rig.run(QStringLiteral("File \u203A Save As…"), QStringLiteral("Run")));
    // A press records the editor's pid and the item's title.
    EXPECT_EQ(rig.menus.pressed, (std::vector<std::pair<qint64, QString>>{{77, QStringLiteral("Save As…")}}));
    // An item that has gone from the menus yields a message to refresh instead of a press.
    rig.menus.gone << QStringLiteral("Auto Save");
    ASSERT_TRUE(rig.run(QStringLiteral("File \u203A Preferences \u203A Auto Save"), QStringLiteral("Run")));
    EXPECT_EQ(rig.workspace->message(),
              QStringLiteral("This VS Code command is no longer available. Refresh the command list."));

    // An editor that exposes no menus gets the help row.
    rig.menus.menus[77].clear();
    // With no menus, the listing falls back to the help row.
    rig.list(PelkoExtension::vscode, QStringLiteral("Commands"));
    EXPECT_EQ(rig.titles(), fixedAndHelp);

    // The fixed rows run the tool and start the update job.
    ASSERT_TRUE(rig.run(QStringLiteral("editor.new"), QStringLiteral("Open")));
    // The fixed new-window row runs the tool directly, while the update row goes through a
    // confirmed job.
    EXPECT_EQ(rig.commands().back(), (QStringList{rig.code, "--new-window"}));
    EXPECT_EQ(rig.row(QStringLiteral("editor.update"))->actions.front().confirmation,
              QStringLiteral("Update installed VS Code extensions? Updated extensions can execute code in the editor."));
    ASSERT_TRUE(rig.run(QStringLiteral("editor.update"), QStringLiteral("Update")));
    ASSERT_EQ(rig.jobs.size(), 1u);
    EXPECT_EQ(rig.jobs.front(), (test::ToolExtensionRig::StartedJob{"Update VS Code extensions", {rig.code, "--update-extensions"},
                                                                     rig.home.path(), 300}));
}

TEST(EditorExtension, TheRunningEditorIsFoundByDesktopIdOrByAProcessInItsInstallFolder)
{
    // Paths are compared by canonical form, since the temporary root itself may sit behind a link.
    QTemporaryDir root;
    const QString home = root.path() + QStringLiteral("/home");
    const QString program = root.path() + QStringLiteral("/opt/Cursor App/bin/cursor");
    test::writeFile(program, "#!/bin/sh\n");
    QDir().mkpath(home + QStringLiteral("/.local/bin"));
    // The tool in ~/.local/bin is a link to a program inside an install folder whose name contains
    // a space.
    ASSERT_TRUE(QFile::link(program, home + QStringLiteral("/.local/bin/cursor")));
    const QString plain = home + QStringLiteral("/.local/bin/plain");
    test::writeFile(plain, "#!/bin/sh\n");

    // The link resolves to the program under opt, and the folder above its bin folder is returned.
    EXPECT_EQ(Editors::installFolder(home + QStringLiteral("/.local/bin/cursor"), home),
              QFileInfo(root.path()).canonicalFilePath() + QStringLiteral("/opt/Cursor App"));
    // A tool that lies in a folder many programs share says nothing about the editor's processes.
    EXPECT_EQ(Editors::installFolder(plain, home), std::nullopt);
    EXPECT_EQ(Editors::installFolder(home + QStringLiteral("/missing"), home), std::nullopt);

    const LocalExtensions::Editor cursor = LocalExtensions::Editor::cursor(home, home + QStringLiteral("/.config"));
    const QString folder = QFileInfo(root.path()).canonicalFilePath() + QStringLiteral("/opt/Cursor App");
    // Process 9 only shares the folder's text as a prefix ("...AppOther"), so it is not inside.
    // Process 12 runs from within the folder, with arguments after its path.
    const std::vector<ProcessInfoRow> processes{{.id = 5, .command = QStringLiteral("/usr/bin/bash")},
                                                {.id = 9, .command = folder + QStringLiteral("Other/cursor")},
                                                {.id = 12, .command = folder + QStringLiteral("/cursor --type=renderer")}};
    const auto list = [&] { return processes; };
    // With no running app, the process found inside the install folder is used.
    EXPECT_EQ(Editors::runningEditor(cursor, {}, folder, list), 12);
    // A running app with the editor's desktop id takes precedence over the process search.
    EXPECT_EQ(Editors::runningEditor(cursor, {RunningApp{.pid = 3, .desktopId = QStringLiteral("cursor")}}, folder, list), 3);
    // No install folder and no running app gives no result, even though processes exist.
    EXPECT_EQ(Editors::runningEditor(cursor, {}, std::nullopt, list), std::nullopt);
}

// A bare ToolExtensionRig plants no editor tool, so every declared section reports the missing app
// and no command is ever run.
TEST(EditorExtension, WithoutTheToolEverySectionSaysItIsMissing)
{
    if (EditorRig::hostHasCode())
        GTEST_SKIP() << "this host has VS Code installed";
    test::ToolExtensionRig rig;
    for (const QString& section : PelkoExtensions::sections(PelkoExtension::vscode)) {
        rig.list(PelkoExtension::vscode, section);
        EXPECT_TRUE(rig.workspace->rows().empty()) << section.toStdString();
        EXPECT_EQ(rig.workspace->message(),
                  QStringLiteral("Required app or command is missing. Install it, then refresh this extension."));
    }
    EXPECT_TRUE(rig.runner.calls().empty());
}

} // namespace
} // namespace pelko
