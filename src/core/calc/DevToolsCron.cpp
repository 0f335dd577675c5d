// Cron schedules described in one English sentence.

#include "core/calc/DevTools.h"

#include <QRegularExpression>
#include <QStringList>

namespace pelko::DevTools {

namespace {

// One of the five cron fields. `unit` is the singular word used in step phrases. `names`
// optionally points at a static list indexed by value. `pad` asks for two-digit numbers.
struct FieldKind {
    const char* unit;
    const QStringList* names;
    bool pad;
};

const QStringList& monthNames()
{
    // The empty first entry lets month numbers index directly, so 1 is January.
    static const QStringList names{QString(),          QStringLiteral("January"), QStringLiteral("February"),
                                   QStringLiteral("March"), QStringLiteral("April"), QStringLiteral("May"),
                                   QStringLiteral("June"),  QStringLiteral("July"),  QStringLiteral("August"),
                                   QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"),
                                   QStringLiteral("December")};
    return names;
}

const QStringList& dayNames()
{
    // Both 0 and 7 name Sunday.
    static const QStringList names{QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                   QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                   QStringLiteral("Saturday"), QStringLiteral("Sunday")};
    return names;
}

// A whole number: an optional sign and ASCII decimal digits.
std::optional<qint64> wholeNumber(const QString& text)
{
    // The anchored shape rejects anything but a sign and digits. After it, toLongLong fails only
    // on overflow, such as a 20-digit number.
    static const QRegularExpression shape(QStringLiteral("^[+-]?[0-9]+$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

QString name(qint64 n, const FieldKind& kind)
{
    // Values outside the name list fall back to digits: weekday 9 gives "9" and month 13 gives
    // "13".
    if (kind.names && n >= 0 && n < kind.names->size())
        return kind.names->at(int(n));
    if (kind.pad)
        return QString::asprintf("%02lld", static_cast<long long>(n));
    return QString::number(n);
}

// The numbers of a range "a-b"; pieces that do not read are skipped.
std::vector<qint64> rangeNumbers(const QString& text)
{
    std::vector<qint64> numbers;
    // Empty parts are skipped, so a leading minus acts as a separator, not a sign. "1-5" gives {1,
    // 5}, while "-5" gives {5} and fails the callers' size-two test.
    for (const QString& piece : text.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        if (auto n = wholeNumber(piece))
            numbers.push_back(*n);
    }
    return numbers;
}

std::optional<QString> describe(const QString& field, const FieldKind& kind)
{
    const QStringList step = field.split(QLatin1Char('/'));
    if (step.size() == 2) {
        const auto every = wholeNumber(step[1]);
        if (every && *every > 0) {
            QString text = QStringLiteral("every %1 %2").arg(*every).arg(QLatin1String(kind.unit));
            if (*every != 1)
                text += QLatin1Char('s');
            if (step[0] == QLatin1String("*"))
                return text;
            // "5/10" for the minute field gives "every 10 minutes from 05".
            if (auto from = wholeNumber(step[0]))
                return text + QStringLiteral(" from ") + name(*from, kind);
            // "9-17/2" for the hour field gives "every 2 hours from 09 to 17".
            const auto range = rangeNumbers(step[0]);
            if (range.size() != 2)
                return std::nullopt;
            return text + QStringLiteral(" from ") + name(range[0], kind) + QStringLiteral(" to ") + name(range[1], kind);
        }
    }

    QStringList items;
    // A comma list of numbers and ranges: "1,15" gives "1, 15", and weekday "1-5" gives "Monday to
    // Friday". Any item that is neither declines the whole field.
    for (const QString& item : field.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (auto n = wholeNumber(item)) {
            items << name(*n, kind);
            continue;
        }
        const auto range = rangeNumbers(item);
        if (range.size() != 2)
            return std::nullopt;
        items << name(range[0], kind) + QStringLiteral(" to ") + name(range[1], kind);
    }
    return items.join(QStringLiteral(", "));
}

QString capitalised(const QString& text)
{
    // Only the first UTF-16 unit is upper-cased.
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace

std::optional<Results> cron(const QString& text)
{
    // The prefix is matched case-insensitively, but the rest is cut from the original text. The
    // offsets 5 and 8 are the prefix lengths.
    const QString lower = text.toLower();
    QString rest;
    if (lower.startsWith(QLatin1String("cron ")))
        rest = text.mid(5);
    else if (lower.startsWith(QLatin1String("crontab ")))
        rest = text.mid(8);
    else
        return std::nullopt;

    // Unicode property matching lets non-ASCII spaces separate fields too.
    static const QRegularExpression whitespace(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    const QStringList fields = rest.split(whitespace, Qt::SkipEmptyParts);
    // Exactly five fields are needed; six-field lines and single-word schedules decline.
    if (fields.size() != 5)
        return std::nullopt;

    const FieldKind kinds[5] = {
        {"minute", nullptr, true},
        {"hour", nullptr, true},
        {"day", nullptr, false},
        {"month", &monthNames(), false},
        {"weekday", &dayNames(), false},
    };
    QString d[5];
    for (int i = 0; i < 5; ++i) {
        // "*" is kept as it is. The phrase logic below tests the raw fields for "*" rather than
        // the text in d.
        if (fields[i] == QLatin1String("*")) {
            d[i] = fields[i];
            continue;
        }
        auto described = describe(fields[i], kinds[i]);
        if (!described)
            return std::nullopt;
        d[i] = *described;
    }

    const QString& m = d[0];
    const QString& h = d[1];
    // The plain numbers and these four flags choose one of the phrase branches below, checked top
    // to bottom.
    const auto minute = wholeNumber(fields[0]);
    const auto hour = wholeNumber(fields[1]);
    const bool anyHour = fields[1] == QLatin1String("*");
    const bool anyMinute = fields[0] == QLatin1String("*");
    const bool minuteEvery = m.startsWith(QLatin1String("every"));
    const bool hourEvery = h.startsWith(QLatin1String("every"));

    QString phrase;
    if (minute && hour) {
        // "30 9 * * 1-5" gives "At 09:30"; the weekday clause added later makes it "At 09:30 on
        // Monday to Friday".
        phrase = QString::asprintf("At %02lld:%02lld", static_cast<long long>(*hour), static_cast<long long>(*minute));
    } else if (minute && anyHour) {
        // "0 * * * *" gives "Every hour, on the hour".
        phrase = *minute == 0 ? QStringLiteral("Every hour, on the hour")
                              : QStringLiteral("At minute %1 of every hour").arg(*minute);
    } else if (minuteEvery && anyHour) {
        phrase = capitalised(m);
    } else if (minute && hourEvery) {
        phrase = *minute == 0 ? QStringLiteral("On the hour, ") + h : QStringLiteral("At minute %1, ").arg(*minute) + h;
    } else if (minute) {
        // A fixed minute with an hour list or range: "5 9,17 * * *" gives "At minute 5 past hour
        // 09, 17".
        phrase = QStringLiteral("At minute %1 past hour ").arg(*minute) + h;
    } else if (anyMinute && anyHour) {
        phrase = QStringLiteral("Every minute");
    } else if (anyMinute || minuteEvery) {
        // "* 9-17 * * *" gives "Every minute during hour 09 to 17".
        phrase = (anyMinute ? QStringLiteral("Every minute") : capitalised(m)) +
                 (hourEvery ? QStringLiteral(", ") : QStringLiteral(" during hour ")) + h;
    } else {
        // What is left is a minute list or range: "0,30 * * * *" gives "At minute 00, 30 of every
        // hour".
        phrase = QStringLiteral("At minute ") + m + (anyHour ? QStringLiteral(" of every hour") : QStringLiteral(" of hour ") + h);
    }

    const bool anyDay = fields[2] == QLatin1String("*");
    const bool anyWeekday = fields[4] == QLatin1String("*");
    const bool anyMonth = fields[3] == QLatin1String("*");
    // Clauses are added as day, then weekday, then month. A weekday after a day clause is joined
    // with "and on".
    if (!anyDay)
        phrase += QStringLiteral(" on day ") + d[2] + QStringLiteral(" of the month");
    if (!anyWeekday)
        phrase += (anyDay ? QStringLiteral(" on ") : QStringLiteral(" and on ")) + d[4];
    if (!anyMonth)
        phrase += QStringLiteral(" in ") + d[3];
    // "every day" is added only for a fixed hour with all three date fields free: "0 0 * * *"
    // gives "At 00:00 every day".
    if (anyDay && anyWeekday && anyMonth && hour)
        phrase += QStringLiteral(" every day");

    // The subtitle echoes the fields, rejoined with single spaces.
    return Results{{phrase, QStringLiteral("cron ") + fields.join(QLatin1Char(' ')) + QStringLiteral(" · minute hour day month weekday"), phrase}};
}

} // namespace pelko::DevTools
