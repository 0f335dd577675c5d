#pragma once

#include "core/calc/DecimalFormat.h"

#include <cmath>

namespace pelko {

// The converters' way of writing a number (grouped, fraction digits chosen by magnitude), used
// by the time-zone differences and the statistics.
inline QString converterNumber(double x)
{
    const double m = std::fabs(x);
    if (m == 0)
        return QStringLiteral("0");
    if (m < 0.01)
        return DecimalFormat::significant(x, 4, true);
    if (m < 100)
        return DecimalFormat::fixed(x, 4, true);
    if (m < 10000)
        return DecimalFormat::fixed(x, 2, true);
    return DecimalFormat::fixed(x, 1, true);
}

} // namespace pelko
