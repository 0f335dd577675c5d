/*
 * Turns stored position names and screen areas into window rectangles. position() maps a name to
 * its index in kRawValues, and rect() divides a free area into the sixteen places. applyGap()
 * shrinks the edges of such a rectangle that face the inside of the area. cycle() resizes a
 * repeated half snap, and nextDisplay() carries a frame over to the following screen. Each
 * function only does arithmetic on its arguments, and none of them keeps any state.
 */
#include "core/windows/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace pelko::WindowPlacement {
namespace {

// position() turns the index of a name straight into Position, so this list must keep the
// enumerators' order and count; reordering one without the other maps names to the wrong places.
constexpr std::array<const char*, 16> kRawValues = {
    "leftHalf",  "rightHalf",   "topHalf",    "bottomHalf",    "topLeft",        "topRight",
    "bottomLeft", "bottomRight", "leftThird",  "centerThird",   "rightThird",     "leftTwoThirds",
    "rightTwoThirds", "maximize", "center",   "nextDisplay",
};

// Rounds half away from zero.
int rounded(double value)
{
    return int(std::lround(value));
}

// The exclusive right and bottom edges (QRect's right() and bottom() are inclusive).
int maxX(const QRect& r) { return r.x() + r.width(); }
int maxY(const QRect& r) { return r.y() + r.height(); }

bool isHalf(Position position)
{
    return position == Position::leftHalf || position == Position::rightHalf || position == Position::topHalf
           || position == Position::bottomHalf;
}

} // namespace

std::optional<Position> position(const QString& raw)
{
    for (size_t i = 0; i < kRawValues.size(); ++i)
        if (raw == QLatin1String(kRawValues[i]))
            return Position(i);
    return std::nullopt;
}

QRect rect(Position position, const QRect& area, const QRect& current)
{
    const int x = area.x();
    const int y = area.y();
    const int w = area.width();
    const int h = area.height();
    // The right-hand and upper pieces take the odd pixel.
    const int half = w / 2;
    const int lower = h / 2;
    const int upper = h - lower;
    // With an area 1921 wide, third is 640, so leftThird is 640 wide and rightThird is 641;
    // leftTwoThirds is 1280 and rightTwoThirds is 1281.
    const int third = w / 3;
    switch (position) {
    case Position::leftHalf: return {x, y, half, h};
    case Position::rightHalf: return {x + half, y, w - half, h};
    case Position::topHalf: return {x, y, w, upper};
    case Position::bottomHalf: return {x, y + upper, w, lower};
    case Position::topLeft: return {x, y, half, upper};
    case Position::topRight: return {x + half, y, w - half, upper};
    case Position::bottomLeft: return {x, y + upper, half, lower};
    case Position::bottomRight: return {x + half, y + upper, w - half, lower};
    case Position::leftThird: return {x, y, third, h};
    case Position::centerThird: return {x + third, y, third, h};
    case Position::rightThird: return {x + 2 * third, y, w - 2 * third, h};
    case Position::leftTwoThirds: return {x, y, 2 * third, h};
    case Position::rightTwoThirds: return {x + third, y, w - third, h};
    case Position::maximize: return area;
    case Position::center: {
        // The window keeps its size but never grows past the area. For example, with w 1920 and
        // width 1001 at x 0, the left edge is 459.5, which rounds to 460.
        const int width = std::min(w, current.width());
        const int height = std::min(h, current.height());
        return {rounded(x + (w - width) / 2.0), rounded(y + (h - height) / 2.0), width, height};
    }
    case Position::nextDisplay: return current;
    }
    // Reached only for a value outside the enumerators, since every case above returns.
    return current;
}

QRect applyGap(const QRect& rect, const QRect& area, Position position, int gap)
{
    if (gap <= 0 || position == Position::center)
        return rect;
    // An edge within one pixel of inner's edge counts as lying on the border and keeps the whole
    // gap; any other edge is interior.
    const QRect inner = area.adjusted(gap, gap, -gap, -gap);
    // Rounds up, so a gap of 5 gives 3 and a gap of 10 gives 5.
    const int half = (gap + 1) / 2;
    int x = rect.x();
    int y = rect.y();
    int width = rect.width();
    int height = rect.height();
    if (x > inner.x() + 1) {
        x += half;
        width -= half;
    }
    // With area 0..1920 and gap 10, inner runs 10..1910. A leftHalf of x 10, width 950 loses 5 on
    // its right edge, ending at 955. A rightHalf of x 960, width 950 moves to 965 with width 945.
    // The two windows end up 10 apart.
    if (x + width < maxX(inner) - 1)
        width -= half;
    if (y > inner.y() + 1) {
        y += half;
        height -= half;
    }
    if (y + height < maxY(inner) - 1)
        height -= half;
    // The minimum size is applied after shrinking and keeps x and y as they are.
    return {x, y, std::max(width, 120), std::max(height, 90)};
}

std::optional<QRect> cycle(Position position, const QRect& current, const QRect& area,
                           const std::optional<LastSnap>& last)
{
    if (!isHalf(position) || !last || last->position != position)
        return std::nullopt;
    // The window is still where the last snap put it (across, for every half).
    if (std::abs(current.width() - last->frame.width()) >= 12 || std::abs(current.x() - last->frame.x()) >= 12)
        return std::nullopt;
    const bool across = position == Position::leftHalf || position == Position::rightHalf;
    const int span = across ? area.width() : area.height();
    // Guards the division below against an empty area.
    if (span <= 0)
        return std::nullopt;
    const double share = double(across ? current.width() : current.height()) / span;
    // Half, two thirds, a third, and round again; a size that is none of them starts at the half.
    enum Size { halfSize, twoThirds, oneThird };
    // A share within 0.06 of a half steps to two thirds, two thirds steps to a third, and a third
    // steps back to a half. For example, a width of 960 in a span of 1920 gives 0.5, which leads
    // to 2 * 640 = 1280.
    Size next = halfSize;
    if (std::abs(share - 0.5) < 0.06)
        next = twoThirds;
    else if (std::abs(share - 2.0 / 3.0) < 0.06)
        next = oneThird;
    else if (std::abs(share - 1.0 / 3.0) < 0.06)
        next = halfSize;
    // Two thirds is twice the rounded-down third, so a span of 1921 gives 1280.
    const int size = next == halfSize ? span / 2 : next == twoThirds ? 2 * (span / 3) : span / 3;
    switch (position) {
    case Position::leftHalf: return QRect(area.x(), area.y(), size, area.height());
    // The right and bottom halves stay anchored at the area's exclusive edge and grow leftward or
    // upward. No gap is applied here.
    case Position::rightHalf: return QRect(maxX(area) - size, area.y(), size, area.height());
    case Position::topHalf: return QRect(area.x(), area.y(), area.width(), size);
    case Position::bottomHalf: return QRect(area.x(), maxY(area) - size, area.width(), size);
    default: return std::nullopt;
    }
}

QRect nextDisplay(const QRect& frame, const std::vector<QRect>& screens, int screen)
{
    if (screens.size() < 2 || screen < 0 || size_t(screen) >= screens.size())
        return frame;
    const QRect& from = screens[size_t(screen)];
    const QRect& to = screens[(size_t(screen) + 1) % screens.size()];
    // The floor of 1 keeps a zero-sized source screen from dividing by zero.
    const double fromWidth = std::max(from.width(), 1);
    const double fromHeight = std::max(from.height(), 1);
    // The offset inside the source is carried over as a fraction of its size. For example, x 960
    // on a screen at 0 that is 1920 wide becomes 1920 + 0.5 * 2560 = 3200 on a screen at 1920 that
    // is 2560 wide.
    const double x = to.x() + (frame.x() - from.x()) / fromWidth * to.width();
    const double y = to.y() + (frame.y() - from.y()) / fromHeight * to.height();
    // The size is not scaled; it is only clipped to the target screen.
    const int width = std::min(to.width(), frame.width());
    const int height = std::min(to.height(), frame.height());
    // The position is clamped so the window lies inside the target screen: first at or right of
    // its left edge, then no further than its right edge minus the width.
    const int placedX = rounded(std::min(double(maxX(to) - width), std::max(x, double(to.x()))));
    const int placedY = rounded(std::min(double(maxY(to) - height), std::max(y, double(to.y()))));
    return {placedX, placedY, width, height};
}

} // namespace pelko::WindowPlacement
