/*
 * Turns a slider value into the step it stands on and reports a tick only when that step differs
 * from the last one recorded.
 */
#include "core/settings/Haptics.h"

#include <algorithm>
#include <cmath>

namespace pelko {

namespace Haptics {

int step(double value, double minimum, double maximum, int tickMarks)
{
    const int steps = tickMarks >= 2 ? tickMarks - 1 : 20;
    // For example, 0.53 in [0, 1] with 20 steps gives round(10.6) = 11.
    return int(std::round((value - minimum) / std::max(maximum - minimum, 0.0001) * steps));
}

int hapticTicks(double value, double lower, double upper)
{
    return step(value, lower, upper, 0);
}

} // namespace Haptics

bool HapticTicks::change(double value)
{
    const int now = Haptics::hapticTicks(value, m_lower, m_upper);
    const bool ticks = m_last && *m_last != now;
    m_last = now;
    return ticks;
}

} // namespace pelko
