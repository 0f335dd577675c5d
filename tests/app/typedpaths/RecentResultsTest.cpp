/*
 * Tests RecentResults, which turns FileHit records into palette rows filtered by a query and keeps
 * one fetched list for a limited time. RecentWorld builds it over a temporary home, preferences
 * and a fake clock. Its fetch callback counts calls and returns whatever `found` holds at that
 * moment, so each test fills `found` before asking. results() is exercised directly on a given
 * list, while answer() goes through the fetch and the cache, whose age the tests control by
 * advancing the fake clock.
 */
#include "app/Files/RecentResults.h"

#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// Keeps the titles in row order, so comparisons check the order as well as the set.
std::vector<QString> titles(const std::vector<ResultItem>& rows)
{
    std::vector<QString> result;
    for (const ResultItem& row : rows)
        result.push_back(row.title);
    return result;
}

struct RecentWorld {
    RecentWorld()
    {
        // The fetch lambda reads `found` at call time, so a change to `found` shows up at the next
        // fetch rather than at construction.
        results = std::make_unique<RecentResults>(RecentResults::Context{
            .prefs = prefs, .clock = clock, .home = home.path(), .fetch = [this](const CancellationToken&) {
                ++fetches;
                return found;
            }});
    }
    // hoursAgo counts back from the fake clock: 3 gives clock.now() minus 10800 seconds, and
    // nullopt leaves lastUsed empty, which yields a subtitle with no date.
    FileHit hit(const QString& name, std::optional<int> hoursAgo) const
    {
        const QString path = home.file(QStringLiteral("Documents/") + name);
        return FileHit{.path = path, .name = name,
                       .lastUsed = hoursAgo ? std::optional<QDateTime>(clock.now().addSecs(-*hoursAgo * 3600)) : std::nullopt};
    }

    TempDir home;
    Preferences prefs;
    FakeClock clock;
    std::vector<FileHit> found;
    std::atomic<int> fetches{0};
    // Declared last, so it is destroyed first, while the members its fetch callback touches still
    // exist.
    std::unique_ptr<RecentResults> results;
};

TEST(RecentResults, FiltersByNameKeepsTheOrderOfUseAndDatesTheSubtitle)
{
    RecentWorld w;
    w.found = {w.hit(QStringLiteral("zebra report.txt"), 1), w.hit(QStringLiteral("report.txt"), 3),
               w.hit(QStringLiteral("photo.png"), std::nullopt)};
    struct Case {
        const char* query;
        std::vector<QString> titles;
    };
    // "rpt" matches both report names without being a substring of either, so letters in order are
    // enough; "qqq" matches nothing, and the padded query still matches.
    const Case cases[] = {
        {"", {"zebra report.txt", "report.txt", "photo.png"}},
        {"  report ", {"zebra report.txt", "report.txt"}}, // the order of use, not of match quality
        {"rpt", {"zebra report.txt", "report.txt"}},
        {"qqq", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titles(w.results->results(w.found, QString::fromLatin1(c.query))), c.titles) << c.query;

    const std::vector<ResultItem> rows = w.results->results(w.found, QString());
    EXPECT_EQ(rows[0].subtitle, QStringLiteral("1 hr. ago · ~/Documents"));
    EXPECT_EQ(rows[2].subtitle, QStringLiteral("~/Documents")) << "no date, the row's own subtitle";
    EXPECT_EQ(rows[0].id, "file:" + w.found[0].path);
    EXPECT_FALSE(w.results->results(w.found, QStringLiteral("report"))[1].highlights.empty());

    // With privacyMode set, the subtitle drops both date and folder and shows only "File".
    w.prefs.setBool(QStringLiteral("privacyMode"), true);
    EXPECT_EQ(w.results->results(w.found, QString())[0].subtitle, QStringLiteral("File"));
}

TEST(RecentResults, ListsAtMostFiftyRows)
{
    RecentWorld w;
    // Sixty hits aged 0 to 59 hours; only the first fifty in input order survive, so the last row
    // is f49.
    for (int i = 0; i < 60; ++i)
        w.found.push_back(w.hit(QStringLiteral("f%1").arg(i), i));
    const std::vector<ResultItem> rows = w.results->results(w.found, QString());
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.back().title, QStringLiteral("f49"));
}

TEST(RecentResults, OneFetchServesFifteenSeconds)
{
    RecentWorld w;
    w.found = {w.hit(QStringLiteral("a.txt"), 1)};
    EXPECT_EQ(w.results->cached(RecentResults::kMaxAge), std::nullopt);
    EXPECT_EQ(w.results->answer(QString(), {}).rows.size(), 1u);
    // Fourteen seconds is still within kMaxAge, so the next answer reuses the fetched list even
    // with a different query, and fetches stays at 1.
    w.clock.advance(std::chrono::seconds(14));
    EXPECT_EQ(w.results->answer(QStringLiteral("a"), {}).rows.size(), 1u);
    EXPECT_EQ(w.fetches, 1);
    ASSERT_TRUE(w.results->cached(RecentResults::kMaxAge).has_value());
    // One more second reaches fifteen, and the cache counts as expired at exactly that age.
    w.clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(w.results->cached(RecentResults::kMaxAge), std::nullopt);
    w.results->answer(QString(), {});
    EXPECT_EQ(w.fetches, 2);

    // A cancelled fetch is not kept.
    w.clock.advance(std::chrono::seconds(20));
    // Cancelled before the call; the fetch lambda ignores the token, so the empty rows and empty
    // cache come from RecentResults itself.
    CancellationSource cancel;
    cancel.cancel();
    EXPECT_TRUE(w.results->answer(QString(), cancel.token()).rows.empty());
    EXPECT_EQ(w.results->cached(RecentResults::kMaxAge), std::nullopt);
}

TEST(RecentResults, AnEmptyListSaysWhy)
{
    RecentWorld w;
    struct Case {
        std::vector<FileHit> found;
        const char* query;
        std::optional<QString> status;
    };
    const Case cases[] = {
        {{}, "", QStringLiteral("The file index has no recently used files in your search folders. Check Settings › Search.")},
        {{w.hit(QStringLiteral("a.txt"), 1)}, "zzz", QStringLiteral("No recent file matches.")},
        {{w.hit(QStringLiteral("a.txt"), 1)}, "a", std::nullopt},
    };
    for (const Case& c : cases) {
        w.found = c.found;
        // Sixty seconds per case outlives the cache, so every answer refetches and sees the new
        // `found`.
        w.clock.advance(std::chrono::seconds(60));
        EXPECT_EQ(w.results->answer(QString::fromLatin1(c.query), {}).status, c.status) << c.query;
    }
}

} // namespace
} // namespace pelko
