#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace pelko {

class Preferences;

// The palette's look: the closed sets of the look settings (theme, accent, corners, selection
// style, typeface), the named looks that set several at once, and readers that fetch the current
// value from the preferences on every call (nothing is cached). Labels are localised when read.
namespace PaletteStyle {

enum class Theme {
    neutral, ocean, forest, rose, graphite, sand, lavender, mint, sunset, midnight, slate, amber, espresso,
    plum, arctic, cherry, sage, cobalt, peach,
};
enum class Accent { copper, blue, green, purple, orange, pink, teal, yellow, red, indigo, neutral, system, custom };
enum class Corners { sharp, rounded, pill };
enum class Selection { fill, bar, outline, accent };
enum class Typeface { system, rounded, serif, mono };

const std::vector<Theme>& allThemes();
const std::vector<Accent>& allAccents();
const std::vector<Corners>& allCorners();
const std::vector<Selection>& allSelections();
const std::vector<Typeface>& allTypefaces();

// Raw values (the case names) and their readers back; none for a name that is no case.
QString id(Theme theme);
QString id(Accent accent);
QString id(Corners corners);
QString id(Selection selection);
QString id(Typeface typeface);
std::optional<Theme> themeNamed(const QString& id);
std::optional<Accent> accentNamed(const QString& id);
std::optional<Corners> cornersNamed(const QString& id);
std::optional<Selection> selectionNamed(const QString& id);
std::optional<Typeface> typefaceNamed(const QString& id);

QString label(Theme theme);
QString label(Accent accent);
QString label(Corners corners);

// A theme's overlay: its colour and base opacity in the dark and the light scheme.
struct Tint {
    QColor color;
    double dark = 0;
    double light = 0;
};
// None for neutral. `dark` picks the adapting colours' dark variants.
std::optional<Tint> tint(Theme theme, bool dark);
// The accent's colour; `palette` gives the primary text colour (neutral) and the desktop's
// highlight (system); custom reads "paletteAccentHex".
QColor color(Accent accent, const Preferences& prefs, const QPalette& palette);
double radius(Corners corners);
double rowRadius(Corners corners);

// Readers of the stored settings, with the fallbacks of each key.
Theme theme(const Preferences& prefs);
// "glass", "frosted" or "solid" as stored; anything else reads as frosted where drawn.
QString material(const Preferences& prefs);
Accent accentChoice(const Preferences& prefs);
QColor accent(const Preferences& prefs, const QPalette& palette);
// The colour of "paletteAccentHex"; copper when absent or not a colour.
QColor customAccent(const Preferences& prefs);
Corners corners(const Preferences& prefs);
Selection selection(const Preferences& prefs);
Typeface typeface(const Preferences& prefs);
bool showFooter(const Preferences& prefs);
bool showKeycaps(const Preferences& prefs);
// "paletteTintStrength" clamped to 0...2; 1 when absent, 0 when stored but not a number.
double tintStrength(const Preferences& prefs);

// A named look.
struct Preset {
    QString id;
    QString label;
    Theme theme;
    QString material;
    Accent accent;
    Corners corners;
    Selection selection;
    Typeface typeface;
    std::optional<QString> appearance; // "light", "dark", or none to leave it alone
};
// The thirteen looks, labels in the language of the first use.
const std::vector<Preset>& presets();
// Writes the preset's keys, the tint strength 1.0, and "appearance" only when it has one.
void apply(Preferences& prefs, const Preset& preset);

// The palette's font: the system font at a pixel size and weight, in the chosen typeface's
// design where the system has one, else the plain system font.
QFont font(Typeface typeface, double size, QFont::Weight weight);
QFont font(const Preferences& prefs, double size, QFont::Weight weight);

// Whether a palette is the dark scheme.
bool isDark(const QPalette& palette);

// The panel's background: a base fill and a theme tint over it.
struct Surface {
    QColor base;
    // Drawn over the base of the translucent materials: the primary colour at 2.5 per cent.
    std::optional<QColor> sheen;
    QColor tint; // transparent for none
};
// `translucent`: the desktop composites, so translucent pixels show what lies behind.
Surface surface(const Preferences& prefs, bool dark, bool highContrast, bool reduceTransparency, bool translucent);

// The small key label beside buttons and rows.
QSizeF keycapSize(const QString& text);
// Draws the keycap with its top-left corner at `origin`; returns its size.
QSizeF paintKeycap(QPainter& painter, QPointF origin, const QString& text, const QPalette& palette, bool highContrast);
// Fills `rect` as a capsule (ends of half its height) with the text colour at `alpha` (0...1),
// the faint ground of chips; leaves the painter antialiased.
void paintCapsule(QPainter& painter, const QRectF& rect, const QPalette& palette, double alpha);

} // namespace PaletteStyle

// "#" and six hexadecimal digits, with horizontal white space around it; none for any other
// form (three or eight digits, five digits, line breaks).
std::optional<QColor> colorFromHex(const QString& text);
// "#RRGGBB" in upper-case digits, the sRGB channels rounded half away from zero.
QString hexString(const QColor& color);

} // namespace pelko
