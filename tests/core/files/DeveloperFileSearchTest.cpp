/*
 * Covers the project-file and hidden-file search on two fronts. One is the parsing of the "project
 * files" and "hidden files" phrases into requests. The other is walks over a temporary tree that
 * has ignored folders, a hidden file, names that sort naturally and a symbolic link back to the
 * tree's root. The fixture builds that tree once per test, and its walk helper fills in the
 * defaults that most tests share. A ticking clock and a cancelled source drive the time budget and
 * cancellation, and the last test runs the same tree through WalkIndex.
 */
#include "core/files/DeveloperFileSearch.h"

#include "core/files/WalkIndex.h"
#include "core/search/SearchSettings.h"
#include "core/util/FakeClock.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// A clock whose monotonic time moves on by `step` at every reading: the walk's time budget then
// runs out after a known number of entries.
class TickingClock final : public Clock {
public:
    explicit TickingClock(std::chrono::milliseconds step) : m_step(step) {}
    QDateTime now() const override { return QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc()); }
    // Each reading moves the time on by one step, so the walk sees time pass even though nothing
    // sleeps; m_time is mutable because monotonic() is const.
    std::chrono::steady_clock::time_point monotonic() const override { return m_time += m_step; }
    QTimeZone timeZone() const override { return QTimeZone::utc(); }
    QLocale locale() const override { return QLocale::c(); }
    std::uint32_t randomBelow(std::uint32_t) override { return 0; }
    double randomUnit() override { return 0; }

private:
    std::chrono::milliseconds m_step;
    mutable std::chrono::steady_clock::time_point m_time{};
};

std::vector<QString> names(const DeveloperFileSearch::Outcome& outcome)
{
    std::vector<QString> result;
    for (const FileHit& hit : outcome.hits)
        result.push_back(hit.name);
    return result;
}

TEST(DeveloperFileSearch, RecognisesThePhrases)
{
    using Request = DeveloperFileSearch::Request;
    struct Case {
        const char* text;
        std::optional<Request> expected;
    };
    // Each phrase is matched regardless of case and must be followed by whitespace or the end of
    // the text. The second flag marks project files and the third marks hidden files. A "hidden:"
    // prefix turns on hidden files and is removed, and the space around the query is trimmed.
    const Case cases[] = {
        {"Project Files readme", Request{"readme", true, false}},
        {"project files hidden:.env", Request{".env", true, true}},
        {"project files   HIDDEN:  x  ", Request{"x", true, true}},
        {"hidden files", Request{"", false, true}},
        {"hidden files  notes\t", Request{"notes", false, true}},
        {"project files", Request{"", true, false}},
        {"project filesx", std::nullopt},
        {"files project", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DeveloperFileSearch::parse(QString::fromUtf8(c.text)), c.expected);
    }
}

class WalkTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every file holds "x", the content that the WalkIndex test asks for.
        for (const char* file : {"app/readme.md", "app/file2.txt", "app/file10.txt", "app/.env", "app/Build.log",
                                 "app/node_modules/readme.md", "app/DerivedData/readme.md", "app/.git/config",
                                 "app/src/main.cpp", "app/src/readme.txt", "other/readme.md"})
            writeFile(tree.file(QString::fromUtf8(file)), "x");
        // A link back up the tree would loop a walk that follows links.
        ::symlink(QFile::encodeName(tree.path()).constData(), QFile::encodeName(tree.file("app/src/loop")).constData());
    }

    // Unless given otherwise, the walk runs over app with project files on, the default ignore
    // patterns, a limit of 50, an entry budget of 10,000, the fake clock and no cancellation.
    DeveloperFileSearch::Outcome walk(const char* query, bool hidden, QStringList roots = {}, int limit = 50,
                                      qint64 budget = 10'000)
    {
        if (roots.isEmpty())
            roots = {tree.file("app")};
        return DeveloperFileSearch::search({QString::fromUtf8(query), true, hidden}, roots,
                                           SearchSettings::defaultFileIgnorePatterns(), limit, budget, clock, {});
    }

    TempDir tree;
    FakeClock clock;
};

TEST_F(WalkTree, PrunesIgnoredFoldersAndHiddenFiles)
{
    // Only app/readme.md and src/readme.txt are found: the copies in node_modules and DerivedData
    // are pruned. Following the loop link would also have found other/readme.md.
    EXPECT_EQ(names(walk("readme", false)), (std::vector<QString>{"readme.md", "readme.txt"}));
    // Without the hidden flag, .env is skipped even when the query names it exactly.
    EXPECT_EQ(names(walk(".env", false)), std::vector<QString>{});
    EXPECT_EQ(names(walk(".env", true)), std::vector<QString>{".env"});
    EXPECT_EQ(names(walk("config", true)), std::vector<QString>{}); // inside .git, pruned by its pattern
    EXPECT_EQ(names(walk("build", false)), std::vector<QString>{});
}

TEST_F(WalkTree, SortsNaturallyAndCutsAtTheLimit)
{
    const DeveloperFileSearch::Outcome all = walk("", false);
    // An empty query lists every entry kept, folders ("src") and the link ("loop") included. The
    // order is natural, so file2 comes before file10.
    EXPECT_EQ(names(all), (std::vector<QString>{"file2.txt", "file10.txt", "loop", "main.cpp", "readme.md",
                                                "readme.txt", "src"}));
    EXPECT_FALSE(all.limited);
    // A limit of 3 keeps the first three in sorted order and marks the outcome as limited.
    const DeveloperFileSearch::Outcome cut = walk("", false, {}, 3);
    EXPECT_EQ(names(cut), (std::vector<QString>{"file2.txt", "file10.txt", "loop"}));
    EXPECT_TRUE(cut.limited);
}

TEST_F(WalkTree, OverlappingRootsGiveEachPathOnceAndMissingRootsAreReported)
{
    const DeveloperFileSearch::Outcome outcome =
        walk("readme", false, {tree.file("app"), tree.file("app/src"), tree.file("missing"), tree.file("other")});
    EXPECT_EQ(names(outcome), (std::vector<QString>{"readme.md", "readme.md", "readme.txt"}));
    EXPECT_TRUE(outcome.unavailable);
    EXPECT_FALSE(outcome.limited);
}

TEST_F(WalkTree, BudgetsEndTheWalk)
{
    // Entries visited in app: readme.md, file2.txt, file10.txt, Build.log, node_modules,
    // DerivedData, src, then src's three: 10 counted entries.
    EXPECT_FALSE(walk("", false, {}, 50, 10).limited);
    const DeveloperFileSearch::Outcome entries = walk("", false, {}, 50, 9);
    EXPECT_TRUE(entries.limited);
    // The walk stops once the budget of 9 is spent, before all seven hits are gathered.
    EXPECT_LT(entries.hits.size(), 7u);

    TickingClock ticking(std::chrono::milliseconds(500));
    // Each clock reading is 500 ms later than the last, so the time budget runs out after a few
    // entries: the outcome is limited with at most four hits.
    const DeveloperFileSearch::Outcome timed = DeveloperFileSearch::search(
        {QString(), true, false}, {tree.file("app")}, SearchSettings::defaultFileIgnorePatterns(), 50, 10'000,
        ticking, {});
    EXPECT_TRUE(timed.limited);
    EXPECT_LE(timed.hits.size(), 4u);
}

TEST_F(WalkTree, CancelledWalkGivesAnEmptyOutcome)
{
    CancellationSource cancel;
    cancel.cancel();
    // The walk is cancelled before it starts: it gives no hits and sets neither flag.
    const DeveloperFileSearch::Outcome outcome = DeveloperFileSearch::search(
        {QString(), true, false}, {tree.file("app")}, {}, 50, 10'000, clock, cancel.token());
    EXPECT_TRUE(outcome.hits.empty());
    EXPECT_FALSE(outcome.limited);
    EXPECT_FALSE(outcome.unavailable);
}

TEST_F(WalkTree, WalkIndexMatchesNamesAndKindsAndSaysItCannotReadContent)
{
    WalkIndex index(clock);
    IndexRequest request{.match = IndexMatch{.name = "readme", .content = QStringLiteral("x")},
                         .scope = {tree.path()}, .ignorePatterns = SearchSettings::defaultFileIgnorePatterns()};
    // WalkIndex cannot read file content, so it reports "content:" as unsupported and still
    // answers the name part. The three readme files are found and the pruned copies are not.
    const IndexAnswer answer = index.query(request, {});
    EXPECT_EQ(answer.unsupported, QStringList{"content:"});
    QStringList paths;
    for (const IndexItem& item : answer.items)
        paths << item.path.mid(tree.path().size() + 1);
    paths.sort();
    EXPECT_EQ(paths, (QStringList{"app/readme.md", "app/src/readme.txt", "other/readme.md"}));

    request.match = IndexMatch{.mimeTypes = {QStringLiteral("text/markdown")}};
    // The MIME filter and the accept callback apply together: other/readme.md is refused by the
    // callback, which leaves one markdown file.
    request.accept = [](const QString& path) { return !path.contains("other"); };
    const IndexAnswer markdown = index.query(request, {});
    ASSERT_EQ(markdown.items.size(), 1u);
    EXPECT_TRUE(markdown.items[0].path.endsWith("app/readme.md"));
}

} // namespace
} // namespace pelko
