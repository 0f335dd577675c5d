/*
 * Tests desktop-entry scanning and launch-command building against fixture folders of desktop
 * files. The scan tests check which entries are listed for a given locale and set of current
 * desktops, which fields are read, and how single files outside the folders are loaded. The launch
 * tests check how Exec lines become program-and-argument lists through AppLauncher::requests. That
 * call returns one request per process start, or an empty result when the Exec line cannot be
 * parsed. The last test uses AppsWorld, so a fake process runner and a recording desktop show how
 * a failed start is reported.
 */
#include "AppsFixture.h"
#include "support/SourceTree.h"

#include "app/Apps/DesktopAppScanSource.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;

namespace {

const QString kFixtures = pelko::test::sourcePath(QStringLiteral("tests/fixtures/apps"));
// The user folder is passed before the system folder; the listing and field tests rely on the
// user's copy of "dup" winning over the system one.
const QString kUser = kFixtures + QStringLiteral("/user/applications");
const QString kSystem = kFixtures + QStringLiteral("/system/applications");

// The setup lambda captures locale and desktops by value, so the returned scanner keeps its own
// copies after this call returns.
DesktopAppScanSource source(const QString& locale, const QStringList& desktops)
{
    return DesktopAppScanSource([=] {
        return DesktopAppScanSource::Setup{{kUser, kSystem}, DesktopLocale(locale), desktops};
    });
}

QStringList names(const std::vector<ScannedApp>& apps)
{
    QStringList out;
    for (const ScannedApp& app : apps)
        out << app.entry.name;
    return out;
}

// Returns a pointer into the given vector, valid only while that vector lives unchanged; nullptr
// when no entry has the id.
const ScannedApp* byId(const std::vector<ScannedApp>& apps, const QString& id)
{
    for (const ScannedApp& app : apps)
        if (app.entry.desktopId == id)
            return &app;
    return nullptr;
}

} // namespace

TEST(DesktopAppScan, ListsOnlyLaunchableEntriesShownHere)
{
    struct Case {
        QString locale;
        QStringList desktops;
        QStringList names;
    };
    // Expected names are in alphabetical order of the displayed, localized name, so a translation
    // also moves an entry: Feuerwerk-Betrachter sorts before Terminal Program, and Visionneuse de
    // feux after Vendor Tool. Under KDE the viewer drops out while the KDE-only and not-in-GNOME
    // entries appear. With no current desktop, the not-in-GNOME entry appears but the KDE-only one
    // does not.
    const std::vector<Case> cases = {
        // NoDisplay, Hidden, a user's Hidden copy, TryExec missing, a link, broken files and an
        // Exec line that cannot be read are left out; the user's copy of "dup" wins.
        {"C", {"GNOME"},
         {"Campfire Chat", "Duplicate User Copy", "Field Codes", "Fireworks Viewer", "Terminal Program", "Vendor Tool"}},
        {"de_DE.UTF-8", {"GNOME"},
         {"Campfire Chat", "Duplicate User Copy", "Feldcodes", "Feuerwerk-Betrachter", "Terminal Program", "Vendor Tool"}},
        {"fr_FR.UTF-8", {"KDE"},
         {"Campfire Chat", "Duplicate User Copy", "Field Codes", "Not In GNOME", "Only In KDE", "Terminal Program",
          "Vendor Tool", "Visionneuse de feux"}},
        {"C", {}, {"Campfire Chat", "Duplicate User Copy", "Field Codes", "Fireworks Viewer", "Not In GNOME",
                   "Terminal Program", "Vendor Tool"}},
    };
    for (const Case& c : cases) {
        DesktopAppScanSource scanner = source(c.locale, c.desktops);
        // Streaming the locale makes a failure name the case that broke.
        EXPECT_EQ(names(scanner.scan(AppScanOptions{}, CancellationToken())), c.names) << c.locale.toStdString();
    }
}

TEST(DesktopAppScan, EntryFieldsComeFromTheDesktopFile)
{
    DesktopAppScanSource scanner = source("de_DE.UTF-8", {"GNOME"});
    const std::vector<ScannedApp> apps = scanner.scan(AppScanOptions{}, CancellationToken());
    const ScannedApp* viewer = byId(apps, "org.example.Fireworks");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->entry.path, kSystem + "/org.example.Fireworks.desktop");
    // The usage key is "app:" plus the desktop id rather than the path, so it does not depend on
    // which folder holds the file.
    EXPECT_EQ(viewer->entry.usageKey(), "app:org.example.Fireworks");
    EXPECT_EQ(viewer->entry.alternateNames, (QStringList{"Bildbetrachter", "photo", "picture"}));
    EXPECT_EQ(viewer->details.icon, "fireworks");
    EXPECT_EQ(viewer->details.startupWMClass, "FireworksViewer");
    EXPECT_EQ(viewer->details.execName, "fireworks-viewer");
    EXPECT_EQ(viewer->details.categories, (QStringList{"Graphics", "Viewer"}));

    const ScannedApp* dup = byId(apps, "dup");
    ASSERT_NE(dup, nullptr);
    // The id "dup" exists in both folders; the path shows the user folder's file was kept.
    EXPECT_EQ(dup->entry.path, kUser + "/dup.desktop");
    ASSERT_NE(byId(apps, "vendor-tool"), nullptr) << "a subfolder's file gets the folder in its id";
    EXPECT_EQ(byId(apps, "codes")->details.execName, "codes-tool") << "env and its assignments are skipped";
}

TEST(DesktopAppScan, HiddenNamesLeaveAppsOut)
{
    DesktopAppScanSource scanner = source("C", {"GNOME"});
    AppScanOptions options;
    // Hidden names are given in lower case yet hide capitalized names, so the match ignores case.
    options.hiddenNames = {"campfire chat", "vendor tool"};
    EXPECT_EQ(names(scanner.scan(options, CancellationToken())),
              (QStringList{"Duplicate User Copy", "Field Codes", "Fireworks Viewer", "Terminal Program"}));
}

TEST(DesktopAppScan, EntryForAFileOutsideTheFolders)
{
    test::TempDir dir;
    test::writeFile(dir.file("portable.desktop"), "[Desktop Entry]\nType=Application\nName=Portable\nExec=portable\n");
    test::writeFile(dir.file("quiet.desktop"), "[Desktop Entry]\nType=Application\nName=Q\nExec=q\nNoDisplay=true\n");
    DesktopAppScanSource scanner = source("C", {});
    // The file lies outside both scan folders and is still accepted, with its id taken from the
    // file name without ".desktop". The NoDisplay file, a missing file, a relative path and a
    // wrong extension each give nullopt.
    const std::optional<ScannedApp> app = scanner.entryForFile(dir.file("portable.desktop"));
    ASSERT_TRUE(app);
    EXPECT_EQ(app->entry.desktopId, "portable");
    EXPECT_FALSE(scanner.entryForFile(dir.file("quiet.desktop")));
    EXPECT_FALSE(scanner.entryForFile(dir.file("missing.desktop")));
    EXPECT_FALSE(scanner.entryForFile("relative.desktop"));
    EXPECT_FALSE(scanner.entryForFile(dir.file("portable.txt")));
}

// Exec lines as Wine, Steam, Flatpak, snap and hand-written entries put them in the file: the app
// is listed, and starts with the arguments the desktops' own launchers would give it.
TEST(DesktopAppScan, RealWorldExecLinesKeepTheirApps)
{
    struct Case {
        const char* exec; // as written in the file
        QStringList command;
    };
    const Case cases[] = {
        {R"(env WINEPREFIX="/home/u/.wine" wine C:\\\\Program\\ Files\\\\Notepad++\\\\notepad++.exe)",
         {"env", "WINEPREFIX=/home/u/.wine", "wine", R"(C:\Program Files\Notepad++\notepad++.exe)"}},
        {R"(env WINEPREFIX="/home/u/.wine" wine C:\\\\windows\\\\command\\\\start.exe /Unix /home/u/.wine/dosdevices/c:/users/Public/Desktop/Game.lnk)",
         {"env", "WINEPREFIX=/home/u/.wine", "wine", R"(C:\windows\command\start.exe)", "/Unix",
          "/home/u/.wine/dosdevices/c:/users/Public/Desktop/Game.lnk"}},
        {"steam steam://rungameid/570", {"steam", "steam://rungameid/570"}},
        {"/usr/bin/steam %U", {"/usr/bin/steam", "/tmp/a b.txt"}},
        {"/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=firefox --file-forwarding org.mozilla.firefox @@u %U @@",
         {"/usr/bin/flatpak", "run", "--branch=stable", "--arch=x86_64", "--command=firefox", "--file-forwarding",
          "org.mozilla.firefox", "@@u", "/tmp/a b.txt", "@@"}},
        {"env BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/firefox_firefox.desktop /snap/bin/firefox %u",
         {"env", "BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/firefox_firefox.desktop", "/snap/bin/firefox",
          "/tmp/a b.txt"}},
        {R"(sh -c "cd $HOME/games && ./start.sh")", {"sh", "-c", "cd $HOME/games && ./start.sh"}},
        {R"(bash -c "\\$HOME/.local/bin/tool")", {"bash", "-c", "$HOME/.local/bin/tool"}},
        {R"("/home/u/Applications/Tool.AppImage" %f)", {"/home/u/Applications/Tool.AppImage", "/tmp/a b.txt"}},
        {R"(/opt/My\\ Tool/run --dir=/srv/a\\ b)", {"/opt/My Tool/run", "--dir=/srv/a b"}},
    };
    test::TempDir dir;
    DesktopAppScanSource scanner = source("C", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        // One file is rewritten for every case, so each entryForFile call reads only the current
        // Exec line.
        test::writeFile(dir.file("tool.desktop"),
                        QByteArray("[Desktop Entry]\nType=Application\nName=Tool\nExec=") + c.exec + "\n");
        const std::optional<ScannedApp> app = scanner.entryForFile(dir.file("tool.desktop"));
        ASSERT_TRUE(app) << "the app vanished from the list";
        // The single local target has a space in its name, which shows that %U, %u and %f fill in
        // one whole argument and do not split it.
        const auto requests =
            AppLauncher::requests(app->entry, app->details, {QUrl::fromLocalFile("/tmp/a b.txt")}, "t");
        ASSERT_TRUE(requests);
        ASSERT_EQ(requests->size(), 1u);
        // Program and arguments are joined into one list so each case compares the full command.
        EXPECT_EQ(QStringList{requests->front().program} + requests->front().arguments, c.command);
    }
}

TEST(AppLaunch, ExecFieldCodesBecomeArgumentLists)
{
    DesktopAppScanSource scanner = source("de_DE.UTF-8", {"GNOME"});
    const std::vector<ScannedApp> apps = scanner.scan(AppScanOptions{}, CancellationToken());
    const ScannedApp* codes = byId(apps, "codes");
    ASSERT_NE(codes, nullptr);
    // The https URL is not a local file, so %F leaves it out; only the two local paths end the
    // argument list.
    const QList<QUrl> targets = {QUrl::fromLocalFile("/tmp/a b.txt"), QUrl("https://example.org/x"),
                                 QUrl::fromLocalFile("/tmp/c.txt")};
    const auto requests = AppLauncher::requests(codes->entry, codes->details, targets, "tok_TIME1");
    ASSERT_TRUE(requests);
    ASSERT_EQ(requests->size(), 1u) << "%F takes every file in one start";
    const DetachedRequest& r = requests->front();
    // The env wrapper stays the started program even though the scan's execName skips it.
    EXPECT_EQ(r.program, "env");
    // The expected list shows the German name, the icon and the desktop file's path filled in.
    // Quoted arguments keep inner spaces, quotes, dollar signs and backslashes, and the local
    // targets come last.
    EXPECT_EQ(r.arguments,
              (QStringList{"LANG=C", "codes-tool", "--name", "Feldcodes", "--icon", "codes-icon", "--from",
                           kSystem + "/codes.desktop", "quoted  arg", "say \"hi\"", "cost $5", "back\\slash", "100%",
                           "/tmp/a b.txt", "/tmp/c.txt"}));
    // One startup token is put in both the X11 startup id and the activation token variables.
    ASSERT_TRUE(r.environment);
    EXPECT_EQ(r.environment->value("DESKTOP_STARTUP_ID"), "tok_TIME1");
    EXPECT_EQ(r.environment->value("XDG_ACTIVATION_TOKEN"), "tok_TIME1");
    EXPECT_EQ(r.environment->value("GIO_LAUNCHED_DESKTOP_FILE"), kSystem + "/codes.desktop");
}

TEST(AppLaunch, OneStartPerTargetForSingleTargetCodes)
{
    AppEntry app{.name = "Viewer", .path = "/a/viewer.desktop", .desktopId = "viewer"};
    AppDetails details{.exec = "viewer %u"};
    const auto requests = AppLauncher::requests(
        app, details, {QUrl::fromLocalFile("/tmp/one"), QUrl("https://example.org/two")}, "t");
    ASSERT_TRUE(requests);
    // %u takes a single target, so two targets give two separate starts with one argument each.
    ASSERT_EQ(requests->size(), 2u);
    EXPECT_EQ(requests->at(0).arguments, QStringList{"/tmp/one"});
    EXPECT_EQ(requests->at(1).arguments, QStringList{"https://example.org/two"});
    const auto none = AppLauncher::requests(app, details, {}, "t");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->front().arguments, QStringList{}) << "a code with nothing to fill it drops its argument";
    // An unterminated quote makes the Exec line unparseable, and requests gives an empty result
    // instead of a partial command.
    EXPECT_FALSE(AppLauncher::requests(app, AppDetails{.exec = "tool \"open"}, {}, "t"));
}

// PATH holds only the fixture's terminals, so what this machine has installed plays no part.
TEST(AppLaunch, TerminalEntriesRunInATerminalInTheirFolder)
{
    struct Case {
        const char* what;
        QStringList installed;
        QString program;
        QStringList arguments;
    };
    // x-terminal-emulator is chosen whenever it is installed, even beside another known emulator,
    // and is still chosen when nothing is installed.
    const Case cases[] = {
        {"a known emulator", {"konsole"}, "konsole", {"-e", "top-like", "--tree"}},
        {"the system's alternative first", {"kitty", "x-terminal-emulator"}, "x-terminal-emulator", {"-e", "top-like", "--tree"}},
        // Its start then fails and is reported like any other failed start.
        {"none: the system's alternative", {}, "x-terminal-emulator", {"-e", "top-like", "--tree"}},
    };
    AppEntry app{.name = "Top", .path = "/a/top.desktop", .desktopId = "top"};
    AppDetails details{.exec = "top-like --tree", .workingDirectory = "/srv/top", .terminal = true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir bin;
        for (const QString& name : c.installed) {
            test::writeFile(bin.file(name), "#!/bin/sh\nexit 0\n");
            // The scripts are made executable so they count as installed terminals.
            QFile::setPermissions(bin.file(name), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        ::setenv("PATH", QFile::encodeName(bin.path()).constData(), 1);
        const auto requests = AppLauncher::requests(app, details, {}, "t");
        ASSERT_TRUE(requests);
        ASSERT_EQ(requests->size(), 1u);
        EXPECT_EQ(requests->front().program, c.program);
        EXPECT_EQ(requests->front().arguments, c.arguments);
        // The entry's working directory becomes the request's directory; the command is run
        // through the emulator's -e option.
        EXPECT_EQ(requests->front().directory, std::optional<QString>("/srv/top"));
    }
}

TEST(AppLaunch, AFailedStartIsReportedInThePalette)
{
    AppsWorld w;
    AppEntry app{.name = "Gone", .path = "/a/gone.desktop", .desktopId = "gone"};
    // The first start reports a not-executable error, so launch returns false and the status
    // callback puts the failure message on the desktop.
    w.runner.setDetachedResult(DetachedLaunch{0, ScriptRunner::notExecutable("gone")});
    EXPECT_FALSE(w.launcher.launch(app, AppDetails{.exec = "gone"}));
    EXPECT_EQ(w.desktop.events, QStringList{"status:" + AppLauncher::failureMessage()});

    w.desktop.events.clear();
    // PID 77 with no error counts as success: launch returns true and nothing reaches the desktop.
    w.runner.setDetachedResult(DetachedLaunch{77, std::nullopt});
    EXPECT_TRUE(w.launcher.launch(app, AppDetails{.exec = "gone"}));
    EXPECT_TRUE(w.desktop.events.isEmpty());
    ASSERT_EQ(w.runner.detachedCalls().size(), 2u);
    EXPECT_EQ(w.runner.detachedCalls().back().program, "gone");
    // Here the launcher makes its own startup id; the test checks only that it contains "_TIME",
    // the marker also seen in the explicit token above.
    EXPECT_NE(w.runner.detachedCalls().back().environment->value("DESKTOP_STARTUP_ID")->indexOf("_TIME"), -1);
}
