/*
 * Checks the decimal writer and the decimal reader. The DecimalFormat rows pin fixed-point output:
 * the exact decimal value of the double is rounded half to even, trailing zeros and negative zero
 * are dropped, and thousands are grouped when asked. Further checks cover the significant-digit,
 * scientific and shortest forms. The NumberReading rows pin how one number is read from the start
 * of a text and where it ends, above all the comma rule shared with the other calculators.
 */
#include "core/calc/DecimalFormat.h"
#include "core/calc/NumberReading.h"

#include <gtest/gtest.h>

#include <limits>

namespace pelko {

// 0.125 and 0.375 are exact ties and go to the even last digit, giving 0.12 and 0.38. 0.1 + 0.2 is
// not exactly 0.3 yet prints as 0.3 at ten digits. A value that rounds to zero, such as -0.0001 at
// two digits, loses its minus sign. Trailing zeros go too, so 9.99995 at four places prints as 10.
TEST(DecimalFormat, RoundsTheDecimalValueHalfToEven)
{
    struct Case {
        double value;
        int digits;
        bool grouping;
        const char* expected;
    };
    const Case cases[] = {
        {0.5, 0, false, "0"},
        {1.5, 0, false, "2"},
        {2.5, 0, false, "2"},
        {-2.5, 0, false, "-2"},
        {0.125, 2, false, "0.12"},
        {0.375, 2, false, "0.38"},
        {0.1 + 0.2, 10, false, "0.3"},
        {2.0 / 3.0, 10, false, "0.6666666667"},
        {0.49999999999999994, 10, false, "0.5"},
        {9.99995, 4, false, "10"},
        {999.995, 2, true, "1,000"},
        {1234567.5, 10, true, "1,234,567.5"},
        {1234567.5, 10, false, "1234567.5"},
        {-0.25, 10, false, "-0.25"},
        {-0.0001, 2, false, "0"},
        {-0.0, 4, false, "0"},
        {123.0, 0, true, "123"},
        {1000.0, 0, true, "1,000"},
        {999999999999999.0, 10, true, "999,999,999,999,999"},
        {1e-10, 10, false, "0.0000000001"},
        {0.00000000004, 10, false, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecimalFormat::fixed(c.value, c.digits, c.grouping), QString::fromLatin1(c.expected))
            << c.value << " with " << c.digits;
}

// significant counts significant digits, not decimals, so 0.000123456 at four digits gives
// 0.0001235. scientific writes a mantissa of up to the given significant digits with an uppercase
// E and no trailing zeros, so 1e15 is "1E15" and zero is "0E0". Rounding can carry into the
// exponent, as when -9999999.5e10 becomes -1E17.
TEST(DecimalFormat, SignificantAndScientificForms)
{
    EXPECT_EQ(DecimalFormat::significant(0.000123456, 4, true), "0.0001235");
    EXPECT_EQ(DecimalFormat::significant(-0.004567, 4, true), "-0.004567");
    EXPECT_EQ(DecimalFormat::significant(0.00999996, 4, true), "0.01");
    EXPECT_EQ(DecimalFormat::significant(0.0012345, 4, true), "0.001234"); // tie on the decimal value
    EXPECT_EQ(DecimalFormat::scientific(1e15, 6), "1E15");
    EXPECT_EQ(DecimalFormat::scientific(1234567890123456789.0, 6), "1.234568E18");
    EXPECT_EQ(DecimalFormat::scientific(-9999999.5e10, 6), "-1E17");
    EXPECT_EQ(DecimalFormat::scientific(5e-11, 6), "5E-11");
    EXPECT_EQ(DecimalFormat::scientific(0.0, 6), "0E0");
    // Infinity is written as "inf".
    EXPECT_EQ(DecimalFormat::shortest(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(DecimalFormat::shortest(0.1), "0.1");
}

TEST(NumberReading, OneCommaRuleForSingleNumbers)
{
    struct Case {
        const char16_t* text;
        std::optional<double> value;
        qsizetype end;
    };
    const Case cases[] = {
        {u"1,000 m", 1000, 5},
        {u"12,345,678", 12345678, 10},
        {u"1,234.5", 1234.5, 7},
        {u"1,5 m", 1.5, 3},
        {u"1,23", 1.23, 4},
        {u"1,2345", 1.2345, 6},
        {u"1,0000", 1.0, 6},
        {u"1,5,3", 1.5, 3},     // a second decimal mark ends the number
        {u"1.000,5", 1.0, 5},   // so does a comma after the point
        {u"1, 5", 1, 1},        // a comma not between digits is no part of it
        {u"1_000", 1000, 5},
        {u"1.2.3", 1.2, 3},
        {u"3.", 3, 1},
        {u"abc", std::nullopt, 0},
        {u"\u0663", std::nullopt, 0}, // non-ASCII digits are not read
    };
    for (const Case& c : cases) {
        const auto read = NumberReading::readDecimal(QStringView(c.text));
        // ASSERT returns from the test when presence differs, so the dereference of the expected
        // value below only runs when both sides hold a number.
        ASSERT_EQ(read.has_value(), c.value.has_value()) << QString::fromUtf16(c.text).toStdString();
        if (read) {
            EXPECT_DOUBLE_EQ(read->value, *c.value) << QString::fromUtf16(c.text).toStdString();
            EXPECT_EQ(read->end, c.end) << QString::fromUtf16(c.text).toStdString();
        }
    }
    // commaRole classifies the comma at the given index as not between digits, followed by exactly
    // three digits, or otherwise a decimal mark.
    EXPECT_EQ(NumberReading::commaRole(u"a,b", 1), NumberReading::CommaRole::NotInNumber);
    EXPECT_EQ(NumberReading::commaRole(u"1,000", 1), NumberReading::CommaRole::GroupsThousands);
    EXPECT_EQ(NumberReading::commaRole(u"1,00", 1), NumberReading::CommaRole::DecimalMark);
}

} // namespace pelko
