#pragma once

#include "core/calc/UnitTable.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// One answer of the unit converter: the number read from the query in its source unit, and
// the same quantity in one target unit.
struct UnitConversion {
    double value = 0;    // for feet and inches: the total in inches
    QString fromSymbol;
    double result = 0;
    QString toSymbol;
    QString category;    // the source unit's category, such as "length" or "data rate"

    // "3.1069 mi" and "5 km".
    QString formatted() const;
    QString input() const;

    bool operator==(const UnitConversion&) const = default;
};

// Typed unit questions: "5 km to mi", "100 f in c", "3 miles", "5' 11", "how many feet in
// 3 miles". Pure functions over the unit table.
namespace UnitConverter {

// One conversion per target unit; empty when the text is not a unit question.
std::vector<UnitConversion> convert(const QString& text);

// The converters' number writer: grouped, with fraction digits chosen by magnitude (at most
// four significant digits below 0.01, four fraction digits below 100, two below 10000, one
// above), ties to even, whatever the process locale.
QString formatNumber(double value);

// The steps of convert(), exposed for tests.
QString normalize(const QString& text);
struct LeadingNumber {
    double number = 0;
    QString rest;
};
std::optional<LeadingNumber> leadingNumber(const QString& prepared);
struct FeetAndInches {
    double inches = 0;
    std::optional<QString> target;
};
std::optional<FeetAndInches> feetAndInches(const QString& prepared);
std::vector<UnitConversion> convertFeet(const FeetAndInches& length);

} // namespace UnitConverter

} // namespace pelko
