/*
 * Runs PlocateIndex against a real plocate database that updatedb builds over a small fixture tree
 * for every test. The tests cover matching by name, kind and extension within a scope, the accept
 * test running before the cap, FileSearch end to end, a missing database, cancellation and
 * staleness. found queries a fresh index, expects an ok status, and returns hits relative to the
 * tree root, sorted, so expectations do not hang on plocate's output order. The FakeClock shared
 * by the fixture and every index lets a test pin "now" for the staleness check.
 */
#include "platform/linux/PlocateIndex.h"

#include "core/files/FileSearch.h"
#include "core/search/SearchSettings.h"
#include "core/util/FakeClock.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// Builds a private plocate database over a fixture tree with the real updatedb, ignoring the
// system's prune lists (which leave out temporary folders).
class PlocateFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        PELKO_REQUIRE_TOOL("updatedb");
        PELKO_REQUIRE_TOOL("plocate");
        // The names pair a literal glob character with the name it would match (a*b and axb). They
        // also include an option-like name, hits under .cache and node_modules, one file outside
        // home, and a launcher entry.
        for (const char* file : {"home/Documents/report-2024.pdf", "home/Documents/Report notes.txt",
                                 "home/Documents/a*b.txt", "home/Documents/axb.txt", "home/Pictures/holiday.png",
                                 "home/Pictures/report-cover.jpg", "home/.cache/report.tmp",
                                 "home/code/node_modules/report.js", "home/Documents/--help", "outside/report.pdf",
                                 "home/apps/report.desktop"})
            writeFile(tree.file(QString::fromUtf8(file)), "x");
        // Reports has no file in it, so it enters the database only as a folder, which the
        // "folders by name" case relies on.
        QDir().mkpath(tree.file("home/Reports"));
        database = tree.file("index/plocate.db");
        QDir().mkpath(tree.file("index"));
        ScriptRunner::Request update;
        update.program = "updatedb";
        // Visibility checks are off, and every prune list is empty with bind-mount pruning
        // disabled, so the whole tree under the temporary folder is indexed.
        update.arguments = {"--require-visibility", "0", "--database-root", tree.path(), "--output", database,
                            "--prunepaths", "", "--prunefs", "", "--prunenames", "", "--prune-bind-mounts", "no"};
        const ScriptRunner::Result built = runner.execute(update);
        ASSERT_TRUE(built.isOutput());
        // updatedb must have run and exited with status 0; its standard error is printed
        // otherwise.
        ASSERT_EQ(built.output().status, 0) << built.output().standardError.toStdString();
        home = tree.file("home");
    }

    QStringList found(const IndexRequest& request, IndexAnswer* answer = nullptr)
    {
        PlocateIndex index(runner, clock, database);
        const IndexAnswer a = index.query(request, {});
        EXPECT_EQ(a.status, IndexAnswer::Status::ok) << a.detail.toStdString();
        QStringList paths;
        for (const IndexItem& item : a.items)
            paths << item.path.mid(tree.path().size() + 1);
        paths.sort();
        if (answer)
            *answer = a;
        return paths;
    }

    TempDir tree;
    LinuxProcessRunner runner;
    FakeClock clock{QDateTime::currentDateTimeUtc()};
    QString database;
    QString home;
};

TEST_F(PlocateFixture, NamesKindsAndScope)
{
    struct Case {
        const char* what;
        IndexMatch match;
        QStringList expected;
    };
    // Expectations are in sorted order, to match found. outside/report.pdf never appears because
    // every case is scoped to home.
    const Case cases[] = {
        {"name, any case, inside the scope only", IndexMatch{.name = "REPORT"},
         {"home/.cache/report.tmp", "home/Documents/Report notes.txt", "home/Documents/report-2024.pdf",
          "home/Pictures/report-cover.jpg", "home/Reports", "home/code/node_modules/report.js"}},
        {"typed glob characters are literal", IndexMatch{.name = "a*b"}, {"home/Documents/a*b.txt"}},
        {"an option-like name is a pattern", IndexMatch{.name = "--help"}, {"home/Documents/--help"}},
        {"a known kind alone", IndexMatch{.mimeTypes = {"application/pdf"}}, {"home/Documents/report-2024.pdf"}},
        {"images by type prefix", IndexMatch{.mimeTypes = {"image/"}},
         {"home/Pictures/holiday.png", "home/Pictures/report-cover.jpg"}},
        {"name and kind", IndexMatch{.name = "report", .mimeTypes = {"image/"}}, {"home/Pictures/report-cover.jpg"}},
        {"folders by name", IndexMatch{.name = "report", .mimeTypes = {"inode/directory"}}, {"home/Reports"}},
        {"an unknown kind is an extension", IndexMatch{.extension = QStringLiteral("TMP")}, {"home/.cache/report.tmp"}},
        {"launcher entries are left out", IndexMatch{.name = "report.desk"}, {}},
        {"unless apps were asked for", IndexMatch{.name = "report.desk", .excludeApps = false},
         {"home/apps/report.desktop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(found(IndexRequest{.match = c.match, .scope = {home}}), c.expected);
    }
}

TEST_F(PlocateFixture, AcceptTestComesBeforeTheCapAndContentIsUnsupported)
{
    IndexAnswer answer;
    // Of the matches, the accept test refuses those under .cache and node_modules. With a cap of
    // 2, exactly two accepted paths must come back. The content term is reported as unsupported,
    // as "content:".
    const QStringList paths =
        found(IndexRequest{.match = IndexMatch{.name = "report", .content = QStringLiteral("total")},
                           .scope = {home},
                           .cap = 2,
                           .accept = [this](const QString& path) {
                               return FileSearch::isSearchablePath(path, home, SearchSettings::defaultFileIgnorePatterns());
                           }},
              &answer);
    EXPECT_EQ(paths.size(), 2);
    for (const QString& path : paths)
        EXPECT_FALSE(path.contains(".cache") || path.contains("node_modules")) << path.toStdString();
    EXPECT_EQ(answer.unsupported, QStringList{"content:"});
}

TEST_F(PlocateFixture, RefusedPathsNeverHideALaterAcceptedOne)
{
    // With a cap of 1 the first read of plocate stops after two paths; whichever single path the
    // test accepts, also one plocate lists late, is found.
    const QStringList candidates{"home/.cache/report.tmp",         "home/Documents/Report notes.txt",
                                 "home/Documents/report-2024.pdf", "home/Pictures/report-cover.jpg",
                                 "home/Reports",                   "home/code/node_modules/report.js"};
    // Each candidate in turn is the only path accepted, so every position in plocate's listing is
    // tried against a cap of 1.
    for (const QString& wanted : candidates) {
        SCOPED_TRACE(wanted.toStdString());
        const QString path = tree.file(wanted);
        EXPECT_EQ(found(IndexRequest{.match = IndexMatch{.name = "report"}, .scope = {home}, .cap = 1,
                                     .accept = [&](const QString& p) { return p == path; }}),
                  QStringList{wanted});
    }
    // Refusing everything gives an empty list with an ok status (checked in found), not a failure.
    EXPECT_EQ(found(IndexRequest{.match = IndexMatch{.name = "report"}, .scope = {home}, .cap = 1,
                                 .accept = [](const QString&) { return false; }}),
              QStringList{});
}

TEST_F(PlocateFixture, FileSearchEndToEnd)
{
    PlocateIndex index(runner, clock, database);
    FileSearch::Options options{.limit = 8, .minimumCharacters = 3,
                                .ignorePatterns = SearchSettings::defaultFileIgnorePatterns(), .roots = {home}};
    const FileSearch::Outcome outcome = FileSearch::searchOutcome(
        "report -cover", options, index, FileSearch::Context{.home = home, .now = QDateTime::currentDateTimeUtc()});
    ASSERT_FALSE(outcome.error);
    QStringList names;
    for (const FileHit& hit : outcome.hits)
        names << hit.name;
    names.sort();
    // "-cover" keeps report-cover.jpg out. The .cache and node_modules hits and the launcher entry
    // are also absent, leaving three names.
    EXPECT_EQ(names, (QStringList{"Report notes.txt", "Reports", "report-2024.pdf"}));
}

TEST_F(PlocateFixture, MissingDatabaseAndCancellation)
{
    // A path with no database behind it makes queries fail and reports indexing as off.
    PlocateIndex missing(runner, clock, tree.file("index/none.db"));
    EXPECT_EQ(missing.query(IndexRequest{.match = IndexMatch{.name = "report"}, .scope = {home}}, {}).status,
              IndexAnswer::Status::failed);
    EXPECT_FALSE(missing.indexingState(home).enabled);

    PlocateIndex index(runner, clock, database);
    EXPECT_TRUE(index.indexingState(home).enabled);
    EXPECT_TRUE(index.hasItem(tree.file("home/Pictures/holiday.png")));
    EXPECT_FALSE(index.hasItem(tree.file("home/Pictures/none.png")));
    CancellationSource cancel;
    // A token cancelled before the query is asked still yields a cancelled status.
    cancel.cancel();
    EXPECT_EQ(index.query(IndexRequest{.match = IndexMatch{.name = "report"}, .scope = {home}}, cancel.token()).status,
              IndexAnswer::Status::cancelled);
}

// The database's age is measured on the palette's clock, so a pinned "now" decides stale or fresh.
TEST_F(PlocateFixture, TheDatabaseIsStaleByTheClock)
{
    // The database file's modification time, in UTC, is the reference each case offsets the clock
    // from.
    const QDateTime updated = QFileInfo(database).lastModified().toUTC();
    struct Case {
        const char* what;
        qint64 daysLater;
        bool stale;
    };
    // An age of exactly kStaleDays still counts as fresh; one day more is stale.
    const Case cases[] = {
        {"just built", 0, false},
        {"as old as allowed", PlocateIndex::kStaleDays, false},
        {"one day too old", PlocateIndex::kStaleDays + 1, true},
    };
    for (const Case& c : cases) {
        clock.setNow(updated.addDays(c.daysLater));
        // A new index per case, built after the clock is set, so each state is read at that case's
        // "now".
        PlocateIndex index(runner, clock, database);
        const IndexingState state = index.indexingState(home);
        EXPECT_TRUE(state.enabled) << c.what;
        EXPECT_EQ(state.detail.contains(QStringLiteral("stale")), c.stale) << c.what << ": " << state.detail.toStdString();
    }
}

} // namespace
} // namespace pelko
