#pragma once

#include "core/calc/ColorValue.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace pelko::ColorParser {

// Reads a typed colour: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", CSS rgb()/rgba() and
// hsl()/hsla() (commas, spaces or a slash before the opacity), or a CSS colour name with any
// spacing, optionally after the word "color" or "colour". Values that are not finite numbers
// are refused, so every colour it gives can be written out.
std::optional<ColorValue> parse(const QString& text);

// Hex digits without the number sign: 3, 4, 6 or 8 of them.
std::optional<ColorValue> parseHex(const QString& digits);

struct Number {
    double value;
    bool percent;
    bool operator==(const Number&) const = default;
};
// The numbers between the first "(" and the last ")"; none when one does not read.
std::optional<std::vector<Number>> numbers(const QString& text);

ColorValue fromHSL(double h, double s, double l, double alpha = 1);

// Lower-case colour names without spaces to six lower-case hex digits.
const std::map<QString, QString>& names();

} // namespace pelko::ColorParser
