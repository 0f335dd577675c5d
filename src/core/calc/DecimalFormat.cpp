/*
 * Formats doubles as decimal text by working on their digits rather than on binary values.
 * decompose turns the shortest round-trip form into a sign, a digit string and a decimal-point
 * position. roundAt cuts that digit string with half-to-even rounding, and write lays it out with
 * optional thousands commas. fixed, significant and scientific differ only in where they round,
 * and non-finite input falls back to shortest.
 */
#include "core/calc/DecimalFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace pelko::DecimalFormat {

namespace {

// A finite decimal number: sign, significant digits without leading zeros, and the position of
// the decimal point relative to the first digit (value = 0.d1d2d3... × 10^point).
struct Decimal {
    bool negative = false;
    std::string digits; // empty means zero
    int point = 0;
};

// Example: 1234.5 prints as "1.2345e+03", giving digits "12345" and point 4. Zero of either sign
// ends with empty digits.
Decimal decompose(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    // Shortest round-trip form: "d.dddde±xx" or "de±xx".
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::stoi(text.substr(e + 1));
    // Dropping the dot and then trailing zeros leaves only significant digits, so "1.0e+01"
    // becomes "1".
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.empty() || mantissa == "0")
        return d;
    d.digits = mantissa;
    d.point = exponent + 1;
    return d;
}

// Keeps the digits before index `keep` of d.digits, rounding half to even; `keep` may be
// negative or beyond the end.
void roundAt(Decimal& d, int keep)
{
    if (keep >= int(d.digits.size()))
        return;
    // A negative keep means the value is below half the last kept place, as in fixed(0.001, 1)
    // where point -2 gives keep -1, so the result is zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // A tie rounds up only when the last kept digit is odd. With keep 0 there is no kept digit, so
    // fixed(0.5, 0) keeps "5" as the next digit and gives 0.
    const char next = d.digits[keep];
    bool restNonZero = false;
    for (std::size_t i = keep + 1; i < d.digits.size(); ++i)
        restNonZero = restNonZero || d.digits[i] != '0';
    const bool lastOdd = keep > 0 && ((d.digits[keep - 1] - '0') % 2 == 1);
    const bool up = next > '5' || (next == '5' && (restNonZero || lastOdd));
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        // The carry ran through every digit: for "999" with keep 2, the digits become "100" with
        // point 4, then trailing zeros are trimmed, giving 1000.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.point = 0;
}

QString write(const Decimal& d, bool grouping)
{
    if (d.digits.empty())
        return QStringLiteral("0");
    std::string integer;
    std::string fraction;
    const int n = int(d.digits.size());
    // Example: digits "5" with point -1 gives "0.05".
    if (d.point <= 0) {
        integer = "0";
        fraction = std::string(-d.point, '0') + d.digits;
    } else if (d.point >= n) {
        integer = d.digits + std::string(d.point - n, '0');
    } else {
        integer = d.digits.substr(0, d.point);
        fraction = d.digits.substr(d.point);
    }
    std::string out;
    if (d.negative)
        out += '-';
    if (grouping) {
        const int len = int(integer.size());
        for (int i = 0; i < len; ++i) {
            // A comma goes before each digit whose remaining count is a multiple of three, so
            // "1234567" becomes "1,234,567".
            if (i > 0 && (len - i) % 3 == 0)
                out += ',';
            out += integer[i];
        }
    } else {
        out += integer;
    }
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

} // namespace

QString shortest(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString fixed(double value, int maxFractionDigits, bool grouping)
{
    if (!std::isfinite(value))
        return shortest(value);
    Decimal d = decompose(value);
    roundAt(d, d.point + maxFractionDigits);
    return write(d, grouping);
}

QString significant(double value, int maxSignificantDigits, bool grouping)
{
    if (!std::isfinite(value))
        return shortest(value);
    Decimal d = decompose(value);
    roundAt(d, maxSignificantDigits);
    return write(d, grouping);
}

QString scientific(double value, int maxFractionDigits)
{
    if (!std::isfinite(value))
        return shortest(value);
    Decimal d = decompose(value);
    roundAt(d, 1 + maxFractionDigits);
    if (d.digits.empty())
        return QStringLiteral("0E0");
    // The mantissa keeps one digit before the point, so 1234.5 with 2 fraction digits keeps "123"
    // with point 4 and prints "1.23E3".
    const int exponent = d.point - 1;
    Decimal mantissa = d;
    mantissa.point = 1;
    return write(mantissa, false) + QLatin1Char('E') + QString::number(exponent);
}

} // namespace pelko::DecimalFormat
