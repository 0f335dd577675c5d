/*
 * Formats a signed duration as a short relative phrase. countdown() turns two date-times into
 * seconds, and countdownFromSeconds does the rounding, clamping and wording.
 */
#include "core/util/Countdown.h"

#include <cmath>
#include <cstdlib>

namespace pelko {

QString countdownFromSeconds(double seconds)
{
    if (!std::isfinite(seconds))
        return QStringLiteral("now");
    // Rounded to whole seconds, halves away from zero.
    const double rounded = std::round(seconds);
    // Clamping to ±9e15 keeps the conversion to long long in range for huge inputs.
    const long long d = rounded > 9.0e15 ? 9000000000000000LL : rounded < -9.0e15 ? -9000000000000000LL : (long long)rounded;
    const long long s = std::llabs(d);
    // Anything under a minute either way reads "now": -59.4 rounds to -59, while 59.5 rounds to 60
    // and gives "in 1m".
    if (s < 60)
        return QStringLiteral("now");
    const long long minutes = (s % 3600) / 60;
    // For 3900 s, the hours are 1 and the minutes (3900 % 3600) / 60 = 5, so "in 1h 05m". Under an
    // hour the minutes are not padded, so 720 s gives "in 12m".
    const QString text = s >= 3600 ? QStringLiteral("%1h %2m").arg(s / 3600).arg(minutes, 2, 10, QLatin1Char('0'))
                                   : QStringLiteral("%1m").arg(minutes);
    return d < 0 ? text + QStringLiteral(" ago") : QStringLiteral("in ") + text;
}

QString countdown(const QDateTime& to, const QDateTime& now)
{
    return countdownFromSeconds(double(now.msecsTo(to)) / 1000.0);
}

} // namespace pelko
