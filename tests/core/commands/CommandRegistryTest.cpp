/*
 * Exercises the command registry against real temporary folders: which entries it lists as
 * commands, in what order, how its per-entry fingerprint reacts to changes, how a query resolves
 * by keyword or by name, and how it reads the head of a file. Most tests build one fixture folder
 * holding executable, hidden, linked, nested, FIFO and manifest-less entries, call reload, then
 * inspect commands(), keywordMatch or command. Ties in the order are checked against the file
 * system's own listing, and the full order against an ICU collator run through python3. The
 * default locale is set to US English for registry work and reset to C afterwards.
 */
#include "core/commands/CommandRegistry.h"

#include "support/FilePermissions.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace pelko {
namespace {

// Builds a tiny shell script whose second line is the manifest marker followed by the given JSON,
// the form a listed command needs within its head.
QByteArray script(const QString& manifestJson)
{
    return "#!/bin/sh\n# pelko: " + manifestJson.toUtf8() + "\necho hi\n";
}

void makeExecutable(const QString& path)
{
    // ASSERT_* needs a void function; a failure here returns from this helper only, while the
    // calling test goes on.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
}

// Visible file names in the order the file system lists them.
QStringList listingOrder(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    // A null DIR ends the loop at once, so an unreadable or missing folder yields an empty list;
    // the dot check also drops "." and "..".
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        if (entry->d_name[0] != '.')
            names << QFile::decodeName(entry->d_name);
    }
    if (dir)
        ::closedir(dir);
    return names;
}

// Reduces commands to their file names so a whole listing can be compared with one EXPECT_EQ.
QStringList fileNames(const std::vector<ScriptCommand>& commands)
{
    QStringList out;
    for (const ScriptCommand& command : commands)
        out << command.fileName();
    return out;
}

// A commands folder with every kind of entry the registry must pass over or list.
class CommandsFolder : public ::testing::Test {
protected:
    // Each entry is there for a reason the first test checks: only visible regular files whose
    // head holds a manifest are listed, whatever their mode or extension.
    void SetUp() override
    {
        // Listing order follows the default locale's collation, so it is pinned here and undone in
        // TearDown.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        write("weather.sh", R"({"name":"Weather","keyword":"wx"})");
        makeExecutable(folder.file("weather.sh"));
        write(".hidden.sh", R"({"name":"Hidden","keyword":"hid"})");
        ASSERT_TRUE(QDir(folder.path()).mkpath("sub"));
        // A manifest inside a subfolder, which the registry does not descend into.
        test::writeFile(folder.file("sub/inner.sh"), script(R"({"name":"Inner"})"));
        // A folder whose name looks like a script.
        ASSERT_TRUE(QDir(folder.path()).mkpath("folder.sh"));
        test::writeFile(outside.file("target.sh"), script(R"({"name":"Linked","keyword":"ln"})"));
        // The link target lives in a second folder, so the link points outside the commands
        // folder; links are not listed.
        ASSERT_TRUE(QFile::link(outside.file("target.sh"), folder.file("link.sh")));
        // A FIFO in the folder must not block the reload, since nothing ever writes to it.
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file("pipe.sh")).constData(), 0644), 0);
        write("plain.sh", R"({"name":"Plain"})"); // readable, not executable
        // An empty manifest: the listed name then comes from the file name minus its last
        // extension, here "backup.tar".
        write("backup.tar.gz", R"({})");
        // The marker starts past the first 5000 bytes, beyond the head that is read, so this file
        // is not listed.
        test::writeFile(folder.file("late.sh"), "#!/bin/sh\n#" + QByteArray(5000, 'x') + "\n# pelko: {\"name\":\"Late\"}\n");
        test::writeFile(folder.file("readme.txt"), "no manifest here\n");
        // Three names equal apart from case; the case-insensitive order leaves them as ties.
        write("tie-1.sh", R"({"name":"beta"})");
        write("tie-2.sh", R"({"name":"Beta"})");
        write("tie-3.sh", R"({"name":"BETA"})");
        write("gamma.sh", R"({"name":"gamma"})");
        write("action.sh", R"({"name":"Deploy","keyword":"dep","mode":"action"})");
    }
    // Restores the C locale so later tests do not inherit US English.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void write(const char* name, const char* manifest)
    {
        test::writeFile(folder.file(QString::fromUtf8(name)), script(QString::fromUtf8(manifest)));
    }

    test::TempDir folder;
    // Holds the link target, keeping it out of the commands folder.
    test::TempDir outside;
};

TEST_F(CommandsFolder, ListsVisibleRegularFilesWithAManifestInNameOrder)
{
    CommandRegistry registry(folder.path());
    // The constructor alone reads nothing; commands stay empty until reload.
    EXPECT_TRUE(registry.commands().empty()); // nothing is read before the first reload
    registry.reload();

    QStringList ties;
    // Ties keep the order the file system lists them in, so the expected tie order is read from
    // the directory itself.
    for (const QString& name : listingOrder(folder.path())) {
        if (name.startsWith(QLatin1String("tie-")))
            ties << name;
    }
    // Sorted case-insensitively the names run backup.tar, beta ×3, Deploy (action.sh), gamma,
    // Plain, Weather, which gives this file order.
    const QStringList expected = QStringList{"backup.tar.gz"} + ties + QStringList{"action.sh", "gamma.sh", "plain.sh", "weather.sh"};
    EXPECT_EQ(fileNames(registry.commands()), expected);
    const ScriptCommand& backup = registry.commands().front();
    EXPECT_EQ(backup.manifest.name, QStringLiteral("backup.tar"));
    EXPECT_EQ(backup.path, folder.file("backup.tar.gz"));
    // A command's id is its full path; its usage key is "cmd:" plus the file name.
    EXPECT_EQ(backup.id(), folder.file("backup.tar.gz"));
    EXPECT_EQ(backup.usageKey(), QStringLiteral("cmd:backup.tar.gz"));
    // After a reload, lastModified holds the same fingerprint that directoryModificationDate
    // computes afresh.
    EXPECT_EQ(registry.lastModified(), registry.directoryModificationDate());

    // Gone with its folder, without a message.
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    // Reloading a folder that no longer exists clears both the commands and the fingerprint.
    registry.reload();
    EXPECT_TRUE(registry.commands().empty());
    EXPECT_TRUE(registry.lastModified().empty());
}

// The order is that of an ICU collator of the same locale, case-insensitive, stable for ties.
TEST(CommandRegistry, OrdersNamesAsTheLocalesCollatorDoes)
{
    // /usr/bin is tried first so the system python3, which is where the icu module is looked for,
    // wins over others on PATH.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    PELKO_REQUIRE(!python.isEmpty(), QStringLiteral("python3 is not installed"));
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import icu")});
    // The test is skipped, not failed, when python3 or its icu module is absent.
    PELKO_REQUIRE(probe.waitForFinished(30000) && probe.exitCode() == 0, QStringLiteral("python3-icu is not installed"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Accents, leading digits, an underscore, case variants and ß against ss are where collators
    // and plain code-point order disagree.
    const QStringList names = {"Zebra",  "apple", "Émile", "emile", "Eagle", "éclair", "10 tools", "2 tools", "_under",
                               "Ölfarbe", "olive", "Ångström", "angle", "APPLE", "zulu",  "ß-test", "ss-test", "Ärger", "b"};
    test::TempDir folder;
    // Files are named c0.sh to c18.sh, each carrying one name, so a file name leads back to its
    // entry.
    for (qsizetype i = 0; i < names.size(); ++i)
        test::writeFile(folder.file(QStringLiteral("c%1.sh").arg(i)), script(QStringLiteral("{\"name\":\"%1\"}").arg(names.at(i))));
    CommandRegistry registry(folder.path());
    registry.reload();
    QStringList ours;
    for (const ScriptCommand& command : registry.commands())
        ours << command.manifest.name;

    QJsonArray listed;
    for (const QString& file : listingOrder(folder.path()))
        listed.append(names.at(file.mid(1, file.size() - 4).toInt()));
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QStringLiteral(R"(
import icu, json, sys
collator = icu.Collator.createInstance(icu.Locale("en_US"))
collator.setStrength(icu.Collator.SECONDARY)
names = json.loads(sys.stdin.read())
sys.stdout.write(json.dumps(sorted(names, key=collator.getSortKey)))
)")});
    ASSERT_TRUE(process.waitForStarted());
    process.write(QJsonDocument(listed).toJson());
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    QStringList theirs;
    for (const QJsonValue& name : QJsonDocument::fromJson(process.readAllStandardOutput()).array())
        theirs << name.toString();
    // On a mismatch python's error output is printed with the failure.
    EXPECT_EQ(ours, theirs) << process.readAllStandardError().toStdString();
    QLocale::setDefault(QLocale::c());
}

TEST_F(CommandsFolder, FingerprintFollowsTheEntriesOwnAttributes)
{
    CommandRegistry registry(folder.path());
    registry.reload();
    // The fingerprint maps entry names to a string of each entry's attributes, computed from the
    // folder on every call.
    const auto fingerprint = [&] { return registry.directoryModificationDate(); };
    const std::map<QString, QString> start = fingerprint();
    EXPECT_TRUE(start.contains(QStringLiteral("link.sh")));
    EXPECT_TRUE(start.contains(QStringLiteral("pipe.sh")));
    EXPECT_TRUE(start.contains(QStringLiteral("sub")));
    // Hidden entries are left out, while links, FIFOs and subfolders, though never listed as
    // commands, are included.
    EXPECT_FALSE(start.contains(QStringLiteral(".hidden.sh")));
    EXPECT_EQ(fingerprint(), start); // stable while nothing changes

    struct Case {
        const char* what;
        std::function<void()> change;
        bool changes;
    };
    const QByteArray plain = QFile::encodeName(folder.file("plain.sh"));
    const Case cases[] = {
        {"the setup values written", [&] { test::writeFile(folder.file(".configuration.json"), "{}"); }, false},
        {"a hidden file added", [&] { test::writeFile(folder.file(".notes"), "x"); }, false},
        {"the link's target rewritten", [&] { test::writeFile(outside.file("target.sh"), "changed, and longer"); }, false},
        {"a file inside a subfolder rewritten", [&] { test::writeFile(folder.file("sub/inner.sh"), "rewritten, and longer"); }, false},
        {"made executable", [&] { ASSERT_EQ(::chmod(plain.constData(), 0755), 0); }, true},
        {"touched", [&] {
             // UTIME_OMIT leaves the access time alone; only the modification time is set, to a
             // fixed second with 123 nanoseconds.
             const timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 123}};
             ASSERT_EQ(::utimensat(AT_FDCWD, plain.constData(), times, 0), 0);
         }, true},
        {"touched within the same second", [&] {
             // The same second with other nanoseconds: the fingerprint must tell the two apart, so
             // it keeps more than whole seconds.
             const timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 456}};
             ASSERT_EQ(::utimensat(AT_FDCWD, plain.constData(), times, 0), 0);
         }, true},
        {"renamed", [&] { ASSERT_TRUE(QFile::rename(folder.file("gamma.sh"), folder.file("delta.sh"))); }, true},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(folder.file("readme.txt"))); }, true},
        {"a file added", [&] { test::writeFile(folder.file("new.sh"), "x"); }, true},
    };
    // Each case is compared with the fingerprint taken just before it, so the changes pile up and
    // each is judged on its own.
    for (const Case& c : cases) {
        const std::map<QString, QString> before = fingerprint();
        c.change();
        EXPECT_EQ(fingerprint() != before, c.changes) << c.what;
    }
}

TEST_F(CommandsFolder, KeywordOpensTheFirstAllowedListCommand)
{
    write("weather2.sh", R"({"name":"Weather Two","keyword":"WX"})");
    // Named Aardvark, this command sorts first and so is the first to claim the keyword "wx".
    write("zz-hidden.sh", R"({"name":"Aardvark","keyword":"wx"})");
    CommandRegistry registry(folder.path());
    registry.reload();
    QStringList refused;
    // Allowed is the caller's filter; keywordMatch passes over commands it rejects.
    const CommandRegistry::Allowed all = [](const ScriptCommand&) { return true; };
    const CommandRegistry::Allowed notRefused = [&refused](const ScriptCommand& command) {
        return !refused.contains(command.fileName());
    };
    struct Case {
        const char* query;
        QStringList refused;
        std::optional<QString> file;
        QString rest;
    };
    const Case cases[] = {
        {"wx", {}, std::nullopt, ""},
        {"wx ", {}, "zz-hidden.sh", ""},
        {"WX berlin", {}, "zz-hidden.sh", "berlin"},
        {"wx  two spaces", {}, "zz-hidden.sh", " two spaces"},
        {" wx berlin", {}, std::nullopt, ""},
        {"wx\tberlin", {}, std::nullopt, ""},
        // A refused command does not shadow the next one with its keyword.
        {"wx oslo", {"zz-hidden.sh"}, "weather.sh", "oslo"},
        {"wx oslo", {"zz-hidden.sh", "weather.sh"}, "weather2.sh", "oslo"},
        {"wx oslo", {"zz-hidden.sh", "weather.sh", "weather2.sh"}, std::nullopt, ""},
        // Actions never open by keyword; neither do hidden files or links.
        {"dep now", {}, std::nullopt, ""},
        {"hid x", {}, std::nullopt, ""},
        {"ln x", {}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        refused = c.refused;
        const auto match = registry.keywordMatch(QString::fromUtf8(c.query), notRefused);
        EXPECT_EQ(match ? std::optional<QString>(match->first.fileName()) : std::nullopt, c.file) << c.query;
        if (match) {
            EXPECT_EQ(match->second, c.rest) << c.query;
        }
    }
    // Without the space no command is considered at all: the filter must never be called, or
    // ADD_FAILURE fires.
    EXPECT_FALSE(registry.keywordMatch("wx", [](const ScriptCommand&) -> bool { ADD_FAILURE(); return true; }));
    EXPECT_TRUE(registry.keywordMatch("wx x", all));
}

TEST_F(CommandsFolder, CommandByNameTriesKeywordThenFileNameThenName)
{
    write("wx.sh", R"({"name":"Other"})");
    CommandRegistry registry(folder.path());
    registry.reload();
    struct Case {
        const char* name;
        std::optional<QString> file;
    };
    // Lookup tries keyword, then file name with or without one extension, then manifest name, all
    // case-insensitive, and stops at the first that hits.
    const Case cases[] = {
        {"WX", "weather.sh"},       // the keyword before the file name wx.sh
        {"dep", "action.sh"},        // an action by its keyword
        {"PLAIN.SH", "plain.sh"},    // the file name in any case
        {"plain", "plain.sh"},       // without its extension
        {"backup.tar", "backup.tar.gz"},
        {"weather", "weather.sh"},
        {"other", "wx.sh"},          // the manifest name last
        {"deploy", "action.sh"},
        {"nothing", std::nullopt},
        {"link", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<ScriptCommand> command = registry.command(QString::fromUtf8(c.name));
        EXPECT_EQ(command ? std::optional<QString>(command->fileName()) : std::nullopt, c.file) << c.name;
    }
}

TEST(CommandRegistry, ReadsTheHeadOfRegularFilesOnly)
{
    test::TempDir folder;
    test::writeFile(folder.file("text"), "hello");
    // An empty file has no head: the result is nullopt, not an empty string.
    test::writeFile(folder.file("empty"), "");
    // "é" is two bytes; cut after the first it becomes one replacement character.
    test::writeFile(folder.file("cut"), QByteArray(4095, 'a') + "\xc3\xa9");
    // Invalid UTF-8 bytes each become U+FFFD, while NUL and 0x01 pass through as characters.
    test::writeFile(folder.file("binary"), QByteArray("\xff\xfe\x00\x01", 4));
    ASSERT_TRUE(QFile::link(folder.file("text"), folder.file("link")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file("fifo")).constData(), 0644), 0);
    struct Case {
        const char* name;
        std::optional<QString> head;
    };
    const Case cases[] = {
        {"text", "hello"},
        {"empty", std::nullopt},
        {"cut", QString(4095, QLatin1Char('a')) + QChar(0xFFFD)},
        {"binary", QString(QChar(0xFFFD)) + QChar(0xFFFD) + QChar(0) + QChar(1)},
        {"link", std::nullopt},
        {"fifo", std::nullopt}, // returns at once, with no writer on the other end
        {"missing", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandRegistry::readHead(folder.file(QString::fromUtf8(c.name)), 4096), c.head) << c.name;
    // A folder path gives nullopt, like links, FIFOs and missing paths.
    EXPECT_EQ(CommandRegistry::readHead(folder.path(), 4096), std::nullopt);

    test::writeFile(folder.file("locked"), "secret");
    ASSERT_EQ(::chmod(QFile::encodeName(folder.file("locked")).constData(), 0), 0);
    // Mode 0 stops reads only where file modes bind; root, for one, reads the file anyway, so the
    // check runs through this helper.
    test::whereFileModesBind([&] { EXPECT_EQ(CommandRegistry::readHead(folder.file("locked"), 4096), std::nullopt); });
}

TEST(CommandRegistry, ScansAFolderOfTenThousandEntries)
{
    test::TempDir folder;
    for (int i = 0; i < 10000; ++i) {
        const QByteArray name = QFile::encodeName(folder.file(QStringLiteral("entry-%1").arg(i)));
        // Files are created with mode 0644 and never made executable; those with a marker are
        // still listed.
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        if (i % 100 == 0) {
            // 12 is the byte length of the marker line; every hundredth of the 10000 files gets
            // it, hence 100 commands.
            ASSERT_GT(::write(fd, "# pelko: {}\n", 12), 0);
        }
        ::close(fd);
    }
    CommandRegistry registry(folder.path());
    registry.reload();
    EXPECT_EQ(registry.commands().size(), 100U);
    // The fingerprint covers every entry, manifest or not.
    EXPECT_EQ(registry.lastModified().size(), 10000U);
}

} // namespace
} // namespace pelko
