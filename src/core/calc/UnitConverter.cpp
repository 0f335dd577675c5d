/*
 * Answers typed unit questions from the unit table. convert() first runs normalize() to strip
 * question wording, then tries the feet-and-inches form and commits to convertFeet() when it
 * matches. Otherwise it reads a leading number and splits what follows into a source unit and an
 * optional target. Every unit goes through lookup(); a named target must share the source's
 * category, and without one the source's related list supplies the targets. formatNumber() writes
 * the numbers that UnitConversion shows.
 */
#include "core/calc/UnitConverter.h"

#include "core/calc/DecimalFormat.h"
#include "core/calc/NumberReading.h"
#include "core/text/SpaceTrim.h"

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace pelko {

QString UnitConversion::formatted() const
{
    return UnitConverter::formatNumber(result) + QLatin1Char(' ') + toSymbol;
}

QString UnitConversion::input() const
{
    return UnitConverter::formatNumber(value) + QLatin1Char(' ') + fromSymbol;
}

namespace UnitConverter {

namespace {

// convert() takes the first entry of this list found anywhere in the text, not the leftmost match.
// The surrounding spaces keep a unit at the very start from counting as a separator: in "in to
// cm", from "5 in to cm", only " to " splits.
const std::array<QString, 8>& separators()
{
    static const std::array<QString, 8> list{
        QStringLiteral(" to "), QStringLiteral(" in "), QStringLiteral(" into "), QStringLiteral(" as "),
        QStringLiteral(" -> "), QStringLiteral(" \u2192 "), QStringLiteral(" = "), QStringLiteral(" equals "),
    };
    return list;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

UnitConversion conversion(double value, const Entry& from, const Entry& to)
{
    return {value, from.unit.symbol, from.unit.convert(value, to.unit), to.unit.symbol, from.category};
}

} // namespace

// Zero returns early, so -0 also prints "0". By magnitude, 0.004 gets four significant digits,
// 3.106856 gets four fraction digits (3.1069), 1234.567 gets two and 52800 gets one.
QString formatNumber(double value)
{
    const double m = std::fabs(value);
    if (m == 0)
        return QStringLiteral("0");
    if (m < 0.01)
        return DecimalFormat::significant(value, 4, true);
    if (m < 100)
        return DecimalFormat::fixed(value, 4, true);
    if (m < 10000)
        return DecimalFormat::fixed(value, 2, true);
    return DecimalFormat::fixed(value, 1, true);
}

QString normalize(const QString& text)
{
    static const std::array<QLatin1String, 8> leading{
        QLatin1String("convert "), QLatin1String("what is "), QLatin1String("what's "), QLatin1String("whats "),
        QLatin1String("how much is "), QLatin1String("how many is "), QLatin1String("how long is "),
        QLatin1String("how far is "),
    };
    // The lazy first group takes the unit words up to the first linking word, and the second group
    // must start with a digit, so "how many feet in 3 miles" becomes "3 miles in feet".
    static const QRegularExpression howMany(QStringLiteral(
        "^how (?:many|much) (.+?) (?:is|in|are|for|does|do|make|makes) (\\d.*)$"));
    QString t = SpaceTrim::prepared(text);
    // Repeated end marks go one at a time, with trimming between them: "5 km in mi ?!" becomes "5
    // km in mi".
    while (!t.isEmpty() && (t.back() == u'?' || t.back() == u'.' || t.back() == u'!'))
        t = SpaceTrim::trimmed(t.chopped(1));
    for (const QLatin1String& phrase : leading) {
        if (t.startsWith(phrase)) {
            t = SpaceTrim::trimmed(t.mid(phrase.size()));
            break;
        }
    }
    if (t.startsWith(QLatin1String("how "))) {
        if (const auto m = howMany.match(t); m.hasMatch())
            t = m.captured(2) + QStringLiteral(" in ") + m.captured(1);
    }
    return t;
}

// Builds an ASCII literal for std::from_chars while scanning an optional minus, digits, dots,
// commas, underscores and an exponent. Underscores are dropped, so "1_000 m" reads as 1000, and
// "2.5e3 g" gives 2500 with rest "g". A plus sign, a letter or a space before any digit gives
// none.
std::optional<LeadingNumber> leadingNumber(const QString& text)
{
    std::string literal;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (text.startsWith(u'-')) {
        literal += '-';
        i = 1;
    }
    bool digit = false;
    while (i < n) {
        const QChar c = text.at(i);
        if (c.isNumber()) {
            // Non-ASCII numerals are taken so that reading the literal fails below.
            literal += isAsciiDigit(c) ? char(c.unicode()) : '?';
            digit = true;
            ++i;
        } else if (c == u'.') {
            literal += '.';
            ++i;
        } else if (c == u',') {
            if (!digit)
                return std::nullopt;
            // A comma that NumberReading places outside the number ends it. A decimal mark becomes
            // '.', and any other role adds nothing to the literal.
            const auto role = NumberReading::commaRole(text, i);
            if (role == NumberReading::CommaRole::NotInNumber)
                break;
            if (role == NumberReading::CommaRole::DecimalMark)
                literal += '.';
            ++i;
        } else if (c == u'_') {
            ++i;
        } else if (c == u'e' || c == u'E') {
            if (!digit)
                return std::nullopt;
            if (i + 1 >= n)
                break;
            const QChar next = text.at(i + 1);
            if (isAsciiDigit(next)) {
                literal += 'e';
                ++i;
            } else if (next == u'-') {
                literal += "e-";
                i += 2;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    if (!digit)
        return std::nullopt;
    double value = 0;
    const char* begin = literal.data();
    const char* end = begin + literal.size();
    const auto result = std::from_chars(begin, end, value);
    // A parse that reads only a prefix fails the whole text, so "1.2.3 km", a lone "e-" or a '?'
    // standing for a non-ASCII numeral give none.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    const QString rest = SpaceTrim::trimmed(text.mid(i));
    // A bare number is not a unit question.
    if (rest.isEmpty())
        return std::nullopt;
    return LeadingNumber{value, rest};
}

// The inch count is required, so "5 ft to cm" fails here and is read by leadingNumber() instead.
// An "in" right after the inch count is taken as the inch marker, so "5 ft 11 in cm" targets "cm".
// "5' 11" gives 71 inches with no target.
std::optional<FeetAndInches> feetAndInches(const QString& text)
{
    if (text.isEmpty() || !isAsciiDigit(text.front()))
        return std::nullopt;
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d+(?:\\.\\d+)?)\\s*(?:ft|feet|foot|')\\s*(\\d+(?:\\.\\d+)?)\\s*(?:inches|inch|in|\")?\\s*(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool okFeet = false;
    bool okInches = false;
    const double feet = m.capturedView(1).toDouble(&okFeet);
    const double inches = m.capturedView(2).toDouble(&okInches);
    if (!okFeet || !okInches)
        return std::nullopt;
    QString rest = SpaceTrim::trimmed(m.captured(3));
    // One leading separator word is dropped: "to cm" leaves "cm".
    for (const QString& separator : separators()) {
        const QString head = separator.trimmed() + QLatin1Char(' ');
        if (rest.startsWith(head)) {
            rest.remove(0, head.size());
            break;
        }
    }
    FeetAndInches out{feet * 12 + inches, std::nullopt};
    if (!rest.isEmpty())
        out.target = rest;
    return out;
}

// A target outside length gives no result; with no target, the results are cm, m and ft.
std::vector<UnitConversion> convertFeet(const FeetAndInches& length)
{
    const Entry* from = lookup(QStringLiteral("in"));
    std::vector<const Entry*> targets;
    if (length.target) {
        const Entry* to = lookup(*length.target);
        if (!to || to->category != QLatin1String("length"))
            return {};
        targets.push_back(to);
    } else {
        for (const char* name : {"cm", "m", "ft"})
            targets.push_back(lookup(QString::fromLatin1(name)));
    }
    std::vector<UnitConversion> out;
    for (const Entry* to : targets)
        out.push_back(conversion(length.inches, *from, *to));
    return out;
}

std::vector<UnitConversion> convert(const QString& text)
{
    const QString s = normalize(text);
    // A feet-and-inches match is final, even when convertFeet() finds nothing.
    if (const auto length = feetAndInches(s))
        return convertFeet(*length);
    const auto number = leadingNumber(s);
    if (!number)
        return {};
    const QString& rest = number->rest;

    QString source = rest;
    std::optional<QString> target;
    bool split = false;
    for (const QString& separator : separators()) {
        const qsizetype at = rest.indexOf(separator);
        if (at >= 0) {
            source = rest.left(at);
            target = rest.mid(at + separator.size());
            split = true;
            break;
        }
    }
    // The last space splits the text only when both sides are units of one category. "5 km mi"
    // splits, but "5 fl oz" stays whole because "fl" is not a unit.
    if (!split) {
        const qsizetype space = rest.lastIndexOf(u' ');
        if (space >= 0) {
            const Entry* left = lookup(rest.left(space));
            const Entry* right = lookup(rest.mid(space + 1));
            if (left && right && left->category == right->category) {
                source = rest.left(space);
                target = rest.mid(space + 1);
            }
        }
    }

    const Entry* from = lookup(source);
    if (!from)
        return {};
    std::vector<const Entry*> targets;
    if (target) {
        const Entry* to = lookup(*target);
        if (!to || to->category != from->category)
            return {};
        targets.push_back(to);
    } else {
        // Related names that resolve to the source's own symbol are skipped, so "3 miles" gives
        // km, m, cm, mm, ft, in and yd.
        for (const QString& name : from->related) {
            const Entry* to = lookup(name);
            if (to && to->unit.symbol != from->unit.symbol)
                targets.push_back(to);
        }
    }
    std::vector<UnitConversion> out;
    out.reserve(targets.size());
    for (const Entry* to : targets)
        out.push_back(conversion(number->number, *from, *to));
    return out;
}

} // namespace UnitConverter

} // namespace pelko
