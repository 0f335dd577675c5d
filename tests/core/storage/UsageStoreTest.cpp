/*
 * Checks UsageStore, which counts runs per key with a last-use time in the usage table, counts
 * them per local day in usage_daily, and counts palette opens in palette_opens. It answers its
 * reads from counts it holds itself. The tests trace each run into all three places and rank keys
 * by count, recency and a time-weighted bonus. They also check that nothing is recorded while
 * disabled, that rows an earlier run left are loaded, and that counting goes on when a table write
 * fails. The fixture's clock is noon in Berlin, so day keys follow that zone.
 */
#include "core/storage/UsageStore.h"

#include "core/storage/Database.h"
#include "core/util/FakeClock.h"

#include <gtest/gtest.h>

namespace pelko {

namespace {

const QTimeZone kBerlin(QByteArrayLiteral("Europe/Berlin"));

struct UsageFixture {
    FakeClock clock{QDateTime(QDate(2026, 3, 7), QTime(12, 0), kBerlin).toUTC(), kBerlin};
    std::shared_ptr<Database> db = std::make_shared<Database>();
    UsageStore store{db, clock};

    // Fractional hours become milliseconds: 0.5 hours is -1,800,000 ms from now.
    QDateTime hoursAgo(double hours) const { return clock.now().addMSecs(qint64(-hours * 3600 * 1000)); }
    // Returns -1 when the key has no row, so an absent row is told apart from a count of 0.
    qint64 tableCount(const QString& key) const
    {
        return db->scalarInt(QStringLiteral("SELECT count FROM usage WHERE key = ?"), {key}).value_or(-1);
    }
    qint64 dailyCount(const QString& day, const QString& key) const
    {
        return db->scalarInt(QStringLiteral("SELECT count FROM usage_daily WHERE day = ? AND key = ?"), {day, key})
            .value_or(-1);
    }
};

} // namespace

TEST(UsageStore, RecordsRunsInCacheTableAndDay)
{
    UsageFixture f;
    const QString key = QStringLiteral("app:firefox");
    // Each run must show in three places at once: the store's usage answer, with last use in
    // seconds; the usage table; and the local day's usage_daily row.
    for (qint64 run = 1; run <= 2; ++run) {
        f.store.record(key, f.clock.now());
        EXPECT_EQ(f.store.usage(key), (UsageRecord{run, f.clock.nowSeconds()}));
        EXPECT_EQ(f.tableCount(key), run);
        EXPECT_EQ(f.dailyCount(QStringLiteral("2026-03-07"), key), run);
    }
    f.store.recordOpen(f.clock.now());
    f.store.recordOpen(f.clock.now());
    EXPECT_EQ(f.db->scalarInt(QStringLiteral("SELECT count FROM palette_opens WHERE day = '2026-03-07'")), 2);

    // Just before and just after local midnight are two days, by the user's zone, not UTC.
    const QDateTime beforeMidnight = QDateTime(QDate(2026, 3, 7), QTime(23, 59, 30), kBerlin);
    f.store.record(QStringLiteral("app:late"), beforeMidnight);
    f.store.record(QStringLiteral("app:late"), beforeMidnight.addSecs(60));
    EXPECT_EQ(f.dailyCount(QStringLiteral("2026-03-07"), QStringLiteral("app:late")), 1);
    EXPECT_EQ(f.dailyCount(QStringLiteral("2026-03-08"), QStringLiteral("app:late")), 1);

    // An empty key, and one that has no exact stored form, are refused.
    f.store.record(QString(), f.clock.now());
    f.store.record(QString(QChar(0xD800)), f.clock.now());
    // Only app:firefox and app:late have rows, because the empty key and the lone surrogate were
    // refused.
    EXPECT_EQ(f.db->scalarInt(QStringLiteral("SELECT COUNT(*) FROM usage")), 2);
}

TEST(UsageStore, ReadsAnswerFromTheCacheInTheirOrder)
{
    UsageFixture f;
    struct Run {
        const char* key;
        int times;
        double hoursAgo;
    };
    const Run runs[] = {{"b", 2, 30}, {"a", 2, 50}, {"once-an-hour-ago", 1, 1}, {"thrice", 3, 0.5}, {"old", 9, 24 * 40}};
    for (const Run& run : runs) {
        for (int i = 0; i < run.times; ++i)
            f.store.record(QString::fromUtf8(run.key), f.hoursAgo(run.hoursAgo));
    }

    // 17 is 2 + 2 + 1 + 3 + 9 runs.
    EXPECT_EQ(f.store.totalActions(), 17);
    EXPECT_EQ(f.store.mostUsed(4), (std::vector<UsageStore::KeyCount>{
                                       {"old", 9}, {"thrice", 3}, {"a", 2}, {"b", 2}}));
    // recentKeys orders by last use, newest first: half an hour ago, one hour ago, then thirty
    // hours ago.
    EXPECT_EQ(f.store.recentKeys(3), (QStringList{"thrice", "once-an-hour-ago", "b"}));

    struct Case {
        const char* key;
        double bonus;
    };
    const Case bonuses[] = {
        {"once-an-hour-ago", 20}, // log2(2) x 5 x 4
        {"thrice", 40},           // log2(4) x 5 x 4, at the cap
        {"b", std::log2(3) * 5},  // a day or more: weight 1
        {"old", std::log2(10) * 5 * 0.25},
        {"never", 0},
    };
    for (const Case& c : bonuses)
        EXPECT_DOUBLE_EQ(f.store.bonus(QString::fromUtf8(c.key), f.clock.now()), c.bonus) << c.key;
    // topKeys ranks by bonus: thrice at 40, once-an-hour-ago at 20, a and b near 7.92 each, and
    // old near 4.15, so old comes last.
    const QStringList top = f.store.topKeys(10, f.clock.now());
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top.front(), QStringLiteral("thrice"));
    EXPECT_EQ(top.back(), QStringLiteral("old"));

    for (int limit : {-1, 0}) {
        EXPECT_TRUE(f.store.mostUsed(limit).empty());
        EXPECT_TRUE(f.store.topKeys(limit, f.clock.now()).isEmpty());
        EXPECT_TRUE(f.store.recentKeys(limit).isEmpty());
    }
}

TEST(UsageStore, DisabledRecordsNothingAndGivesNoBonusButStillAnswers)
{
    UsageFixture f;
    f.store.record(QStringLiteral("kept"), f.clock.now());
    // Disabling stops record and recordOpen and zeroes bonus and topKeys. recentKeys, mostUsed,
    // totalActions and daily still answer from the one run stored before.
    f.store.setEnabled(false);
    f.store.record(QStringLiteral("kept"), f.clock.now());
    f.store.record(QStringLiteral("new"), f.clock.now());
    f.store.recordOpen(f.clock.now());

    EXPECT_EQ(f.tableCount(QStringLiteral("kept")), 1);
    EXPECT_EQ(f.tableCount(QStringLiteral("new")), -1);
    EXPECT_EQ(f.db->scalarInt(QStringLiteral("SELECT COUNT(*) FROM palette_opens")), 0);
    EXPECT_EQ(f.store.bonus(QStringLiteral("kept"), f.clock.now()), 0);
    EXPECT_TRUE(f.store.topKeys(5, f.clock.now()).isEmpty());
    EXPECT_EQ(f.store.recentKeys(5), QStringList{"kept"});
    EXPECT_EQ(f.store.mostUsed(5).size(), 1u);
    EXPECT_EQ(f.store.totalActions(), 1);
    EXPECT_EQ(f.store.daily(1, f.clock.now(), kBerlin).back().actions, 1);
}

TEST(UsageStore, DailySeriesCoversTheAskedDaysOldestFirst)
{
    UsageFixture f;
    f.store.record(QStringLiteral("a"), f.clock.now());
    f.store.record(QStringLiteral("b"), f.clock.now());
    f.store.record(QStringLiteral("a"), f.clock.now().addDays(-2));
    f.store.recordOpen(f.clock.now());

    struct Case {
        int days;
        size_t entries;
    };
    // daily gives one entry for zero or one day and is held to 366 entries for 1000 days. In each
    // case the last entry is today from local midnight, with two actions and one open.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{7, 7}, Case{1000, 366}}) {
        const auto series = f.store.daily(c.days, f.clock.now(), kBerlin);
        ASSERT_EQ(series.size(), c.entries) << c.days;
        EXPECT_EQ(series.back(), (UsageStore::Daily{QDateTime(QDate(2026, 3, 7), QTime(0, 0), kBerlin), 2, 1}));
    }
    const auto week = f.store.daily(7, f.clock.now(), kBerlin);
    // week[6] is today, so week[4] is two days back and holds the one older action, while week[0]
    // is six days back and holds nothing.
    EXPECT_EQ(week[4], (UsageStore::Daily{QDateTime(QDate(2026, 3, 5), QTime(0, 0), kBerlin), 1, 0}));
    EXPECT_EQ(week[0], (UsageStore::Daily{QDateTime(QDate(2026, 3, 1), QTime(0, 0), kBerlin), 0, 0}));

    f.store.clear();
    EXPECT_EQ(f.store.totalActions(), 0);
    EXPECT_TRUE(f.store.recentKeys(5).isEmpty());
    for (const UsageStore::Daily& day : f.store.daily(7, f.clock.now(), kBerlin))
        EXPECT_TRUE(day.actions == 0 && day.opens == 0);
}

TEST(UsageStore, LoadsWhatAnEarlierRunStoredAndSkipsEmptyKeys)
{
    UsageFixture f;
    // These rows are written directly, as an earlier run would leave them. The row with an empty
    // key is skipped on load, so its 5 runs are not in totalActions.
    f.db->execute(QStringLiteral("INSERT INTO usage (key, count, last_used) VALUES ('', 5, 1), ('app:x', 3, 100)"));
    UsageStore reopened(f.db, f.clock);
    EXPECT_EQ(reopened.usage(QStringLiteral("app:x")), (UsageRecord{3, 100}));
    EXPECT_EQ(reopened.usage(QString()), std::nullopt);
    EXPECT_EQ(reopened.totalActions(), 3);
}

TEST(UsageStore, AFailedWriteKeepsRankingAndIsMadeGoodByTheNext)
{
    UsageFixture f;
    const QString key = QStringLiteral("app:x");
    f.store.record(key, f.clock.now());
    // The table goes away under the store: the write fails, the cache still counts.
    f.db->execute(QStringLiteral("ALTER TABLE usage RENAME TO usage_aside"));
    f.store.record(key, f.clock.now());
    EXPECT_EQ(f.store.usage(key)->count, 2);
    EXPECT_GT(f.store.bonus(key, f.clock.now()), 0);
    f.db->execute(QStringLiteral("ALTER TABLE usage_aside RENAME TO usage"));
    // The table held 1 before the failed write, and after this record it holds 3. The write
    // therefore carries the store's own count instead of adding one to the table's.
    f.store.record(key, f.clock.now());
    EXPECT_EQ(f.tableCount(key), 3);
}

} // namespace pelko
