/*
 * Tests the countdown text. Differences under a minute on either side read "now", and NaN does
 * too. Seconds round to whole seconds and then count as whole minutes: 59.5 becomes 60 s and reads
 * "in 1m", while 3599 stays "in 59m". From an hour on, the text shows hours and two-digit minutes
 * with no cap at a day, so 90000 reads "in 25h 00m".
 */
#include "core/util/Countdown.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace pelko {

TEST(Countdown, BoundariesAndDirections)
{
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "now"},
        {59.4, "now"},
        {59.5, "in 1m"},
        {-59, "now"},
        {-59.5, "1m ago"},
        {720, "in 12m"},
        {3599, "in 59m"},
        {3600, "in 1h 00m"},
        {3900, "in 1h 05m"},
        {11100, "in 3h 05m"},
        {-300, "5m ago"},
        {-7200, "2h 00m ago"},
        {-7259.6, "2h 01m ago"},
        {90000, "in 25h 00m"},
        {std::numeric_limits<double>::quiet_NaN(), "now"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countdownFromSeconds(c.seconds), QString::fromLatin1(c.text)) << c.seconds;

    // countdown(target, now) uses target minus now, so a target 5 minutes earlier reads "5m ago".
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    EXPECT_EQ(countdown(now.addSecs(65 * 60), now), "in 1h 05m");
    EXPECT_EQ(countdown(now.addMSecs(59500), now), "in 1m");
    EXPECT_EQ(countdown(now.addSecs(-5 * 60), now), "5m ago");
}

} // namespace pelko
