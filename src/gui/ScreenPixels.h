#pragma once

#include <QRect>

#include <vector>

class QScreen;

namespace pelko {

// Screens in the X server's own pixels, the unit the window services speak. The toolkit keeps
// a screen's top-left corner where the server has it and scales only its size.
namespace ScreenPixels {

// The screen's whole area, or the part that panels and docks leave free.
QRect geometry(const QScreen& screen, bool available);
// Every screen of the toolkit's list, in its order.
std::vector<QRect> screens(bool available);
// The index of the screen in `screens` that holds most of the window; -1 when it overlaps none.
int screenOf(const QRect& window, const std::vector<QRect>& screens);

} // namespace ScreenPixels

} // namespace pelko
