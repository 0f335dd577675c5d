// Number tools of the utility dispatcher: bases, Roman numerals, statistics and formulas.

#include "core/calc/DevUtilities.h"

#include "core/calc/UnitConverter.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace pelko::DevUtilities {

namespace {

// Any name not listed, including "decimal" and "dec", gives base 10.
int baseOf(const QString& name)
{
    if (name == QLatin1String("hex") || name == QLatin1String("hexadecimal"))
        return 16;
    if (name == QLatin1String("binary") || name == QLatin1String("bin"))
        return 2;
    if (name == QLatin1String("octal") || name == QLatin1String("oct"))
        return 8;
    return 10;
}

// QString::number gives bare lowercase digits. This adds the base prefix and the display name: 255
// in base 16 gives "0xff" and "Hexadecimal".
std::pair<QString, QString> render(std::uint64_t value, int base)
{
    const QString digits = QString::number(value, base);
    switch (base) {
    case 2: return {QStringLiteral("0b") + digits, QStringLiteral("Binary")};
    case 8: return {QStringLiteral("0o") + digits, QStringLiteral("Octal")};
    case 16: return {QStringLiteral("0x") + digits, QStringLiteral("Hexadecimal")};
    default: return {digits, QStringLiteral("Decimal")};
    }
}

// Reads base-10 digits and lowercase a–f. It rejects any digit at or above the base, so '9' in
// binary fails. It also rejects any value that would pass 2^64 − 1.
std::optional<std::uint64_t> readUnsigned(const QString& digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        const int d = c.isDigit() ? c.digitValue() : (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ? c.unicode() - 'a' + 10 : -1;
        if (d < 0 || d >= base)
            return std::nullopt;
        // Checking before the multiply keeps value * base + d within range. Sixteen f's read as
        // the maximum, and a seventeenth fails.
        if (value > (UINT64_MAX - std::uint64_t(d)) / std::uint64_t(base))
            return std::nullopt;
        value = value * std::uint64_t(base) + std::uint64_t(d);
    }
    return value;
}

// Greedy over the value table, with subtractive pairs listed beside their letters: 1994 takes M,
// CM, XC, IV and gives "MCMXCIV". Zero or less gives an empty string, so callers keep n within
// 1..3999.
QString encodeRoman(int n)
{
    static const std::pair<int, const char*> table[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                        {90, "XC"},  {50, "L"},   {40, "XL"},  {10, "X"},   {9, "IX"},
                                                        {5, "V"},    {4, "IV"},   {1, "I"}};
    QString out;
    for (const auto& [value, letters] : table) {
        while (n >= value) {
            out += QLatin1String(letters);
            n -= value;
        }
    }
    return out;
}

// A number in the C locale's form: optional sign, digits with an optional point and fraction,
// optional exponent; nothing around it. Values that overflow to infinity do not read.
std::optional<double> readNumber(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Text such as "1e999" passes the pattern but is not finite, so it is refused here.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

// Brings three typed shapes to one question form, reads the number, and answers with the target
// base first. The other bases follow in the order 10, 16, 2, 8, skipping the target and the
// source.
std::optional<Results> baseConversion(const QString& lower)
{
    static const QRegularExpression prefixedOnly(QStringLiteral("^(0x[0-9a-f]+|0b[01]+|0o[0-7]+)$"));
    static const QRegularExpression namedFirst(
        QStringLiteral("^(hex|hexadecimal|binary|bin|octal|oct|decimal|dec)\\s+(0x[0-9a-f]+|0b[01]+|0o[0-7]+|\\d+)$"));
    static const QRegularExpression question(QStringLiteral(
        "^(?:convert\\s+)?(0x[0-9a-f]+|0b[01]+|0o[0-7]+|[0-9a-f]+)\\s*(hex|hexadecimal|binary|bin|octal|oct|decimal|dec)?"
        "\\s*(?:in|to|as|into|→|->)\\s*(hex|hexadecimal|binary|bin|octal|oct|decimal|dec)$"));

    QString text = lower;
    // A bare prefixed number such as "0xff" becomes "0xff to dec".
    if (prefixedOnly.match(text).hasMatch())
        text += QStringLiteral(" to dec");
    // "hex 255" names the target first; it is rewritten as "255 to hex" so that group 3 always
    // holds the target.
    if (const auto m = namedFirst.match(text); m.hasMatch())
        text = m.captured(2) + QStringLiteral(" to ") + m.captured(1);
    const auto m = question.match(text);
    if (!m.hasMatch())
        return std::nullopt;

    const QString number = m.captured(1);
    QString digits = number;
    // Zero means the source base is not yet known.
    int source = 0;
    if (m.capturedStart(2) >= 0)
        source = baseOf(m.captured(2));
    // A 0x, 0b or 0o prefix fixes the base and overrides any source name typed after it.
    if (number.startsWith(QLatin1String("0x")) || number.startsWith(QLatin1String("0b")) || number.startsWith(QLatin1String("0o"))) {
        const QChar p = number.at(1);
        source = p == QLatin1Char('x') ? 16 : p == QLatin1Char('b') ? 2 : 8;
        digits = number.mid(2);
    } else if (source == 0) {
        const bool allDigits = std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
        source = allDigits ? 10 : 16;
    }
    // Fails when a digit does not fit the named source ("19 binary to hex") or when the value
    // overflows 64 bits.
    const auto value = readUnsigned(digits, source);
    if (!value)
        return std::nullopt;

    const int target = baseOf(m.captured(3));
    const auto [text0, name0] = render(*value, target);
    // For "255 to hex" the first result is "0xff", subtitled "Hexadecimal of 255". The source is
    // 10, so the binary and octal lines follow.
    Results out{{text0, name0 + QStringLiteral(" of ") + number, text0}};
    for (int base : {10, 16, 2, 8}) {
        if (base == target || base == source)
            continue;
        const auto [rendered, name] = render(*value, base);
        out.push_back({rendered, name, rendered});
    }
    return out;
}

// Tries the Arabic-to-Roman shapes ("roman 1994", "1994 in roman numerals") before reading a
// numeral back. A number outside 1..3999 falls through, and the Roman pattern cannot match digits,
// so it ends in none.
std::optional<DevResult> roman(const QString& lower)
{
    static const QRegularExpression toRoman(
        QStringLiteral("^(?:roman\\s+(\\d+)|(\\d+)\\s+(?:in|to|as)\\s+roman(?:\\s+numerals?)?)$"));
    static const QRegularExpression fromRoman(
        QStringLiteral("^(?:roman\\s+)?([mdclxvi]+)(?:\\s+(?:in|to|as)\\s+(?:arabic|decimal|number))?$"));

    if (const auto m = toRoman.match(lower); m.hasMatch()) {
        bool ok = false;
        const qint64 n = (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2)).toLongLong(&ok);
        // The range is 1..3999 because the table stops at M and the round-trip check below allows
        // at most three of any letter.
        if (ok && n >= 1 && n <= 3999) {
            const QString numeral = encodeRoman(int(n));
            return DevResult{numeral, QStringLiteral("%1 in Roman numerals").arg(n), numeral};
        }
    }

    const auto m = fromRoman.match(lower);
    // The numeral pattern alone would match ordinary words made of those letters, such as "mix" or
    // "civil". This requires "roman", " to " or " in " somewhere in the text, so a bare word gives
    // none.
    if (!m.hasMatch() || !(lower.contains(QLatin1String("roman")) || lower.contains(QLatin1String(" to ")) ||
                           lower.contains(QLatin1String(" in "))))
        return std::nullopt;
    const QString numeral = m.captured(1);
    // The pattern admits only the seven numeral letters, so the default case is 'i'.
    auto letter = [](QChar c) {
        switch (c.unicode()) {
        case 'm': return 1000;
        case 'd': return 500;
        case 'c': return 100;
        case 'l': return 50;
        case 'x': return 10;
        case 'v': return 5;
        default: return 1;
        }
    };
    qint64 total = 0;
    for (qsizetype i = 0; i < numeral.size(); ++i) {
        const int v = letter(numeral.at(i));
        // A letter smaller than the one after it is subtracted: "xiv" gives +10, −1, +5, so 14.
        if (i + 1 < numeral.size() && v < letter(numeral.at(i + 1)))
            total -= v;
        else
            total += v;
    }
    // The round trip keeps only canonical forms. "iiii" totals 4 but encodes as "IV", and "ic"
    // totals 99 but encodes as "XCIX", so both give none.
    if (total < 1 || total > 3999 || encodeRoman(int(total)) != numeral.toUpper())
        return std::nullopt;
    const QString decimal = QString::number(total);
    return DevResult{decimal, numeral.toUpper() + QStringLiteral(" in Arabic numerals"), decimal};
}

std::optional<DevResult> statistics(const QString& lower)
{
    static const QRegularExpression shape(
        QStringLiteral("^(avg|average|mean|sum|total|max|maximum|min|minimum|median|count|range)\\s+(.+)$"),
        QRegularExpression::DotMatchesEverythingOption);
    // Thousands-grouped numbers such as "1,234.5" are read whole only when there are two or more
    // tokens. "sum 1,234" alone is read as the list 1 and 234.
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(?:,\\d{3})+(?:\\.\\d+)?$"));
    // Spaces and semicolons split tokens; commas inside a token split it further below.
    static const QRegularExpression separators(QStringLiteral("[ ;]"));

    const auto m = shape.match(lower);
    if (!m.hasMatch())
        return std::nullopt;
    const QString measure = m.captured(1);
    const QStringList tokens = m.captured(2).split(separators, Qt::SkipEmptyParts);

    std::vector<double> numbers;
    for (const QString& token : tokens) {
        if (tokens.size() >= 2 && grouped.match(token).hasMatch()) {
            if (auto v = readNumber(QString(token).remove(QLatin1Char(','))))
                numbers.push_back(*v);
            continue;
        }
        // Pieces that do not read as numbers are skipped silently, so "avg 1 2 x" averages 1 and
        // 2.
        for (const QString& piece : token.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (auto v = readNumber(piece.trimmed()))
                numbers.push_back(*v);
        }
    }
    // At least two numbers are needed, so "count 5" or "max 7" gives none.
    if (numbers.size() < 2)
        return std::nullopt;

    // Sorting gives min and max at the ends and puts the median in the middle.
    std::sort(numbers.begin(), numbers.end());
    const size_t n = numbers.size();
    double sum = 0;
    for (double v : numbers)
        sum += v;
    const double mean = sum / double(n);
    const double min = numbers.front();
    const double max = numbers.back();
    // Huge inputs can overflow the sum; an infinite figure is no answer.
    if (!std::isfinite(sum) || !std::isfinite(mean) || !std::isfinite(max - min))
        return std::nullopt;

    double value = 0;
    if (measure == QLatin1String("avg") || measure == QLatin1String("average") || measure == QLatin1String("mean"))
        value = mean;
    else if (measure == QLatin1String("sum") || measure == QLatin1String("total"))
        value = sum;
    else if (measure == QLatin1String("max") || measure == QLatin1String("maximum"))
        value = max;
    else if (measure == QLatin1String("min") || measure == QLatin1String("minimum"))
        value = min;
    else if (measure == QLatin1String("median"))
        value = n % 2 == 1 ? numbers[n / 2] : (numbers[n / 2 - 1] + numbers[n / 2]) / 2;
    else if (measure == QLatin1String("count"))
        value = double(n);
    else
        value = max - min;

    const QString title = UnitConverter::formatNumber(value);
    // The subtitle starts with the measure word as typed, first letter raised, then the count and
    // the four figures, for example "Avg · 3 numbers · sum 6 · mean 2 · min 1 · max 3".
    const QString subtitle = measure.left(1).toUpper() + measure.mid(1) + QStringLiteral(" · %1 numbers · sum ").arg(n) +
                             UnitConverter::formatNumber(sum) + QStringLiteral(" · mean ") + UnitConverter::formatNumber(mean) +
                             QStringLiteral(" · min ") + UnitConverter::formatNumber(min) + QStringLiteral(" · max ") + UnitConverter::formatNumber(max);
    return DevResult{title, subtitle, title};
}

// Tries BMI, percent change, the whole from a percent, and a share, in that order; the first that
// matches and gives a finite answer wins.
std::optional<DevResult> formulas(const QString& lower)
{
    static const QRegularExpression bmi(QStringLiteral("^bmi\\s+([\\d.]+)\\s*(?:kg)?\\s+([\\d.]+)\\s*(?:cm)?$"));
    static const QRegularExpression change(QStringLiteral(
        "^(?:percent|percentage|pct|%)\\s*(?:change|diff|difference|increase|decrease)?\\s+(?:from\\s+)?([\\d.]+)\\s+(?:to|→|->)\\s+([\\d.]+)$"));
    static const QRegularExpression whole(QStringLiteral("^([\\d.]+)\\s*%\\s+of\\s+what\\s+(?:is|=|equals)\\s+([\\d.]+)$"));
    static const QRegularExpression share(QStringLiteral("^([\\d.]+)\\s+(?:is\\s+)?what\\s+(?:%|percent)\\s+of\\s+([\\d.]+)$"));

    // Both captures must read as numbers. The pattern "[\d.]+" admits "1.2.3", which readNumber
    // then rejects.
    auto pair = [&](const QRegularExpression& re) -> std::optional<std::tuple<QString, QString, double, double>> {
        const auto m = re.match(lower);
        if (!m.hasMatch())
            return std::nullopt;
        const auto a = readNumber(m.captured(1));
        const auto b = readNumber(m.captured(2));
        if (!a || !b)
            return std::nullopt;
        return std::tuple{m.captured(1), m.captured(2), *a, *b};
    };
    auto finite = [](double v) { return std::isfinite(v); };

    if (auto p = pair(bmi)) {
        const auto& [weightText, heightText, weight, height] = *p;
        if (height > 0) {
            // Heights under 3 read as metres, others as centimetres. "bmi 70 175" uses 1.75 m and
            // gives 70 / 3.0625 ≈ 22.857, shown as "22.9", normal range.
            const bool metres = height < 3;
            const double h = metres ? height : height / 100;
            const double index = weight / (h * h);
            if (finite(index)) {
                // The bounds are 18.5, 25 and 30; each is the lowest value of the next category.
                const char* category = index < 18.5 ? "underweight" : index < 25 ? "normal range" : index < 30 ? "overweight" : "obese";
                const QString title = QString::asprintf("%.1f", index);
                return DevResult{title,
                                 QStringLiteral("BMI for ") + weightText + QStringLiteral(" kg and ") + heightText +
                                     (metres ? QStringLiteral(" m · ") : QStringLiteral(" cm · ")) + QLatin1String(category),
                                 title};
            }
        }
    }
    if (auto p = pair(change)) {
        const auto& [fromText, toText, a, b] = *p;
        // The division comes before the zero check; a zero start is still refused by the a != 0
        // test. "percent change 50 to 75" gives (75 − 50) / 50 × 100, shown as "+50.00%" with a
        // forced sign.
        const double pct = (b - a) / a * 100;
        if (a != 0 && finite(pct)) {
            const QString title = QString::asprintf("%+.2f%%", pct);
            return DevResult{title, QStringLiteral("From ") + fromText + QStringLiteral(" to ") + toText, title};
        }
    }
    if (auto p = pair(whole)) {
        const auto& [percentText, partText, percent, part] = *p;
        // "20% of what is 50" gives 50 / 20 × 100 = 250, subtitled "50 is 20% of 250".
        const double total = part / percent * 100;
        if (percent != 0 && finite(total)) {
            const QString title = UnitConverter::formatNumber(total);
            return DevResult{title, partText + QStringLiteral(" is ") + percentText + QStringLiteral("% of ") + title, title};
        }
    }
    if (auto p = pair(share)) {
        const auto& [xText, yText, x, y] = *p;
        // "30 is what % of 120" gives 30 / 120 × 100, shown as "25.00%".
        const double pct = x / y * 100;
        if (y != 0 && finite(pct)) {
            const QString title = QString::asprintf("%.2f%%", pct);
            return DevResult{title, xText + QStringLiteral(" of ") + yText, title};
        }
    }
    return std::nullopt;
}

} // namespace pelko::DevUtilities
