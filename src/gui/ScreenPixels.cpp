/*
 * Converts the toolkit's screens into X server pixels by scaling offsets and sizes by each
 * screen's device pixel ratio, and picks the screen that holds a window.
 */
#include "gui/ScreenPixels.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace pelko::ScreenPixels {

QRect geometry(const QScreen& screen, bool available)
{
    const QRect logical = available ? screen.availableGeometry() : screen.geometry();
    const QRect whole = screen.geometry();
    const double ratio = screen.devicePixelRatio();
    // Offsets inside the screen scale like its size; its own corner stays.
    auto scaled = [ratio](int value) { return int(std::lround(value * ratio)); };
    // For example, with a screen at 1920,0 of logical size 1280x720, ratio 2, and a free area that
    // starts 32 lower and is 688 high, the result is 1920,64 with size 2560x1376.
    return QRect(whole.x() + scaled(logical.x() - whole.x()), whole.y() + scaled(logical.y() - whole.y()),
                 scaled(logical.width()), scaled(logical.height()));
}

std::vector<QRect> screens(bool available)
{
    std::vector<QRect> out;
    for (const QScreen* screen : QGuiApplication::screens())
        out.push_back(geometry(*screen, available));
    return out;
}

int screenOf(const QRect& window, const std::vector<QRect>& screens)
{
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < int(screens.size()); ++i) {
        const QRect overlap = window.intersected(screens[size_t(i)]);
        // A 64-bit product keeps large overlaps from overflowing.
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        // The comparison is strict, so a tie keeps the earlier screen and an overlap of zero never
        // wins.
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

} // namespace pelko::ScreenPixels
