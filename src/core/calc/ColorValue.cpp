/*
 * Converts colours between models and writes them out. The constructor clamps each component into
 * 0...1. hsl() builds a colour from hue, saturation and lightness, and hslComponents() reads those
 * back. The text writers turn the stored fractions into channel bytes, whole percentages or short
 * decimals.
 */
#include "core/calc/ColorValue.h"

#include <algorithm>
#include <cmath>

namespace pelko {

namespace {

double clampUnit(double v)
{
    // NaN would pass through std::clamp unchanged, so it is mapped to 0 first. Infinities clamp to
    // the ends of the range.
    if (std::isnan(v))
        return 0;
    return std::clamp(v, 0.0, 1.0);
}

int byte(double channel)
{
    // For example, 0.5 gives 127.5, which rounds to 128.
    return int(std::round(channel * 255)); // halves away from zero
}

double hueToRgb(double p, double q, double t)
{
    // The offset t is wrapped only once. That is enough because the callers pass the hue fraction
    // shifted by at most a third.
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

} // namespace

ColorValue::ColorValue(double r, double g, double b, double a)
    : red(clampUnit(r)), green(clampUnit(g)), blue(clampUnit(b)), alpha(clampUnit(a))
{
}

ColorValue ColorValue::hsl(double h, double s, double l, double alpha)
{
    // The double fmod folds any hue, negative ones too, into 0...360. For example, -30 becomes
    // 330.
    const double hue = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0);
    if (s == 0)
        return ColorValue(l, l, l, alpha);
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    const double t = hue / 360;
    return ColorValue(hueToRgb(p, q, t + 1.0 / 3), hueToRgb(p, q, t), hueToRgb(p, q, t - 1.0 / 3), alpha);
}

QString ColorValue::hex() const
{
    QString text = QString::asprintf("#%02X%02X%02X", byte(red), byte(green), byte(blue));
    // The opacity byte is appended only for translucent colours, so opaque colours keep six
    // digits.
    if (alpha < 1)
        text += QString::asprintf("%02X", byte(alpha));
    return text;
}

QString ColorValue::shortDecimal(double value)
{
    QString text = QString::asprintf("%.3f", value);
    while (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A small negative value prints as "-0.000", which trims to "-0". That case is written as "0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString ColorValue::rgb() const
{
    if (alpha < 1)
        return QStringLiteral("rgba(%1, %2, %3, %4)").arg(byte(red)).arg(byte(green)).arg(byte(blue)).arg(shortDecimal(alpha));
    return QStringLiteral("rgb(%1, %2, %3)").arg(byte(red)).arg(byte(green)).arg(byte(blue));
}

QString ColorValue::hsl() const
{
    const HSL c = hslComponents();
    const auto h = qint64(std::round(c.hue));
    const auto s = qint64(std::round(c.saturation * 100));
    const auto l = qint64(std::round(c.lightness * 100));
    if (alpha < 1)
        return QStringLiteral("hsla(%1, %2%, %3%, %4)").arg(h).arg(s).arg(l).arg(shortDecimal(alpha));
    return QStringLiteral("hsl(%1, %2%, %3%)").arg(h).arg(s).arg(l);
}

QString ColorValue::swiftUI() const
{
    return QStringLiteral("Color(red: %1, green: %2, blue: %3)").arg(shortDecimal(red), shortDecimal(green), shortDecimal(blue));
}

ColorValue::HSL ColorValue::hslComponents() const
{
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    const double l = (max + min) / 2;
    if (max == min)
        return {0, 0, l};
    const double d = max - min;
    const double s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
    double h = 0;
    // When red is the largest and green lies below blue, the sector comes out negative and is
    // lifted by 6 to stay in range. For magenta (1, 0, 1) this gives (0 - 1) / 1 + 6 = 5, and 5 ×
    // 60 = 300 degrees.
    if (max == red)
        h = (green - blue) / d + (green < blue ? 6 : 0);
    else if (max == green)
        h = (blue - red) / d + 2;
    else
        h = (red - green) / d + 4;
    return {h * 60, s, l};
}

} // namespace pelko
