/*
 * Turns typed durations into whole seconds and formats seconds back as a clock or in words.
 * seconds() prepares the text with SpaceTrim, reads "m:ss" or "h:mm:ss" when a colon appears, and
 * otherwise sums number-and-unit terms. strictSeconds() first requires the whole text to be one of
 * those shapes, then calls seconds(). Every sum and product is checked for overflow, and any
 * failure gives none.
 */
#include "core/calc/DurationParser.h"

#include "core/text/SpaceTrim.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace pelko::DurationParser {

namespace {

// Each term's seconds must stay below this, so truncating it to a signed 64-bit integer cannot
// overflow.
constexpr double kLimit = 9.0e18; // a term below the signed 64-bit range

// Each piece multiplies the running total by 60 and adds itself: "1:30" gives 90 and "1:02:03"
// gives 3723. Pieces are not range-checked, so "1:75" gives 135, and empty pieces are dropped, so
// "1::30" gives 90.
std::optional<std::int64_t> clockForm(const QString& text)
{
    const QStringList pieces = text.split(u':', Qt::SkipEmptyParts);
    if (pieces.size() != 2 && pieces.size() != 3)
        return std::nullopt;
    std::int64_t total = 0;
    for (const QString& piece : pieces) {
        const QString t = SpaceTrim::trimmed(piece);
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok, 10);
        if (!ok)
            return std::nullopt;
        std::int64_t scaled = 0;
        if (__builtin_mul_overflow(total, std::int64_t(60), &scaled) || __builtin_add_overflow(scaled, std::int64_t(v), &total))
            return std::nullopt;
    }
    return total;
}

// One letter of a term's unit word: h, m or s.
std::optional<char> unitLetter(QStringView word)
{
    static const QSet<QString> words{
        QStringLiteral("hours"), QStringLiteral("hour"), QStringLiteral("hrs"), QStringLiteral("hr"), QStringLiteral("h"),
        QStringLiteral("minutes"), QStringLiteral("minute"), QStringLiteral("mins"), QStringLiteral("min"), QStringLiteral("m"),
        QStringLiteral("seconds"), QStringLiteral("second"), QStringLiteral("secs"), QStringLiteral("sec"), QStringLiteral("s"),
    };
    if (!words.contains(word.toString()))
        return std::nullopt;
    // The unit is the first letter of the word, so "minutes" and "m" both give 'm'.
    return char(word.front().unicode());
}

std::optional<std::int64_t> unitForm(const QString& text)
{
    // A number, then the letters that follow it: a unit word, or nothing.
    static const QRegularExpression term(QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*(\\p{L}*)"));
    std::int64_t total = 0;
    char previous = 0;
    bool matched = false;
    for (auto it = term.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        matched = true;
        bool ok = false;
        const double number = m.capturedView(1).toDouble(&ok);
        if (!ok)
            continue;
        // A bare number means minutes, except right after a minutes term, where it means seconds.
        // "5" gives 300, "1h 30" adds 30 minutes, and "2m 30" adds 30 seconds.
        char unit = previous == 'm' ? 's' : 'm';
        if (!m.capturedView(2).isEmpty()) {
            const auto letter = unitLetter(m.capturedView(2));
            if (!letter)
                return std::nullopt;
            unit = *letter;
        }
        // Fractions are allowed: "1.5h" gives 5400. Truncation drops parts of a second, so "0.5s"
        // totals 0 and gives none.
        const double product = number * (unit == 'h' ? 3600 : unit == 'm' ? 60 : 1);
        if (!(product < kLimit))
            return std::nullopt;
        if (__builtin_add_overflow(total, std::int64_t(std::trunc(product)), &total))
            return std::nullopt;
        previous = unit;
    }
    if (!matched || total <= 0)
        return std::nullopt;
    return total;
}

} // namespace

std::optional<std::int64_t> seconds(const QString& text)
{
    const QString t = SpaceTrim::prepared(text);
    if (t.isEmpty())
        return std::nullopt;
    if (t.contains(u':'))
        return clockForm(t);
    return unitForm(t);
}

std::optional<std::int64_t> strictSeconds(const QString& text)
{
    // Strict form allows a clock with a one- or two-digit lead, or integer terms that each carry a
    // unit word. A bare number or a fraction does not pass.
    static const QRegularExpression whole(QStringLiteral(
        "^(\\d{1,2}:\\d{2}(:\\d{2})?|(\\s*\\d+\\s*(hours|hour|hrs|hr|h|minutes|minute|mins|min|m|seconds|second|secs|sec|s)\\b)+)$"));
    const QString t = SpaceTrim::prepared(text);
    if (t.isEmpty() || !whole.match(t).hasMatch())
        return std::nullopt;
    return seconds(t);
}

QString format(std::int64_t n)
{
    // Negative values print as zero.
    if (n < 0)
        n = 0;
    const auto two = [](std::int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // Under an hour the form is m:ss and 125 gives "2:05"; from an hour on, 3725 gives "1:02:05".
    if (n < 3600)
        return QString::number((n % 3600) / 60) + u':' + two(n % 60);
    return QString::number(n / 3600) + u':' + two((n % 3600) / 60) + u':' + two(n % 60);
}

QString spoken(std::int64_t n)
{
    QStringList parts;
    const auto part = [&](std::int64_t count, const char* word) {
        parts << QString::number(count) + u' ' + QLatin1String(word) + (count == 1 ? QString() : QStringLiteral("s"));
    };
    if (n >= 3600)
        part(n / 3600, "hour");
    if (n % 3600 >= 60)
        part((n % 3600) / 60, "minute");
    // Seconds are spoken only under an hour: 3725 gives "1 hour 2 minutes", 61 gives "1 minute 1
    // second", and 0 gives "0 seconds".
    if (n < 3600 && n % 60 >= 1)
        part(n % 60, "second");
    return parts.isEmpty() ? QStringLiteral("0 seconds") : parts.join(u' ');
}

} // namespace pelko::DurationParser
