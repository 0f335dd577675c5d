/*
 * Answers typed date questions. evaluate() tries a fixed series of patterns in order: counts from
 * now, fixed phrases about the week and the date, "when is", since and age, until, offsets, the
 * span between two days, and a lone date word. The first pattern that matches gives the answer.
 * Each branch resolves its date text through parseDate(), which turns words, holidays, weekdays
 * and numeric dates into the start of a local day. Spans are measured with wholeDays() and
 * wholeMonths() in the calendar's zone. Results carry a title, a subtitle and a value, usually the
 * ISO date.
 */
#include "core/calc/DateMath.h"

#include "core/text/SpaceTrim.h"
#include "core/text/Graphemes.h"
#include "core/util/Clock.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace pelko::DateMath {

namespace {

// Counts beyond this, in any unit, give no answer: far past any date the calendar writes.
constexpr std::int64_t kMaxCount = 100000000;
// This is the span of accepted years. inRange() checks both ends, while fullDate() and the
// four-digit year in parseDate() check only the lower end.
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

QString separator()
{
    return QStringLiteral(" \u00B7 ");
}

QString plural(std::int64_t n, const char* word)
{
    // The "s" is added for every count except exactly 1, so 0 reads "0 days".
    return QString::number(n) + u' ' + QLatin1String(word) + (n == 1 ? QString() : QStringLiteral("s"));
}

QString weeks(std::int64_t days)
{
    // The result is always positive with one decimal; the caller supplies the direction. For
    // example, -10 days gives "1.4".
    return QString::asprintf("%.1f", double(std::llabs(days)) / 7.0);
}

QRegularExpression unicodePattern(const char* pattern)
{
    // Unicode properties make \d and \s match beyond ASCII. That is why counts captured by these
    // patterns go through asciiCount().
    QRegularExpression re(QString::fromUtf8(pattern), QRegularExpression::UseUnicodePropertiesOption);
    re.optimize();
    return re;
}

bool inRange(const QDateTime& t)
{
    // Refuses invalid moments as well as those outside years 1...9999.
    return t.isValid() && t.date().year() >= kMinYear && t.date().year() <= kMaxYear;
}

QDateTime startOfDay(const QDate& date, const QTimeZone& zone)
{
    return date.startOfDay(zone);
}

QDate localDate(const QDateTime& moment, const QTimeZone& zone)
{
    return moment.toTimeZone(zone).date();
}

// Complete calendar days from a to b (negative when b is earlier), by the local wall clock.
std::int64_t wholeDays(const QDateTime& a, const QDateTime& b, const QTimeZone& zone)
{
    const QDateTime la = a.toTimeZone(zone);
    const QDateTime lb = b.toTimeZone(zone);
    // Calendar days are counted first, then trimmed when the time of day has not caught up. From
    // 10:00 on the 1st to 09:00 on the 3rd is 2 calendar days but 1 whole day.
    std::int64_t n = la.date().daysTo(lb.date());
    if (n > 0 && la.addDays(n) > lb)
        --n;
    else if (n < 0 && la.addDays(n) < lb)
        ++n;
    return n;
}

// The whole months from a to b, by the local calendar (negative when b is earlier).
std::int64_t wholeMonths(const QDateTime& a, const QDateTime& b, const QTimeZone& zone)
{
    const QDateTime la = a.toTimeZone(zone);
    const QDateTime lb = b.toTimeZone(zone);
    // The months are counted from the year and month alone, then corrected the same way. At equal
    // times of day, 31 January to 28 February gives 1, because Qt's addMonths lands on 28 February
    // rather than after it.
    std::int64_t n = std::int64_t(lb.date().year() - la.date().year()) * 12 + (lb.date().month() - la.date().month());
    if (n > 0 && la.addMonths(int(n)) > lb)
        --n;
    else if (n < 0 && la.addMonths(int(n)) < lb)
        ++n;
    return n;
}

std::optional<QDateTime> addOffset(const QDateTime& base, const Offset& offset, const QTimeZone& zone)
{
    // Each part is bounded before any multiplication, so years × 12 and hours × 3600 stay far
    // inside 64 bits.
    for (const auto& part : {offset.years, offset.months, offset.days, offset.hours}) {
        if (part && std::llabs(*part) > kMaxCount)
            return std::nullopt;
    }
    QDateTime t = base.toTimeZone(zone);
    const std::int64_t months = offset.years.value_or(0) * 12 + offset.months.value_or(0);
    // More months than the calendar spans can never land in range. This check also keeps the int
    // cast below from truncating.
    if (std::llabs(months) > std::int64_t(kMaxYear) * 12)
        return std::nullopt;
    if (months != 0)
        t = t.addMonths(int(months));
    if (offset.days)
        t = t.addDays(*offset.days);
    if (offset.hours)
        t = t.addSecs(*offset.hours * 3600);
    // The result must still fall in years 1 to 9999, or there is no answer.
    if (!inRange(t))
        return std::nullopt;
    return t;
}

// Reads a whole number of ASCII digits (patterns may have matched digits of other scripts).
std::optional<std::int64_t> asciiCount(QStringView digits)
{
    // More than 12 digits are refused before the loop, so n cannot overflow. The caller then
    // compares the count with kMaxCount.
    if (digits.isEmpty() || digits.size() > 12)
        return std::nullopt;
    std::int64_t n = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

int monthNumber(const QString& name)
{
    // Full names and their first three letters both map to the month number, so "sep" and
    // "september" both give 9.
    static const QHash<QString, int> months = [] {
        static const char* const full[] = {"january", "february", "march", "april", "may", "june", "july",
                                           "august", "september", "october", "november", "december"};
        QHash<QString, int> out;
        for (int k = 0; k < 12; ++k) {
            out.insert(QString::fromLatin1(full[k]), k + 1);
            out.insert(QString::fromLatin1(full[k]).left(3), k + 1);
        }
        return out;
    }();
    // An unknown name gives 0, which monthAndDay() treats as no month.
    return months.value(name, 0);
}

std::optional<QDate> fullDate(const QString& t)
{
    // Year-month-day with "-" or "/", day.month.year, month/day/year; one-digit months and days
    // are accepted.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})([-/])(\\d{1,2})\\2(\\d{1,2})$"));
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    // A text that does not start with a digit cannot match any of the three forms, so none of the
    // patterns are run.
    if (t.isEmpty() || !t.front().isDigit())
        return std::nullopt;
    QDate d;
    // The backreference makes the ISO form use the same separator twice, so "2024-05/01" is
    // refused.
    if (const auto m = iso.match(t); m.hasMatch())
        d = QDate(m.capturedView(1).toInt(), m.capturedView(3).toInt(), m.capturedView(4).toInt());
    else if (const auto m = dotted.match(t); m.hasMatch())
        d = QDate(m.capturedView(3).toInt(), m.capturedView(2).toInt(), m.capturedView(1).toInt());
    else if (const auto m = us.match(t); m.hasMatch())
        d = QDate(m.capturedView(3).toInt(), m.capturedView(1).toInt(), m.capturedView(2).toInt());
    // QDate refuses impossible days such as 31 April. When no pattern matched, d is a default
    // QDate, which is invalid too.
    if (!d.isValid() || d.year() < kMinYear)
        return std::nullopt;
    return d;
}

std::optional<std::pair<int, int>> monthAndDay(const QString& t)
{
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2}) ([a-z]+)$"));
    static const QRegularExpression monthFirst(QStringLiteral("^([a-z]+) (\\d{1,2})$"));
    int month = 0;
    int day = 0;
    if (const auto m = dayFirst.match(t); m.hasMatch()) {
        day = m.capturedView(1).toInt();
        month = monthNumber(m.captured(2));
    } else if (const auto m = monthFirst.match(t); m.hasMatch()) {
        month = monthNumber(m.captured(1));
        day = m.capturedView(2).toInt();
    }
    // The day is only checked to lie in 1...31. The real calendar check happens when parseDate()
    // builds the QDate.
    if (month == 0 || day < 1 || day > 31)
        return std::nullopt;
    return std::make_pair(month, day);
}

// Holiday names, longest first, so that "christmas eve" wins over "christmas".
const std::vector<QString>& holidayNamesByLength()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> out;
        for (auto it = holidays().cbegin(); it != holidays().cend(); ++it)
            out.push_back(it.key());
        std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
            // Names of equal length fall back to alphabetical order, so the order does not depend
            // on the hash order.
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
        return out;
    }();
    return names;
}

const QSet<QString>& dateWords()
{
    // These are the words that rule 14 of evaluate() accepts on their own, once "next " and "last
    // " are removed.
    static const QSet<QString> words = [] {
        QSet<QString> out{QStringLiteral("today"), QStringLiteral("tomorrow"), QStringLiteral("yesterday")};
        for (auto it = weekdays().cbegin(); it != weekdays().cend(); ++it)
            out.insert(it.key());
        for (auto it = holidays().cbegin(); it != holidays().cend(); ++it)
            out.insert(it.key());
        return out;
    }();
    return words;
}

QSet<QString> phraseSet(std::initializer_list<const char*> list)
{
    QSet<QString> out;
    for (const char* p : list)
        out.insert(QString::fromUtf8(p));
    return out;
}

// The week of the year by the locale's rules: its first day of the week, and week 1 being the
// first week with at least four days of the year where weeks start on Monday (the ISO rule that
// most of those regions follow), else the week that holds 1 January.
int localeWeek(const QDate& date, const QLocale& locale)
{
    const int firstDay = int(locale.firstDayOfWeek());
    // With a Monday start, week 1 needs four of its days in the new year. With any other start one
    // day is enough, so week 1 is simply the week that holds 1 January.
    const int minDays = firstDay == Qt::Monday ? 4 : 1;
    const auto weekOneStart = [&](int year) {
        const QDate jan1(year, 1, 1);
        // back is how many days 1 January lies after the first day of the week. With a Monday
        // start and 1 January on a Thursday, back is 3 and 4 days remain, so that week is week 1.
        // On a Friday, back is 4 and only 3 days remain, so week 1 starts the following Monday.
        const int back = (jan1.dayOfWeek() - firstDay + 7) % 7;
        QDate start = jan1.addDays(-back);
        if (7 - back < minDays)
            start = start.addDays(7);
        return start;
    };
    QDate start = weekOneStart(date.year());
    // Early January days before week 1 belong to the last week of the previous year.
    if (date < start)
        start = weekOneStart(date.year() - 1);
    const QDate next = weekOneStart(date.year() + 1);
    // Late December days on or after the start of next year's week 1 are week 1.
    if (date >= next)
        return 1;
    return int(start.daysTo(date) / 7) + 1;
}

QString shortTime(const QDateTime& moment, const Calendar& calendar)
{
    return calendar.locale.toString(moment.toTimeZone(calendar.zone).time(), QLocale::ShortFormat);
}

// Kinds 1 and 2: "in 90 minutes", "3 weeks ago".
std::optional<DateMathResult> relativeMoment(std::int64_t n, const QString& unit, bool future, const QDateTime& now,
                                             const Calendar& calendar)
{
    const std::int64_t sign = future ? 1 : -1;
    // Only the first letter is checked. The calling patterns allow only minutes, hours, days and
    // weeks, so "m" always means minutes.
    const QChar letter = unit.front();
    QDateTime target = now.toTimeZone(calendar.zone);
    // n is at most kMaxCount here, so n × 3600 and n × 7 stay well inside 64 bits.
    if (letter == u'm')
        target = target.addSecs(sign * n * 60);
    else if (letter == u'h')
        target = target.addSecs(sign * n * 3600);
    else if (letter == u'd')
        target = target.addDays(sign * n);
    else
        target = target.addDays(sign * n * 7);
    if (!inRange(target))
        return std::nullopt;
    const QDate today = localDate(now, calendar.zone);
    const QDate day = target.date();
    DateMathResult r;
    r.title = shortTime(target, calendar);
    r.subtitle = QString::number(n) + u' ' + unit + (future ? QStringLiteral(" from now") : QStringLiteral(" ago"));
    // The date is added only when the moment falls on another day. "in 90 minutes" at 23:00 adds
    // tomorrow's date, while at 10:00 it shows the time alone.
    if (day != today) {
        r.title += separator() + longFormat(target, calendar);
        const QDate neighbour = today.addDays(sign);
        // A neighbouring day is named in words. A day further away is shown as its ISO date.
        r.subtitle += separator() + (day == neighbour ? (future ? QStringLiteral("tomorrow") : QStringLiteral("yesterday"))
                                                       : isoFormat(target, calendar.zone));
    }
    r.value = isoFormat(target, calendar.zone);
    return r;
}

std::optional<DateMathResult> sinceOrAge(const QString& s, const QString& prefix, const QString& remainder,
                                         const QDateTime& now, const Calendar& calendar)
{
    const auto d = parseDate(remainder, now, calendar.zone);
    if (!d)
        return std::nullopt;
    const QDateTime today = startOfDay(localDate(now, calendar.zone), calendar.zone);
    // The whole query, not the matched prefix, chooses age mode. So "born 1990-05-01" reports an
    // age in years.
    const bool age = s.startsWith(QLatin1String("age")) || s.startsWith(QLatin1String("born")) ||
                     s.startsWith(QLatin1String("how old"));
    // q counts days from the date to the start of today, while the month count runs to the present
    // moment. A future date makes both negative.
    const std::int64_t q = wholeDays(*d, today, calendar.zone);
    const std::int64_t months = wholeMonths(*d, now, calendar.zone);
    // Integer division splits the months into years and a remainder. For example, 29 months gives
    // 2 years and 5 months. For negative months both parts come out negative.
    const std::int64_t y = months / 12;
    const std::int64_t m = months % 12;
    const QString longDate = longFormat(*d, calendar);
    DateMathResult r;
    if (age) {
        r.title = plural(y, "year") + QStringLiteral(" old");
        r.subtitle = longDate + separator() + QStringLiteral("%1 years, %2 months").arg(y).arg(m) + separator() +
                     QStringLiteral("%1 days").arg(q);
        r.value = QString::number(y);
        return r;
    }
    // A negative day count means the date is still ahead, so it reads "away".
    const QString direction = q < 0 ? QStringLiteral("away") : QStringLiteral("ago");
    // Words in the prefix pick the unit. "how many months since" counts months, while a plain
    // "since" counts days.
    const Unit unit = namedUnit(prefix);
    if (unit == Unit::Days) {
        r.title = plural(std::llabs(q), "day") + u' ' + direction;
        r.subtitle = longDate + separator() + weeks(q) + QStringLiteral(" weeks") + separator() +
                     QStringLiteral("%1 years, %2 months").arg(y).arg(m);
        r.value = QString::number(std::llabs(q));
        return r;
    }
    const auto [count, text] = whole(unit, *d, today, calendar.zone);
    r.title = text + u' ' + direction;
    // Absolute values are used here, because the direction word already carries the sign.
    r.subtitle = longDate + separator() + QStringLiteral("%1 years, %2 months").arg(std::llabs(y)).arg(std::llabs(m)) +
                 separator() + QStringLiteral("%1 days").arg(std::llabs(q));
    r.value = QString::number(count);
    return r;
}

std::optional<DateMathResult> until(const QString& prefix, const QString& remainder, const QDateTime& now,
                                    const Calendar& calendar)
{
    const auto t = parseDate(remainder, now, calendar.zone);
    if (!t)
        return std::nullopt;
    const QDateTime today = startOfDay(localDate(now, calendar.zone), calendar.zone);
    // The count starts at the beginning of today. The parsed date is also a day start, so "until
    // today" gives 0 days.
    const std::int64_t o = wholeDays(today, *t, calendar.zone);
    const std::int64_t n = std::llabs(o);
    const QString direction = o < 0 ? QStringLiteral("ago") : QStringLiteral("away");
    const QString dayWord = n == 1 ? QStringLiteral("day") : QStringLiteral("days");
    const QString longDate = longFormat(*t, calendar);
    DateMathResult r;
    const Unit unit = namedUnit(prefix);
    if (unit == Unit::Days) {
        r.title = QString::number(n) + u' ' + dayWord + u' ' + direction;
        r.subtitle = longDate + separator() + weeks(o) + QStringLiteral(" weeks");
        r.value = QString::number(n);
        return r;
    }
    const auto [count, text] = whole(unit, today, *t, calendar.zone);
    r.title = text + u' ' + direction;
    r.subtitle = longDate + separator() + QString::number(n) + u' ' + dayWord + separator() + weeks(o) +
                 QStringLiteral(" weeks");
    r.value = QString::number(count);
    return r;
}

DateMathResult offsetResult(const QString& s, const QDateTime& target, const Calendar& calendar)
{
    return {longFormat(target, calendar), s + separator() + isoFormat(target, calendar.zone),
            isoFormat(target, calendar.zone)};
}

} // namespace

Calendar Calendar::from(const Clock& clock)
{
    return {clock.timeZone(), clock.locale()};
}

const QHash<QString, int>& weekdays()
{
    // Days are numbered Sunday 1 to Saturday 7, unlike Qt's Monday 1 to Sunday 7. parseDate()
    // converts between the two.
    static const QHash<QString, int> table{
        {QStringLiteral("sunday"), 1}, {QStringLiteral("sun"), 1},
        {QStringLiteral("monday"), 2}, {QStringLiteral("mon"), 2},
        {QStringLiteral("tuesday"), 3}, {QStringLiteral("tue"), 3}, {QStringLiteral("tues"), 3},
        {QStringLiteral("wednesday"), 4}, {QStringLiteral("wed"), 4},
        {QStringLiteral("thursday"), 5}, {QStringLiteral("thu"), 5}, {QStringLiteral("thur"), 5}, {QStringLiteral("thurs"), 5},
        {QStringLiteral("friday"), 6}, {QStringLiteral("fri"), 6},
        {QStringLiteral("saturday"), 7}, {QStringLiteral("sat"), 7},
    };
    return table;
}

const QHash<QString, std::pair<int, int>>& holidays()
{
    // Only fixed month-and-day holidays are listed. Each key also becomes a date word, and
    // parseDate() matches the keys anywhere in the text.
    static const QHash<QString, std::pair<int, int>> table{
        {QStringLiteral("christmas"), {12, 25}}, {QStringLiteral("xmas"), {12, 25}},
        {QStringLiteral("christmas eve"), {12, 24}},
        {QStringLiteral("new year"), {1, 1}}, {QStringLiteral("new years"), {1, 1}},
        {QStringLiteral("new year's eve"), {12, 31}}, {QStringLiteral("new years eve"), {12, 31}},
        {QStringLiteral("halloween"), {10, 31}},
        {QStringLiteral("valentines"), {2, 14}}, {QStringLiteral("valentine's"), {2, 14}},
    };
    return table;
}

QString longFormat(const QDateTime& moment, const Calendar& calendar)
{
    return calendar.locale.toString(moment.toTimeZone(calendar.zone).date(), QLocale::LongFormat);
}

QString isoFormat(const QDateTime& moment, const QTimeZone& zone)
{
    return moment.toTimeZone(zone).date().toString(Qt::ISODate);
}

std::optional<QDateTime> parseDate(const QString& text, const QDateTime& from, const QTimeZone& zone)
{
    const QString t = SpaceTrim::prepared(text);
    const QDate today = localDate(from, zone);
    // An empty text reads as today.
    if (t.isEmpty() || t == QLatin1String("today"))
        return startOfDay(today, zone);
    if (t == QLatin1String("tomorrow"))
        return startOfDay(today.addDays(1), zone);
    if (t == QLatin1String("yesterday"))
        return startOfDay(today.addDays(-1), zone);
    if (const auto d = fullDate(t))
        return startOfDay(*d, zone);
    // A bare four-digit year means 1 January of that year, so "2030" gives 2030-01-01. "0000" is
    // refused by the lower bound.
    if (t.size() == 4 && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
        t.toInt() >= kMinYear)
        return startOfDay(QDate(t.toInt(), 1, 1), zone);

    const bool next = t.startsWith(QLatin1String("next "));
    const bool last = t.startsWith(QLatin1String("last "));

    // Holidays are found anywhere in the text, longest name first. So "next christmas eve"
    // resolves to 24 December, not the 25th.
    for (const QString& name : holidayNamesByLength()) {
        if (!t.contains(name))
            continue;
        const auto [month, day] = holidays().value(name);
        QDate d(today.year(), month, day);
        // Without a direction the holiday may be today; "next" and "last" step past today.
        if (last) {
            if (d >= today)
                d = d.addYears(-1);
        } else if (next ? d <= today : d < today) {
            d = d.addYears(1);
        }
        return startOfDay(d, zone);
    }

    // Five characters is the length of "next " or "last ".
    const QString rest = (next || last) ? t.mid(5) : t;
    if (const auto w = weekdays().constFind(rest); w != weekdays().cend()) {
        const int target = w.value();
        const int current = today.dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
        int offset = 0;
        if (last) {
            // A weekday that falls today always moves a full week. On a Wednesday (current 4),
            // "monday" gives an offset of (2 - 4 + 7) % 7 = 5 and "last monday" gives -2. "monday"
            // on a Monday is 7 days ahead.
            offset = -((current - target + 7) % 7);
            if (offset == 0)
                offset = -7;
        } else {
            offset = (target - current + 7) % 7;
            if (offset == 0)
                offset = 7;
        }
        return startOfDay(today.addDays(offset), zone);
    }

    if (const auto md = monthAndDay(t)) {
        // A month and day means its next occurrence on or after today. The search looks up to
        // eight years ahead so that 29 February reaches a leap year. An impossible day such as 31
        // April never becomes valid and gives none.
        for (int year = today.year(); year <= today.year() + 8; ++year) {
            const QDate d(year, md->first, md->second);
            if (d.isValid() && d >= today)
                return startOfDay(d, zone);
        }
    }
    return std::nullopt;
}

std::optional<Offset> parseDuration(const QString& text)
{
    // The first count and unit anywhere in the text is read, ignoring case. The word boundary
    // keeps "3 dozen" from reading as 3 days. A leading minus is allowed.
    static const QRegularExpression pattern(
        QStringLiteral("(-?\\d+)\\s*(day|days|d|week|weeks|w|month|months|mo|year|years|y|hour|hours|h)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = m.capturedView(1).toLongLong(&ok);
    if (!ok || std::llabs(n) > kMaxCount)
        return std::nullopt;
    const QString unit = m.captured(2).toLower();
    Offset o;
    // Weeks become seven days, and words starting with "m" are months. Minutes are not among these
    // units.
    if (unit.startsWith(u'd'))
        o.days = n;
    else if (unit.startsWith(u'w'))
        o.days = n * 7;
    else if (unit.startsWith(u'm'))
        o.months = n;
    else if (unit.startsWith(u'y'))
        o.years = n;
    else
        o.hours = n;
    return o;
}

Unit namedUnit(const QString& text)
{
    // Years win when both words appear; anything else counts days.
    if (text.contains(QLatin1String("year")))
        return Unit::Years;
    if (text.contains(QLatin1String("month")))
        return Unit::Months;
    return Unit::Days;
}

std::pair<std::int64_t, QString> whole(Unit unit, const QDateTime& from, const QDateTime& to, const QTimeZone& zone)
{
    const std::int64_t months = wholeMonths(from, to, zone);
    // Years are whole months divided by 12, so 23 months gives 1 year.
    const std::int64_t count = std::llabs(unit == Unit::Years ? months / 12 : months);
    return {count, plural(count, unit == Unit::Years ? "year" : "month")};
}

std::optional<DateMathResult> evaluate(const QString& text, const QDateTime& now, const Calendar& calendar)
{
    const QString s = SpaceTrim::prepared(text);
    // A UTF-16 length below 80 is below 80 characters; only longer texts need counting.
    if (s.isEmpty() || (s.size() >= 80 && Graphemes::count(s) >= 80))
        return std::nullopt;

    static const QRegularExpression inUnits =
        unicodePattern("^in\\s+(\\d+)\\s*(minutes?|mins?|m|hours?|hrs?|h|days?|d|weeks?|w)$");
    static const QRegularExpression unitsAgo =
        unicodePattern("^(\\d+)\\s*(minutes?|mins?|m|hours?|hrs?|h|days?|d|weeks?|w)\\s+ago$");
    static const QRegularExpression whenIs =
        unicodePattern("^(when is|when's|whens|what day is|what date is|what day does .* fall on|date of)\\s+");
    static const QRegularExpression fallsOn = unicodePattern("^what day does (.+) fall on$");
    static const QRegularExpression since = unicodePattern(
        "^(how long |time |how many (days|weeks|months|years) |days |weeks |months |years )?(since|from|ago from)\\s+");
    static const QRegularExpression agePrefix = unicodePattern("^(age|how old is someone born on|born)\\s+");
    static const QRegularExpression untilPrefix = unicodePattern(
        "^(how long |time |how many (days|weeks|months|years) |countdown )?(until|till|to|before)\\s+");
    static const QRegularExpression unitsUntil =
        unicodePattern("^(days?|weeks?|months?|years?)\\s+(until|till|to|before)\\s+");
    static const QRegularExpression fromAfter = unicodePattern("^(.+?)\\s+(from|after)\\s+(.+)$");
    static const QRegularExpression plusMinus = unicodePattern("^(.+?)\\s*([+-])\\s*(\\d+\\s*[a-z]+)$");
    static const QRegularExpression between = unicodePattern("^(days?\\s+)?between\\s+(.+?)\\s+and\\s+(.+)$");
    static const QSet<QString> weekPhrases = phraseSet({"week number", "week", "what week is it", "which week is it",
        "what week", "current week", "this week", "iso week", "week of year", "week of the year", "what week number is it"});
    static const QSet<QString> isoPhrases = phraseSet({"iso date", "date iso", "today iso", "iso today", "iso 8601",
        "iso8601", "iso timestamp", "date stamp", "datestamp"});
    static const QSet<QString> dayPhrases = phraseSet({"what day is it", "what day is today", "what is the date",
        "what is the date today", "what's the date", "whats the date", "today's date", "todays date", "date today",
        "the date", "what is today", "what's today"});

    const QTimeZone& zone = calendar.zone;
    const QDate todayDate = localDate(now, zone);

    // 1 and 2: a count of minutes, hours, days or weeks from now or back.
    for (const bool future : {true, false}) {
        const auto m = (future ? inUnits : unitsAgo).match(s);
        if (!m.hasMatch())
            continue;
        const auto n = asciiCount(m.capturedView(1));
        if (!n)
            continue;
        if (*n > kMaxCount)
            return std::nullopt;
        return relativeMoment(*n, m.captured(2), future, now, calendar);
    }

    // 3 to 5: fixed phrases about now.
    if (weekPhrases.contains(s)) {
        int weekYear = 0;
        // This title uses the ISO week, while the plain date phrases below report localeWeek().
        const int week = todayDate.weekNumber(&weekYear);
        return DateMathResult{QStringLiteral("Week %1").arg(week),
                              QStringLiteral("ISO week %1 of %2 \u00B7 day %3 of the year \u00B7 %4")
                                  .arg(week).arg(weekYear).arg(todayDate.dayOfYear()).arg(longFormat(now, calendar)),
                              QString::number(week)};
    }
    if (isoPhrases.contains(s)) {
        // The timestamp is in UTC while the date shown is local, so near midnight the two can name
        // different days.
        const QString stamp = now.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
        return DateMathResult{isoFormat(now, zone),
                              QStringLiteral("ISO 8601 \u00B7 ") + stamp + QStringLiteral(" \u00B7 Return copies the date"),
                              isoFormat(now, zone)};
    }
    if (dayPhrases.contains(s)) {
        return DateMathResult{longFormat(now, calendar),
                              QStringLiteral("Day %1 of the year \u00B7 week %2")
                                  .arg(todayDate.dayOfYear()).arg(localeWeek(todayDate, calendar.locale)),
                              isoFormat(now, zone)};
    }

    // 6: when is a day.
    {
        QString remainder;
        bool recognised = false;
        if (const auto m = whenIs.match(s); m.hasMatch()) {
            remainder = s.mid(m.capturedEnd());
            recognised = true;
        } else if (const auto f = fallsOn.match(s); f.hasMatch()) {
            remainder = f.captured(1);
            recognised = true;
        }
        if (recognised) {
            // Any " fall on" left in the remainder is removed before the date is read.
            remainder.replace(QLatin1String(" fall on"), QString());
            const auto d = parseDate(remainder, now, zone);
            // A recognised question whose date does not read gives none at once, so later rules
            // never see it.
            if (!d)
                return std::nullopt;
            const std::int64_t days = todayDate.daysTo(localDate(*d, zone));
            QString subtitle;
            if (days == 0)
                subtitle = QStringLiteral("Today");
            else if (days > 0)
                subtitle = QStringLiteral("In ") + plural(days, "day");
            else
                subtitle = plural(-days, "day") + QStringLiteral(" ago");
            return DateMathResult{longFormat(*d, calendar), subtitle, isoFormat(*d, zone)};
        }
    }

    // 7 and 8: since a day, age.
    if (const auto m = since.match(s); m.hasMatch())
        return sinceOrAge(s, m.captured(0), s.mid(m.capturedEnd()), now, calendar);
    if (const auto m = agePrefix.match(s); m.hasMatch())
        return sinceOrAge(s, m.captured(0), s.mid(m.capturedEnd()), now, calendar);

    // 9 and 10: until a day.
    if (const auto m = untilPrefix.match(s); m.hasMatch())
        return until(m.captured(0), s.mid(m.capturedEnd()), now, calendar);
    if (const auto m = unitsUntil.match(s); m.hasMatch())
        return until(m.captured(0), s.mid(m.capturedEnd()), now, calendar);

    // 11: an offset from or after a day.
    if (const auto m = fromAfter.match(s); m.hasMatch()) {
        // Each step runs only when the one before it read. If any step fails, the text falls
        // through to the plus-minus rule instead of giving none.
        const auto offset = parseDuration(m.captured(1));
        const auto base = offset ? parseDate(m.captured(3), now, zone) : std::nullopt;
        const auto target = base ? addOffset(*base, *offset, zone) : std::nullopt;
        if (target)
            return offsetResult(s, *target, calendar);
    }

    // 12: a day plus or minus an offset.
    if (const auto m = plusMinus.match(s); m.hasMatch()) {
        const auto base = parseDate(m.captured(1), now, zone);
        auto offset = base ? parseDuration(m.captured(3)) : std::nullopt;
        if (offset) {
            // A minus sign negates every part present, so "today - 2 weeks" becomes -14 days.
            if (m.capturedView(2) == u"-") {
                for (auto* part : {&offset->years, &offset->months, &offset->days, &offset->hours}) {
                    if (*part)
                        **part = -**part;
                }
            }
            const auto target = addOffset(*base, *offset, zone);
            // Unlike rule 11, an offset that leaves the year range ends the search with none.
            if (!target)
                return std::nullopt;
            return offsetResult(s, *target, calendar);
        }
    }

    // 13: the days between two days.
    if (const auto m = between.match(s); m.hasMatch()) {
        const auto a = parseDate(m.captured(2), now, zone);
        const auto b = a ? parseDate(m.captured(3), now, zone) : std::nullopt;
        if (b) {
            // The order of the two dates does not matter: the count is absolute, and the subtitle
            // always runs from the earlier date to the later.
            const std::int64_t days = std::llabs(wholeDays(*a, *b, zone));
            const QDateTime& earlier = *a <= *b ? *a : *b;
            const QDateTime& later = *a <= *b ? *b : *a;
            return DateMathResult{QStringLiteral("%1 days").arg(days),
                                  longFormat(earlier, calendar) + QStringLiteral(" \u2192 ") + longFormat(later, calendar),
                                  QString::number(days)};
        }
    }

    // 14: a date word on its own.
    QString word = s;
    // Both words are removed anywhere in the text, so "next christmas" and "last friday" count as
    // date words. parseDate() still receives the full text with its direction.
    word.replace(QLatin1String("next "), QString());
    word.replace(QLatin1String("last "), QString());
    if (!dateWords().contains(word))
        return std::nullopt;
    const auto d = parseDate(s, now, zone);
    if (!d)
        return std::nullopt;
    const std::int64_t days = todayDate.daysTo(localDate(*d, zone));
    QString relative;
    // Differences of one day are named in words; any other difference is written as a count of
    // days ahead or back.
    if (days == -1)
        relative = QStringLiteral("yesterday");
    else if (days == 0)
        relative = QStringLiteral("today");
    else if (days == 1)
        relative = QStringLiteral("tomorrow");
    else if (days >= 2)
        relative = QStringLiteral("in %1 days").arg(days);
    else
        relative = QStringLiteral("%1 days ago").arg(-days);
    return DateMathResult{longFormat(*d, calendar), relative + separator() + isoFormat(*d, zone), isoFormat(*d, zone)};
}

} // namespace pelko::DateMath
