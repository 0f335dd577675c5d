#pragma once

#include <QString>

#include <tuple>

namespace pelko {

// An sRGB colour with opacity; every component lies in 0...1 and is finite. Writes itself as
// hex, CSS rgb() and hsl(), and a declarative-UI colour initialiser.
struct ColorValue {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    ColorValue() = default;
    // Each argument is clamped into 0...1; a value that is not a number counts as 0.
    ColorValue(double red, double green, double blue, double alpha = 1);

    // A colour from hue in degrees, saturation and lightness as fractions, and opacity.
    static ColorValue hsl(double h, double s, double l, double alpha = 1);

    QString hex() const;
    QString rgb() const;
    QString hsl() const;
    QString swiftUI() const;

    struct HSL {
        double hue;        // degrees, 0 up to below 360
        double saturation; // 0...1
        double lightness;  // 0...1
    };
    HSL hslComponents() const;
    double hue() const { return hslComponents().hue; }
    double lightness() const { return hslComponents().lightness; }

    // Short decimal: three fraction digits, trailing zeros and point removed ("0.5", "1", "0.333").
    static QString shortDecimal(double value);

    bool operator==(const ColorValue&) const = default;
};

} // namespace pelko
