// The command directory of the app as main builds it: the shipped examples of the source tree
// first, then the online list saved by an earlier run, with the index address read from the
// preferences file written as the README says.
#include "app/App/AppEnvironment.h"
#include "app/App/AppShell.h"
#include "app/Commands/CommandDirectory.h"
#include "core/prefs/Preferences.h"
#include "core/util/Paths.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/SourceTree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Creates any missing parent folders before writing, so the files can go under paths that do not
// exist yet.
void writeAppFixture(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(CommandDirectoryInApp, ListsTheShippedExamplesFirstThenTheSavedOnlineList)
{
    const Paths paths = Paths::current();
    // The preferences file stores each value inside a typed object under "values"; here the index
    // address is a string.
    writeAppFixture(paths.preferences, R"({"version": 1, "values": {"commandDirectoryIndexURL":
        {"string": "https://commands.example.org/directory/index.json"}}})");
    // Weather is new. The second entry shares its file name with the shipped ports example, and
    // the expected list below leaves it out.
    writeAppFixture(paths.caches + "/command-directory.json", R"([
        {"name":"Weather","file":"scripts/weather","url":"https://example.org/weather"},
        {"name":"Not the shipped ports","file":"ports","url":"https://example.org/ports"}])");

    Preferences preferences(paths.preferences);
    PlatformServices services = makeFakePlatformServices();
    FakeProcessRunner runner;
    AppShell shell(preferences, services, runner, false);
    CommandDirectory& directory = shell.environment().commandDirectory();

    QStringList files;
    QStringList urls;
    for (const DirectoryEntry& entry : directory.entries()) {
        files << entry.file;
        urls << entry.url;
    }
    // The five shipped examples come first under a "commands/" prefix, then the one cached entry
    // that survives.
    EXPECT_EQ(files, (QStringList{"commands/docker", "commands/gh-repos", "commands/kill-process", "commands/ports",
                                  "commands/projects", "scripts/weather"}));
    // Shipped entries point at file URLs into the source tree's data folder.
    EXPECT_EQ(urls.first(), QUrl::fromLocalFile(test::sourcePath("data/commands/docker")).toString());
    EXPECT_EQ(directory.bundled().size(), 5u);
    for (const DirectoryEntry& entry : directory.bundled()) {
        SCOPED_TRACE(entry.file.toStdString());
        EXPECT_FALSE(entry.name.isEmpty());
        // Each shipped example gives a name and a non-empty requirements list.
        EXPECT_TRUE(entry.requirements && !entry.requirements->isEmpty());
    }
    EXPECT_EQ(directory.cacheFile(), paths.caches + "/command-directory.json");
    EXPECT_EQ(directory.indexURL(), QUrl("https://commands.example.org/directory/index.json"));
    // Building the directory reports no error; no fetch has happened yet.
    EXPECT_EQ(directory.lastError(), std::nullopt);
}

} // namespace
} // namespace pelko
