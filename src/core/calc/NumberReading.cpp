/*
 * Reads one decimal number from typed text under the shared comma rule. commaRole() classifies a
 * comma from the digits around it. readDecimal() walks the text, builds a plain ASCII literal of
 * digits with at most one '.', and parses it with std::from_chars.
 */
#include "core/calc/NumberReading.h"

#include <charconv>
#include <string>

namespace pelko::NumberReading {

namespace {

bool isDigitAt(QStringView text, qsizetype i)
{
    return i >= 0 && i < text.size() && text.at(i).isDigit();
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

CommaRole commaRole(QStringView text, qsizetype index)
{
    if (!isDigitAt(text, index - 1) || !isDigitAt(text, index + 1))
        return CommaRole::NotInNumber;
    // For example, "1,000" groups thousands, while "1,0000" and "1,23" are decimal marks because
    // the comma is not followed by exactly three digits.
    if (isDigitAt(text, index + 2) && isDigitAt(text, index + 3) && !isDigitAt(text, index + 4))
        return CommaRole::GroupsThousands;
    return CommaRole::DecimalMark;
}

std::optional<Reading> readDecimal(QStringView text, qsizetype from)
{
    if (from >= text.size() || !isAsciiDigit(text.at(from)))
        return std::nullopt;
    std::string literal;
    bool sawMark = false;
    qsizetype i = from;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c)) {
            literal += char(c.unicode());
        } else if (c == QLatin1Char('_') && isDigitAt(text, i - 1) && isDigitAt(text, i + 1)) {
            // An underscore between digits is dropped, so "1_000" reads as 1000.
            continue;
        } else if (c == QLatin1Char('.') && !sawMark && isDigitAt(text, i + 1)) {
            sawMark = true;
            literal += '.';
        } else if (c == QLatin1Char(',')) {
            const CommaRole role = commaRole(text, i);
            // Grouping commas are skipped only before any decimal mark. After one, as in
            // "1.5,000", the comma ends the number at 1.5.
            if (role == CommaRole::GroupsThousands && !sawMark)
                continue;
            if (role == CommaRole::DecimalMark && !sawMark) {
                sawMark = true;
                literal += '.';
                continue;
            }
            break;
        } else {
            break;
        }
    }
    double value = 0;
    const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    // The literal holds only digits and at most one '.', so it fails to parse only when the value
    // is too large for a double. end is an index into the text, so skipped "_" and "," count
    // toward it: "12,345" gives 12345 with end 6.
    if (result.ec != std::errc() || result.ptr != literal.data() + literal.size())
        return std::nullopt;
    return Reading{value, i};
}

} // namespace pelko::NumberReading
