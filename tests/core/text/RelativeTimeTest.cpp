/*
 * Checks RelativeTime::string. Anything under a minute old, or in the future, is just now.
 * Otherwise it names the largest whole unit that has passed, counting months and years on the
 * calendar. The second test checks that the clock form takes both its now and its zone from the
 * clock.
 */
#include "core/text/RelativeTime.h"

#include "core/util/FakeClock.h"

#include <gtest/gtest.h>

namespace pelko {

TEST(RelativeTime, JustNowBelowAMinuteAndForTheFutureThenTheLargestWholeUnit)
{
    const QDateTime now = QDateTime(QDate(2026, 1, 31), QTime(14, 5, 9), QTimeZone::utc());
    struct Case {
        const char* name;
        QDateTime from;
        QString expected;
    };
    // Whole units are floored: two hours and 59 seconds is 2 hr., 42 months is 3 yr., and a second
    // short of a calendar month stays in weeks.
    const Case cases[] = {
        {"now", now, QStringLiteral("just now")},
        {"59.9 seconds ago", now.addMSecs(-59900), QStringLiteral("just now")},
        {"one hour ahead", now.addSecs(3600), QStringLiteral("just now")},
        {"60 seconds ago", now.addSecs(-60), QStringLiteral("1 min. ago")},
        {"just under an hour", now.addSecs(-3599), QStringLiteral("59 min. ago")},
        {"two hours", now.addSecs(-2 * 3600 - 59), QStringLiteral("2 hr. ago")},
        {"one day", now.addSecs(-86400), QStringLiteral("1 day ago")},
        {"three days", now.addDays(-3), QStringLiteral("3 days ago")},
        {"a week", now.addDays(-7), QStringLiteral("1 wk. ago")},
        {"four weeks, not yet a month", now.addDays(-28), QStringLiteral("4 wk. ago")},
        {"a calendar month", now.addMonths(-1), QStringLiteral("1 mo. ago")},
        {"a second short of a month", now.addMonths(-1).addSecs(1), QStringLiteral("4 wk. ago")},
        {"eleven months", now.addMonths(-11), QStringLiteral("11 mo. ago")},
        {"a year", now.addYears(-1), QStringLiteral("1 yr. ago")},
        {"three years and a half", now.addMonths(-42), QStringLiteral("3 yr. ago")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelativeTime::string(c.from, now), c.expected) << c.name;
}

TEST(RelativeTime, TakesNowAndTheZoneFromTheClock)
{
    // 1 March 00:30 in Berlin is still February in UTC: a month counts on the user's calendar.
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(0, 30), berlin).toUTC(), berlin);
    const QDateTime from = QDateTime(QDate(2026, 2, 1), QTime(0, 30), berlin);
    EXPECT_EQ(RelativeTime::string(from, clock), QStringLiteral("1 mo. ago"));
    // Read in UTC, the same instants are 28 days apart but make no whole calendar month, so weeks
    // are the largest unit.
    EXPECT_EQ(RelativeTime::string(from, clock.now(), QTimeZone::utc()), QStringLiteral("4 wk. ago"));

    // An hour earlier, the gap is just under 28 days, so it reads 3 weeks.
    clock.setNow(clock.now().addSecs(-3600));
    EXPECT_EQ(RelativeTime::string(from, clock), QStringLiteral("3 wk. ago"));
}

} // namespace pelko
