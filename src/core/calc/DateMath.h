#pragma once

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <utility>

namespace pelko {

class Clock;

// One answer to a date question: the row's title and detail line, and what Return copies.
struct DateMathResult {
    QString title;
    QString subtitle;
    QString value;

    bool operator==(const DateMathResult&) const = default;
};

// Days named in words and short questions about dates: "next friday", "in 3 days", "days
// until christmas", "christmas + 2 weeks", "between 2026-01-01 and 2026-03-01". Gregorian
// arithmetic in the given zone: a day across a daylight-saving change is still one day.
namespace DateMath {

// The calendar the questions are answered in: the user's time zone and locale (the locale only
// shapes long dates, short times and the locale's week numbers).
struct Calendar {
    QTimeZone zone;
    QLocale locale;

    static Calendar from(const Clock& clock);
};

// The start (local midnight) of the day a phrase names, relative to `from`: "today",
// "tomorrow", "yesterday", ISO and numeric dates, a four-digit year, a holiday ("next" and
// "last" pick the following or the previous one), a weekday (never today), a month and day.
std::optional<QDateTime> parseDate(const QString& text, const QDateTime& from, const QTimeZone& zone);

// The answer to a date question asked at `now`, or none when the text is not one. Texts of 80
// characters or more are refused before anything else is tried.
std::optional<DateMathResult> evaluate(const QString& text, const QDateTime& now, const Calendar& calendar);

// "Monday, December 14, 2026" in the calendar's locale, and "2026-12-14".
QString longFormat(const QDateTime& moment, const Calendar& calendar);
QString isoFormat(const QDateTime& moment, const QTimeZone& zone);

// A calendar offset; weeks are held as days.
struct Offset {
    std::optional<std::int64_t> years;
    std::optional<std::int64_t> months;
    std::optional<std::int64_t> days;
    std::optional<std::int64_t> hours;

    bool operator==(const Offset&) const = default;
};

// The first count with a day, week, month, year or hour unit in the text ("2 weeks" is 14 days).
std::optional<Offset> parseDuration(const QString& text);

enum class Unit { Days, Months, Years };
// Years when the text mentions "year", else months for "month", else days.
Unit namedUnit(const QString& text);
// The magnitude of the whole years or months from `from` to `to`, and its text ("1 month").
std::pair<std::int64_t, QString> whole(Unit unit, const QDateTime& from, const QDateTime& to, const QTimeZone& zone);

// Word tables: weekday names to 1 (Sunday) .. 7, holiday names to (month, day).
const QHash<QString, int>& weekdays();
const QHash<QString, std::pair<int, int>>& holidays();

} // namespace DateMath

} // namespace pelko
