#pragma once

#include <QString>

namespace pelko::DecimalFormat {

// The number writers' shared core. A double is first turned into its shortest decimal text
// that reads back as the same double, and that decimal value is rounded, ties going to the even
// digit. Output never depends on the process locale: "." is the decimal point, "," the grouping
// separator and "-" the minus sign. Trailing fraction zeros are always dropped, and a value that
// rounds to zero is written "0", never "-0".

// At most `maxFractionDigits` digits after the point.
QString fixed(double value, int maxFractionDigits, bool grouping);

// At most `maxSignificantDigits` significant digits, written without an exponent.
QString significant(double value, int maxSignificantDigits, bool grouping);

// One integer digit, at most `maxFractionDigits` after the point, then "E" and the power of ten
// ("1.234568E15", "5E-11").
QString scientific(double value, int maxFractionDigits);

// The shortest decimal text that reads back as the same double ("inf", "nan" for those).
QString shortest(double value);

} // namespace pelko::DecimalFormat
