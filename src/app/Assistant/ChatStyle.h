#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QLabel;

namespace pelko {

// The text styles and colours of the Ask screen, in device-independent pixels: headline 13
// semibold, callout 12, caption 11, caption 2 10; the secondary colour is the palette's
// placeholder colour, the tertiary the text colour at 45 %.
namespace ChatStyle {

enum class Text { headline, callout, caption, caption2 };
enum class Tone { primary, secondary, tertiary };

QFont font(Text text, QFont::Weight weight = QFont::Normal);
QColor colour(const QPalette& palette, Tone tone);
// The text colour at `alpha` (0...1): the bubbles', chips' and rows' fills.
QColor fill(const QPalette& palette, double alpha);
// Sets the label's font and text colour.
void apply(QLabel& label, Text text, Tone tone, QFont::Weight weight = QFont::Normal);

} // namespace ChatStyle
} // namespace pelko
