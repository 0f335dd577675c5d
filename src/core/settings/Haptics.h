#pragma once

#include <optional>

namespace pelko {

// The arithmetic of the settings window's light feedback: which step of its range a slider
// stands on, so that a tick is given only when a drag crosses into another step, and the switch
// rule that taps only on a real change. The feedback itself is the platform's HapticPerformer.
namespace Haptics {

enum class Pattern {
    alignment = 1,   // a slider crossing a step
    levelChange = 2, // a switch flipped, a pop-up, stepper or segmented control released
};

// The step of `value` in [minimum, maximum]: a slider with at least two tick marks has one step
// fewer than marks, any other has 20. Rounded to the nearest step, halves away from zero; a range
// without width is divided by 0.0001 instead of zero.
int step(double value, double minimum, double maximum, int tickMarks);

// The step of a value in its range, always of 20 steps, whatever marks the slider shows.
int hapticTicks(double value, double lower, double upper);

// Whether writing `next` to a switch that shows `current` taps: only a real change does.
constexpr bool switchTaps(bool current, bool next)
{
    return current != next;
}

} // namespace Haptics

// A slider's tick rule while its page lives: every change of value that lands on another
// twentieth of the range ticks, except the first change after the page was built, which only
// records where the slider stands.
class HapticTicks {
public:
    HapticTicks(double lower, double upper) : m_lower(lower), m_upper(upper) {}

    // True when this change ticks.
    bool change(double value);

private:
    double m_lower;
    double m_upper;
    std::optional<int> m_last;
};

} // namespace pelko
