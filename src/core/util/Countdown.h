#pragma once

#include <QDateTime>
#include <QString>

namespace pelko {

// The short relative time of `to` seen from `now`: "in 12m", "in 1h 05m", "5m ago", and "now"
// within a minute either way. Not translated. Pure.
QString countdown(const QDateTime& to, const QDateTime& now);
// The same from a signed number of seconds (positive when `to` lies ahead).
QString countdownFromSeconds(double seconds);

} // namespace pelko
