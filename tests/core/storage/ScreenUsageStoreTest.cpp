/*
 * Checks ScreenUsageStore on a fresh Database with a clock set in Tokyo. Seconds are summed per
 * app id and local day, and day keys follow the given zone. Daily series are filled out oldest
 * first, reads fail to empty answers, and durations are written in hours and minutes.
 */
#include "core/storage/ScreenUsageStore.h"

#include "core/storage/Database.h"
#include "core/util/FakeClock.h"

#include <gtest/gtest.h>

namespace pelko {

namespace {

const QTimeZone kTokyo(QByteArrayLiteral("Asia/Tokyo"));

struct ScreenFixture {
    FakeClock clock{QDateTime(QDate(2026, 3, 7), QTime(10, 0), kTokyo).toUTC(), kTokyo};
    std::shared_ptr<Database> db = std::make_shared<Database>();
    ScreenUsageStore store{db, clock};
};

} // namespace

TEST(ScreenUsageStore, DayKeysFollowTheZoneNotUtc)
{
    struct Case {
        QDateTime time;
        QTimeZone zone;
        const char* key;
    };
    // Tokyo is nine hours ahead of UTC, so one second after local midnight is still the previous
    // day in UTC. The Berlin case falls on the day its clocks move forward. A year below 1000 is
    // padded to four digits.
    const Case cases[] = {
        {QDateTime(QDate(2026, 3, 7), QTime(0, 0, 1), kTokyo), kTokyo, "2026-03-07"},
        {QDateTime(QDate(2026, 3, 7), QTime(0, 0, 1), kTokyo), QTimeZone::utc(), "2026-03-06"},
        {QDateTime(QDate(2026, 3, 29), QTime(23, 59), QTimeZone("Europe/Berlin")), QTimeZone("Europe/Berlin"), "2026-03-29"},
        {QDateTime(QDate(987, 1, 2), QTime(12, 0), QTimeZone::utc()), QTimeZone::utc(), "0987-01-02"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenUsageStore::dayKey(c.time, c.zone), QString::fromUtf8(c.key)) << c.key;
}

TEST(ScreenUsageStore, AddsSecondsPerAppAndDay)
{
    ScreenFixture f;
    const QDateTime now = f.clock.now();
    f.store.add(30, QStringLiteral("firefox"), QStringLiteral("Firefox"), now);
    f.store.add(30, QStringLiteral("firefox"), QStringLiteral("Firefox Nightly"), now);
    f.store.add(90, QStringLiteral("org.gnome.Nautilus"), QStringLiteral("Files"), now);
    // Zero and negative seconds add nothing, and so does an empty app id. The second firefox add
    // sums to 60 seconds and replaces the stored name with Firefox Nightly, while the total is 90
    // + 60 = 150 over two rows.
    for (qint64 ignored : {0, -5})
        f.store.add(ignored, QStringLiteral("firefox"), QStringLiteral("Firefox"), now);
    f.store.add(10, QString(), QStringLiteral("Nameless"), now);

    EXPECT_EQ(f.store.entries(now),
              (std::vector<UsageEntry>{{"2026-03-07", "org.gnome.Nautilus", "Files", 90},
                                       {"2026-03-07", "firefox", "Firefox Nightly", 60}}));
    EXPECT_EQ(f.store.total(now), 150);
    EXPECT_EQ(f.db->scalarInt(QStringLiteral("SELECT COUNT(*) FROM screen_usage")), 2);

    f.store.add(5, QStringLiteral("firefox"), QStringLiteral("Firefox"), now.addDays(-2));
    using Total = ScreenUsageStore::DayTotal;
    // The series runs oldest first through today and fills any day without a row with 0. Zero or
    // negative days still give today alone.
    EXPECT_EQ(f.store.dailyTotals(3, now, kTokyo),
              (std::vector<Total>{{"2026-03-05", 5}, {"2026-03-06", 0}, {"2026-03-07", 150}}));
    EXPECT_EQ(f.store.dailyTotals(QStringLiteral("firefox"), 3, now, kTokyo),
              (std::vector<Total>{{"2026-03-05", 5}, {"2026-03-06", 0}, {"2026-03-07", 60}}));
    for (int days : {0, -3})
        EXPECT_EQ(f.store.dailyTotals(days, now, kTokyo), (std::vector<Total>{{"2026-03-07", 150}}));
    EXPECT_EQ(f.store.dailyTotals(7, now, kTokyo).size(), 7u);

    f.store.clear();
    EXPECT_TRUE(f.store.entries(now).empty());
    // Failed reads answer empty.
    f.db->execute(QStringLiteral("DROP TABLE screen_usage"));
    EXPECT_TRUE(f.store.entries(now).empty());
    // Even without its table, dailyTotals returns the two asked days, each filled with 0.
    EXPECT_EQ(f.store.dailyTotals(2, now, kTokyo), (std::vector<Total>{{"2026-03-06", 0}, {"2026-03-07", 0}}));
}

TEST(ScreenUsageStore, FormatsDurations)
{
    struct Case {
        qint64 seconds;
        const char* text;
    };
    // Under 60 seconds reads as under a minute. Otherwise leftover seconds are dropped and zero
    // minutes are omitted: 3659 is 1h, and 7500 is 7200 + 300, so 2h 5m.
    const Case cases[] = {{0, "under a minute"}, {59, "under a minute"}, {60, "1m"},     {3599, "59m"},
                          {3600, "1h"},          {3659, "1h"},           {3660, "1h 1m"}, {7500, "2h 5m"}};
    for (const Case& c : cases)
        EXPECT_EQ(ScreenUsageStore::format(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

} // namespace pelko
