#pragma once

#include "core/calc/ColorValue.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace pelko {

class Clock;

// One colour harmony: five swatches with their export texts.
struct ColorPalette {
    QString name;
    QString detail;
    std::vector<ColorValue> colors;

    QStringList hexes() const;
    QString css() const;
    QString swiftUI() const;
    QString json() const;

    bool operator==(const ColorPalette&) const = default;
};

namespace PaletteGenerator {

// A palette request: around a named colour, or around a random one.
struct Seeded {
    ColorValue base;
    bool operator==(const Seeded&) const = default;
};
struct Random {
    bool operator==(const Random&) const = default;
};
using Request = std::variant<Seeded, Random>;

// "palette", "colour scheme for teal", "harmony of rgb(0, 128, 255)"; none for anything else.
std::optional<Request> request(const QString& text);

// A base of medium saturation and lightness drawn from the clock's random source (seeded in
// tests).
ColorValue randomBase(Clock& random);

// The seven harmonies of a base, always in the same order.
std::vector<ColorPalette> palettes(const ColorValue& base);

} // namespace PaletteGenerator

} // namespace pelko
