/*
 * Recognises palette requests and builds seven five-colour harmonies from one base colour, with
 * export texts for each. request() turns typed text into a Seeded or a Random request, and
 * randomBase() supplies the base for Random. palettes() derives every swatch in HSL from the base.
 * ColorPalette then renders its colours as a hex list, CSS custom properties, SwiftUI lines or a
 * JSON array.
 */
#include "core/calc/PaletteGenerator.h"

#include "core/calc/ColorParser.h"
#include "core/text/SpaceTrim.h"
#include "core/util/Clock.h"

#include <QStringList>

#include <algorithm>

namespace pelko {

QStringList ColorPalette::hexes() const
{
    QStringList out;
    for (const ColorValue& c : colors)
        out << c.hex();
    return out;
}

QString ColorPalette::css() const
{
    QStringList lines;
    for (size_t i = 0; i < colors.size(); ++i)
        lines << QStringLiteral("--color-%1: %2;").arg(i + 1).arg(colors[i].hex().toLower());
    return lines.join(QLatin1Char('\n'));
}

QString ColorPalette::swiftUI() const
{
    QStringList lines;
    for (size_t i = 0; i < colors.size(); ++i)
        lines << QStringLiteral("static let color%1 = ").arg(i + 1) + colors[i].swiftUI();
    return lines.join(QLatin1Char('\n'));
}

QString ColorPalette::json() const
{
    QStringList quoted;
    for (const QString& h : hexes())
        quoted << QLatin1Char('"') + h + QLatin1Char('"');
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

namespace PaletteGenerator {

std::optional<Request> request(const QString& text)
{
    // The triggers are tried in order, and the first one the text equals or starts with (followed
    // by a space) decides. If the colour after it fails to parse, the result is none, without
    // trying any later trigger.
    static const QStringList triggers{"color palette", "colour palette", "color scheme", "colour scheme", "palette",
                                      "colors",        "colours",        "harmony",      "swatches"};
    const QString t = SpaceTrim::trimmed(text);
    const QString low = t.toLower();
    for (const QString& word : triggers) {
        if (low == word)
            return Random{};
        if (!low.startsWith(word + QLatin1Char(' ')))
            continue;
        // The rest is cut from the original-case text, so colour names and functions reach
        // ColorParser as they were typed.
        QString rest = SpaceTrim::trimmed(t.mid(word.size()));
        // Each connector is stripped at most once, in this order, so "harmony of rgb(0, 128, 255)"
        // leaves "rgb(0, 128, 255)".
        for (const char* connector : {"from ", "for ", "of "}) {
            if (rest.toLower().startsWith(QLatin1String(connector)))
                rest = SpaceTrim::trimmed(rest.mid(qsizetype(qstrlen(connector))));
        }
        if (rest.isEmpty() || rest == QLatin1String("random"))
            return Random{};
        if (auto color = ColorParser::parse(rest))
            return Seeded{*color};
        return std::nullopt;
    }
    return std::nullopt;
}

ColorValue randomBase(Clock& random)
{
    // The hue may fall anywhere on the wheel. Saturation is 0.55 plus up to 0.30 times a unit
    // draw, and lightness is 0.42 plus up to 0.16 times one, keeping random bases in a medium
    // band.
    const double h = random.randomUnit() * 360;
    const double s = 0.55 + random.randomUnit() * 0.30;
    const double l = 0.42 + random.randomUnit() * 0.16;
    return ColorValue::hsl(h, s, l, 1);
}

std::vector<ColorPalette> palettes(const ColorValue& base)
{
    const auto [H, S, L] = base.hslComponents();
    // at() keeps the base's S and L unless they are given, clamps saturation to 0..1 and lightness
    // to 0.04..0.96, and passes the hue to ColorValue::hsl as computed, including values below 0
    // or above 360.
    auto at = [&](double h, std::optional<double> s = std::nullopt, std::optional<double> l = std::nullopt) {
        return ColorValue::hsl(h, std::clamp(s.value_or(S), 0.0, 1.0), std::clamp(l.value_or(L), 0.04, 0.96), 1);
    };
    // With L = 0.5, the tint has lightness 0.72 and the shade 0.30. With L = 0.9, the tint is
    // clamped to 0.96.
    const ColorValue tint = at(H, std::nullopt, L + 0.22);
    const ColorValue shade = at(H, std::nullopt, L - 0.2);
    const double pastelS = S * 0.45;

    // The base itself goes in unclamped, so it can be lighter or darker than any at() swatch. At L
    // = 0.5, "Tints and shades" runs 0.18, 0.34, 0.5, 0.66 and 0.82, and its outer steps are also
    // held within 0.1 and 0.92. "Pastel" keeps 45% of the base saturation at a fixed lightness of
    // 0.82.
    return {
        {QStringLiteral("Analogous"), QStringLiteral("Neighbours on the wheel, 15° apart"),
         {at(H - 30), at(H - 15), base, at(H + 15), at(H + 30)}},
        {QStringLiteral("Complementary"), QStringLiteral("The base, its tint and shade, and the opposite hue"),
         {shade, base, tint, at(H + 180), at(H + 180, std::nullopt, L + 0.22)}},
        {QStringLiteral("Split complementary"), QStringLiteral("The base and the two hues beside its opposite"),
         {shade, base, tint, at(H + 150), at(H + 210)}},
        {QStringLiteral("Triadic"), QStringLiteral("Three hues 120° apart"), {base, at(H + 120), at(H + 240), tint, shade}},
        {QStringLiteral("Tetradic"), QStringLiteral("Four hues 90° apart"), {base, at(H + 90), at(H + 180), at(H + 270), tint}},
        {QStringLiteral("Tints and shades"), QStringLiteral("The same hue from dark to light"),
         {at(H, std::nullopt, std::max(L - 0.32, 0.1)), at(H, std::nullopt, L - 0.16), base, at(H, std::nullopt, L + 0.16),
          at(H, std::nullopt, std::min(L + 0.32, 0.92))}},
        {QStringLiteral("Pastel"), QStringLiteral("Soft versions of the analogous hues"),
         {at(H - 40, pastelS, 0.82), at(H - 20, pastelS, 0.82), at(H, pastelS, 0.82), at(H + 20, pastelS, 0.82),
          at(H + 40, pastelS, 0.82)}},
    };
}

} // namespace PaletteGenerator

} // namespace pelko
