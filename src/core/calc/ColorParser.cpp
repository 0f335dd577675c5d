/*
 * Turns typed colour text into a ColorValue. parse() cuts a leading "color " or "colour " word,
 * then tries four readings in order: a name looked up in names(), whose hex value is then read by
 * parseHex(); a "#" hex form; and the rgb and hsl function forms, whose arguments numbers() splits
 * and checks. The hsl form goes through fromHSL(). Every path ends in the ColorValue constructor,
 * which pins each component into 0...1, so out-of-range values are clamped rather than refused.
 */
#include "core/calc/ColorParser.h"

#include "core/text/SpaceTrim.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace pelko::ColorParser {

// The table is built on the first call and then shared by reference. Its keys hold no spaces
// because parse() strips every space before the lookup, so "sky blue" finds "skyblue".
const std::map<QString, QString>& names()
{
    // The values of the CSS Color Module for the names the palette recognises.
    static const std::map<QString, QString> table{
        {"black", "000000"},        {"white", "ffffff"},         {"red", "ff0000"},          {"lime", "00ff00"},
        {"blue", "0000ff"},         {"yellow", "ffff00"},        {"cyan", "00ffff"},         {"aqua", "00ffff"},
        {"magenta", "ff00ff"},      {"fuchsia", "ff00ff"},       {"silver", "c0c0c0"},       {"gray", "808080"},
        {"grey", "808080"},         {"maroon", "800000"},        {"olive", "808000"},        {"green", "008000"},
        {"purple", "800080"},       {"teal", "008080"},          {"navy", "000080"},         {"orange", "ffa500"},
        {"pink", "ffc0cb"},         {"brown", "a52a2a"},         {"gold", "ffd700"},         {"coral", "ff7f50"},
        {"salmon", "fa8072"},       {"tomato", "ff6347"},        {"crimson", "dc143c"},      {"indigo", "4b0082"},
        {"violet", "ee82ee"},       {"turquoise", "40e0d0"},     {"tan", "d2b48c"},          {"beige", "f5f5dc"},
        {"ivory", "fffff0"},        {"khaki", "f0e68c"},         {"lavender", "e6e6fa"},     {"plum", "dda0dd"},
        {"orchid", "da70d6"},       {"chocolate", "d2691e"},     {"sienna", "a0522d"},       {"skyblue", "87ceeb"},
        {"steelblue", "4682b4"},    {"royalblue", "4169e1"},     {"dodgerblue", "1e90ff"},   {"deepskyblue", "00bfff"},
        {"midnightblue", "191970"}, {"slateblue", "6a5acd"},     {"slategray", "708090"},    {"slategrey", "708090"},
        {"lightgray", "d3d3d3"},    {"lightgrey", "d3d3d3"},     {"darkgray", "a9a9a9"},     {"darkgrey", "a9a9a9"},
        {"dimgray", "696969"},      {"dimgrey", "696969"},       {"gainsboro", "dcdcdc"},    {"whitesmoke", "f5f5f5"},
        {"snow", "fffafa"},         {"linen", "faf0e6"},         {"forestgreen", "228b22"},  {"seagreen", "2e8b57"},
        {"limegreen", "32cd32"},    {"springgreen", "00ff7f"},   {"darkgreen", "006400"},    {"olivedrab", "6b8e23"},
        {"chartreuse", "7fff00"},   {"mintcream", "f5fffa"},     {"honeydew", "f0fff0"},     {"hotpink", "ff69b4"},
        {"deeppink", "ff1493"},     {"orangered", "ff4500"},     {"darkorange", "ff8c00"},   {"firebrick", "b22222"},
        {"darkred", "8b0000"},      {"rebeccapurple", "663399"}, {"mediumpurple", "9370db"}, {"darkviolet", "9400d3"},
        {"aquamarine", "7fffd4"},   {"cadetblue", "5f9ea0"},     {"cornflowerblue", "6495ed"}, {"darkcyan", "008b8b"},
        {"lightblue", "add8e6"},    {"lightcyan", "e0ffff"},     {"powderblue", "b0e0e6"},   {"peru", "cd853f"},
        {"wheat", "f5deb3"},        {"peachpuff", "ffdab9"},
    };
    return table;
}

ColorValue fromHSL(double h, double s, double l, double alpha)
{
    return ColorValue::hsl(h, s, l, alpha);
}

std::optional<ColorValue> parseHex(const QString& digits)
{
    // Every character must be an ASCII hex digit. A non-ASCII character is swapped for 'g' before
    // the test, so std::isxdigit refuses it without ever being handed a value outside the
    // unsigned-char range.
    for (QChar c : digits) {
        if (!std::isxdigit(c.unicode() < 128 ? c.unicode() : 'g'))
            return std::nullopt;
    }
    QString full;
    // Short forms double each digit, so "f80" becomes "ff8800" and "f80c" becomes "ff8800cc". Any
    // other length, including none, is refused.
    if (digits.size() == 3 || digits.size() == 4) {
        for (QChar c : digits)
            full += QString(2, c);
    } else if (digits.size() == 6 || digits.size() == 8) {
        full = digits;
    } else {
        return std::nullopt;
    }
    // Each channel is two hex digits divided by 255. For example, "88" is 136, which gives about
    // 0.533.
    auto pair = [&](int i) { return full.mid(i * 2, 2).toInt(nullptr, 16) / 255.0; };
    // With only three pairs the colour is opaque.
    return ColorValue(pair(0), pair(1), pair(2), full.size() == 8 ? pair(3) : 1.0);
}

std::optional<std::vector<Number>> numbers(const QString& text)
{
    static const QRegularExpression literal(QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    static const QRegularExpression separators(QStringLiteral("[, /]"));
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype close = text.lastIndexOf(QLatin1Char(')'));
    // The first "(" and the last ")" bound the arguments, so the function name in front and
    // anything after the close are ignored. A missing or reversed pair gives none.
    if (open < 0 || close < 0 || close < open)
        return std::nullopt;
    std::vector<Number> out;
    // Commas, spaces and slashes all split the arguments. Runs of them leave empty pieces, which
    // are skipped. So "rgb(1, 2, 3 / 50%)" gives four numbers.
    for (QString piece : text.mid(open + 1, close - open - 1).split(separators, Qt::SkipEmptyParts)) {
        // A trailing "%" is kept as a flag and removed before the literal check.
        const bool percent = piece.endsWith(QLatin1Char('%'));
        if (percent)
            piece.chop(1);
        // Only plain decimal literals read: "nan" and "inf" would give components that have no
        // channel byte.
        if (!literal.match(piece).hasMatch())
            return std::nullopt;
        bool ok = false;
        const double v = piece.toDouble(&ok);
        // A literal with a huge exponent, such as "1e999", passes the pattern. The conversion is
        // therefore checked for success and for a finite result as well.
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        out.push_back({v, percent});
    }
    return out;
}

namespace {

double opacity(const Number& n)
{
    // Opacity may be a fraction or a percentage. "50%" and a bare 50 both give 0.5, because any
    // value above 1 is read as a percent. A value of 0.5 stays 0.5. The result is then pinned to
    // 0...1.
    return std::clamp(n.percent || n.value > 1 ? n.value / 100 : n.value, 0.0, 1.0);
}

} // namespace

std::optional<ColorValue> parse(const QString& text)
{
    QString t = SpaceTrim::prepared(text);
    // The word must be followed by its space, so a text such as "colorful" is not cut.
    if (t.startsWith(QLatin1String("color ")))
        t = t.mid(6);
    if (t.startsWith(QLatin1String("colour ")))
        t = t.mid(7);

    // Names are tried before the hex and function forms. Spacing inside a name does not matter,
    // because every space is removed for the lookup.
    const QString key = QString(t).remove(QLatin1Char(' '));
    if (auto it = names().find(key); it != names().end())
        return parseHex(it->second);
    if (t.startsWith(QLatin1Char('#')))
        return parseHex(t.mid(1));
    // The prefix also covers "rgba". Whether an opacity is present is decided by the count of
    // three or four numbers, not by the name.
    if (t.startsWith(QLatin1String("rgb"))) {
        const auto n = numbers(t);
        if (!n || (n->size() != 3 && n->size() != 4))
            return std::nullopt;
        // Channels are either 0...255 or percentages. For example, 128 gives about 0.502, "50%"
        // gives 0.5, and anything outside the range is pinned.
        auto channel = [](const Number& x) { return std::clamp(x.value / (x.percent ? 100 : 255), 0.0, 1.0); };
        return ColorValue(channel((*n)[0]), channel((*n)[1]), channel((*n)[2]), n->size() == 4 ? opacity((*n)[3]) : 1.0);
    }
    if (t.startsWith(QLatin1String("hsl"))) {
        const auto n = numbers(t);
        if (!n || (n->size() != 3 && n->size() != 4))
            return std::nullopt;
        // Hue is used as given, in degrees; its percent flag is not consulted. Saturation and
        // lightness are always divided by 100, so "hsl(120, 50, 25)" reads the same as "hsl(120,
        // 50%, 25%)".
        return fromHSL((*n)[0].value, (*n)[1].value / 100, (*n)[2].value / 100, n->size() == 4 ? opacity((*n)[3]) : 1.0);
    }
    return std::nullopt;
}

} // namespace pelko::ColorParser
