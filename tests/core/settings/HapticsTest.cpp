/*
 * Tests the haptic feedback arithmetic. Haptics::step maps a slider value to an integer step: the
 * range is divided by the tick marks less one, or into 20 steps with fewer than two marks.
 * HapticTicks reports whether a value moved into a new twentieth of its range, and switchTaps
 * reports a tap only when a switch changes state.
 */
#include "core/settings/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pelko;

TEST(Haptics, StepsDivideTheRangeByTheTickMarks)
{
    struct Case {
        const char* name;
        double value, minimum, maximum;
        int tickMarks;
        int step;
    };
    // Worked numbers: five marks over 0 to 100 give steps 25 wide, so 75 is step 3 and 12.5 rounds
    // away from zero to 1. When minimum equals maximum the width becomes 0.0001, so 5.0001 reaches
    // step 20.
    const Case cases[] = {
        {"no marks: 20 steps, at the minimum", 0, 0, 1, 0, 0},
        {"no marks: 20 steps, at the maximum", 1, 0, 1, 0, 20},
        {"one mark is no marks", 0.5, 0, 1, 1, 10},
        {"five marks: four steps", 75, 0, 100, 5, 3},
        {"five marks, maximum", 100, 0, 100, 5, 4},
        {"a half rounds away from zero", 12.5, 0, 100, 5, 1},
        {"a half below the minimum rounds away from zero", -12.5, 0, 100, 5, -1},
        {"just under a half rounds down", 12.49, 0, 100, 5, 0},
        {"an offset range", 15, 10, 20, 0, 10},
        {"minimum equal to maximum divides by 0.0001", 5, 5, 5, 0, 0},
        {"minimum equal to maximum, value beyond it", 5.0001, 5, 5, 0, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Haptics::step(c.value, c.minimum, c.maximum, c.tickMarks), c.step) << c.name;

    // A drag from minimum to maximum of a five-mark slider crosses four steps.
    int ticks = 0;
    int last = Haptics::step(0, 0, 100, 5);
    // With five marks the step changes at 12.5, 37.5, 62.5 and 87.5, so the integer sweep from 0
    // to 100 sees four changes.
    for (double v = 0; v <= 100; v += 1) {
        const int now = Haptics::step(v, 0, 100, 5);
        ticks += now != last;
        last = now;
    }
    EXPECT_EQ(ticks, 4);
}

TEST(Haptics, TicksGiveNothingOnTheFirstChangeThenOnePerTwentieth)
{
    struct Case {
        const char* name;
        double lower, upper;
        std::vector<double> values;
        std::vector<bool> ticks;
    };
    // Over 10 to 12 a twentieth is 0.1, so 10.1 and 10.2 each tick, 10.24 stays in the same
    // twentieth, and 12 ticks. The first change never ticks; it only records where the value
    // starts.
    const Case cases[] = {
        {"the first change only records", 0, 100, {50}, {false}},
        {"then each new twentieth ticks once", 0, 100, {0, 5, 6, 10, 10, 0}, {false, true, false, true, false, true}},
        {"always twenty steps of the range", 10, 12, {10, 10.1, 10.2, 10.24, 12}, {false, true, true, false, true}},
        {"a range without width", 3, 3, {3, 3, 4}, {false, false, true}},
    };
    for (const Case& c : cases) {
        HapticTicks ticks(c.lower, c.upper);
        std::vector<bool> got;
        for (double v : c.values)
            got.push_back(ticks.change(v));
        EXPECT_EQ(got, c.ticks) << c.name;
    }
    // 0.5 in a range of 0 to 1 is 10 twentieths from the lower end.
    EXPECT_EQ(Haptics::hapticTicks(0.5, 0, 1), 10);
}

TEST(Haptics, ASwitchTapsOnlyOnARealChange)
{
    EXPECT_TRUE(Haptics::switchTaps(false, true));
    EXPECT_TRUE(Haptics::switchTaps(true, false));
    EXPECT_FALSE(Haptics::switchTaps(true, true));
    EXPECT_FALSE(Haptics::switchTaps(false, false));
}
