// The palette's look: the hex colour form, the surface's base and tint from the theme and the
// accessibility settings, the accents with their fallbacks, the presets and what applying one
// writes, and the readers of the switches.
#include "app/Panel/PaletteStyle.h"
#include "core/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelko {
namespace {

using namespace PaletteStyle;

// Sets only Window and WindowText, so the "neutral" accent case below expects this WindowText
// colour (240, 240, 240) and the "system" case expects whatever Highlight this palette gives.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(30, 30, 30));
    p.setColor(QPalette::WindowText, QColor(240, 240, 240));
    return p;
}

// colorFromHex takes exactly six hex digits, with or without one leading '#', in either case.
// Surrounding spaces, a tab and a no-break space are trimmed, but a trailing newline still fails.
// Five, three or eight digits, a doubled '#', a non-hex digit, a '+' prefix and an empty string
// all fail too.
TEST(PaletteStyle, HexColoursParseOnlyTheSixDigitForm)
{
    // An empty expected value means the text must be rejected.
    struct Case {
        QString text;
        std::optional<QColor> expected;
    };
    const Case cases[] = {
        {QStringLiteral("#C77A52"), QColor(199, 122, 82)},
        {QStringLiteral("  #c77a52 "), QColor(199, 122, 82)},
        {QStringLiteral("\tc77a52\u00A0"), QColor(199, 122, 82)},
        {QStringLiteral("#C77A5"), std::nullopt},
        {QStringLiteral("#C77A52FF"), std::nullopt},
        {QStringLiteral("#FFF"), std::nullopt},
        {QStringLiteral("#C77A52\n"), std::nullopt},
        {QStringLiteral("##C77A52"), std::nullopt},
        {QStringLiteral("#G77A52"), std::nullopt},
        {QStringLiteral("+C77A5"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QColor> parsed = colorFromHex(c.text);
        // Presence is asserted before the colours are compared, so c.expected is dereferenced only
        // when both sides hold a colour.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text.toStdString();
        if (parsed) {
            // Both sides go through toRgb so the comparison ignores the colour spec the parser
            // happened to use.
            EXPECT_EQ(parsed->toRgb(), c.expected->toRgb()) << c.text.toStdString();
        }
    }

    // hexString rounds the 0.5 channels to 0x80 (128), writes upper-case digits, and turns an
    // invalid QColor into #000000.
    EXPECT_EQ(hexString(QColor::fromRgbF(0.5f, 0.5f, 0.5f)), QStringLiteral("#808080"));
    EXPECT_EQ(hexString(QColor(199, 122, 82)), QStringLiteral("#C77A52"));
    EXPECT_EQ(hexString(QColor()), QStringLiteral("#000000"));
    // A lower-case parse comes back upper-case, so a round trip normalises the case.
    EXPECT_EQ(hexString(*colorFromHex(QStringLiteral("#0a0B0c"))), QStringLiteral("#0A0B0C"));
}

// The tint's alpha grows with the strength: forest in the dark scheme gives 0.14 at strength 2.
// Strength 5 gives the same 0.14. A negative or non-numeric strength gives no tint. An absent
// strength in the light scheme gives 0.035. Midnight and espresso are stronger. An unknown theme
// and "neutral" give none.
TEST(PaletteStyle, TheTintFollowsThemeStrengthAndScheme)
{
    struct Case {
        const char* theme;
        QVariant strength;
        bool dark;
        double opacity;
    };
    const Case cases[] = {
        {"forest", 2.0, true, 0.14},
        {"forest", 5.0, true, 0.14},
        {"forest", -1.0, true, 0.0},
        {"forest", QStringLiteral("strong"), true, 0.0},
        {"forest", QVariant(), false, 0.035},
        {"midnight", 2.0, true, 0.56},
        {"midnight", 2.0, false, 0.16},
        {"espresso", 2.0, true, 0.48},
        {"nothing", 1.0, true, 0.0},
        {"neutral", 2.0, true, 0.0},
    };
    for (const Case& c : cases) {
        Preferences prefs;
        prefs.setString(QStringLiteral("paletteTheme"), QString::fromLatin1(c.theme));
        prefs.setValue(QStringLiteral("paletteTintStrength"), c.strength);
        // Only the scheme, theme and strength vary here. High contrast and reduced transparency
        // are off and the compositor is translucent, because either switch could change the tint.
        const Surface s = surface(prefs, c.dark, false, false, true);
        // The 0.002 tolerance absorbs rounding of the stored alpha.
        EXPECT_NEAR(s.tint.alphaF(), c.opacity, 0.002) << c.theme << " " << c.strength.toString().toStdString();
    }
    // Forest's tint is the green system colour of the scheme.
    Preferences prefs;
    prefs.setString(QStringLiteral("paletteTheme"), QStringLiteral("forest"));
    const Surface s = surface(prefs, true, false, false, true);
    // Only RGB is compared, because the alpha carries the strength. The colour must match the
    // theme's own tint for the dark scheme.
    EXPECT_EQ(QColor(s.tint.red(), s.tint.green(), s.tint.blue()), tint(Theme::forest, true)->color.toRgb());
}

// The base is fully opaque for the solid material, increased contrast, reduced transparency and a
// missing compositor. Glass, frosted and an unknown material stay translucent. Increased contrast
// also removes the tint, while reduced transparency keeps it.
TEST(PaletteStyle, TheBaseIsOpaqueForContrastTransparencyAndSolid)
{
    struct Case {
        const char* name;
        const char* material;
        bool highContrast, reduceTransparency, translucent;
        bool opaque;
        bool tinted;
    };
    const Case cases[] = {
        {"glass draws the frosted surface", "glass", false, false, true, false, true},
        {"frosted", "frosted", false, false, true, false, true},
        {"an unknown material is frosted", "velvet", false, false, true, false, true},
        {"solid", "solid", false, false, true, true, true},
        {"increased contrast drops the tint", "glass", true, false, true, true, false},
        {"reduce transparency keeps the tint", "glass", false, true, true, true, true},
        {"no compositor", "glass", false, false, false, true, true},
    };
    for (const Case& c : cases) {
        Preferences prefs;
        prefs.setString(QStringLiteral("paletteTheme"), QStringLiteral("ocean"));
        prefs.setString(QStringLiteral("paletteMaterial"), QString::fromLatin1(c.material));
        const Surface s = surface(prefs, true, c.highContrast, c.reduceTransparency, c.translucent);
        EXPECT_EQ(s.base.alpha() == 255, c.opaque) << c.name;
        EXPECT_EQ(s.tint.alpha() > 0, c.tinted) << c.name;
        // Every opaque dark case lands on the same 0.12 grey, whichever switch forced it.
        if (c.opaque) {
            EXPECT_EQ(s.base, QColor::fromRgbF(0.12f, 0.12f, 0.12f)) << c.name;
        }
    }
    Preferences prefs;
    prefs.setString(QStringLiteral("paletteMaterial"), QStringLiteral("solid"));
    // In the light scheme the solid base is the 0.98 grey instead.
    EXPECT_EQ(surface(prefs, false, false, false, true).base, QColor::fromRgbF(0.98f, 0.98f, 0.98f));
}

// The accent falls back to copper when the key is absent or unknown, or when "custom" has a
// missing or malformed hex. A well-formed hex is used after trimming. "neutral" takes the
// palette's WindowText and "system" takes its Highlight.
TEST(PaletteStyle, AccentsAndReadersFallBackAsTheirKeysSay)
{
    const QPalette palette = darkPalette();
    struct Case {
        const char* accent;
        QVariant hex;
        QColor expected;
    };
    const QColor copper = QColor::fromRgbF(0.78f, 0.48f, 0.32f);
    const Case cases[] = {
        {nullptr, QVariant(), copper},
        {"mauve", QVariant(), copper},
        {"custom", QStringLiteral("  #c77a52 "), QColor(199, 122, 82)},
        {"custom", QStringLiteral("C77A5"), copper},
        {"custom", QStringLiteral("#C77A52FF"), copper},
        {"custom", QStringLiteral("FFF"), copper},
        {"custom", QVariant(), copper},
        {"neutral", QVariant(), QColor(240, 240, 240)},
        {"system", QVariant(), palette.color(QPalette::Highlight)},
    };
    for (const Case& c : cases) {
        Preferences prefs;
        // A null accent leaves the key unset, so that case tests the absent-key default rather
        // than an empty string.
        if (c.accent)
            prefs.setString(QStringLiteral("paletteAccent"), QString::fromLatin1(c.accent));
        prefs.setValue(QStringLiteral("paletteAccentHex"), c.hex);
        EXPECT_EQ(accent(prefs, palette).toRgb(), c.expected.toRgb()) << (c.accent ? c.accent : "absent");
    }

    // The readers' defaults on empty preferences are rounded corners, a fill selection, the system
    // typeface and a shown footer.
    Preferences prefs;
    EXPECT_EQ(corners(prefs), Corners::rounded);
    EXPECT_EQ(selection(prefs), Selection::fill);
    EXPECT_EQ(typeface(prefs), Typeface::system);
    EXPECT_TRUE(showFooter(prefs));
    // The footer stored as the string "false" and the keycaps stored as int 0 still read as shown.
    // "Pill" with a capital falls back to rounded, so corner names match case-sensitively. "bar"
    // is accepted.
    prefs.setString(QStringLiteral("paletteFooter"), QStringLiteral("false"));
    prefs.setInt(QStringLiteral("paletteKeycaps"), 0);
    prefs.setString(QStringLiteral("paletteCorners"), QStringLiteral("Pill"));
    prefs.setString(QStringLiteral("paletteSelection"), QStringLiteral("bar"));
    EXPECT_TRUE(showFooter(prefs));
    EXPECT_TRUE(showKeycaps(prefs));
    EXPECT_EQ(corners(prefs), Corners::rounded);
    EXPECT_EQ(selection(prefs), Selection::bar);
    // The radii are fixed per style, e.g. 8 for sharp corners and 14 for a pill row.
    EXPECT_DOUBLE_EQ(radius(Corners::sharp), 8);
    EXPECT_DOUBLE_EQ(rowRadius(Corners::pill), 14);
    // Only some themes get the " · dark" suffix in their label.
    EXPECT_EQ(label(Theme::graphite), QStringLiteral("Graphite \u00B7 dark"));
    EXPECT_EQ(label(Theme::ocean), QStringLiteral("Ocean"));
    // There are 19 themes and 13 accents. The id/named round trip over every entry shows that each
    // id maps back to its own value.
    EXPECT_EQ(allThemes().size(), 19u);
    EXPECT_EQ(allAccents().size(), 13u);
    for (Theme t : allThemes())
        EXPECT_EQ(themeNamed(id(t)), t);
    for (Accent a : allAccents())
        EXPECT_EQ(accentNamed(id(a)), a);
}

// The preset list has a fixed order of 13 ids, and classic comes first.
TEST(PaletteStyle, ApplyingAPresetWritesItsLookAndOnlyItsAppearance)
{
    QStringList ids;
    for (const Preset& p : presets())
        ids << p.id;
    EXPECT_EQ(ids.join(QLatin1Char(',')), QStringLiteral("classic,midnight,paper,terminal,candy,dune,espresso,orchid,arctic,"
                                                          "cherry,sage,cobalt,peach"));

    // Looks a preset up by id and returns the first preset (classic) when none matches.
    auto preset = [](const char* id) {
        for (const Preset& p : presets()) {
            if (p.id == QLatin1String(id))
                return p;
        }
        return presets().front();
    };
    // Starts from a dark appearance, a strength of 0.4, a custom hex and keycaps off, so the test
    // can see which of these a preset overwrites.
    Preferences prefs;
    prefs.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
    prefs.setDouble(QStringLiteral("paletteTintStrength"), 0.4);
    prefs.setString(QStringLiteral("paletteAccentHex"), QStringLiteral("#123456"));
    prefs.setBool(QStringLiteral("paletteKeycaps"), false);
    // After classic the appearance is still dark, the strength is reset to 1.0, and the theme and
    // material are written as neutral and glass.
    apply(prefs, preset("classic"));
    EXPECT_EQ(prefs.stringValue(QStringLiteral("appearance")), QStringLiteral("dark"));
    EXPECT_EQ(prefs.doubleValue(QStringLiteral("paletteTintStrength")), 1.0);
    EXPECT_EQ(prefs.stringValue(QStringLiteral("paletteTheme")), QStringLiteral("neutral"));
    EXPECT_EQ(prefs.stringValue(QStringLiteral("paletteMaterial")), QStringLiteral("glass"));

    // Paper switches the appearance to light and writes its whole look: sand, solid, copper, sharp
    // corners, an outline selection and serif type.
    apply(prefs, preset("paper"));
    EXPECT_EQ(prefs.stringValue(QStringLiteral("appearance")), QStringLiteral("light"));
    EXPECT_EQ(theme(prefs), Theme::sand);
    EXPECT_EQ(material(prefs), QStringLiteral("solid"));
    EXPECT_EQ(accentChoice(prefs), Accent::copper);
    EXPECT_EQ(corners(prefs), Corners::sharp);
    EXPECT_EQ(selection(prefs), Selection::outline);
    EXPECT_EQ(typeface(prefs), Typeface::serif);
    // Left alone by every preset.
    EXPECT_EQ(prefs.stringValue(QStringLiteral("paletteAccentHex")), QStringLiteral("#123456"));
    EXPECT_EQ(prefs.boolValue(QStringLiteral("paletteKeycaps")), false);
}

// font sets a pixel size, not a point size. 18.4 becomes 18, the weight passes through, and mono
// and serif set the matching style hints.
TEST(PaletteStyle, FontsTakeThePixelSizeWeightAndDesign)
{
    const QFont regular = font(Typeface::system, 20, QFont::Normal);
    EXPECT_EQ(regular.pixelSize(), 20);
    EXPECT_EQ(font(Typeface::system, 18.4, QFont::Normal).pixelSize(), 18);
    EXPECT_EQ(font(Typeface::mono, 10, QFont::Medium).weight(), QFont::Medium);
    EXPECT_EQ(font(Typeface::mono, 10, QFont::Medium).styleHint(), QFont::Monospace);
    EXPECT_EQ(font(Typeface::serif, 10, QFont::Medium).styleHint(), QFont::Serif);
}

} // namespace
} // namespace pelko
