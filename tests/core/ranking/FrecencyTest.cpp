/*
 * Checks two ranking bonuses against fixed tables. The first is the frecency bonus, built from a
 * run count and the age of the last run, with the age read from a fake clock so that it is exact
 * to the millisecond. The second is the learned-choice bonus, built from how often a choice was
 * made.
 */
#include "core/ranking/Frecency.h"
#include "core/ranking/LearnedChoice.h"
#include "core/util/FakeClock.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace pelko;
using namespace std::chrono_literals;

TEST(Frecency, WeighsTheRunCountByTheAgeOfTheLastRun)
{
    struct Case {
        qint64 count;
        std::chrono::milliseconds age; // how long the clock runs after the last use
        double bonus;
    };
    // For one run, the age boundaries at 4 h, 24 h, 7 days and 30 days give 20, 10, 5, 2.5 and
    // 1.25. The rows with positive counts agree with that weight times log2(count + 1), capped at
    // 40; for example, 2.5 × log2(8) = 7.5 for seven runs at ten days.
    const Case cases[] = {
        {1, 1h, 20},
        {3, 1min, 40}, // capped
        {7, 24h * 10, 7.5},
        {1, 48h, 5},
        {0, 0ms, 0},
        {-3, 0ms, 0},
        {1, 0ms, 20},
        {1, 4h - 1ms, 20},
        {1, 4h, 10},
        {1, 24h - 1ms, 10},
        {1, 24h, 5},
        {1, 24h * 7 - 1ms, 5},
        {1, 24h * 7, 2.5},
        {1, 24h * 30 - 1ms, 2.5},
        {1, 24h * 30, 1.25},
        {1, 24h * 3650, 1.25},
        {1000000, 24h * 3650, 24.914462515023118},
        {1, -1h, 20}, // a last run in the future weighs like a fresh one
    };
    for (const Case& c : cases) {
        FakeClock clock;
        const UsageRecord record{c.count, clock.nowSeconds()};
        // Negative ages set the clock back directly instead of advancing it.
        if (c.age.count() >= 0)
            clock.advance(c.age);
        else
            clock.setNowSeconds(clock.nowSeconds() + double(c.age.count()) / 1000.0);
        EXPECT_NEAR(Frecency::bonus(record, clock.nowSeconds()), c.bonus, 1e-9)
            << "count " << c.count << " age " << c.age.count() << " ms";
    }
    EXPECT_EQ(Frecency::bonus(std::nullopt, 0), 0);
    EXPECT_EQ(Frecency::kMaxBonus, 40);
}

TEST(LearnedChoice, GrowsWithEachRunUpToTheCap)
{
    struct Case {
        std::optional<qint64> count;
        double bonus;
    };
    // From the first run on, each run adds 25 to 85 until the cap of 200 is reached between five
    // and six runs; the largest qint64 also gives 200.
    const Case cases[] = {
        {std::nullopt, 0}, {1, 85}, {2, 110}, {3, 135}, {4, 160}, {5, 185}, {6, 200}, {7, 200},
        {std::numeric_limits<qint64>::max(), 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LearnedChoice::bonus(c.count), c.bonus) << (c.count ? *c.count : -1);

    const std::vector<std::pair<QString, qint64>> choices = {{"app:firefox", 3}, {"cmd:x", 1}, {"app:firefox", 1}};
    EXPECT_EQ(LearnedChoice::bonus(choices, "app:firefox"), 135); // the first pair decides
    EXPECT_EQ(LearnedChoice::bonus(choices, "cmd:x"), 85);
    EXPECT_EQ(LearnedChoice::bonus(choices, "app:other"), 0);
    EXPECT_EQ(LearnedChoice::bonus({}, "cmd:x"), 0);
}
