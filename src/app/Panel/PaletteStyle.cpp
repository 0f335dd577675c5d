/*
 * Works out the palette's look from stored preferences: theme tint, material, accent, corner
 * radii, selection style and typeface. Each of these is read as a string, matched to an enum case
 * by id, and replaced by a default when missing or unknown. The static tables tie each enum case
 * to its id, label and values by position: row() indexes them by the enum's value, and named()
 * returns the case at the matching position. So each table must follow its enum's order. Presets
 * write a full set of those keys at once; surface() combines material, contrast, transparency and
 * tint into the window's colours. colorFromHex and hexString convert the custom accent to and from
 * "#RRGGBB".
 */
#include "app/Panel/PaletteStyle.h"

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace pelko {

namespace {



// The desktop has no named system colours; these stand in, each with a variant for the dark
// scheme, as the other platform's adapting colours have.
enum class SystemColor { blue, green, pink, purple, orange, teal, yellow, red, indigo };

// Each colour has a light and a dark variant, picked by `dark`. The return after the switch is
// reached only by a value outside the enum.
QColor systemColor(SystemColor color, bool dark)
{
    switch (color) {
    case SystemColor::blue: return dark ? QColor(10, 132, 255) : QColor(0, 122, 255);
    case SystemColor::green: return dark ? QColor(48, 209, 88) : QColor(52, 199, 89);
    case SystemColor::pink: return dark ? QColor(255, 55, 95) : QColor(255, 45, 85);
    case SystemColor::purple: return dark ? QColor(191, 90, 242) : QColor(175, 82, 222);
    case SystemColor::orange: return dark ? QColor(255, 159, 10) : QColor(255, 149, 0);
    case SystemColor::teal: return dark ? QColor(64, 200, 224) : QColor(48, 176, 199);
    case SystemColor::yellow: return dark ? QColor(255, 214, 10) : QColor(255, 204, 0);
    case SystemColor::red: return dark ? QColor(255, 69, 58) : QColor(255, 59, 48);
    case SystemColor::indigo: return dark ? QColor(94, 92, 230) : QColor(88, 86, 214);
    }
    return QColor(0, 122, 255);
}

// Components are in the 0..1 range.
QColor rgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(r), float(g), float(b));
}

// The default accent, also used when the custom hex is missing or does not parse.
const QColor kCopper = rgb(0.78, 0.48, 0.32);

// r, g, b are used only when `system` is none. `dark` and `light` are the tint's opacity for each
// scheme, before tintStrength scales them.
struct ThemeRow {
    PaletteStyle::Theme theme;
    const char* id;
    const char* label;
    const char* scheme; // the second word of the label, or null
    std::optional<SystemColor> system;
    double r, g, b;
    double dark, light;
};

using T = PaletteStyle::Theme;
// Row i must describe Theme(i). Neutral carries zeros because tint() returns no tint for it.
const ThemeRow kThemes[] = {
    {T::neutral, "neutral", Localization::translatable("Neutral"), nullptr, std::nullopt, 0, 0, 0, 0, 0},
    {T::ocean, "ocean", Localization::translatable("Ocean"), nullptr, SystemColor::blue, 0, 0, 0, 0.09, 0.04},
    {T::forest, "forest", Localization::translatable("Forest"), nullptr, SystemColor::green, 0, 0, 0, 0.07, 0.035},
    {T::rose, "rose", Localization::translatable("Rose"), nullptr, SystemColor::pink, 0, 0, 0, 0.08, 0.04},
    {T::graphite, "graphite", Localization::translatable("Graphite"), Localization::translatable("dark"), std::nullopt, 0.5, 0.5, 0.5, 0.14, 0.06},
    {T::sand, "sand", Localization::translatable("Sand"), Localization::translatable("light"), std::nullopt, 0.85, 0.70, 0.45, 0.09, 0.05},
    {T::lavender, "lavender", Localization::translatable("Lavender"), nullptr, std::nullopt, 0.60, 0.50, 0.90, 0.10, 0.045},
    {T::mint, "mint", Localization::translatable("Mint"), nullptr, std::nullopt, 0.35, 0.85, 0.70, 0.07, 0.035},
    {T::sunset, "sunset", Localization::translatable("Sunset"), nullptr, std::nullopt, 0.95, 0.50, 0.30, 0.09, 0.04},
    {T::midnight, "midnight", Localization::translatable("Midnight"), Localization::translatable("dark"), std::nullopt, 0.10, 0.15, 0.40, 0.28, 0.08},
    {T::slate, "slate", Localization::translatable("Slate"), nullptr, std::nullopt, 0.40, 0.50, 0.60, 0.12, 0.05},
    {T::amber, "amber", Localization::translatable("Amber"), nullptr, std::nullopt, 0.95, 0.62, 0.15, 0.16, 0.10},
    {T::espresso, "espresso", Localization::translatable("Espresso"), nullptr, std::nullopt, 0.48, 0.29, 0.18, 0.24, 0.10},
    {T::plum, "plum", Localization::translatable("Plum"), nullptr, std::nullopt, 0.55, 0.25, 0.65, 0.20, 0.08},
    {T::arctic, "arctic", Localization::translatable("Arctic"), nullptr, std::nullopt, 0.35, 0.78, 0.90, 0.14, 0.09},
    {T::cherry, "cherry", Localization::translatable("Cherry"), nullptr, std::nullopt, 0.80, 0.14, 0.28, 0.18, 0.08},
    {T::sage, "sage", Localization::translatable("Sage"), nullptr, std::nullopt, 0.48, 0.64, 0.42, 0.18, 0.11},
    {T::cobalt, "cobalt", Localization::translatable("Cobalt"), nullptr, std::nullopt, 0.12, 0.32, 0.88, 0.22, 0.08},
    {T::peach, "peach", Localization::translatable("Peach"), nullptr, std::nullopt, 1.00, 0.62, 0.43, 0.16, 0.12},
};

// The accents without a system colour (copper, neutral, system, custom) get their colour in
// color() instead.
struct AccentRow {
    PaletteStyle::Accent accent;
    const char* id;
    const char* label;
    std::optional<SystemColor> system;
};

using A = PaletteStyle::Accent;
// Row i must describe Accent(i), for the same reason as the theme table.
const AccentRow kAccents[] = {
    {A::copper, "copper", Localization::translatable("Copper"), std::nullopt},
    {A::blue, "blue", Localization::translatable("Blue"), SystemColor::blue},
    {A::green, "green", Localization::translatable("Green"), SystemColor::green},
    {A::purple, "purple", Localization::translatable("Purple"), SystemColor::purple},
    {A::orange, "orange", Localization::translatable("Orange"), SystemColor::orange},
    {A::pink, "pink", Localization::translatable("Pink"), SystemColor::pink},
    {A::teal, "teal", Localization::translatable("Teal"), SystemColor::teal},
    {A::yellow, "yellow", Localization::translatable("Yellow"), SystemColor::yellow},
    {A::red, "red", Localization::translatable("Red"), SystemColor::red},
    {A::indigo, "indigo", Localization::translatable("Indigo"), SystemColor::indigo},
    {A::neutral, "neutral", Localization::translatable("Neutral"), std::nullopt},
    {A::system, "system", Localization::translatable("Follow the system"), std::nullopt},
    {A::custom, "custom", Localization::translatable("Custom…"), std::nullopt},
};

// `radius` rounds the window's corners and `rowRadius` rounds the result rows.
struct CornersRow {
    PaletteStyle::Corners corners;
    const char* id;
    const char* label;
    double radius;
    double rowRadius;
};

// Row i must describe Corners(i).
const CornersRow kCorners[] = {
    {PaletteStyle::Corners::sharp, "sharp", Localization::translatable("Sharp"), 8, 4},
    {PaletteStyle::Corners::rounded, "rounded", Localization::translatable("Rounded"), 18, 10},
    {PaletteStyle::Corners::pill, "pill", Localization::translatable("Pill"), 28, 14},
};

// Positional ids for Selection and Typeface; these have no labels.
const char* const kSelectionIds[] = {"fill", "bar", "outline", "accent"};
const char* const kTypefaceIds[] = {"system", "rounded", "serif", "mono"};

// Relies on every enum value having a row at its own index.
const ThemeRow& row(PaletteStyle::Theme theme)
{
    return kThemes[size_t(theme)];
}
const AccentRow& row(PaletteStyle::Accent accent)
{
    return kAccents[size_t(accent)];
}
const CornersRow& row(PaletteStyle::Corners corners)
{
    return kCorners[size_t(corners)];
}

// Compares the stored string with each row's id exactly, case included, and returns the case at
// that position: "forest" gives Theme(2). Unknown text gives none.
template <typename E, typename Rows, typename IdOf>
std::optional<E> named(const QString& name, const Rows& rows, IdOf idOf)
{
    size_t i = 0;
    for (const auto& r : rows) {
        if (name == QLatin1String(idOf(r)))
            return E(i);
        ++i;
    }
    return std::nullopt;
}

// Builds E(0) to E(count - 1), so each all…() list comes out in table order.
template <typename E>
std::vector<E> everyCase(size_t count)
{
    std::vector<E> all;
    for (size_t i = 0; i < count; ++i)
        all.push_back(E(i));
    return all;
}

// None when the key is absent.
std::optional<QString> stored(const Preferences& prefs, const char* key)
{
    return prefs.stringValue(QString::fromLatin1(key));
}

// The families that stand for the four designs, looked up once; the plain system family where
// the system has no font of a design.
const std::array<QString, 4>& families()
{
    // Computed on the first call and kept for the process's life; fonts installed later are not
    // picked up. The array's order matches Typeface: system, rounded, serif, mono.
    static const std::array<QString, 4> table = [] {
        const QString plain = QGuiApplication::font().family();
        QString rounded = plain;
        const QStringList installed = QFontDatabase::families();
        // The first installed family in the list wins; if none is installed, the rounded design
        // keeps the plain family.
        for (const char* candidate : {"Nunito", "Quicksand", "Comfortaa", "Varela Round", "M PLUS Rounded 1c"}) {
            if (installed.contains(QLatin1String(candidate))) {
                rounded = QString::fromLatin1(candidate);
                break;
            }
        }
        QFont serif(QStringLiteral("serif"));
        serif.setStyleHint(QFont::Serif);
        // QFontInfo gives the family that the generic "serif" request actually resolves to.
        const QString serifFamily = QFontInfo(serif).family();
        const QString mono = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        return std::array<QString, 4>{plain, rounded, serifFamily.isEmpty() ? plain : serifFamily,
                                      mono.isEmpty() ? plain : mono};
    }();
    return table;
}

} // namespace

} // namespace pelko

namespace pelko::PaletteStyle {

// Each list is built once, sized from its table, so it has one entry per row.
const std::vector<Theme>& allThemes()
{
    static const std::vector<Theme> all = everyCase<Theme>(std::size(kThemes));
    return all;
}
const std::vector<Accent>& allAccents()
{
    static const std::vector<Accent> all = everyCase<Accent>(std::size(kAccents));
    return all;
}
const std::vector<Corners>& allCorners()
{
    static const std::vector<Corners> all = everyCase<Corners>(std::size(kCorners));
    return all;
}
const std::vector<Selection>& allSelections()
{
    static const std::vector<Selection> all = everyCase<Selection>(std::size(kSelectionIds));
    return all;
}
const std::vector<Typeface>& allTypefaces()
{
    static const std::vector<Typeface> all = everyCase<Typeface>(std::size(kTypefaceIds));
    return all;
}

QString id(Theme theme) { return QString::fromLatin1(row(theme).id); }
QString id(Accent accent) { return QString::fromLatin1(row(accent).id); }
QString id(Corners corners) { return QString::fromLatin1(row(corners).id); }
QString id(Selection selection) { return QString::fromLatin1(kSelectionIds[size_t(selection)]); }
QString id(Typeface typeface) { return QString::fromLatin1(kTypefaceIds[size_t(typeface)]); }

// Exact, case-sensitive match on the table's ids; see named().
std::optional<Theme> themeNamed(const QString& name)
{
    return named<Theme>(name, kThemes, [](const ThemeRow& r) { return r.id; });
}
std::optional<Accent> accentNamed(const QString& name)
{
    return named<Accent>(name, kAccents, [](const AccentRow& r) { return r.id; });
}
std::optional<Corners> cornersNamed(const QString& name)
{
    return named<Corners>(name, kCorners, [](const CornersRow& r) { return r.id; });
}
std::optional<Selection> selectionNamed(const QString& name)
{
    return named<Selection>(name, kSelectionIds, [](const char* r) { return r; });
}
std::optional<Typeface> typefaceNamed(const QString& name)
{
    return named<Typeface>(name, kTypefaceIds, [](const char* r) { return r; });
}

// A scheme word is appended after a middle dot, each part translated on its own: graphite gives
// "Graphite · dark".
QString label(Theme theme)
{
    const ThemeRow& r = row(theme);
    QString text = Localization::string(QString::fromUtf8(r.label));
    if (r.scheme)
        text += QStringLiteral(" \u00B7 ") + Localization::string(QString::fromUtf8(r.scheme));
    return text;
}
QString label(Accent accent) { return Localization::string(QString::fromUtf8(row(accent).label)); }
QString label(Corners corners) { return Localization::string(QString::fromUtf8(row(corners).label)); }

// Neutral has no tint. Themes tied to a system colour follow the light or dark variant; the others
// use their fixed components.
std::optional<Tint> tint(Theme theme, bool dark)
{
    const ThemeRow& r = row(theme);
    if (theme == Theme::neutral)
        return std::nullopt;
    const QColor color = r.system ? systemColor(*r.system, dark) : rgb(r.r, r.g, r.b);
    return Tint{color, r.dark, r.light};
}

// Table accents use their system colour for the palette's scheme. Neutral takes the text colour,
// system takes the palette's highlight, custom reads the stored hex, and copper is the remaining
// case.
QColor color(Accent accent, const Preferences& prefs, const QPalette& palette)
{
    const AccentRow& r = row(accent);
    if (r.system)
        return systemColor(*r.system, isDark(palette));
    switch (accent) {
    case Accent::neutral: return palette.color(QPalette::WindowText);
    case Accent::system: return palette.color(QPalette::Highlight);
    case Accent::custom: return customAccent(prefs);
    default: return kCopper;
    }
}

double radius(Corners corners) { return row(corners).radius; }
double rowRadius(Corners corners) { return row(corners).rowRadius; }

Theme theme(const Preferences& prefs)
{
    // A missing or unrecognised value gives Theme::neutral.
    return themeNamed(stored(prefs, "paletteTheme").value_or(QString())).value_or(Theme::neutral);
}

QString material(const Preferences& prefs)
{
    // The material is returned as stored, without checking it against known names; "glass" when
    // absent.
    return stored(prefs, "paletteMaterial").value_or(QStringLiteral("glass"));
}

Accent accentChoice(const Preferences& prefs)
{
    // A missing or unrecognised value gives copper.
    return accentNamed(stored(prefs, "paletteAccent").value_or(QString())).value_or(Accent::copper);
}

QColor accent(const Preferences& prefs, const QPalette& palette)
{
    return color(accentChoice(prefs), prefs, palette);
}

// Falls back to copper when the hex key is missing or not six hex digits.
QColor customAccent(const Preferences& prefs)
{
    if (const std::optional<QString> hex = stored(prefs, "paletteAccentHex")) {
        if (const std::optional<QColor> parsed = colorFromHex(*hex))
            return *parsed;
    }
    return kCopper;
}

Corners corners(const Preferences& prefs)
{
    // A missing or unrecognised value gives rounded corners.
    return cornersNamed(stored(prefs, "paletteCorners").value_or(QString())).value_or(Corners::rounded);
}

Selection selection(const Preferences& prefs)
{
    return selectionNamed(stored(prefs, "paletteSelection").value_or(QString())).value_or(Selection::fill);
}

Typeface typeface(const Preferences& prefs)
{
    return typefaceNamed(stored(prefs, "paletteTypeface").value_or(QString())).value_or(Typeface::system);
}

bool showFooter(const Preferences& prefs)
{
    return prefs.boolValue(QStringLiteral("paletteFooter")).value_or(true);
}

bool showKeycaps(const Preferences& prefs)
{
    return prefs.boolValue(QStringLiteral("paletteKeycaps")).value_or(true);
}

// An absent key gives 1.0. A present value that cannot be read as a number gives 0.0, and so does
// NaN. Anything else is clamped to 0..2, so 3.5 gives 2.0.
double tintStrength(const Preferences& prefs)
{
    const QString key = QStringLiteral("paletteTintStrength");
    if (!prefs.contains(key))
        return 1.0;
    const double value = prefs.doubleValue(key).value_or(0.0);
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 2.0);
}

const std::vector<Preset>& presets()
{
    // Built once on first use; the labels are translated at that moment.
    static const std::vector<Preset> all = [] {
        struct Row {
            const char* id;
            const char* label;
            Theme theme;
            const char* material;
            Accent accent;
            Corners corners;
            Selection selection;
            Typeface typeface;
            const char* appearance;
        };
        using C = Corners;
        using S = Selection;
        using F = Typeface;
        // A null appearance leaves the user's appearance setting as it is when the preset is
        // applied.
        const Row rows[] = {
            {"classic", Localization::translatable("Classic"), T::neutral, "glass", A::copper, C::rounded, S::fill, F::system, nullptr},
            {"midnight", Localization::translatable("Midnight"), T::midnight, "frosted", A::indigo, C::rounded, S::accent, F::system, "dark"},
            {"paper", Localization::translatable("Paper"), T::sand, "solid", A::copper, C::sharp, S::outline, F::serif, "light"},
            {"terminal", Localization::translatable("Terminal"), T::graphite, "solid", A::green, C::sharp, S::bar, F::mono, "dark"},
            {"candy", Localization::translatable("Candy"), T::rose, "glass", A::pink, C::pill, S::accent, F::rounded, nullptr},
            {"dune", Localization::translatable("Dune"), T::amber, "solid", A::orange, C::rounded, S::bar, F::system, "light"},
            {"espresso", Localization::translatable("Espresso"), T::espresso, "solid", A::copper, C::rounded, S::fill, F::serif, "dark"},
            {"orchid", Localization::translatable("Orchid"), T::plum, "frosted", A::purple, C::pill, S::accent, F::rounded, "dark"},
            {"arctic", Localization::translatable("Arctic"), T::arctic, "glass", A::teal, C::rounded, S::outline, F::system, "light"},
            {"cherry", Localization::translatable("Cherry"), T::cherry, "frosted", A::red, C::sharp, S::bar, F::system, "dark"},
            {"sage", Localization::translatable("Sage"), T::sage, "solid", A::green, C::rounded, S::fill, F::rounded, "light"},
            {"cobalt", Localization::translatable("Cobalt"), T::cobalt, "glass", A::blue, C::rounded, S::accent, F::mono, "dark"},
            {"peach", Localization::translatable("Peach"), T::peach, "solid", A::orange, C::pill, S::outline, F::rounded, "light"},
        };
        std::vector<Preset> list;
        for (const Row& r : rows) {
            list.push_back(Preset{QString::fromLatin1(r.id), Localization::string(QString::fromUtf8(r.label)), r.theme,
                                  QString::fromLatin1(r.material), r.accent, r.corners, r.selection, r.typeface,
                                  r.appearance ? std::optional<QString>(QString::fromLatin1(r.appearance)) : std::nullopt});
        }
        return list;
    }();
    return all;
}

// Writes every style key the preset covers and resets the tint strength to 1.0. The appearance is
// written only when the preset names one.
void apply(Preferences& prefs, const Preset& preset)
{
    prefs.setString(QStringLiteral("paletteTheme"), id(preset.theme));
    prefs.setString(QStringLiteral("paletteMaterial"), preset.material);
    prefs.setString(QStringLiteral("paletteAccent"), id(preset.accent));
    prefs.setString(QStringLiteral("paletteCorners"), id(preset.corners));
    prefs.setString(QStringLiteral("paletteSelection"), id(preset.selection));
    prefs.setString(QStringLiteral("paletteTypeface"), id(preset.typeface));
    prefs.setDouble(QStringLiteral("paletteTintStrength"), 1.0);
    if (preset.appearance)
        prefs.setString(QStringLiteral("appearance"), *preset.appearance);
}

QFont font(Typeface typeface, double size, QFont::Weight weight)
{
    // The style hint lets font matching fall back to the right kind when the chosen family is
    // missing.
    QFont f(families()[size_t(typeface)]);
    if (typeface == Typeface::mono)
        f.setStyleHint(QFont::Monospace);
    else if (typeface == Typeface::serif)
        f.setStyleHint(QFont::Serif);
    // Rounds to whole pixels and keeps at least 1: 0.4 gives 1, and 12.6 gives 13.
    f.setPixelSize(std::max(1, int(std::lround(size))));
    f.setWeight(weight);
    return f;
}

QFont font(const Preferences& prefs, double size, QFont::Weight weight)
{
    return font(typeface(prefs), size, weight);
}

bool isDark(const QPalette& palette)
{
    // Dark when the window colour's lightness (0..255) is below half.
    return palette.color(QPalette::Window).lightness() < 128;
}

Surface surface(const Preferences& prefs, bool dark, bool highContrast, bool reduceTransparency, bool translucent)
{
    Surface s;
    const QString kind = material(prefs);
    const double level = dark ? 0.12 : 0.98;
    // An opaque grey base (0.12 dark, 0.98 light) is used for high contrast, reduced transparency,
    // the solid material, or a window that cannot be translucent.
    if (highContrast || reduceTransparency || kind == QLatin1String("solid") || !translucent) {
        s.base = QColor::fromRgbF(float(level), float(level), float(level));
    } else {
        // The frosted material (glass draws the same here): a translucent base that lets the
        // desktop show through faintly, and the primary colour's sheen over it.
        const double frosted = dark ? 0.16 : 0.95;
        s.base = QColor::fromRgbF(float(frosted), float(frosted), float(frosted), 0.88f);
        s.sheen = dark ? QColor::fromRgbF(1, 1, 1, 0.025f) : QColor::fromRgbF(0, 0, 0, 0.025f);
    }
    s.tint = Qt::transparent;
    // High contrast never gets a tint.
    if (highContrast)
        return s;
    const std::optional<Tint> t = tint(theme(prefs), dark);
    if (!t)
        return s;
    // The opacity is strength × the scheme's value, capped at 0.6: ocean in the dark scheme at
    // strength 1 gives 0.09.
    const double opacity = std::min(tintStrength(prefs) * (dark ? t->dark : t->light), 0.6);
    s.tint = t->color;
    s.tint.setAlphaF(float(opacity));
    return s;
}

// The text width + 10 and the line height + 6, in the same 10-pixel mono font that paintKeycap
// draws with, so a measured keycap and a painted one match.
QSizeF keycapSize(const QString& text)
{
    const QFontMetricsF metrics(font(Typeface::mono, 10, QFont::Medium));
    return QSizeF(metrics.horizontalAdvance(text) + 10, metrics.height() + 6);
}

// The radius is half the height, so the ends are fully round; the fill is the text colour at the
// given alpha.
void paintCapsule(QPainter& painter, const QRectF& rect, const QPalette& palette, double alpha)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    QColor fill = palette.color(QPalette::WindowText);
    fill.setAlphaF(float(alpha));
    painter.fillPath(capsule, fill);
}

// save/restore keeps the pen, font and render hints from reaching the caller's painter. The
// returned size lets the caller step past the keycap.
QSizeF paintKeycap(QPainter& painter, QPointF origin, const QString& text, const QPalette& palette, bool highContrast)
{
    const QSizeF size = keycapSize(text);
    const QRectF box(origin, size);
    const QColor primary = palette.color(QPalette::WindowText);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A quarter-pixel inset keeps the 0.5-pixel border inside the box.
    shape.addRoundedRect(box.adjusted(0.25, 0.25, -0.25, -0.25), 4, 4);
    QColor fill = primary;
    fill.setAlphaF(0.055f);
    painter.fillPath(shape, fill);
    QColor border = primary;
    border.setAlphaF(0.08f);
    painter.setPen(QPen(border, 0.5));
    painter.drawPath(shape);
    painter.setFont(font(Typeface::mono, 10, QFont::Medium));
    // High contrast draws the label in the primary text colour instead of the placeholder colour.
    painter.setPen(highContrast ? primary : palette.color(QPalette::PlaceholderText));
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
    return size;
}

} // namespace pelko::PaletteStyle

namespace pelko {

// Trims tabs and space separators at both ends, drops one leading '#', then needs exactly six
// ASCII hex digits: " #ff8800 " gives (255, 136, 0), and "#fff" gives none.
std::optional<QColor> colorFromHex(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto horizontal = [](QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; };
    while (begin < end && horizontal(text[begin]))
        ++begin;
    while (end > begin && horizontal(text[end - 1]))
        --end;
    QStringView digits = QStringView(text).mid(begin, end - begin);
    if (digits.startsWith(QLatin1Char('#')))
        digits = digits.mid(1);
    if (digits.size() != 6)
        return std::nullopt;
    for (QChar c : digits) {
        // Characters outside ASCII are mapped to 0, which isxdigit rejects, so only the six plain
        // hex digits reach toUInt.
        if (!std::isxdigit(c.unicode() < 128 ? c.toLatin1() : 0))
            return std::nullopt;
    }
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // Splits the 24-bit value into its red, green and blue bytes, each scaled to 0..1.
    return QColor::fromRgbF(float(((value >> 16) & 0xFF) / 255.0), float(((value >> 8) & 0xFF) / 255.0),
                            float((value & 0xFF) / 255.0));
}

// An invalid colour gives "#000000". Each channel is rounded to 0..255 and written as two
// upper-case hex digits: red 0.5 gives 128, written "80".
QString hexString(const QColor& color)
{
    const QColor rgb = color.isValid() ? color.toRgb() : QColor(Qt::black);
    auto channel = [](float value) { return int(std::lround(double(value) * 255.0)); };
    return QStringLiteral("#%1%2%3")
        .arg(channel(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(channel(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(channel(rgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace pelko
