// The shipped example commands: copied into the commands folder, updated only where the user
// never changed them, backed up when an old shipped copy is replaced, kept away once removed,
// and the version file's digests are the SHA-256 that sha256sum computes.
#include "app/Commands/ExampleCommands.h"
#include "core/commands/CommandRegistry.h"
#include "core/prefs/Preferences.h"
#include "support/FilePermissions.h"
#include "support/Requirements.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace pelko {
namespace example_commands_test {

using ExampleCommands::UpdateSummary;

// The current and an earlier shipped gh-repos differ only in their echo line, so a file's bytes
// alone tell which one sits in the commands folder.
const QByteArray kRepos = "#!/bin/sh\n# pelko: {\"name\":\"Repos\"}\necho repos v2\n";
const QByteArray kReposOld = "#!/bin/sh\n# pelko: {\"name\":\"Repos\"}\necho repos v1\n";
const QByteArray kProjects = "#!/bin/sh\n# pelko: {\"name\":\"Projects\"}\necho projects v3\n";
// This projects has no pelko manifest line, and no case records it in the version file; its digest
// reaches the update only through LegacyDigests.
const QByteArray kProjectsShippedLongAgo = "#!/bin/sh\necho projects v1\n";

// The digest sha256sum prints for the bytes.
QString sha256sum(const QByteArray& bytes)
{
    // The bytes go to a temporary file so the external tool hashes exactly them, a second
    // computation apart from ExampleCommands::digest that the recorded digests must agree with.
    test::TempDir dir;
    test::writeFile(dir.file("bytes"), bytes);
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {dir.file("bytes")});
    // After ten seconds this gives back a text that cannot equal a hex digest, so a stuck tool
    // fails the comparison instead of hanging the suite.
    if (!process.waitForFinished(10000))
        return QStringLiteral("(sha256sum did not finish)");
    // sha256sum prints the digest, a space and the path, so the first space-separated field is the
    // digest alone.
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

// Each case gets a fresh root with the shipped source and the commands folder side by side;
// constructing Folders does not create the commands folder, which the test without a source relies
// on.
struct Folders {
    test::TempDir root;
    // These initialisers use root, so they must stay declared after it: members are built in
    // declaration order.
    QString source = root.file("source");
    QString commands = root.file("commands");

    QString shipped(const QString& name) const { return source + QLatin1Char('/') + name; }
    // Names may hold a subfolder, as the ".migration-backups/projects.<digest>" entries do.
    QString installed(const QString& name) const { return commands + QLatin1Char('/') + name; }
    QString versionFile() const { return installed(QString::fromLatin1(ExampleCommands::kVersionFile)); }

    // Writes the version file an earlier run would have left, one name-to-digest entry per given
    // content, replacing the whole file.
    void record(const std::map<QString, QByteArray>& versions) const
    {
        QJsonObject object;
        for (const auto& [name, bytes] : versions)
            object.insert(name, ExampleCommands::digest(bytes));
        test::writeFile(versionFile(), QJsonDocument(object).toJson());
    }
    // Converted to std::string so gtest can print both maps on a mismatch; a missing or unparsable
    // file reads as an empty object and so as an empty map.
    std::map<std::string, std::string> recorded() const
    {
        std::map<std::string, std::string> out;
        const QJsonObject object = QJsonDocument::fromJson(test::readFile(versionFile())).object();
        for (auto it = object.begin(); it != object.end(); ++it)
            out[it.key().toStdString()] = it.value().toString().toStdString();
        return out;
    }
};

// Readable in a failure message.
std::string counts(const UpdateSummary& s)
{
    // The summary's fields in brace order, so {2, 0, 0, 0} prints as "2 installed, 0 updated, 0
    // preserved, 0 failed" and a failed case shows which count differs.
    return QString::asprintf("%d installed, %d updated, %d preserved, %d failed", s.installed, s.updated, s.preserved,
                             s.failed)
        .toStdString();
}

// lstat does not follow a symbolic link, and the mask keeps only permission, setuid, setgid and
// sticky bits; a missing path gives 0, which no expected 0755 matches.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(ExampleCommands, UpdatesOnlyWhatTheUserLeftUntouched)
{
    // The expected digests come from this tool, so the test is skipped where it is not installed.
    PELKO_REQUIRE_TOOL("sha256sum");
    struct Case {
        const char* name;
        // Null when the case needs nothing beyond the two shipped files.
        std::function<void(const Folders&, Preferences&, ExampleCommands::LegacyDigests&)> arrange;
        // Two runs check that the outcome stays the same once the first run has written its files.
        int runs;
        UpdateSummary expected; // of the last run
        // The files of the commands folder afterwards (absent: no such file) ...
        std::map<QString, std::optional<QByteArray>> files;
        // ... which of them were written by the update (mode 0755) ...
        QStringList written;
        // ... and what the version file records, as the content whose digest it holds.
        std::map<QString, QByteArray> recorded;
    };
    const std::vector<Case> cases{
        {"an empty folder gets every visible regular file but README.md",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests&) {
             // README.md, a hidden file and a subfolder in the source must all stay out of the
             // commands folder, so only the two scripts count as installed.
             test::writeFile(f.shipped("README.md"), "# Examples\n");
             test::writeFile(f.shipped(".hidden"), "#!/bin/sh\n");
             QDir().mkpath(f.shipped("folder"));
         },
         1, {2, 0, 0, 0},
         {{"gh-repos", kRepos}, {"projects", kProjects}, {"README.md", std::nullopt}, {".hidden", std::nullopt},
          {"folder", std::nullopt}},
         {"gh-repos", "projects"}, {{"gh-repos", kRepos}, {"projects", kProjects}}},
        {"a second run with nothing changed does nothing", nullptr, 2, {0, 0, 0, 0},
         {{"gh-repos", kRepos}, {"projects", kProjects}}, {}, {{"gh-repos", kRepos}, {"projects", kProjects}}},
        {"a copy the user never touched follows a new version",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests&) {
             // The installed copy matches the digest the version file recorded, so the update may
             // replace it: gh-repos counts as updated and projects as installed, {1, 1, 0, 0}.
             test::writeFile(f.installed("gh-repos"), kReposOld);
             f.record({{"gh-repos", kReposOld}});
         },
         1, {1, 1, 0, 0}, {{"gh-repos", kRepos}}, {"gh-repos", "projects"},
         {{"gh-repos", kRepos}, {"projects", kProjects}}},
        {"an edited copy stays as it is, and its old digest stays recorded",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests&) {
             // The copy differs from its recorded digest, so it is preserved on both runs; the
             // second run installs nothing new, leaving {0, 0, 1, 0}, and the old digest is kept.
             test::writeFile(f.installed("gh-repos"), "#!/bin/sh\necho my own change\n");
             f.record({{"gh-repos", kReposOld}});
         },
         2, {0, 0, 1, 0}, {{"gh-repos", "#!/bin/sh\necho my own change\n"}}, {"projects"},
         {{"gh-repos", kReposOld}, {"projects", kProjects}}},
        {"a user's own file with an example's name is never recorded",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests&) {
             // With no record at all and content unlike the example, the file is preserved and
             // left out of the version file; only projects is installed and recorded.
             test::writeFile(f.installed("gh-repos"), "#!/bin/sh\necho mine\n");
         },
         1, {1, 0, 1, 0}, {{"gh-repos", "#!/bin/sh\necho mine\n"}}, {"projects"}, {{"projects", kProjects}}},
        {"a user's own file equal to the example is recorded from then on",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests&) {
             // Equal to the example but unrecorded: it is neither written nor counted, so {1, 0,
             // 0, 0} is projects alone, yet its digest is recorded from this run on.
             test::writeFile(f.installed("gh-repos"), kRepos);
         },
         1, {1, 0, 0, 0}, {{"gh-repos", kRepos}}, {"projects"}, {{"gh-repos", kRepos}, {"projects", kProjects}}},
        {"an example deleted by hand comes back",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests&) {
             // Both are recorded but gh-repos is missing from the folder, so it is installed again
             // and counted as installed; projects is left as it was.
             f.record({{"gh-repos", kRepos}, {"projects", kProjects}});
             test::writeFile(f.installed("projects"), kProjects);
         },
         1, {1, 0, 0, 0}, {{"gh-repos", kRepos}}, {"gh-repos"}, {{"gh-repos", kRepos}, {"projects", kProjects}}},
        {"an example the user removed stays removed across updates",
         [](const Folders& f, Preferences& prefs, ExampleCommands::LegacyDigests&) {
             // A name in the removed preference with no file is not installed again; the second
             // run reports {0, 0, 0, 0} and the old record stays.
             prefs.setStringList(QString::fromLatin1(ExampleCommands::kRemovedPreference), {"gh-repos"});
             f.record({{"gh-repos", kReposOld}});
         },
         2, {0, 0, 0, 0}, {{"gh-repos", std::nullopt}, {"projects", kProjects}}, {"projects"},
         {{"gh-repos", kReposOld}, {"projects", kProjects}}},
        {"a removed name whose file is back is updated as any other",
         [](const Folders& f, Preferences& prefs, ExampleCommands::LegacyDigests&) {
             // The file is back and matches its record, so the removed preference does not stop
             // the update: gh-repos counts as updated.
             prefs.setStringList(QString::fromLatin1(ExampleCommands::kRemovedPreference), {"gh-repos"});
             test::writeFile(f.installed("gh-repos"), kReposOld);
             f.record({{"gh-repos", kReposOld}});
         },
         1, {1, 1, 0, 0}, {{"gh-repos", kRepos}}, {"gh-repos"}, {{"gh-repos", kRepos}, {"projects", kProjects}}},
        {"an old shipped projects is backed up and replaced",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests& legacy) {
             // No version file, but the installed projects matches a legacy digest for projects,
             // so it is copied to .migration-backups/projects.<that digest> and then replaced,
             // counting as updated.
             legacy.projects = {ExampleCommands::digest(kProjectsShippedLongAgo)};
             test::writeFile(f.installed("projects"), kProjectsShippedLongAgo);
         },
         1, {1, 1, 0, 0},
         {{"projects", kProjects},
          {".migration-backups/projects." + ExampleCommands::digest(kProjectsShippedLongAgo), kProjectsShippedLongAgo}},
         {"gh-repos", "projects"}, {{"gh-repos", kRepos}, {"projects", kProjects}}},
        {"a backup already made is not overwritten",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests& legacy) {
             // A file already at the backup path keeps its content while projects is still
             // replaced.
             legacy.projects = {ExampleCommands::digest(kProjectsShippedLongAgo)};
             test::writeFile(f.installed("projects"), kProjectsShippedLongAgo);
             test::writeFile(f.installed(".migration-backups/projects." + ExampleCommands::digest(kProjectsShippedLongAgo)),
                             "the first backup\n");
         },
         1, {1, 1, 0, 0},
         {{"projects", kProjects},
          {".migration-backups/projects." + ExampleCommands::digest(kProjectsShippedLongAgo), "the first backup\n"}},
         {"gh-repos", "projects"}, {{"gh-repos", kRepos}, {"projects", kProjects}}},
        {"an old digest of kill-process says nothing about projects",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests& legacy) {
             // The digest sits in the killProcess list, which the update does not use for
             // projects: the file is preserved, unrecorded, and no backup appears.
             legacy.killProcess = {ExampleCommands::digest(kProjectsShippedLongAgo)};
             test::writeFile(f.installed("projects"), kProjectsShippedLongAgo);
         },
         1, {1, 0, 1, 0},
         {{"projects", kProjectsShippedLongAgo},
          {".migration-backups/projects." + ExampleCommands::digest(kProjectsShippedLongAgo), std::nullopt}},
         {"gh-repos"}, {{"gh-repos", kRepos}}},
        {"a symbolic link in an example's place is left alone",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests&) {
             // The link's target holds exactly the recorded content, yet the link is preserved
             // rather than followed; reading through it still gives kReposOld.
             test::writeFile(f.root.file("elsewhere"), kReposOld);
             QDir().mkpath(f.commands);
             QFile::link(f.root.file("elsewhere"), f.installed("gh-repos"));
             f.record({{"gh-repos", kReposOld}});
         },
         1, {1, 0, 1, 0}, {{"gh-repos", kReposOld}}, {"projects"}, {{"gh-repos", kReposOld}, {"projects", kProjects}}},
        {"a dangling symbolic link is left alone too",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests&) {
             // The link points at a file that is never created, and it too is preserved and not
             // recorded.
             QDir().mkpath(f.commands);
             QFile::link(f.root.file("nowhere"), f.installed("gh-repos"));
         },
         1, {1, 0, 1, 0}, {{"projects", kProjects}}, {"projects"}, {{"projects", kProjects}}},
        {"an example that cannot be written fails alone",
         [](const Folders& f, Preferences&, ExampleCommands::LegacyDigests&) { QDir().mkpath(f.installed("gh-repos")); },
         1, {1, 0, 0, 1}, {{"projects", kProjects}}, {"projects"}, {{"projects", kProjects}}},
    };
    // Every case builds its own folders, preferences and legacy digests, so no state carries over
    // between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders f;
        // Both shipped examples exist in every case before arrange runs, so arrange only adds to
        // them.
        test::writeFile(f.shipped("gh-repos"), kRepos);
        test::writeFile(f.shipped("projects"), kProjects);
        Preferences prefs;
        ExampleCommands::LegacyDigests legacy;
        if (c.arrange)
            c.arrange(f, prefs, legacy);
        UpdateSummary summary;
        // Only the last run's summary is kept; earlier runs matter only through the files they
        // leave behind.
        for (int run = 0; run < c.runs; ++run)
            summary = ExampleCommands::update(f.commands, f.source, prefs, legacy);
        // In the case where a folder sits at gh-repos's place, this expects one failure while
        // projects is still installed, so one unwritable example does not stop the rest.
        EXPECT_EQ(counts(summary), counts(c.expected));
        for (const auto& [name, bytes] : c.files) {
            const QString path = f.installed(name);
            // exists() follows links and is false for a dangling one, so isSymLink is checked too
            // before a name counts as absent.
            if (!bytes) {
                EXPECT_FALSE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << name.toStdString();
                continue;
            }
            // The read follows a symbolic link, so for a link this compares its target's content.
            EXPECT_EQ(test::readFile(path).toStdString(), bytes->toStdString()) << name.toStdString();
        }
        // Only names the update wrote are checked for 0755; files the arrange step wrote are not.
        for (const QString& name : c.written)
            EXPECT_EQ(modeOf(f.installed(name)), mode_t(0755)) << name.toStdString();
        // The expected record is built with the external sha256sum, so this checks both which
        // names are recorded and that each stored digest is that tool's output.
        std::map<std::string, std::string> expected;
        for (const auto& [name, bytes] : c.recorded)
            expected[name.toStdString()] = sha256sum(bytes).toStdString();
        EXPECT_EQ(f.recorded(), expected);
    }
}

TEST(ExampleCommands, AVersionFileThatCannotBeReadStopsEveryUpdate)
{
    struct Case {
        const char* name;
        std::function<void(const Folders&)> arrange;
    };
    // Each case leaves the version file present but unusable in one way, with gh-repos shipped and
    // not yet installed.
    const std::vector<Case> cases{
        {"not JSON", [](const Folders& f) { test::writeFile(f.versionFile(), "{\"gh-repos\": "); }},
        {"not an object", [](const Folders& f) { test::writeFile(f.versionFile(), "[\"gh-repos\"]"); }},
        {"a digest that is not text", [](const Folders& f) { test::writeFile(f.versionFile(), "{\"gh-repos\": 5}"); }},
        {"not UTF-8", [](const Folders& f) { test::writeFile(f.versionFile(), "{\"gh-repos\": \"\xff\xfe\"}"); }},
        {"a folder", [](const Folders& f) { QDir().mkpath(f.versionFile()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders f;
        test::writeFile(f.shipped("gh-repos"), kRepos);
        // The commands folder exists, so the version file is the only thing wrong.
        QDir().mkpath(f.commands);
        c.arrange(f);
        // When the version file is a folder there are no bytes to keep, and the comparison further
        // down is skipped.
        const QByteArray before = QFileInfo(f.versionFile()).isFile() ? test::readFile(f.versionFile()) : QByteArray();
        Preferences prefs;
        // Called without legacy digests; both runs must report one failure and nothing else, so
        // the first run did not replace the bad file.
        for (int run = 0; run < 2; ++run)
            EXPECT_EQ(counts(ExampleCommands::update(f.commands, f.source, prefs)), counts({0, 0, 0, 1}));
        // Nothing is copied once the version file cannot be read, even an example that is missing.
        EXPECT_FALSE(QFileInfo::exists(f.installed("gh-repos")));
        if (QFileInfo(f.versionFile()).isFile()) {
            // A readable-but-wrong version file is left byte for byte as it was.
            EXPECT_EQ(test::readFile(f.versionFile()), before);
        }
    }

    // A file the user may not read, as an ordinary user sees it even when the suite runs as root.
    Folders f;
    test::writeFile(f.shipped("gh-repos"), kRepos);
    // Valid JSON, so only its permissions can make the update fail.
    test::writeFile(f.versionFile(), "{}");
    // An empty permission set clears every read, write and execute bit.
    ASSERT_TRUE(QFile::setPermissions(f.versionFile(), QFileDevice::Permissions()));
    Preferences prefs;
    UpdateSummary summary;
    // The summary is assigned by reference inside the callback, so it holds this call's result
    // afterwards.
    test::whereFileModesBind([&] { summary = ExampleCommands::update(f.commands, f.source, prefs); });
    EXPECT_EQ(counts(summary), counts({0, 0, 0, 1}));
    EXPECT_FALSE(QFileInfo::exists(f.installed("gh-repos")));
}

TEST(ExampleCommands, WithoutASourceNothingIsTouched)
{
    Folders f;
    Preferences prefs;
    // With no source the pass counts one failure and stops before touching the commands folder.
    const UpdateSummary none = ExampleCommands::update(f.commands, std::nullopt, prefs);
    EXPECT_EQ(counts(none), counts({0, 0, 0, 1}));
    // A nonzero failed count is appended as "1 failed"; with zero failures it is left out, as the
    // last check shows.
    EXPECT_EQ(none.description(), "0 installed, 0 updated, 0 edited or untracked preserved, 1 failed");
    EXPECT_FALSE(QFileInfo::exists(f.commands));

    // A source folder that cannot be listed stops the pass before the version file is written.
    const UpdateSummary missing = ExampleCommands::update(f.commands, f.root.file("no-such-folder"), prefs);
    EXPECT_EQ(counts(missing), counts({0, 0, 0, 1}));
    // Only the version file is checked, so whether the commands folder was made does not matter
    // here.
    EXPECT_FALSE(QFileInfo::exists(f.versionFile()));

    EXPECT_EQ((UpdateSummary{3, 1, 2, 0}).description(), "3 installed, 1 updated, 2 edited or untracked preserved");
}

TEST(ExampleCommands, ASecondRunRewritesOnlyTheVersionFile)
{
    Folders f;
    test::writeFile(f.shipped("gh-repos"), kRepos);
    test::writeFile(f.shipped("projects"), kProjects);
    Preferences prefs;
    // The first run must install both before the second run can be compared against it.
    ASSERT_EQ(counts(ExampleCommands::update(f.commands, f.source, prefs)), counts({2, 0, 0, 0}));
    // Modification times in the past, so that any rewrite shows.
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    for (const QString& name : {QStringLiteral("gh-repos"), QStringLiteral("projects"),
                                QString::fromLatin1(ExampleCommands::kVersionFile)}) {
        // The file is opened because setFileTime works on an open file.
        QFile file(f.installed(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(counts(ExampleCommands::update(f.commands, f.source, prefs)), counts({0, 0, 0, 0}));
    // Unchanged times show the second run rewrote neither example.
    EXPECT_EQ(QFileInfo(f.installed("gh-repos")).lastModified(), past);
    EXPECT_EQ(QFileInfo(f.installed("projects")).lastModified(), past);
    // The version file is written again even when nothing changed.
    EXPECT_GT(QFileInfo(f.versionFile()).lastModified(), past);
}

TEST(ExampleCommands, TheSourceIsFoundAtMostFiveFoldersAboveTheExecutable)
{
    test::TempDir project;
    test::writeFile(project.file("data/commands/gh-repos"), kRepos);
    // The search returns the data/commands folder itself, not the project root.
    const QString expected = project.file("data/commands");
    struct Case {
        const char* below;
        bool found;
    };
    // From "/build/a/b/c/d" the project root is the fifth parent and is found; from ".../e" it
    // would be the sixth and is not, so the search covers the start folder and five above it.
    const std::vector<Case> cases{
        {"", true},
        {"/build", true},
        {"/build/a/b/c/d", true},
        {"/build/a/b/c/d/e", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        const QString folder = project.path() + QString::fromLatin1(c.below);
        // The start folder is created before the search begins.
        QDir().mkpath(folder);
        EXPECT_EQ(ExampleCommands::sourceDirectory(folder), c.found ? std::optional<QString>(expected) : std::nullopt);
    }

    // A folder of commands without "gh-repos" is somebody else's.
    test::TempDir other;
    // This data/commands holds only projects, which the search does not accept.
    test::writeFile(other.file("data/commands/projects"), kProjects);
    QDir().mkpath(other.file("build"));
    EXPECT_EQ(ExampleCommands::sourceDirectory(other.file("build")), std::nullopt);

    // An installed binary reads the examples installed beside it.
    test::TempDir prefix;
    // Under share/pelko/commands a folder holding only projects is accepted from prefix/bin, so
    // the gh-repos requirement applies to the data/commands layout.
    test::writeFile(prefix.file("share/pelko/commands/projects"), kProjects);
    QDir().mkpath(prefix.file("bin"));
    EXPECT_EQ(ExampleCommands::sourceDirectory(prefix.file("bin")), prefix.file("share/pelko/commands"));
}

TEST(ExampleCommands, TheShippedExamplesAreCommandsThatDeclareTheirTools)
{
    // This test executable lives in the build tree, so the search finds the source tree's folder.
    const std::optional<QString> source = ExampleCommands::sourceDirectory();
    ASSERT_TRUE(source.has_value());
    // Canonical paths make the comparison hold even when either path goes through a link or
    // relative parts.
    EXPECT_EQ(QFileInfo(*source).canonicalFilePath(), QFileInfo(test::sourcePath("data/commands")).canonicalFilePath());

    // Every shipped example and the tool its manifest must require; the size check at the end
    // allows no others.
    const std::map<QString, QString> tools{
        {"gh-repos", "gh"}, {"projects", "python3"}, {"kill-process", "ps"}, {"ports", "ss"}, {"docker", "docker"}};
    CommandRegistry registry(*source);
    registry.reload();
    std::map<QString, QStringList> listed;
    for (const ScriptCommand& command : registry.commands())
        listed[command.fileName()] = command.manifest.requirements.value_or(QStringList());
    for (const auto& [name, tool] : tools) {
        SCOPED_TRACE(name.toStdString());
        // ASSERT ends the test here, because listed[name] further on would otherwise insert an
        // empty entry and change the size compared at the end.
        ASSERT_TRUE(listed.count(name));
        EXPECT_TRUE(listed[name].contains(tool));
        // The shipped files in the source tree must themselves be 0755.
        EXPECT_EQ(modeOf(*source + QLatin1Char('/') + name), mode_t(0755));
    }
    EXPECT_EQ(listed.size(), tools.size());
}

} // namespace example_commands_test
} // namespace pelko
