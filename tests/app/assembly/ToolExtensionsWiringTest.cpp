// The code editors, Homebrew, maps and keep-awake in the running app's own assembly, with their
// tools really run: fake `code`, `cursor` and `brew` scripts in a home folder of the test's own,
// at the places the extensions look for them, and a real state database read by sqlite3.
#include "AssembledShell.h"
#include "app/App/AppEnvironment.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Model/PaletteModel.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The test's home folder with the fake tools, set before the app is assembled.
struct ToolWiringHome {
    QTemporaryDir home;
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    QByteArray savedPath = qgetenv("PATH");

    ToolWiringHome()
    {
        script(QStringLiteral("brew"), "case \"$1\" in\n"
                                       "list) printf 'openssl@3 3.3.1 3.3.2\\n-rf 1\\nwget 1.24\\n' ;;\n"
                                       "search) [ \"$3\" = -- ] && [ \"$4\" = fire ] && printf 'firefox\\n' ;;\n"
                                       "outdated) printf '{\"formulae\":[{\"name\":\"git\"}],\"casks\":[]}' ;;\n"
                                       "*) echo \"unexpected: $*\" >&2; exit 3 ;;\n"
                                       "esac\n");
        const QByteArray editor = "[ \"$1\" = --list-extensions ] && printf 'acme.formatter@1.2.3\\n' && exit 0\n"
                                  "echo \"unexpected: $*\" >&2; exit 3\n";
        script(QStringLiteral("code"), editor);
        script(QStringLiteral("cursor"), editor);
        // The places the extensions look: Homebrew's per-user prefix, the user's Flatpak export
        // of VS Code and the user's own bin folder.
        link(QStringLiteral("bin/brew"), QStringLiteral(".linuxbrew/bin/brew"));
        link(QStringLiteral("bin/code"), QStringLiteral(".local/share/flatpak/exports/bin/com.visualstudio.code"));
        link(QStringLiteral("bin/cursor"), QStringLiteral(".local/bin/cursor"));
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("PATH", QFile::encodeName(home.path() + QStringLiteral("/bin:")) + savedPath);
    }
    ~ToolWiringHome()
    {
        qputenv("HOME", savedHome);
        qputenv("PATH", savedPath);
        if (savedConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    void script(const QString& name, const QByteArray& body)
    {
        const QString path = home.path() + QStringLiteral("/bin/") + name;
        test::writeFile(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void link(const QString& target, const QString& at)
    {
        const QString path = home.path() + u'/' + at;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(QFile::link(home.path() + u'/' + target, path)) << path.toStdString();
    }
};

// The app as main builds it, on fake platform services but with the real process runner, with
// the tool extensions installed.
struct ToolWiringApp : ToolWiringHome, test::AssembledShellOn<LinuxProcessRunner> {
    ToolWiringApp()
    {
        for (PelkoExtension extension : {PelkoExtension::vscode, PelkoExtension::cursor, PelkoExtension::homebrew,
                                         PelkoExtension::maps, PelkoExtension::coffee})
            shell->environment().extensionCatalog().setInstalled(extension, true);
    }

    PaletteModel& model() { return shell->palette().model(); }

    // Shows the extension's section with `query` and waits for its rows or its message.
    QStringList titles(const char* extension, const QString& section, const QString& query = {})
    {
        model().enter(PaletteMode::root, QString());
        model().enter(PaletteMode::nativeCommandsFor(QString::fromLatin1(extension), section), query);
        // The section lists once the typing rests; until then its status says it is searching.
        EXPECT_TRUE(test::processEventsUntil([&] {
            return !model().results().empty() ||
                   (model().statusMessage() && *model().statusMessage() != QStringLiteral("Searching…"));
        }))
            << extension << " " << section.toStdString() << " listed nothing";
        QStringList out;
        for (const ResultItem& row : model().results())
            out << row.title;
        return out;
    }
};

bool hostHasEditorOrBrew()
{
    for (const char* path : {"/usr/bin/code", "/usr/share/code/bin/code", "/snap/bin/code",
                             "/var/lib/flatpak/exports/bin/com.visualstudio.code", "/usr/bin/cursor",
                             "/home/linuxbrew/.linuxbrew/bin/brew", "/opt/homebrew/bin/brew", "/usr/local/bin/brew"})
        if (QFileInfo(QString::fromLatin1(path)).isExecutable())
            return true;
    return false;
}

TEST(ToolExtensionsWiring, TheEditorsAndHomebrewListFromTheirRealToolsInThePalette)
{
    if (hostHasEditorOrBrew())
        GTEST_SKIP() << "this host has a real editor or Homebrew where the extensions look first";
    ToolWiringApp app;

    // VS Code's recent projects from a state database written by sqlite3.
    const QString database =
        app.home.path() + QStringLiteral("/.var/app/com.visualstudio.code/config/Code/User/globalStorage/state.vscdb");
    QDir().mkpath(QFileInfo(database).path());
    QProcess sqlite;
    sqlite.start(QStringLiteral("/usr/bin/sqlite3"),
                 {database, QStringLiteral("CREATE TABLE ItemTable (key TEXT UNIQUE, value BLOB);"
                                           "INSERT INTO ItemTable VALUES ('history.recentlyOpenedPathsList',"
                                           "'{\"entries\":[{\"folderUri\":\"file:///home/me/src/fixture%20project\"}]}');")});
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    EXPECT_EQ(app.titles("vscode", QStringLiteral("Recent projects")), QStringList{"fixture project"});
    EXPECT_EQ(app.model().results().front().id, QStringLiteral("native.result.file:///home/me/src/fixture%20project"));

    EXPECT_EQ(app.titles("vscode", QStringLiteral("Installed extensions")), QStringList{"acme.formatter"});
    EXPECT_EQ(app.titles("cursor", QStringLiteral("Installed extensions")), QStringList{"acme.formatter"});
    // No menu reader exists yet: the commands are the editor's own two and how to get the rest.
    EXPECT_EQ(app.titles("cursor", QStringLiteral("Commands")),
              (QStringList{"New Cursor Window", "Update Cursor Extensions", "Search Cursor's menu commands"}));

    EXPECT_EQ(app.titles("homebrew", QStringLiteral("Installed formulae")), (QStringList{"openssl@3", "wget"}));
    EXPECT_EQ(app.titles("homebrew", QStringLiteral("Search formulae"), QStringLiteral("fire")), QStringList{"firefox"});
    EXPECT_EQ(app.titles("homebrew", QStringLiteral("Outdated")), QStringList{"git"});
}

TEST(ToolExtensionsWiring, MapsOpensTheTypedPlaceAndKeepAwakeSaysItIsNotAvailable)
{
    ToolWiringApp app;
    EXPECT_EQ(app.titles("maps", QStringLiteral("Directions"), QStringLiteral("Paris")), QStringList{"Paris"});
    EXPECT_EQ(app.model().results().front().subtitle, QStringLiteral("Directions"));
    EXPECT_EQ(app.titles("maps", QStringLiteral("Search"), QStringLiteral("  ")), QStringList{"Search for a place"});

    EXPECT_TRUE(app.titles("coffee", QStringLiteral("Keep awake")).isEmpty());
    EXPECT_EQ(app.model().statusMessage(), QStringLiteral("Keeping the computer awake is not available on this system."));
}

} // namespace
} // namespace pelko
