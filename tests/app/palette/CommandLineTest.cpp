// The command-line mode of the real binary, checked byte for byte.
#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/util/FakeClock.h"
#include "core/util/Paths.h"
#include "support/Requirements.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// A profile of its own in `home`: the home folder and every XDG folder inside it.
std::vector<QByteArray> profileIn(const QTemporaryDir& home)
{
    const QByteArray root = QFile::encodeName(home.path());
    return {"HOME=" + root, "XDG_CONFIG_HOME=" + root + "/config", "XDG_DATA_HOME=" + root + "/data",
            "XDG_STATE_HOME=" + root + "/state", "XDG_CACHE_HOME=" + root + "/cache"};
}

// Runs pelko with raw argument bytes (so that invalid UTF-8 reaches it as typed), without a
// display, with no installed apps (an empty data folder) and the folder walk as its file index,
// so that nothing of this machine shows in the rows or gets launched. Waits at most two minutes.
// `dataDirs` replaces the empty data folder, for a run that should see the apps of a fixture.
// `environment` adds or replaces variables ("NAME=value"), such as DISPLAY for a run in a
// graphical session; `watch` sees the standard output read so far, with the process id, after
// each read.
Outcome runPelko(const std::vector<QByteArray>& arguments, const QByteArray& dataDirs = {},
                 const std::vector<QByteArray>& environment = {},
                 const std::function<void(const QByteArray& out, pid_t pid)>& watch = {})
{
    const QByteArray program = pelko::test::binaryPath(QStringLiteral("src/pelko")).toLocal8Bit();
    const QByteArray noApps = pelko::test::binaryPath(QStringLiteral("tests/command-line-no-apps")).toLocal8Bit();
    QDir().mkpath(QString::fromUtf8(noApps));
    std::vector<QByteArray> env{"XDG_DATA_DIRS=" + (dataDirs.isEmpty() ? noApps : dataDirs), "PELKO_FILE_INDEX=walk"};
    env.insert(env.end(), environment.begin(), environment.end());
    const auto replaced = [&](const QByteArray& entry) {
        return std::any_of(environment.begin(), environment.end(), [&](const QByteArray& own) {
            return entry.startsWith(own.left(own.indexOf('=') + 1));
        });
    };
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("DISPLAY=") && !entry.startsWith("WAYLAND_DISPLAY=") && !entry.startsWith("XDG_SESSION_TYPE=")
            && !entry.startsWith("XDG_DATA_DIRS=") && !entry.startsWith("PELKO_FILE_INDEX=") && !replaced(entry))
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (QByteArray& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<QByteArray> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int outPipe[2];
    int errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    Outcome outcome;
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        return outcome;
    }
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    // A run that has not ended after two minutes hangs: it is killed and reports status -1.
    while (open > 0 && timer.elapsed() < 120000) {
        if (poll(fds, 2, 200) <= 0)
            continue;
        for (pollfd& fd : fds) {
            if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            const ssize_t n = read(fd.fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fd.fd);
                fd.fd = -1;
                --open;
                continue;
            }
            const bool isOut = fd.fd == outPipe[0];
            (isOut ? outcome.out : outcome.err).append(buffer, n);
            if (isOut && watch)
                watch(outcome.out, pid);
        }
    }
    for (pollfd& fd : fds)
        if (fd.fd >= 0)
            close(fd.fd);
    if (open > 0)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(CommandLine, PrintsEachOptionsRowsByteForByte)
{
    struct Case {
        const char* what;
        std::vector<QByteArray> arguments;
        QByteArray expected;
    };
    // A search that finds nothing ends with the web-search row alone.
    const QByteArray nothingFound = "1 rows\n 0. Search the web for \xE2\x80\x9Czqxjv\xE2\x80\x9D \xE2\x80\x94 Google \xC2\xB7 "
                                 "Opens in your default browser\n";
    const QByteArray noApps = "   status: No apps available yet.\n";
    const Case cases[] = {
        {"a sum", {"--search", "2+2"}, "== search \"2+2\": 1 rows\n 0. = 4 \xE2\x80\x94 Press Return to copy\n"},
        {"a nested product", {"--search", "12*(3+4)"}, "== search \"12*(3+4)\": 1 rows\n 0. = 84 \xE2\x80\x94 Press Return to copy\n"},
        {"a search that finds nothing", {"--search", "zqxjv"}, "== search \"zqxjv\": " + nothingFound},
        {"the empty search lists the starting recents", {"--search", ""},
         "== search \"\": 2 rows\n 0. Clipboard History \xE2\x80\x94 Search everything you copied\n"
         " 1. Snippets \xE2\x80\x94 Paste a saved block of text\n"},
        {"search without its value", {"--search"}, ""},
        {"a mode by its plural, then a query, then a row past the end",
         {"--mode", "app", "--query", "fire", "--run", "0"},
         "== mode app: 0 rows\n" + noApps + "== query \"fire\": 0 rows\n"
             "   status: No apps match your search.\n"
             "invalid row 0; no action performed\n"},
        {"the menu mode, where no app is in front", {"--mode", "menu"},
         "== mode menu: 0 rows\n   status: No app in front to read menus from.\n"},
        {"an unknown mode, then a search", {"--mode", "nosuch", "--search", "zqxjv"},
         "unknown mode nosuch\n== search \"zqxjv\": " + nothingFound},
        {"query as the last argument", {"--mode", "apps", "--query"},
         "== mode apps: 0 rows\n" + noApps + "== query \"\": 0 rows\n" + noApps},
        {"run numbers that do not read, and a negative one",
         {"--search", "zqxjv", "--run", "x", "--run", "1.5", "--run", "+", "--run", "-1", "--run", "99999999999999999999"},
         "== search \"zqxjv\": " + nothingFound + "invalid row -1; no action performed\n"},
        {"a copy without a display says why, not that it copied", {"--search", "2+2", "--run", "0"},
         "== search \"2+2\": 1 rows\n 0. = 4 \xE2\x80\x94 Press Return to copy\n"
         "== run 0 (= 4): 1 rows\n 0. = 4 \xE2\x80\x94 Press Return to copy\n   status: This needs an X11 session.\n"},
        {"so does a paste", {"--search", "pizza", "--run", "0"},
         "== search \"pizza\": 1 rows\n 0. Slice Of Pizza\n"
         "== run 0 (Slice Of Pizza): 1 rows\n 0. Slice Of Pizza\n   status: This needs an X11 session.\n"},
        {"values that look like options", {"--search", "--mode", "stray", "--query", "--run"},
         "== search \"--mode\": 1 rows\n 0. Vibration Mode\n== query \"--run\": 2 rows\n"
         " 0. Running Shirt With Sash\n 1. Runner\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runPelko(c.arguments);
        EXPECT_EQ(outcome.out.toStdString(), c.expected.toStdString()) << c.what;
        EXPECT_EQ(outcome.err.toStdString(), std::string()) << c.what;
        EXPECT_EQ(outcome.status, 0) << c.what;
    }
}

// A SIGTERM while the command-line mode waits ends it as it ends the app: the preference the run
// row just wrote is saved, and the process exits normally.
TEST(CommandLine, ASigtermStillSavesThePreferences)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::vector<QByteArray> environment = profileIn(home);
    bool sent = false;
    const Outcome outcome = runPelko(
        {"--search", "turn on privacy mode", "--run", "0", "--search", "zqxjv"}, {}, environment,
        [&](const QByteArray& out, pid_t pid) {
            // The row has run and written its preference; the save is still pending.
            if (!sent && out.contains("== run 0 (Turn On Privacy Mode)")) {
                kill(pid, SIGTERM);
                sent = true;
            }
        });
    ASSERT_TRUE(sent) << outcome.out.toStdString();
    EXPECT_EQ(outcome.status, 0) << "ended by the signal";
    QFile preferences(home.path() + "/config/pelko-preferences.json");
    ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
    EXPECT_TRUE(preferences.readAll().contains("privacyMode")) << "the preference was lost";
}

// The command-line mode opens the stores as the app does: a clean run leaves no run marker, and
// after a run that died a damaged database is refused untouched while the rows still come.
TEST(CommandLine, ADamagedDatabaseAfterADeadRunIsLeftUntouched)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::vector<QByteArray> environment = profileIn(home);
    const QString folder = home.path() + "/data/pelko";
    const QString database = folder + "/pelko.sqlite";
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto markers = [&] { return QDir(folder).entryList({"pelko.sqlite.running-*"}, QDir::Files | QDir::Hidden); };
    const QByteArray sum = "== search \"2+2\": 1 rows\n 0. = 4 \xE2\x80\x94 Press Return to copy\n";

    EXPECT_EQ(runPelko({"--search", "2+2"}, {}, environment).out.toStdString(), sum.toStdString());
    ASSERT_TRUE(QFile::exists(database));
    EXPECT_EQ(markers(), QStringList()) << "a clean end leaves no marker";

    // A run that died left its marker; a page in the middle of the file is garbage.
    QFile marker(folder + "/pelko.sqlite.running-1");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    QByteArray bytes;
    {
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GE(file.size(), 4 * 4096);
        file.seek(file.size() / 4096 / 2 * 4096);
        file.write(QByteArray(4096, '\x5a'));
        file.seek(0);
        bytes = file.readAll();
    }
    const Outcome outcome = runPelko({"--search", "2+2"}, {}, environment);
    EXPECT_EQ(outcome.out.toStdString(), sum.toStdString());
    EXPECT_EQ(outcome.status, 0);
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == bytes) << "the damaged file was changed";
    EXPECT_EQ(markers(), QStringList{"pelko.sqlite.running-1"}) << "the next start must check again";
}

// The clipboard mode, which no keyword opens, by its name: the history of the profile's
// database, pinned entries first, then newest first.
TEST(CommandLine, TheClipboardModeListsTheHistoryPinnedFirstThenNewestFirst)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::vector<QByteArray> environment = profileIn(home);
    const QString folder = home.path() + "/data/pelko";
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        pelko::Preferences preferences;
        pelko::FakeClock clock(QDateTime::currentDateTimeUtc());
        pelko::AppStores stores = pelko::AppStores::open(folder + "/pelko.sqlite", true, preferences, clock);
        struct Copy {
            const char* text;
            int secondsAgo;
            bool pinned;
        };
        const Copy copies[] = {
            {"older line", 300, false},
            {"newest line", 10, false},
            {"pinned long ago", 900, true},
            {"middle line", 100, false},
            {"pinned lately", 200, true},
        };
        for (const Copy& copy : copies) {
            const QString text = QString::fromUtf8(copy.text);
            const qint64 id = stores.clipboard->insert(pelko::ClipboardEntry::Kind::text, text, text, text.toUtf8(),
                                                       std::nullopt, text.size(), clock.now().addSecs(-copy.secondsAgo));
            if (copy.pinned)
                stores.clipboard->setPinned(id, true);
        }
    }
    const Outcome outcome = runPelko({"--mode", "clipboard"}, {}, environment);
    EXPECT_EQ(outcome.status, 0);
    QStringList titles;
    for (const QString& line : QString::fromUtf8(outcome.out).split(u'\n')) {
        if (line.startsWith(u' ') && line.size() > 4 && line.at(1).isDigit())
            titles << line.section(QStringLiteral(". "), 1).section(QStringLiteral(" \u2014 "), 0, 0);
    }
    EXPECT_TRUE(outcome.out.startsWith("== mode clipboard: 5 rows\n")) << outcome.out.toStdString();
    EXPECT_EQ(titles, (QStringList{"pinned lately", "pinned long ago", "newest line", "middle line", "older line"}))
        << outcome.out.toStdString();
}

// In a fresh profile the first run makes the data folder, as the app does, so that what it ran
// counts for the next run instead of living in memory only.
TEST(CommandLine, AFreshProfileRemembersWhatWasRun)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::vector<QByteArray> environment = profileIn(home);
    ASSERT_FALSE(QFile::exists(home.path() + "/data/pelko"));
    // The second row of "ta" is picked; the next run ranks it first for the same text.
    const Outcome first = runPelko({"--search", "ta", "--run", "1"}, {}, environment);
    EXPECT_TRUE(first.out.contains("== run 1 (Browser Tabs)")) << first.out.toStdString();
    EXPECT_TRUE(QFile::exists(home.path() + "/data/pelko/pelko.sqlite"));
    EXPECT_FALSE(QFileInfo(home.path() + "/data/pelko").permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther))
        << "the data folder is the user's own";
    const Outcome second = runPelko({"--search", "ta"}, {}, environment);
    EXPECT_TRUE(second.out.contains("\n 0. Browser Tabs")) << second.out.toStdString();
    EXPECT_EQ(second.err.toStdString(), std::string());
    EXPECT_EQ(second.status, 0);
}

TEST(CommandLine, HostileQueriesEndPromptlyWithoutStandardError)
{
    struct Case {
        const char* what;
        QByteArray query;
        QByteArray printed; // the query as printed
    };
    const Case cases[] = {
        {"10,000 characters", QByteArray(10000, 'x'), QByteArray(10000, 'x')},
        {"control characters", QByteArray("a\tb\x01\x1b[2J"), QByteArray("a\tb\x01\x1b[2J")},
        {"invalid UTF-8", QByteArray("caf\xc3\x28\xff"), QByteArray("caf\xef\xbf\xbd(\xef\xbf\xbd")},
        {"right-to-left text", QByteArray("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"), QByteArray("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d")},
        {"emoji", QByteArray("\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd"), QByteArray("\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd")},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runPelko({"--search", c.query});
        // Nothing matches any of them: the web-search row offers the query as it reads.
        EXPECT_EQ(outcome.out.toStdString(),
                  ("== search \"" + c.printed + "\": 1 rows\n 0. Search the web for \xE2\x80\x9C" + c.printed
                   + "\xE2\x80\x9D \xE2\x80\x94 Google \xC2\xB7 Opens in your default browser\n")
                      .toStdString())
            << c.what;
        EXPECT_TRUE(outcome.err.isEmpty()) << c.what << ": " << outcome.err.toStdString();
        EXPECT_EQ(outcome.status, 0) << c.what;
    }
}

TEST(CommandLine, OffersTheDesktopActionsOfInstalledApps)
{
    const QByteArray fixtures = pelko::test::sourcePath(QStringLiteral("tests/fixtures/appactions")).toLocal8Bit();
    const Outcome outcome = runPelko({"--search", "private"}, fixtures);
    // The built-in command of the same name may rank beside it; the fixture's action must be there.
    EXPECT_TRUE(outcome.out.startsWith("== search \"private\": ")) << outcome.out.toStdString();
    EXPECT_TRUE(outcome.out.contains(". New Private Window \xE2\x80\x94 App Shortcut \xC2\xB7 Fixture Browser\n"))
        << outcome.out.toStdString();
    // Actions whose Exec line a shell would be needed for are not offered.
    EXPECT_FALSE(runPelko({"--search", "semicolon outside"}, fixtures).out.contains("App Shortcut")) << "semicolon";
    EXPECT_EQ(outcome.err.toStdString(), std::string());
    EXPECT_EQ(outcome.status, 0);
}

// In an X11 session the command line runs on the X server (xcb), and on the offscreen platform
// when that server cannot be reached: the rows are the same, nothing goes to standard error, and
// only the copy says that it could not reach a clipboard.
TEST(CommandLine, RunsInAnX11SessionAndWithoutItsServer)
{
    pelko::test::XServer x;
    PELKO_REQUIRE(x.isRunning(), x.problem());
    struct Case {
        const char* what;
        QByteArray display;
        QByteArray status;
    };
    const Case cases[] = {
        {"the X server of the session", x.display().toLocal8Bit(), ""},
        {"a display nobody serves", ":65531", "   status: This needs an X11 session.\n"},
    };
    const QByteArray sum = "== search \"2+2\": 1 rows\n 0. = 4 \xE2\x80\x94 Press Return to copy\n";
    for (const Case& c : cases) {
        const Outcome outcome = runPelko({"--search", "2+2", "--run", "0"}, {}, {"DISPLAY=" + c.display, "XDG_SESSION_TYPE=x11"});
        EXPECT_EQ(outcome.out.toStdString(),
                  (sum + "== run 0 (= 4): 1 rows\n 0. = 4 \xE2\x80\x94 Press Return to copy\n" + c.status).toStdString())
            << c.what;
        EXPECT_EQ(outcome.err.toStdString(), std::string()) << c.what;
        EXPECT_EQ(outcome.status, 0) << c.what;
    }
}

// The commands folder's scripts are rows of root search, found by name and showing their
// keyword; a file without a manifest, a dot-file and a symbolic link are not commands.
TEST(CommandLine, ListsTheScriptCommandsOfTheCommandsFolder)
{
    const QString commands = pelko::Paths::current().commands;
    pelko::test::writeFile(commands + "/weather.sh", "#!/bin/sh\n# pelko: {\"name\":\"Zqx Weather\",\"keyword\":\"zqxw\"}\n");
    pelko::test::writeFile(commands + "/deploy.sh", "#!/bin/sh\n# pelko: {\"name\":\"Zqx Deploy\",\"mode\":\"action\"}\n");
    pelko::test::writeFile(commands + "/notes.sh", "#!/bin/sh\n# Zqx Notes, a script without a manifest\n");
    pelko::test::writeFile(commands + "/.hidden.sh", "#!/bin/sh\n# pelko: {\"name\":\"Zqx Hidden\"}\n");
    pelko::test::TempDir outside;
    pelko::test::writeFile(outside.file("target.sh"), "#!/bin/sh\n# pelko: {\"name\":\"Zqx Linked\"}\n");
    ASSERT_TRUE(QFile::link(outside.file("target.sh"), commands + "/linked.sh"));

    const Outcome outcome = runPelko({"--search", "Zqx"});
    EXPECT_TRUE(outcome.out.startsWith("== search \"Zqx\": 2 rows\n")) << outcome.out.toStdString();
    EXPECT_TRUE(outcome.out.contains(". Zqx Weather \xE2\x80\x94 Command \xC2\xB7 zqxw\n")) << outcome.out.toStdString();
    EXPECT_TRUE(outcome.out.contains(". Zqx Deploy \xE2\x80\x94 Command\n")) << outcome.out.toStdString();
    for (const char* absent : {"Zqx Notes", "Zqx Hidden", "Zqx Linked"})
        EXPECT_FALSE(outcome.out.contains(absent)) << absent;
    EXPECT_EQ(outcome.err.toStdString(), std::string());
    EXPECT_EQ(outcome.status, 0);
}

// A list command's keyword opens its mode: the script's rows for the rest of the text, or for a
// failing script its recovery message with the rows that retry and show the details.
TEST(CommandLine, AListCommandPrintsItsRowsOrItsRecovery)
{
    const QString commands = pelko::Paths::current().commands;
    const auto script = [&](const QString& name, const QByteArray& text) {
        pelko::test::writeFile(commands + "/" + name, text);
        QFile::setPermissions(commands + "/" + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    script("weather.sh", "#!/bin/sh\n# pelko: {\"name\":\"Zqx Weather\",\"keyword\":\"zqxw\"}\n"
                         "printf '{\"title\":\"Weather in %s\",\"subtitle\":\"sunny\"}\\n{\"title\":\"Forecast\"}\\n' \"$1\"\n");
    script("failing.sh", "#!/bin/sh\n# pelko: {\"name\":\"Zqx Failing\",\"keyword\":\"zqxf\"}\necho down >&2\nexit 1\n");
    struct Case {
        QString query;
        QString printed;
    };
    const std::vector<Case> cases = {
        {"zqxw berlin", "== search \"zqxw berlin\": 2 rows\n 0. Weather in berlin \xE2\x80\x94 sunny\n 1. Forecast\n"},
        {"zqxf berlin", "== search \"zqxf berlin\": 2 rows\n 0. Retry\n"
                        " 1. Details\xE2\x80\xA6 \xE2\x80\x94 Inspect this command\xE2\x80\x99s outcome\n"
                        "   status: Couldn\xE2\x80\x99t load results for Zqx Failing. Try again or view Details.\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runPelko({"--search", c.query.toUtf8()});
        EXPECT_EQ(outcome.out.toStdString(), c.printed.toStdString());
        EXPECT_EQ(outcome.err.toStdString(), std::string());
        EXPECT_EQ(outcome.status, 0);
    }
}

} // namespace

// A root query that names an extension: a fresh profile is offered to enable it, and a profile
// that installed it opens it; the extension's own name lists the built-in table's rows for it.
TEST(CommandLine, AnExtensionsKeywordOffersToEnableItOrOpensItOnceInstalled)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::vector<QByteArray> environment = profileIn(home);
    const Outcome fresh = runPelko({"--search", "brew wget"}, {}, environment);
    EXPECT_TRUE(fresh.out.contains("\n 0. Enable Homebrew commands — Search, install, upgrade and uninstall formulae. · "
                                   "Return switches it on and runs “wget”\n"))
        << fresh.out.toStdString();

    QDir().mkpath(home.path() + "/config");
    {
        pelko::Preferences prefs(home.path() + "/config/pelko-preferences.json");
        prefs.setStringList(QStringLiteral("installedExtensions"), {QStringLiteral("homebrew")});
        prefs.flush();
    }
    const Outcome open = runPelko({"--search", "brew wget"}, {}, environment);
    EXPECT_TRUE(open.out.contains("== search \"brew wget\": 1 rows\n 0. Homebrew: Search Formulae — wget\n"))
        << open.out.toStdString();
    const Outcome listed = runPelko({"--search", "homebrew"}, {}, environment);
    for (const char* line : {"Homebrew — Search, install, upgrade and uninstall formulae.",
                             "Homebrew: Search Formulae — Run in the palette", "Homebrew: Outdated — Run in the palette",
                             "Homebrew: Installed Formulae — Run in the palette"})
        EXPECT_TRUE(open.status == 0 && listed.out.contains(line)) << line << "\n" << listed.out.toStdString();
    EXPECT_EQ(listed.err.toStdString(), std::string());
}

// The directory mode lists the built-in extensions with the shipped examples, and a query picks
// the best match first.
TEST(CommandLine, TheDirectoryModeFindsAnExtensionByItsName)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const Outcome outcome = runPelko({"--mode", "directory", "--query", "brew"}, {}, profileIn(home));
    const qsizetype query = outcome.out.indexOf("== query \"brew\": ");
    ASSERT_GE(query, 0) << outcome.out.toStdString();
    const QByteArray rows = outcome.out.mid(query);
    EXPECT_TRUE(rows.contains(
        "\n 0. Homebrew — Search, install, upgrade and uninstall formulae. · Developer · keyword brew · Included with Pelko\n"))
        << outcome.out.toStdString();
    EXPECT_EQ(outcome.err.toStdString(), std::string());
    EXPECT_EQ(outcome.status, 0);
}

// With browsers installed and the browsers extension on, a typed address offers to open it there.
TEST(CommandLine, TheBrowsersKeywordWithAnAddressOffersTheBrowsersExtension)
{
    QTemporaryDir home;
    QTemporaryDir data;
    ASSERT_TRUE(home.isValid() && data.isValid());
    QDir().mkpath(data.path() + "/applications");
    QFile firefox(data.path() + "/applications/firefox.desktop");
    ASSERT_TRUE(firefox.open(QIODevice::WriteOnly));
    firefox.write("[Desktop Entry]\nType=Application\nName=Firefox\nExec=/bin/true %u\nMimeType=x-scheme-handler/https;\n");
    firefox.close();
    QDir().mkpath(home.path() + "/config");
    {
        pelko::Preferences prefs(home.path() + "/config/pelko-preferences.json");
        prefs.setStringList(QStringLiteral("installedExtensions"), {QStringLiteral("browsers")});
        prefs.flush();
    }
    const Outcome outcome = runPelko({"--search", "browsers localhost:3000"}, QFile::encodeName(data.path()), profileIn(home));
    EXPECT_TRUE(outcome.out.contains("\n 0. Browsers: Open URL In A Browser — localhost:3000\n")) << outcome.out.toStdString();
    EXPECT_EQ(outcome.err.toStdString(), std::string());
    EXPECT_EQ(outcome.status, 0);
}
