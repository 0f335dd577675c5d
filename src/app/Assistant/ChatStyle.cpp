/*
 * Turns the Ask screen's text styles and tones into fonts and colours. Fonts come from the system
 * typeface through PaletteStyle, and colours come from the palette's text colour; apply sets both
 * on a label.
 */
#include "app/Assistant/ChatStyle.h"

#include "app/Panel/PaletteStyle.h"

#include <QLabel>

namespace pelko::ChatStyle {

QFont font(Text text, QFont::Weight weight)
{
    double size = 11;
    switch (text) {
    case Text::headline:
        // A headline asked for at Normal weight becomes DemiBold, and any other weight passes
        // through, so Bold stays Bold.
        return PaletteStyle::font(PaletteStyle::Typeface::system, 13, weight == QFont::Normal ? QFont::DemiBold : weight);
    case Text::callout: size = 12; break;
    case Text::caption: size = 11; break;
    case Text::caption2: size = 10; break;
    }
    return PaletteStyle::font(PaletteStyle::Typeface::system, size, weight);
}

QColor colour(const QPalette& palette, Tone tone)
{
    switch (tone) {
    case Tone::primary: return palette.color(QPalette::WindowText);
    case Tone::secondary: return palette.color(QPalette::PlaceholderText);
    case Tone::tertiary: return fill(palette, 0.45);
    }
    return palette.color(QPalette::WindowText);
}

QColor fill(const QPalette& palette, double alpha)
{
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlphaF(float(alpha));
    return colour;
}

void apply(QLabel& label, Text text, Tone tone, QFont::Weight weight)
{
    label.setFont(font(text, weight));
    QPalette pal = label.palette();
    // The tone's colour is taken from the parent's palette when there is one, so the label follows
    // the colours of the widget it sits in.
    const QPalette& base = label.parentWidget() ? label.parentWidget()->palette() : label.palette();
    pal.setColor(QPalette::WindowText, colour(base, tone));
    label.setPalette(pal);
}

} // namespace pelko::ChatStyle
