/*
 * Converts dates by shifting milliseconds since 1970 by a fixed offset; the reverse rounds to
 * whole milliseconds, so 1.0004 seconds reads back as 1.000.
 */
#include "core/util/ReferenceDate.h"

#include <QTimeZone>

namespace pelko::ReferenceDate {
namespace {

// 2001-01-01 00:00 UTC in seconds since 1970.
constexpr qint64 kOffset = 978307200;

} // namespace

double secondsSince2001(const QDateTime& date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0 - double(kOffset);
}

QDateTime fromSecondsSince2001(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qRound64((seconds + double(kOffset)) * 1000.0), QTimeZone::utc());
}

} // namespace pelko::ReferenceDate
