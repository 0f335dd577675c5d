/*
 * Tests per-script settings and failure messages. CommandSetup keeps every script's values in one
 * hidden .configuration.json in the commands folder, keyed by script file name; the tests check
 * key validation against bash, owner-only writes that leave no temporary file, concurrent saves,
 * refusal of an unusable file until setAside moves it away, the layering of the child environment,
 * and the issues list of missing tools and settings. CommandRecovery turns a runner failure kind
 * into a message, a retry flag and a setup button title, and follows the preferred language.
 * Scripts need not exist: only their path and manifest are used.
 */
#include "core/commands/CommandRecovery.h"
#include "core/commands/CommandSetup.h"

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/process/ScriptRunner.h"
#include "core/util/Paths.h"

#include "support/FilePermissions.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko {
namespace {

using Values = CommandSetup::Values;

// Only a path and a manifest are built; the script file is never created, since settings depend on
// its folder and file name alone.
ScriptCommand commandIn(const test::TempDir& folder, const QString& fileName, CommandManifest manifest = {})
{
    return ScriptCommand{.path = folder.file(fileName), .manifest = std::move(manifest)};
}

QJsonObject fileObject(const QString& path)
{
    // Anything but a JSON object, or an unreadable file, comes back as an empty object.
    return QJsonDocument::fromJson(test::readFile(path)).object();
}

// The file's mode as coreutils' stat prints it.
QString modeOf(const QString& path)
{
    QProcess stat;
    stat.start(QStringLiteral("stat"), {QStringLiteral("-c"), QStringLiteral("%a"), path});
    stat.waitForFinished(30000);
    // A failed or unfinished stat gives an empty string, which fails the mode comparisons.
    return QString::fromUtf8(stat.readAllStandardOutput()).trimmed();
}

TEST(CommandSetup, ValidKeysAreShellIdentifiersOutsideTheProtectedNames)
{
    PELKO_REQUIRE_TOOL("bash");
    struct Case {
        const char* key;
        bool valid;
    };
    const Case cases[] = {
        {"path", true}, {"Path", true}, {"CITY", true}, {"_", true}, {"_x1", true}, {"ld_preload", true},
        {"LDAP_URI", true}, {"PELKO_VERSION", true}, {"PELKO_COMMANDS_DIR", true}, {"PELKO_QUER", true},
        {"PATH", false}, {"HOME", false}, {"SHELL", false}, {"TMPDIR", false}, {"PELKO_QUERY", false},
        {"PELKO_QUERY_EXTRA", false}, {"DYLD_INSERT", false}, {"LD_PRELOAD", false}, {"LD_LIBRARY_PATH", false},
        {"1KEY", false}, {"MY-KEY", false}, {"MY KEY", false}, {"", false}, {"é", false}, {"A=B", false}, {"KEY\n", false},
    };
    // Names refused outright; the prefixes PELKO_QUERY, DYLD_ and LD_ are refused as well,
    // case-sensitively, so ld_preload and LDAP_URI stay valid.
    const QStringList refusedNames = {"PATH", "HOME", "SHELL", "TMPDIR"};
    for (const Case& c : cases) {
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(CommandSetup::validKey(key), c.valid) << c.key;
        // Beyond the protected names and prefixes, bash decides what a variable name is.
        const bool prefixed = key.startsWith("PELKO_QUERY") || key.startsWith("DYLD_") || key.startsWith("LD_");
        QProcess bash;
        // An empty environment keeps inherited variables and locale out of bash's behaviour.
        bash.setProcessEnvironment(QProcessEnvironment{});
        // "_" fills $0 and the key becomes $1; unset -v fails for anything bash does not accept as
        // a variable name, and LC_ALL=C keeps locale letters such as é out of identifiers.
        bash.start(QStringLiteral("bash"), {"--norc", "-c", "LC_ALL=C; unset -v -- \"$1\" 2>/dev/null", "_", key});
        ASSERT_TRUE(bash.waitForFinished(30000));
        const bool identifier = bash.exitStatus() == QProcess::NormalExit && bash.exitCode() == 0;
        EXPECT_EQ(CommandSetup::validKey(key), identifier && !prefixed && !refusedNames.contains(key)) << c.key;
    }
}

TEST(CommandSetup, SaveKeepsOtherScriptsAndStoresOnlyUsablePairs)
{
    test::TempDir folder;
    const ScriptCommand weather = commandIn(folder, "weather.sh");
    const ScriptCommand news = commandIn(folder, "news.py");
    // No file yet: nothing stored, and the first save creates it for the owner alone.
    ASSERT_TRUE(CommandSetup::values(weather).ok());
    EXPECT_TRUE(CommandSetup::values(weather).value->empty());
    // With umask 0 nothing trims the mode, so a 600 result can only come from save itself.
    const mode_t before = ::umask(0);
    // save returns nullopt on success and an error text otherwise.
    EXPECT_EQ(CommandSetup::save({{"TOKEN", "abc"}}, news), std::nullopt);
    EXPECT_EQ(modeOf(CommandSetup::configurationPath(news)), QStringLiteral("600"));

    // Empty values and invalid keys are dropped, so of four pairs only UNITS is kept for
    // weather.sh.
    EXPECT_EQ(CommandSetup::save({{"CITY", ""}, {"UNITS", "metric"}, {"bad-key", "x"}, {"PATH", "/evil"}}, weather), std::nullopt);
    EXPECT_EQ(CommandSetup::values(weather).value, (Values{{"UNITS", "metric"}}));
    EXPECT_EQ(CommandSetup::values(news).value, (Values{{"TOKEN", "abc"}}));
    // The file is keyed by script file name, so both scripts share it without overwriting each
    // other.
    const QJsonObject stored = fileObject(folder.file(".configuration.json"));
    EXPECT_EQ(stored.value("news.py").toObject(), (QJsonObject{{"TOKEN", "abc"}}));

    // A form whose values are all empty leaves an empty object; other members stay.
    EXPECT_EQ(CommandSetup::save({{"CITY", ""}}, weather), std::nullopt);
    EXPECT_EQ(fileObject(folder.file(".configuration.json")).value("weather.sh").toObject(), QJsonObject());
    EXPECT_EQ(CommandSetup::values(news).value, (Values{{"TOKEN", "abc"}}));

    // A file someone made readable for all is owner-only again after the next save.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.file(".configuration.json")).constData(), 0644), 0);
    EXPECT_EQ(CommandSetup::save({{"UNITS", "si"}}, weather), std::nullopt);
    EXPECT_EQ(modeOf(folder.file(".configuration.json")), QStringLiteral("600"));
    ::umask(before);
    // Only the settings file remains, so the temporary file used while writing is gone.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary file left
}

// A file that appears in the folder while values are written is never readable by others, not
// even for a moment: every file created there is checked the instant it shows up.
TEST(CommandSetup, TheFileIsOwnerOnlyWhileItIsWritten)
{
    test::TempDir folder;
    const ScriptCommand command = commandIn(folder, "big.sh");
    // Non-blocking, so the watcher thread never waits on read once poll has reported data.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(), IN_CREATE), 0);
    std::atomic<bool> done = false;
    std::atomic<int> seen = 0;
    std::atomic<int> open = 0;
    std::thread watcher([&] {
        const QByteArray base = QFile::encodeName(folder.path()) + '/';
        alignas(inotify_event) char buffer[8192];
        while (!done) {
            // The 20 ms poll timeout lets the thread notice done soon after the saves end.
            pollfd p{watch, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                struct stat st {};
                // lstat is checked at once; a file already renamed away fails it and is not
                // counted.
                if (event->len > 0 && ::lstat((base + event->name).constData(), &st) == 0) {
                    ++seen;
                    // Any created file whose permission bits are not exactly 0600 counts as
                    // exposed.
                    if ((st.st_mode & 0777) != 0600)
                        ++open;
                }
                // Events vary in length: a fixed header plus len bytes of name, so the offset
                // advances by both.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    });
    const mode_t before = ::umask(0);
    // Large values keep each write open long enough to be looked at.
    const QString token(1 << 21, QLatin1Char('t'));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(CommandSetup::save({{"TOKEN", token + QString::number(i)}}, command), std::nullopt);
    ::umask(before);
    done = true;
    watcher.join();
    ::close(watch);
    // seen > 0 shows the watcher did observe files, so zero exposed files is not an empty result.
    EXPECT_GT(seen.load(), 0);
    EXPECT_EQ(open.load(), 0);
}

TEST(CommandSetup, RacingSavesLeaveOneWholeFile)
{
    test::TempDir folder;
    const ScriptCommand a = commandIn(folder, "a.sh");
    const ScriptCommand b = commandIn(folder, "b.sh");
    // 65,536 characters per value, large enough for the two threads' writes to overlap.
    const QString big(1 << 16, QLatin1Char('v'));
    std::atomic<int> failures = 0;
    const auto saver = [&](const ScriptCommand& command) {
        for (int i = 0; i < 50; ++i) {
            // Two threads save for different scripts into the same shared file; any returned error
            // counts as a failure.
            if (CommandSetup::save({{"VALUE", big + QString::number(i)}}, command))
                ++failures;
        }
    };
    std::thread first(saver, a);
    std::thread second(saver, b);
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    // Whichever rename came last decides; what it holds is complete.
    for (const ScriptCommand& command : {a, b}) {
        const CommandSetup::Result<Values> stored = CommandSetup::values(command);
        ASSERT_TRUE(stored.ok()) << stored.error.toStdString();
        // A script's value may be lost to the other thread's later rename, so an empty result is
        // allowed; a present one must be complete.
        if (!stored.value->empty()) {
            EXPECT_TRUE(stored.value->at("VALUE").startsWith(big));
        }
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(CommandSetup, AnUnusableFileFailsEveryCommandUntilItIsSetAside)
{
    // A fixed UTC time makes the set-aside file name predictable.
    const QDateTime now(QDate(2026, 12, 16), QTime(13, 45, 1), QTimeZone::utc());
    struct Case {
        const char* what;
        std::function<void(const test::TempDir&)> make;
    };
    const Case cases[] = {
        {"a number as a value", [](const test::TempDir& f) { test::writeFile(f.file(".configuration.json"), R"({"a.sh":{"CITY":"Oslo"},"b.sh":{"N":3}})"); }},
        {"a top level that is not an object", [](const test::TempDir& f) { test::writeFile(f.file(".configuration.json"), "[]"); }},
        {"a member that is not an object", [](const test::TempDir& f) { test::writeFile(f.file(".configuration.json"), R"({"a.sh":"x"})"); }},
        {"JSON a lenient reader would take", [](const test::TempDir& f) { test::writeFile(f.file(".configuration.json"), R"({"a.sh":{"K":"v",}})"); }},
        {"not text at all", [](const test::TempDir& f) { test::writeFile(f.file(".configuration.json"), QByteArray("\xff\x00\x01", 3)); }},
        {"a symbolic link in its place", [](const test::TempDir& f) {
             test::writeFile(f.file("elsewhere.json"), R"({"a.sh":{"CITY":"Oslo"}})");
             ASSERT_TRUE(QFile::link(f.file("elsewhere.json"), f.file(".configuration.json")));
         }},
        {"a folder in its place", [](const test::TempDir& f) { ASSERT_TRUE(QDir(f.path()).mkdir(".configuration.json")); }},
        {"a FIFO in its place", [](const test::TempDir& f) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(f.file(".configuration.json")).constData(), 0600), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir folder;
        c.make(folder);
        // Only a.sh declares settings, yet b.sh, with none and no entry in the file, must fail
        // too, because the whole file is unusable.
        const ScriptCommand a = commandIn(folder, "a.sh", CommandManifest{.name = "A", .configuration = std::map<QString, QString>{{"CITY", "City"}}});
        const ScriptCommand b = commandIn(folder, "b.sh");
        // Only a regular file's bytes are kept; for the link case QFileInfo follows the link, so
        // the later check shows the target was not written through it.
        const QByteArray original = QFileInfo(folder.file(".configuration.json")).isFile()
                                        ? test::readFile(folder.file(".configuration.json")) : QByteArray();
        for (const ScriptCommand& command : {a, b}) {
            EXPECT_FALSE(CommandSetup::values(command).ok());
            EXPECT_FALSE(CommandSetup::environment(command, "q").ok());
            // save refuses as well, returning an error instead of replacing the file.
            EXPECT_TRUE(CommandSetup::save({{"CITY", "Bergen"}}, command).has_value());
        }
        // The failure carries an error text, not only a false ok().
        EXPECT_FALSE(CommandSetup::values(a).error.isEmpty());
        if (!original.isEmpty()) {
            EXPECT_EQ(test::readFile(folder.file(".configuration.json")), original); // nothing written through it
        }

        // The new name appends ".set-aside-" and the UTC date and time as digits to the settings
        // file name.
        const CommandSetup::Result<QString> moved = CommandSetup::setAside(a, now);
        ASSERT_TRUE(moved.ok()) << moved.error.toStdString();
        EXPECT_EQ(*moved.value, folder.file(".configuration.json.set-aside-20261216-134501"));
        // With the file moved away, reads succeed again for every script and save can create a
        // fresh file.
        EXPECT_TRUE(CommandSetup::values(a).ok());
        EXPECT_TRUE(CommandSetup::values(b).ok());
        EXPECT_EQ(CommandSetup::save({{"CITY", "Bergen"}}, a), std::nullopt);
        if (!original.isEmpty()) {
            EXPECT_EQ(test::readFile(*moved.value), original);
        }
    }

    // Set aside twice in the same second: the second file gets a number, nothing is replaced;
    // a file that reads fine, or none at all, is not set aside.
    test::TempDir folder;
    const ScriptCommand a = commandIn(folder, "a.sh");
    // Nothing to move: with no file, or a file that reads fine, setAside reports failure.
    EXPECT_FALSE(CommandSetup::setAside(a, now).ok());
    test::writeFile(folder.file(".configuration.json"), "{}");
    EXPECT_FALSE(CommandSetup::setAside(a, now).ok());
    // Set aside twice in one second, the second name gets "-2" so the first is not replaced.
    for (const char* name : {".configuration.json.set-aside-20261216-134501", ".configuration.json.set-aside-20261216-134501-2"}) {
        test::writeFile(folder.file(".configuration.json"), "broken");
        const CommandSetup::Result<QString> moved = CommandSetup::setAside(a, now);
        ASSERT_TRUE(moved.ok());
        EXPECT_EQ(*moved.value, folder.file(QString::fromUtf8(name)));
    }
    // Both set-aside files remain and no settings file is left.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    test::writeFile(folder.file(".configuration.json"), "{}");
    ASSERT_EQ(::chmod(QFile::encodeName(folder.file(".configuration.json")).constData(), 0), 0);
    test::whereFileModesBind([&] {
        EXPECT_FALSE(CommandSetup::values(a).ok());
        // An unreadable file counts as unusable and can be set aside.
        EXPECT_TRUE(CommandSetup::setAside(a, now).ok());
    });
}

TEST(CommandSetup, EnvironmentLayersStoredValuesOverInheritedOverDefaults)
{
    test::TempDir folder;
    using Option = CommandManifest::ConfigurationOption;
    const CommandManifest manifest{
        .name = "Files",
        .configuration = std::map<QString, QString>{{"SAVE_TO", "Folder"}, {"INHERITED", "Inherited"}, {"STORED", "Stored"},
                                                    {"BARE", "Bare"}, {"MY-KEY", "Bad"}, {"PELKO_VERSION", "Version"},
                                                    {"USERS", "Users"}},
        .configurationOptions = std::map<QString, Option>{{"SAVE_TO", Option{.defaultValue = QString("~/Downloads")}},
                                                          {"INHERITED", Option{.defaultValue = QString("default")}},
                                                          {"STORED", Option{.defaultValue = QString("~/x")}},
                                                          {"MY-KEY", Option{.defaultValue = QString("d")}},
                                                          {"USERS", Option{.defaultValue = QString("~root/inbox")}}}};
    const ScriptCommand command = commandIn(folder, "files.sh", manifest);
    // Inherited variables come from this process's environment.
    qputenv("INHERITED", "from the app");
    qputenv("BARE", "");

    // No file: the standard environment plus the defaults.
    CommandSetup::Result<ChildEnvironment> env = CommandSetup::environment(command, "query");
    ASSERT_TRUE(env.ok());
    // Defaults fill only what is neither stored nor inherited: INHERITED keeps the app's value,
    // MY-KEY is an invalid key, BARE has no default.
    ChildEnvironment expected = ScriptRunner::environment("query");
    // Defaults have a leading ~ expanded: "~/Downloads" becomes the home folder plus "/Downloads",
    // and "~root/inbox" becomes "/root/inbox".
    expected.set("SAVE_TO", homeFolder() + "/Downloads");
    expected.set("STORED", homeFolder() + "/x");
    expected.set("USERS", "/root/inbox");
    EXPECT_EQ(*env.value, expected);

    test::writeFile(folder.file(".configuration.json"),
                    R"({"files.sh":{"STORED":"~/typed","INHERITED":"stored","MY-KEY":"x","UNDECLARED":"u","PELKO_VERSION":"9","BARE":""}})");
    env = CommandSetup::environment(command, "query");
    ASSERT_TRUE(env.ok());
    // Stored values win over inherited ones and defaults and are used as typed, with no ~
    // expansion.
    EXPECT_EQ(env.value->value("STORED"), QStringLiteral("~/typed")); // stored values as typed
    EXPECT_EQ(env.value->value("INHERITED"), QStringLiteral("stored"));
    EXPECT_EQ(env.value->value("PELKO_VERSION"), QStringLiteral("9"));
    EXPECT_EQ(env.value->value("BARE"), QStringLiteral(""));
    // Invalid keys and keys the manifest does not declare are left out even when stored.
    EXPECT_FALSE(env.value->contains("MY-KEY"));
    EXPECT_FALSE(env.value->contains("UNDECLARED"));
    // The query variable is still set from the argument, as stored values do not replace it.
    EXPECT_EQ(env.value->value("PELKO_QUERY"), QStringLiteral("query"));

    // Without declared settings the standard environment is passed as it is.
    EXPECT_EQ(*CommandSetup::environment(commandIn(folder, "plain.sh"), "q").value, ScriptRunner::environment("q"));
}

TEST(CommandSetup, IssuesListMissingToolsThenMissingSettings)
{
    test::TempDir tools;
    test::TempDir first;
    test::TempDir second;
    const auto executable = [](const QString& path, mode_t mode) {
        test::writeFile(path, "#!/bin/sh\n");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    executable(tools.file("runme"), 0755);
    executable(tools.file("readonly"), 0644);
    executable(second.file("jq"), 0755);
    // Tools are searched along PATH in order; a non-executable match is skipped, so second's curl
    // satisfies the requirement.
    executable(first.file("curl"), 0644); // not executable here, so the later folder's is wanted
    executable(second.file("curl"), 0755);
    ASSERT_TRUE(QDir(first.path()).mkdir("fzf")); // a folder is not a tool

    ChildEnvironment env;
    // PATH holds an empty and a relative entry between the two folders.
    env.set("PATH", first.path() + "::relative:" + second.path());
    env.set("TOKEN", "secret");
    env.set("EMPTY", "");
    using Option = CommandManifest::ConfigurationOption;
    struct Case {
        const char* what;
        CommandManifest manifest;
        QStringList issues;
    };
    const Case cases[] = {
        {"nothing declared", CommandManifest{.name = "N"}, {}},
        {"tools in order",
         CommandManifest{.name = "T", .requirements = QStringList{"jq", "curl", "fzf", "", tools.file("runme"), tools.file("readonly"), "/no/such"}},
         {"Install fzf and reload commands.", "Install  and reload commands.", "Install " + tools.file("readonly") + " and reload commands.",
          "Install /no/such and reload commands."}},
        {"settings by key",
         CommandManifest{.name = "S",
                         .requirements = QStringList{"missing-tool"},
                         .configuration = std::map<QString, QString>{{"ZONE", "Zone"}, {"TOKEN", "API token"}, {"EMPTY", "Empty"},
                                                                     {"MY-KEY", "Bad"}, {"OPTIONAL", "Optional"}, {"CITY", "City"},
                                                                     {"LD_PRELOAD", "Loader"}},
                         .configurationOptions = std::map<QString, Option>{{"OPTIONAL", Option{.required = false}},
                                                                           {"CITY", Option{.required = true}}}},
         {"Install missing-tool and reload commands.", "Set City in Settings › Commands.", "Set Empty in Settings › Commands.",
          "Unsupported configuration key: LD_PRELOAD.", "Unsupported configuration key: MY-KEY.", "Set Zone in Settings › Commands."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandSetup::issues(commandIn(tools, "c.sh", c.manifest), env), c.issues) << c.what;

    // A default counts as a value once the environment is built; no PATH finds no tool.
    test::TempDir folder;
    const ScriptCommand withDefault = commandIn(
        folder, "d.sh",
        CommandManifest{.name = "D", .configuration = std::map<QString, QString>{{"CITY_NAME", "City"}},
                        .configurationOptions = std::map<QString, Option>{{"CITY_NAME", Option{.defaultValue = QString("Oslo")}}}});
    // Built through environment(), the default Oslo is a value, so nothing is missing.
    EXPECT_TRUE(CommandSetup::issues(withDefault, *CommandSetup::environment(withDefault, "").value).isEmpty());
    // An environment with no PATH finds no tool, not even sh.
    EXPECT_EQ(CommandSetup::issues(commandIn(folder, "e.sh", CommandManifest{.name = "E", .requirements = QStringList{"sh"}}), ChildEnvironment()),
              QStringList{"Install sh and reload commands."});
}

TEST(CommandRecovery, EachKindGetsItsMessageAndAction)
{
    using Kind = ScriptRunner::Failure::Kind;
    // Messages use the manifest name, not the file name, and the runner's own text does not appear
    // in them.
    const ScriptCommand plain{.path = "/c/weather-file.sh", .manifest = CommandManifest{.name = "Weather"}};
    const ScriptCommand withSettings{
        .path = "/c/w.sh", .manifest = CommandManifest{.name = "Weather", .configuration = std::map<QString, QString>{{"CITY", "City"}}}};
    // An empty settings map counts as no settings, so the button asks to review requirements.
    const ScriptCommand emptySettings{.path = "/c/w.sh",
                                      .manifest = CommandManifest{.name = "Weather", .configuration = std::map<QString, QString>{}}};
    struct Case {
        ScriptCommand command;
        Kind kind;
        bool listing;
        QString message;
        bool retryable;
        std::optional<QString> setupTitle;
    };
    // Only execution failures word their message by listing; setup and configuration failures are
    // not retryable and offer a setup button instead.
    const Case cases[] = {
        {plain, Kind::execution, true, "Couldn’t load results for Weather. Try again or view Details.", true, std::nullopt},
        {plain, Kind::execution, false, "Weather couldn’t complete. View Command Diagnostics for details.", true, std::nullopt},
        {plain, Kind::timeout, true, "Weather took too long. Try again.", true, std::nullopt},
        {plain, Kind::timeout, false, "Weather took too long. Try again.", true, std::nullopt},
        {plain, Kind::invalidOutput, true, "Weather returned unreadable results. Details can help identify the problem.", true, std::nullopt},
        {plain, Kind::setup, true, "Weather needs setup before it can run.", false, QString("Review Requirements…")},
        {emptySettings, Kind::setup, false, "Weather needs setup before it can run.", false, QString("Review Requirements…")},
        {withSettings, Kind::setup, true, "Weather needs setup before it can run.", false, QString("Review Setup…")},
        {withSettings, Kind::configuration, false, "Weather needs setup before it can run.", false, QString("Configure Command…")},
        {plain, Kind::cancelled, true, "Weather was cancelled.", true, std::nullopt},
        {plain, Kind::cancelled, false, "Weather was cancelled.", true, std::nullopt},
    };
    for (const Case& c : cases) {
        // The last argument is the listing flag, telling a list query apart from a direct run.
        const CommandRecovery recovery(c.command, ScriptRunner::Failure(QStringLiteral("runner text"), c.kind), c.listing);
        EXPECT_EQ(recovery.message, c.message);
        EXPECT_EQ(recovery.retryable, c.retryable) << c.message.toStdString();
        EXPECT_EQ(recovery.setupTitle, c.setupTitle) << c.message.toStdString();
    }
    // The U+2019 and U+2026 of the texts are single characters.
    EXPECT_TRUE(cases[0].message.contains(QChar(0x2019)));
    EXPECT_TRUE(cases[5].setupTitle->endsWith(QChar(0x2026)));

    Preferences prefs;
    // Localization reads the preferred language through these preferences; switching to German
    // changes message and title.
    Localization::usePreferences(&prefs);
    Localization::preferred(QStringLiteral("de"));
    const CommandRecovery german(withSettings, ScriptRunner::Failure(QString(), Kind::configuration), true);
    EXPECT_EQ(german.message, QStringLiteral("Weather muss eingerichtet werden, bevor der Befehl ausgeführt werden kann."));
    EXPECT_EQ(german.setupTitle, QStringLiteral("Befehl konfigurieren…"));
    // Restores the system language and detaches the local Preferences before it goes out of scope.
    Localization::preferred(QStringLiteral("system"));
    Localization::usePreferences(nullptr);
}

} // namespace
} // namespace pelko
