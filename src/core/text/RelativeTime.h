#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace pelko {

class Clock;

// A short relative time of a past date for row subtitles: "just now" (in every interface
// language) when the date is less than a minute ago or in the future, otherwise the largest whole
// unit that fits, in the interface language ("5 min. ago", "2 hr. ago", "3 days ago", "2 wk. ago",
// "4 mo. ago", "1 yr. ago").
namespace RelativeTime {

// Months and years are counted on the calendar in `zone`; smaller units on elapsed seconds.
QString string(const QDateTime& from, const QDateTime& now, const QTimeZone& zone = QTimeZone::utc());
// The same, with now and the time zone taken from `clock`.
QString string(const QDateTime& from, const Clock& clock);

} // namespace RelativeTime
} // namespace pelko
