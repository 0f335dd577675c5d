/*
 * Table-driven checks of DurationParser in both directions. One test feeds each text to the loose
 * seconds reader and to the strict reader, and compares both results to expected optionals. The
 * other turns second counts into clock text and spoken words. The loose reader takes bare numbers
 * as minutes, decimals, filler words and unitless tails. The strict reader takes only plain clocks
 * and spaced unit terms. Both tests also pin empty input, overflow and very long input.
 */
#include "core/calc/DurationParser.h"

#include <gtest/gtest.h>

namespace pelko {

// Each row gives the expected loose and strict result; nullopt means no duration. "1:75" reads as
// one minute plus 75 seconds, 135. "-1:30" is -60 + 30 = -30, for the loose reader only. In "2m
// 30" the trailing bare 30 counts as seconds after a minute term, 120 + 30 = 150. "1.9 s" keeps
// only the whole second, 1, so "0.9 s", "0.5 s" and "0 min" leave zero and give no duration.
TEST(DurationParser, ReadsClocksAndUnitTerms)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> loose;
        std::optional<std::int64_t> strict;
    };
    const Case cases[] = {
        {"", std::nullopt, std::nullopt}, {" \t ", std::nullopt, std::nullopt},
        {"1:30", 90, 90}, {"1:30:00", 5400, 5400}, {"25:00", 1500, 1500}, {"1:75", 135, 135},
        {"0:00", 0, 0}, {"-1:30", -30, std::nullopt}, {"1::30", 90, std::nullopt}, {":30", std::nullopt, std::nullopt},
        {"1:2:3:4", std::nullopt, std::nullopt}, {"100:00", 6000, std::nullopt}, {"+1:05", 65, std::nullopt},
        {"remind me at 10:30", std::nullopt, std::nullopt},
        {"99999999999999999999:00", std::nullopt, std::nullopt}, {"9223372036854775807:00", std::nullopt, std::nullopt},
        {"1h 30m", 5400, 5400}, {"1H 30M", 5400, 5400}, {"90 sec", 90, 90}, {"1.5 hours", 5400, std::nullopt},
        {"timer for 10 minutes", 600, std::nullopt}, {"5", 300, std::nullopt}, {"90", 5400, std::nullopt},
        {"1h30", 5400, std::nullopt}, {"1h30m", 5400, std::nullopt}, {"2m 30", 150, std::nullopt},
        {"10s 5", 310, std::nullopt}, {"30 5", 1805, std::nullopt}, {"1.5m", 90, std::nullopt},
        {"0.4 m", 24, std::nullopt}, {"0.5 m", 30, std::nullopt}, {"1.9 s", 1, std::nullopt},
        {"0.9 s", std::nullopt, std::nullopt}, {"0.5 s", std::nullopt, std::nullopt}, {"5 min", 300, 300},
        {"0 min", std::nullopt, std::nullopt}, {"5 minutes please", 300, std::nullopt},
        {"1 hour and 30 minutes", 5400, std::nullopt},
        // A number followed by a word that is no unit word is no duration.
        {"in 5 days", std::nullopt, std::nullopt}, {"2 days", std::nullopt, std::nullopt},
        {"5 months", std::nullopt, std::nullopt}, {"3 hamsters", std::nullopt, std::nullopt},
        {"5 minutes 2 days", std::nullopt, std::nullopt},
        {"1e300 hours", std::nullopt, std::nullopt},
        {"99999999999999999999999 h", std::nullopt, std::nullopt},
        {"3000000000000000 h 3000000000000000 h", std::nullopt, std::nullopt},
    };
    // Fifty thousand joined "1s" terms must still add up to 50000 seconds.
    EXPECT_EQ(DurationParser::seconds(QStringLiteral("1s").repeated(50000)), 50000);
    // A long run of valid terms that ends in an unknown word must still be rejected by the strict
    // reader, because the trailing "x" spoils the whole text.
    EXPECT_FALSE(DurationParser::strictSeconds(QStringLiteral("1 s ").repeated(25000) + QStringLiteral("x")));
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // The raw C string is streamed after each expectation so that a failing row names its
        // input.
        EXPECT_EQ(DurationParser::seconds(text), c.loose) << c.text;
        EXPECT_EQ(DurationParser::strictSeconds(text), c.strict) << c.text;
    }
}

// Each row pairs a second count with its clock form and its spoken form. The clock gains an hour
// field only from 3600 up, and hours keep counting past 24, so 90005 is 25:00:05. Spoken text
// drops seconds once there is at least an hour: 3601 reads "1 hour" and 90005 reads "25 hours".
// Exactly one of a unit takes the singular word.
TEST(DurationParser, WritesClocksAndWords)
{
    struct Case {
        std::int64_t seconds;
        const char* clock;
        const char* words;
    };
    const Case cases[] = {
        {0, "0:00", "0 seconds"}, {1, "0:01", "1 second"}, {5, "0:05", "5 seconds"}, {61, "1:01", "1 minute 1 second"},
        {90, "1:30", "1 minute 30 seconds"}, {3599, "59:59", "59 minutes 59 seconds"}, {3600, "1:00:00", "1 hour"},
        {3601, "1:00:01", "1 hour"}, {3661, "1:01:01", "1 hour 1 minute"}, {7320, "2:02:00", "2 hours 2 minutes"},
        {86400, "24:00:00", "24 hours"}, {90005, "25:00:05", "25 hours"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DurationParser::format(c.seconds), QString::fromUtf8(c.clock)) << c.seconds;
        EXPECT_EQ(DurationParser::spoken(c.seconds), QString::fromUtf8(c.words)) << c.seconds;
    }
    // Negative counts are spoken as zero seconds, with no sign.
    EXPECT_EQ(DurationParser::spoken(-5), "0 seconds");
}

} // namespace pelko
