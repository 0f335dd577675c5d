/*
 * Builds a light or a dark QPalette from a fixed set of twelve colours and installs it as the
 * application palette, or installs an empty palette for System. paletteOf maps each colour onto
 * one or more palette roles: tool tips reuse the base and text colours, and the three text roles
 * share one disabled colour. lightPalette and darkPalette differ only in the colours they pass.
 */
#include "app/App/AppearancePalette.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace pelko {
namespace {

// The positional braces in lightPalette and darkPalette fill these members in declaration order,
// so reordering them here silently swaps colours in both palettes.
struct Colors {
    QColor window, windowText, base, alternateBase, text, button, buttonText, highlight, highlightedText,
        placeholder, disabledText, link;
};

QPalette paletteOf(const Colors& c)
{
    QPalette p;
    p.setColor(QPalette::Window, c.window);
    p.setColor(QPalette::WindowText, c.windowText);
    p.setColor(QPalette::Base, c.base);
    p.setColor(QPalette::AlternateBase, c.alternateBase);
    p.setColor(QPalette::ToolTipBase, c.base);
    p.setColor(QPalette::ToolTipText, c.text);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::Button, c.button);
    p.setColor(QPalette::ButtonText, c.buttonText);
    // BrightText stays red in both appearances rather than coming from the colour set.
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    p.setColor(QPalette::PlaceholderText, c.placeholder);
    p.setColor(QPalette::Link, c.link);
    // Only the Disabled group gets the dim colour. This runs after the group-less setColor calls
    // above, which set every group, so that they do not overwrite it.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.disabledText);
    return p;
}

QPalette lightPalette()
{
    return paletteOf({QColor(0xef, 0xef, 0xef), QColor(0x1e, 0x1e, 0x1e), QColor(0xff, 0xff, 0xff),
                      QColor(0xf5, 0xf5, 0xf5), QColor(0x1e, 0x1e, 0x1e), QColor(0xe6, 0xe6, 0xe6),
                      QColor(0x1e, 0x1e, 0x1e), QColor(0x30, 0x8c, 0xc6), QColor(0xff, 0xff, 0xff),
                      QColor(0x80, 0x80, 0x80), QColor(0xa0, 0xa0, 0xa0), QColor(0x1d, 0x6f, 0xb8)});
}

QPalette darkPalette()
{
    return paletteOf({QColor(0x2b, 0x2b, 0x2b), QColor(0xe8, 0xe8, 0xe8), QColor(0x1f, 0x1f, 0x1f),
                      QColor(0x27, 0x27, 0x27), QColor(0xe8, 0xe8, 0xe8), QColor(0x35, 0x35, 0x35),
                      QColor(0xe8, 0xe8, 0xe8), QColor(0x2f, 0x7b, 0xc2), QColor(0xff, 0xff, 0xff),
                      QColor(0x8a, 0x8a, 0x8a), QColor(0x6e, 0x6e, 0x6e), QColor(0x5e, 0xa8, 0xe8)});
}

} // namespace

void setApplicationAppearance(Appearance appearance)
{
    switch (appearance) {
    case Appearance::Light:
        QApplication::setPalette(lightPalette());
        break;
    case Appearance::Dark:
        QApplication::setPalette(darkPalette());
        break;
    case Appearance::System:
        // A palette with no roles set resolves entirely to the platform theme's.
        QApplication::setPalette(QPalette());
        break;
    }
}

} // namespace pelko
