/*
 * Answers each Clock question from the system: UTC wall time, the steady clock, the system zone
 * and locale, and Qt's global random generator.
 */
#include "core/util/Clock.h"

#include <QRandomGenerator>

namespace pelko {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

std::chrono::steady_clock::time_point SystemClock::monotonic() const
{
    return std::chrono::steady_clock::now();
}

QTimeZone SystemClock::timeZone() const
{
    return QTimeZone::systemTimeZone();
}

QLocale SystemClock::locale() const
{
    return QLocale::system();
}

std::uint32_t SystemClock::randomBelow(std::uint32_t bound)
{
    // A bound of zero gives 0 instead of asking for a number in an empty range.
    return bound == 0 ? 0 : QRandomGenerator::global()->bounded(bound);
}

double SystemClock::randomUnit()
{
    return QRandomGenerator::global()->generateDouble();
}

} // namespace pelko
