/*
 * Turns the gap between a past date and now into a short phrase. Minutes, hours, days and weeks
 * come from elapsed seconds; once at least one whole calendar month has passed in `zone`, months
 * and then years are counted on the calendar instead. The second overload only supplies now and
 * the zone from a Clock.
 */
#include "core/text/RelativeTime.h"

#include "core/i18n/Localization.h"
#include "core/util/Clock.h"

namespace pelko::RelativeTime {
namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kWeek = 7 * kDay;

// Whole calendar months from `from` to `now` (both already in the same zone): a month counts
// once its day and time of day have come round again.
int wholeMonths(const QDateTime& from, const QDateTime& now)
{
    const QDate a = from.date();
    const QDate b = now.date();
    int months = (b.year() - a.year()) * 12 + (b.month() - a.month());
    // Example: 31 Jan to 28 Feb gives 1 by month numbers, but day 28 is before 31, so 0 whole
    // months.
    if (months > 0 && (b.day() < a.day() || (b.day() == a.day() && now.time() < from.time())))
        --months;
    return months;
}

QString withNumber(const char* english, qint64 n)
{
    return Localization::string(QString::fromLatin1(english)).arg(n);
}

} // namespace

QString string(const QDateTime& from, const QDateTime& now, const QTimeZone& zone)
{
    const qint64 ageMs = from.msecsTo(now);
    // A negative age (a future date) also falls here; this phrase is not passed through
    // Localization.
    if (ageMs < kMinute * 1000)
        return QStringLiteral("just now");

    const qint64 age = ageMs / 1000;
    if (age < kHour)
        return withNumber(Localization::translatable("%1 min. ago"), age / kMinute);
    if (age < kDay)
        return withNumber(Localization::translatable("%1 hr. ago"), age / kHour);
    if (age < kWeek) {
        const qint64 days = age / kDay;
        // One day has its own string, so the singular wording can be translated separately from
        // "%1 days ago".
        return days == 1 ? Localization::string(QStringLiteral("1 day ago")) : withNumber(Localization::translatable("%1 days ago"), days);
    }
    const int months = wholeMonths(from.toTimeZone(zone), now.toTimeZone(zone));
    // An age of 30 days from 31 Jan still counts as 4 weeks here, since no whole calendar month
    // has passed.
    if (months < 1)
        return withNumber(Localization::translatable("%1 wk. ago"), age / kWeek);
    if (months < 12)
        return withNumber(Localization::translatable("%1 mo. ago"), months);
    // Years are whole months divided by 12, so 23 months reads "1 yr. ago".
    return withNumber(Localization::translatable("%1 yr. ago"), months / 12);
}

QString string(const QDateTime& from, const Clock& clock)
{
    return string(from, clock.now(), clock.timeZone());
}

} // namespace pelko::RelativeTime
