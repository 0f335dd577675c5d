/*
 * Tests the geometry of WindowPlacement. position() parses a position name, rect() cuts that
 * position's piece out of a free area, and applyGap() shrinks a piece against the full area.
 * cycle() steps a repeated half snap through other widths, and nextDisplay() moves a frame to the
 * following screen. Every comparison goes through text(), so a failure prints "x,y wxh" instead of
 * a raw QRect.
 */
#include "core/windows/WindowPlacement.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using WindowPlacement::Position;

// Formats a rect as "x,y wxh" so that failures print readable values.
std::string text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
           + std::to_string(r.height());
}

// A free area with odd sides, below a 30-pixel top panel: the right-hand and upper pieces take
// the odd pixel, and pieces meet without a pixel between them or over each other.
TEST(WindowPlacement, EachPositionIsItsPieceOfTheFreeArea)
{
    // Thirds of 1001 are 333, 333 and 335 at x 0, 333 and 666. Two thirds from the right start at
    // 333 and are 1001 − 333 = 668 wide. The centred 400 by 300 window has 601 and 401 spare
    // pixels; the odd pixel goes before it, giving 301,231.
    const QRect area(0, 30, 1001, 701);
    const QRect current(100, 100, 400, 300);
    struct Case {
        const char* raw;
        QRect expected;
    };
    const Case cases[] = {
        {"leftHalf", {0, 30, 500, 701}},
        {"rightHalf", {500, 30, 501, 701}},
        {"topHalf", {0, 30, 1001, 351}},
        {"bottomHalf", {0, 381, 1001, 350}},
        {"topLeft", {0, 30, 500, 351}},
        {"topRight", {500, 30, 501, 351}},
        {"bottomLeft", {0, 381, 500, 350}},
        {"bottomRight", {500, 381, 501, 350}},
        {"leftThird", {0, 30, 333, 701}},
        {"centerThird", {333, 30, 333, 701}},
        {"rightThird", {666, 30, 335, 701}},
        {"leftTwoThirds", {0, 30, 666, 701}},
        {"rightTwoThirds", {333, 30, 668, 701}},
        {"maximize", {0, 30, 1001, 701}},
        {"center", {301, 231, 400, 300}},
        {"nextDisplay", {100, 100, 400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const std::optional<Position> position = WindowPlacement::position(QString::fromLatin1(c.raw));
        ASSERT_TRUE(position);
        // nextDisplay passed to rect() leaves the current frame as it is.
        EXPECT_EQ(text(WindowPlacement::rect(*position, area, current)), text(c.expected));
    }
    // The centre keeps the window's size only where it fits.
    EXPECT_EQ(text(WindowPlacement::rect(Position::center, area, QRect(0, 0, 1500, 200))), text({0, 281, 1001, 200}));
    // Names must match exactly, case and hyphenation included; empty or unknown names give no
    // position.
    for (const char* unknown : {"LeftHalf", "left-half", "", "middle"})
        EXPECT_FALSE(WindowPlacement::position(QString::fromLatin1(unknown))) << unknown;
}

TEST(WindowPlacement, AGapKeepsWindowsOneGapApartAndAWholeGapFromTheBorder)
{
    const QRect area(0, 0, 1000, 800);
    const int gap = 10;
    // Pieces are cut from the area shrunk by one gap on each side. applyGap then gets the full
    // area, so it can tell outer edges from inner ones.
    const QRect inner = area.adjusted(gap, gap, -gap, -gap);
    struct Case {
        Position position;
        QRect expected;
    };
    // The inner area is 980 by 780. The left half is 490 wide, and giving up 5 at the inner edge
    // leaves 485. The right half starts at 10 + 490 + 5 = 505, and the bottom pieces start at 10 +
    // 390 + 5 = 405.
    const Case cases[] = {
        // The inner edge gives up half a gap; the outer edges stay at the whole gap.
        {Position::leftHalf, {10, 10, 485, 780}},
        {Position::rightHalf, {505, 10, 485, 780}},
        {Position::topRight, {505, 10, 485, 385}},
        {Position::bottomLeft, {10, 405, 485, 385}},
        {Position::maximize, {10, 10, 980, 780}},
        // The centre is never touched.
        {Position::center, {300, 250, 400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        const QRect placed = WindowPlacement::rect(c.position, inner, QRect(0, 0, 400, 300));
        EXPECT_EQ(text(WindowPlacement::applyGap(placed, area, c.position, gap)), text(c.expected));
    }
    // No gap leaves the piece as it is; a tiny piece keeps 120 by 90 pixels.
    EXPECT_EQ(text(WindowPlacement::applyGap(QRect(500, 0, 500, 800), area, Position::rightHalf, 0)), text({500, 0, 500, 800}));
    // No edge of this piece touches the border, so each edge gives up half the gap, 20. That would
    // make 100 by 50 into 60 by 10; instead the piece keeps the 120 by 90 minimum at 420,320.
    EXPECT_EQ(text(WindowPlacement::applyGap(QRect(400, 300, 100, 50), area, Position::leftThird, 40)),
              text({420, 320, 120, 90}));
}

TEST(WindowPlacement, ARepeatedHalfSnapStepsThroughHalfTwoThirdsAndAThird)
{
    const QRect area(0, 0, 1200, 900);
    struct Case {
        const char* what;
        Position position;
        QRect current;
        std::optional<WindowPlacement::LastSnap> last;
        std::optional<QRect> expected;
    };
    // On a 1200 by 900 area, the half is 600, two thirds 800 and a third 400. A right or bottom
    // piece keeps its far edge: 1200 − 800 = 400 for x, and 900 − 600 = 300 for y. A 900 width is
    // none of the steps, so it restarts at the half.
    const Case cases[] = {
        {"the first snap does not cycle", Position::leftHalf, {0, 0, 600, 900}, std::nullopt, std::nullopt},
        {"half to two thirds", Position::leftHalf, {0, 0, 600, 900}, {{Position::leftHalf, {0, 0, 600, 900}}},
         QRect(0, 0, 800, 900)},
        {"two thirds to a third", Position::leftHalf, {0, 0, 800, 900}, {{Position::leftHalf, {0, 0, 800, 900}}},
         QRect(0, 0, 400, 900)},
        {"a third to a half", Position::leftHalf, {0, 0, 400, 900}, {{Position::leftHalf, {0, 0, 400, 900}}},
         QRect(0, 0, 600, 900)},
        {"the right half stays at the right edge", Position::rightHalf, {600, 0, 600, 900},
         {{Position::rightHalf, {600, 0, 600, 900}}}, QRect(400, 0, 800, 900)},
        {"the top half grows down from the top", Position::topHalf, {0, 0, 1200, 450},
         {{Position::topHalf, {0, 0, 1200, 450}}}, QRect(0, 0, 1200, 600)},
        {"the bottom half stays at the bottom edge", Position::bottomHalf, {0, 450, 1200, 450},
         {{Position::bottomHalf, {0, 450, 1200, 450}}}, QRect(0, 300, 1200, 600)},
        {"a window moved since the last snap", Position::leftHalf, {300, 0, 600, 900},
         {{Position::leftHalf, {0, 0, 600, 900}}}, std::nullopt},
        {"another position was snapped last", Position::leftHalf, {0, 0, 600, 900},
         {{Position::rightHalf, {0, 0, 600, 900}}}, std::nullopt},
        {"a size that is none of the steps starts at the half", Position::leftHalf, {0, 0, 900, 900},
         {{Position::leftHalf, {0, 0, 905, 900}}}, QRect(0, 0, 600, 900)},
        {"quarters never cycle", Position::topLeft, {0, 0, 600, 450}, {{Position::topLeft, {0, 0, 600, 450}}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QRect> cycled = WindowPlacement::cycle(c.position, c.current, area, c.last);
        // Presence is compared first, so a wrong nullopt fails the case before the optional is
        // dereferenced.
        ASSERT_EQ(cycled.has_value(), c.expected.has_value());
        if (cycled) {
            EXPECT_EQ(text(*cycled), text(*c.expected));
        }
    }
}

TEST(WindowPlacement, NextDisplayKeepsTheRelativePlaceAndTheSizeWhereItFits)
{
    const std::vector<QRect> screens = {QRect(0, 0, 1000, 800), QRect(1000, 0, 2000, 1600)};
    struct Case {
        const char* what;
        QRect frame;
        int screen;
        QRect expected;
    };
    // 100,80 on the first screen is a tenth of the way across and down; on the second it becomes
    // 1000 + 200, 160. From 2800,1500 the same share would push an 800 by 400 frame off the first
    // screen, so it is moved in to 1000 − 800, 800 − 400 = 200,400.
    const Case cases[] = {
        {"to the larger screen", {100, 80, 400, 300}, 0, {1200, 160, 400, 300}},
        {"wraps to the first screen, shrunk to fit", {1000, 0, 1500, 900}, 1, {0, 0, 1000, 800}},
        {"kept inside the next screen", {2800, 1500, 800, 400}, 1, {200, 400, 800, 400}},
        {"a screen outside the list keeps the frame", {10, 10, 100, 100}, 5, {10, 10, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text(WindowPlacement::nextDisplay(c.frame, screens, c.screen)), text(c.expected));
    }
    // With one screen, the frame comes back as it was.
    EXPECT_EQ(text(WindowPlacement::nextDisplay(QRect(1, 2, 3, 4), {QRect(0, 0, 10, 10)}, 0)), text({1, 2, 3, 4}));
}

} // namespace
} // namespace pelko
