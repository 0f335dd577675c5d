#pragma once

#include <QDateTime>

namespace pelko::ReferenceDate {

// Dates in JSON records are seconds since 2001-01-01 00:00 UTC (with a fraction); the database
// keeps seconds since 1970.
double secondsSince2001(const QDateTime& date);
// The date of a stored number, to the millisecond, in UTC.
QDateTime fromSecondsSince2001(double seconds);

} // namespace pelko::ReferenceDate
