#pragma once

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// Where the window-position rows and shortcuts put another app's window: the sixteen places
// (halves, quarters, thirds, two thirds, maximise, centre, next display) as areas of a screen's
// free area, the gap between snapped windows and the cycling of repeated half snaps. Pure
// arithmetic in the X server's pixels: the origin is the top-left corner of the desktop and y
// grows downward, so "top" is the smaller y.
namespace WindowPlacement {

enum class Position {
    leftHalf,
    rightHalf,
    topHalf,
    bottomHalf,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
    leftThird,
    centerThird,
    rightThird,
    leftTwoThirds,
    rightTwoThirds,
    maximize,
    center,
    nextDisplay,
};

// The position of a raw value ("leftHalf"), compared exactly; none for any other text.
std::optional<Position> position(const QString& raw);

// The widest gap between snapped windows, in pixels.
inline constexpr int kMaxGap = 48;

// The place of the position in `area` (the screen's free area, already inset by the gap);
// `current` is the window's present area, which only the centre keeps the size of.
// nextDisplay answers `current`.
QRect rect(Position position, const QRect& area, const QRect& current);

// Gives up half the gap on every edge of `rect` that lies inside `area` (the free area without
// the gap), so that two windows snapped side by side are one gap apart and an edge at the border
// keeps the whole gap; at least 120 by 90 pixels. The centre and a gap of 0 keep `rect`.
QRect applyGap(const QRect& rect, const QRect& area, Position position, int gap);

// The last snap, against which a repeated half snap cycles.
struct LastSnap {
    Position position;
    QRect frame;
};

// A half snap repeated on the window the last snap left where it put it steps through a half,
// two thirds and a third of `area`, anchored at that half's edge; none for every other snap.
std::optional<QRect> cycle(Position position, const QRect& current, const QRect& area,
                           const std::optional<LastSnap>& last);

// The window moved to the screen after `screen` in `screens` (their free areas; the last wraps
// to the first), at the same relative place and with its size where it fits. Fewer than two
// screens, or a screen index outside the list, keep `frame`.
QRect nextDisplay(const QRect& frame, const std::vector<QRect>& screens, int screen);

} // namespace WindowPlacement
} // namespace pelko
