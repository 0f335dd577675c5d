/*
 * Checks the colour parser, the text forms of colour values and the palette generator. Parsed
 * colours are compared channel by channel within 1e-9, with channels held as fractions of one and
 * alpha as a fourth channel. The palette tests check the recognised requests, the seven harmonies
 * built from a base colour, the exports of one palette, and random bases drawn with two separate
 * FakeClock instances.
 */
#include "core/calc/ColorParser.h"
#include "core/calc/PaletteGenerator.h"
#include "core/util/FakeClock.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pelko;

namespace {

// Prints a parsed colour as its four channels, or "none", for failure messages.
std::string describe(const std::optional<ColorValue>& c)
{
    if (!c)
        return "none";
    return QStringLiteral("(%1, %2, %3, %4)").arg(c->red).arg(c->green).arg(c->blue).arg(c->alpha).toStdString();
}

// Compares all four channels with an absolute tolerance of 1e-9, because values such as 0x8b /
// 255.0 are not exact.
bool near(const ColorValue& a, const ColorValue& b)
{
    return std::fabs(a.red - b.red) < 1e-9 && std::fabs(a.green - b.green) < 1e-9 && std::fabs(a.blue - b.blue) < 1e-9 &&
           std::fabs(a.alpha - b.alpha) < 1e-9;
}

} // namespace

// Names ignore case, surrounding and inner spaces, and any leading "color" or "colour" words;
// "darkblue" is not among them. Hex needs a leading # and takes three, four or six digits. An
// alpha above one is read as a percentage, so 50 and 1.5 become 0.5 and 0.015, while 1 stays
// opaque. Channels are clamped to range and hue wraps modulo 360. A wrong argument count, a
// non-numeric argument or a value that is not finite gives nullopt.
TEST(ColorParser, ReadsEveryTypedForm)
{
    struct Case {
        const char* text;
        std::optional<ColorValue> expected;
    };
    const ColorValue red(1, 0, 0);
    const ColorValue halfRed(1, 0, 0, 0.5);
    const Case cases[] = {
        {"  RED ", red},
        {"color red", red},
        {"Colour  red", red},
        {"color colour red", red},
        {"dark red", ColorValue(0x8b / 255.0, 0, 0)},
        {"DarkRed", ColorValue(0x8b / 255.0, 0, 0)},
        {"light gray", ColorValue(0xd3 / 255.0, 0xd3 / 255.0, 0xd3 / 255.0)},
        {"lime", ColorValue(0, 1, 0)},
        {"green", ColorValue(0, 128 / 255.0, 0)},
        {"rebeccapurple", ColorValue(0x66 / 255.0, 0x33 / 255.0, 0x99 / 255.0)},
        {"darkblue", std::nullopt},
        {"#FFF", ColorValue(1, 1, 1)},
        {"#ffffff", ColorValue(1, 1, 1)},
        {"#fff8", ColorValue(1, 1, 1, 0x88 / 255.0)},
        {"#12345", std::nullopt},
        {"#ggg", std::nullopt},
        {"ff0000", std::nullopt},
        {"rgb(255 0 0 / 50%)", halfRed},
        {"rgba(255, 0, 0, 0.5)", halfRed},
        {"rgba(255, 0, 0, 50)", halfRed},
        {"rgb(100%, 0%, 0%)", red},
        {"rgba(0, 0, 0, 1)", ColorValue(0, 0, 0, 1)},
        {"rgba(0, 0, 0, 1.5)", ColorValue(0, 0, 0, 0.015)},
        {"rgb(300, -5, 0)", red},
        {"rgb(255, 0)", std::nullopt},
        {"rgb(1, 2, 3, 4, 5)", std::nullopt},
        {"rgb(1, x, 3)", std::nullopt},
        {"hsl(-120, 100%, 50%)", ColorValue(0, 0, 1)},
        {"hsl(240, 100%, 50%)", ColorValue(0, 0, 1)},
        {"hsl(480, 100%, 50%)", ColorValue(0, 1, 0)},
        {"hsl(0, 0%, 50%)", ColorValue(0.5, 0.5, 0.5)},
        // Values that are not finite numbers would leave no channel byte to write.
        {"rgb(nan, 0, 0)", std::nullopt},
        {"rgb(inf, 0, 0)", std::nullopt},
        {"hsl(0, infinity, 50%)", std::nullopt},
        {"hsl(nan, 100%, 50%)", std::nullopt},
        {"rgb(1e999, 0, 0)", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = ColorParser::parse(QString::fromUtf8(c.text));
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text << " gave " << describe(got);
        if (got) {
            EXPECT_TRUE(near(*got, *c.expected)) << c.text << " gave " << describe(got);
        }
    }
    // Saturation and lightness are fractions of 100 even without a percent sign.
    const auto dim = ColorParser::parse(QStringLiteral("hsl(120, 0.5, 0.5)"));
    ASSERT_TRUE(dim);
    // Lightness 0.5 is read as 0.5%, so the green channel stays below 0.01 instead of landing near
    // 0.5.
    EXPECT_LT(dim->green, 0.01);
    // The named-colour table must hold exactly 86 entries, so adding or removing a name means
    // changing this count.
    EXPECT_EQ(ColorParser::names().size(), 86u);
}

// Output clamps channels into range, so (2, -1, 0.25) writes as #FF0040, with 0.25 × 255 rounded
// to 64. Alpha appears only below one: hex adds a byte, rgb and hsl switch to their a-forms, and
// the SwiftUI form leaves it out. Alpha 0.999 rounds to the byte FF yet still counts as
// translucent in rgba.
TEST(ColorValue, WritesItsTextForms)
{
    struct Case {
        ColorValue color;
        const char* hex;
        const char* rgb;
        const char* hsl;
        const char* swiftUI;
    };
    const Case cases[] = {
        {ColorValue(1, 0, 0), "#FF0000", "rgb(255, 0, 0)", "hsl(0, 100%, 50%)", "Color(red: 1, green: 0, blue: 0)"},
        {ColorValue(1, 0, 0, 0.5), "#FF000080", "rgba(255, 0, 0, 0.5)", "hsla(0, 100%, 50%, 0.5)", "Color(red: 1, green: 0, blue: 0)"},
        {ColorValue(1, 0, 0, 0.999), "#FF0000FF", "rgba(255, 0, 0, 0.999)", "hsla(0, 100%, 50%, 0.999)", nullptr},
        {ColorValue(1, 128 / 255.0, 0), "#FF8000", "rgb(255, 128, 0)", "hsl(30, 100%, 50%)", "Color(red: 1, green: 0.502, blue: 0)"},
        {ColorValue(0.5, 0.5, 0.5), "#808080", "rgb(128, 128, 128)", "hsl(0, 0%, 50%)", "Color(red: 0.5, green: 0.5, blue: 0.5)"},
        {ColorValue(2, -1, 0.25, 7), "#FF0040", "rgb(255, 0, 64)", nullptr, "Color(red: 1, green: 0, blue: 0.25)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.color.hex(), QLatin1String(c.hex));
        EXPECT_EQ(c.color.rgb(), QLatin1String(c.rgb));
        if (c.hsl) {
            EXPECT_EQ(c.color.hsl(), QLatin1String(c.hsl));
        }
        if (c.swiftUI) {
            EXPECT_EQ(c.color.swiftUI(), QLatin1String(c.swiftUI));
        }
    }
    // shortDecimal keeps at most three decimals and drops trailing zeros, so one third is 0.333
    // and 0.0004 is 0.
    for (const auto& [value, text] : {std::pair{0.5, "0.5"}, {1.0, "1"}, {0.0, "0"}, {0.25, "0.25"}, {1.0 / 3, "0.333"}, {0.0004, "0"}})
        EXPECT_EQ(ColorValue::shortDecimal(value), QLatin1String(text));
}

// request returns Random for a bare keyword, or for the keyword followed by lowercase "random". It
// returns Seeded with the parsed colour when the rest is a colour, optionally after one joining
// word such as "for", "of" or "from". Otherwise it returns nullopt. Keywords match in any case,
// but "Random" does not. Two joining words fail, and "color" alone or "palettes" is no request.
TEST(PaletteGenerator, RecognisesRequests)
{
    using PaletteGenerator::Random;
    using PaletteGenerator::Seeded;
    struct Case {
        const char* text;
        std::optional<PaletteGenerator::Request> expected;
    };
    const Case cases[] = {
        {"palette", Random{}},
        {"PALETTE", Random{}},
        {"colours", Random{}},
        {"swatches", Random{}},
        {"palette random", Random{}},
        {"palette Random", std::nullopt},
        {"palette #ff8800", Seeded{ColorValue(1, 0x88 / 255.0, 0)}},
        {"colour scheme for teal", Seeded{ColorValue(0, 128 / 255.0, 128 / 255.0)}},
        {"harmony of rgb(0, 128, 255)", Seeded{ColorValue(0, 128 / 255.0, 1)}},
        {"palette from color red", Seeded{ColorValue(1, 0, 0)}},
        {"palette for from red", std::nullopt},
        {"palette blurple", std::nullopt},
        {"color", std::nullopt},
        {"palettes", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaletteGenerator::request(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// palettes returns seven named palettes of five colours each, in the order listed below, and
// lightness is compared after rounding to two decimals. For black and white bases, lightness stays
// between 0 and 1. For a grey base, red always equals blue. The pastel palette, the seventh, gives
// every colour of a grey base lightness 0.82.
TEST(PaletteGenerator, BuildsSevenHarmoniesWithClampedLightness)
{
    auto lightnesses = [](const ColorPalette& p) {
        std::vector<double> out;
        for (const ColorValue& c : p.colors)
            out.push_back(std::round(c.lightness() * 100) / 100);
        return out;
    };

    const auto black = PaletteGenerator::palettes(ColorValue(0, 0, 0));
    ASSERT_EQ(black.size(), 7u);
    EXPECT_EQ(lightnesses(black[1]), (std::vector<double>{0.04, 0, 0.22, 0.04, 0.22}));
    EXPECT_EQ(lightnesses(black[5]), (std::vector<double>{0.1, 0.04, 0, 0.16, 0.32}));

    const auto white = PaletteGenerator::palettes(ColorValue(1, 1, 1));
    EXPECT_EQ(lightnesses(white[1]).front(), 0.8);
    EXPECT_EQ(lightnesses(white[1])[2], 0.96);
    EXPECT_EQ(lightnesses(white[5]), (std::vector<double>{0.68, 0.84, 1, 0.96, 0.92}));

    const ColorValue grey(0.5, 0.5, 0.5);
    for (const ColorPalette& p : PaletteGenerator::palettes(grey)) {
        for (const ColorValue& c : p.colors)
            EXPECT_DOUBLE_EQ(c.red, c.blue) << p.name.toStdString();
    }
    for (const ColorValue& c : PaletteGenerator::palettes(grey)[6].colors)
        EXPECT_NEAR(c.lightness(), 0.82, 1e-9);

    const auto wrapped = PaletteGenerator::palettes(ColorValue::hsl(350, 1, 0.5));
    // Hue 350 checks wrapping: the fifth analogous colour sits 30 degrees on, at 380, which wraps
    // to 20.
    EXPECT_NEAR(wrapped[0].colors[4].hue(), 20, 1e-6);
    const QStringList names{"Analogous", "Complementary", "Split complementary", "Triadic", "Tetradic", "Tints and shades", "Pastel"};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(wrapped[i].name, names[qsizetype(i)]);
        EXPECT_EQ(wrapped[i].colors.size(), 5u);
    }
}

TEST(PaletteGenerator, ExportsKeepTheBaseOpacityInItsSlotOnly)
{
    const ColorValue base(1, 0x88 / 255.0, 0, 0.5);
    const ColorPalette p = PaletteGenerator::palettes(base)[3]; // triadic: the base comes first
    // Only the base keeps its 0.5 opacity. The triadic palette starts with the base, so its first
    // hex has eight digits while the next has a # and six.
    EXPECT_EQ(p.hexes().front(), QStringLiteral("#FF880080"));
    EXPECT_EQ(p.hexes()[1].size(), 7);
    EXPECT_TRUE(p.json().startsWith(QStringLiteral("[\"#FF880080\", \"#")));
    // CSS writes lowercase hex as numbered custom properties, one per line, so five colours are
    // joined by four newlines; the SwiftUI export leaves opacity out.
    EXPECT_TRUE(p.css().startsWith(QStringLiteral("--color-1: #ff880080;\n--color-2: #")));
    EXPECT_EQ(p.css().count(QLatin1Char('\n')), 4);
    EXPECT_TRUE(p.swiftUI().startsWith(QStringLiteral("static let color1 = Color(red: 1, green: 0.533, blue: 0)\n")));
    EXPECT_FALSE(p.swiftUI().contains(QStringLiteral("opacity")));
}

// Two fresh FakeClock instances must give the same 200 bases. Every base is opaque, with
// saturation between 0.55 and 0.85 and lightness between 0.42 and 0.58, checked with a 1e-9
// margin.
TEST(PaletteGenerator, RandomBasesStayInTheirBandsAndRepeatWithTheSeed)
{
    FakeClock a;
    FakeClock b;
    for (int i = 0; i < 200; ++i) {
        const ColorValue c = PaletteGenerator::randomBase(a);
        EXPECT_EQ(c, PaletteGenerator::randomBase(b));
        const auto hsl = c.hslComponents();
        EXPECT_GE(hsl.saturation, 0.55 - 1e-9);
        EXPECT_LE(hsl.saturation, 0.85 + 1e-9);
        EXPECT_GE(hsl.lightness, 0.42 - 1e-9);
        EXPECT_LE(hsl.lightness, 0.58 + 1e-9);
        EXPECT_EQ(c.alpha, 1);
    }
}
