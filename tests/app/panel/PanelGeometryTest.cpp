// The palette's size and placement rules as tables: the width, density and list height of the
// settings and viewport, the constrained frame, the side-card widths, the panel's height for what
// it shows, the placement afresh and in place, the animation decision and the screen chosen.
#include "app/Panel/PanelMetrics.h"
#include "app/Panel/PanelPlacement.h"
#include "core/prefs/Preferences.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace pelko {
namespace {

using PanelMetrics::Density;

// Large enough never to limit a size. It also matches PanelViewport's default size.
const QSizeF kTall{2000, 2000};

// The width defaults to 680 and is held between 560 and 1000. A non-number reads as absent, and a
// narrower viewport caps the width even below the 560 minimum, e.g. 560 in a 500-wide viewport
// gives 500.
TEST(PanelMetrics, WidthDensityAndPositionReadTheirSettings)
{
    struct Case {
        const char* name;
        QVariant width;
        QSizeF viewport;
        double expected;
    };
    const Case cases[] = {
        {"absent", QVariant(), kTall, 680},
        {"below the range", 500, kTall, 560},
        {"above the range", 1200, kTall, 1000},
        {"a string", QStringLiteral("wide"), kTall, 680},
        {"a narrow viewport", QVariant(), QSizeF(600, 800), 600},
        {"a viewport below the range", 560, QSizeF(500, 800), 500},
    };
    for (const Case& c : cases) {
        Preferences prefs;
        prefs.setValue(QStringLiteral("paletteWidth"), c.width);
        EXPECT_DOUBLE_EQ(PanelMetrics::width(prefs, c.viewport), c.expected) << c.name;
    }

    struct DensityCase {
        QVariant stored;
        Density expected;
    };
    // Density names must match exactly in lower case. "Large" and a number fall back to regular.
    const DensityCase densities[] = {
        {QVariant(), Density::regular},           {QStringLiteral("compact"), Density::compact},
        {QStringLiteral("large"), Density::large}, {QStringLiteral("Large"), Density::regular},
        {3, Density::regular},
    };
    for (const DensityCase& c : densities) {
        Preferences prefs;
        prefs.setValue(QStringLiteral("paletteDensity"), c.stored);
        EXPECT_EQ(PanelMetrics::density(prefs), c.expected) << c.stored.toString().toStdString();
    }

    struct PositionCase {
        QVariant stored;
        double expected;
    };
    // The vertical position defaults to 0.18 and is held between 0.05 and 0.45. A string reads as
    // absent.
    const PositionCase positions[] = {{QVariant(), 0.18}, {0.9, 0.45}, {0, 0.05}, {0.3, 0.3}, {QStringLiteral("x"), 0.18}};
    for (const PositionCase& c : positions) {
        Preferences prefs;
        prefs.setValue(QStringLiteral("palettePosition"), c.stored);
        EXPECT_DOUBLE_EQ(PanelMetrics::verticalPosition(prefs), c.expected) << c.stored.toString().toStdString();
    }
}

// Rows count up to eight. Eight regular rows give 8*50 + 7*4 + 16 = 444, and two headers add 56 to
// make 500. No rows give 0 whatever the headers. A short viewport shrinks the list, but never
// below one row (50 + 16 = 66). Negative headers count as none: 2*50 + 4 + 16 = 120.
TEST(PanelMetrics, ListHeightGrowsToEightRowsAndShrinksToTheViewport)
{
    struct Case {
        const char* name;
        Density density;
        QSizeF viewport;
        int rows;
        int headers;
        double expected;
    };
    const Case cases[] = {
        {"no rows", Density::regular, kTall, 0, 3, 0},
        {"twenty rows count as eight", Density::regular, kTall, 20, 0, 444},
        {"with two headers", Density::regular, kTall, 20, 2, 500},
        {"one compact row", Density::compact, kTall, 1, 0, 58},
        {"three large rows", Density::large, kTall, 3, 0, 3 * 58 + 2 * 4 + 16},
        {"a short viewport", Density::regular, QSizeF(800, 400), 8, 0, 197},
        {"a tiny viewport keeps one row", Density::regular, QSizeF(800, 200), 8, 0, 66},
        {"negative headers count as none", Density::regular, kTall, 2, -4, 2 * 50 + 4 + 16},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PanelMetrics::listHeight(c.density, c.viewport, c.rows, c.headers), c.expected) << c.name;
}

// The card needs at least 240 of spare width beside a 680 palette. With 239 spare the total stays
// 680, 240 spare gives 920, and the total caps at 1000. Negative or NaN spare gives no card. The
// preview cases match 0.7 times one less than the viewport width, held between 680 and 1000.
TEST(PanelMetrics, SideCardWidthsNeedTheirRoom)
{
    struct Case {
        double spare;
        double card;
    };
    const Case cases[] = {{239, 680}, {240, 920}, {500, 1000}, {-40, 680}, {std::nan(""), 680}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PanelMetrics::cardTotalWidth(680, QSizeF(680 + c.spare, 900)), c.card) << c.spare;
    EXPECT_DOUBLE_EQ(PanelMetrics::mapPreviewWidth(680, QSizeF(600, 900)), 0.7 * 679);
    EXPECT_DOUBLE_EQ(PanelMetrics::mapPreviewWidth(680, QSizeF(680 + 100, 900)), 0.7 * 779);
    EXPECT_DOUBLE_EQ(PanelMetrics::mapPreviewWidth(680, QSizeF(680 + 900, 900)), 0.7 * 999);
}

TEST(PanelMetrics, ConstrainedFrameMovesInwardAndShrinksWhatIsTooLarge)
{
    const QRectF visible(0, 0, 1000, 800); // area with margin 16: 16...984 by 16...784
    struct Case {
        const char* name;
        QRectF frame;
        QRectF expected;
    };
    const Case cases[] = {
        {"fits", QRectF(100, 100, 300, 200), QRectF(100, 100, 300, 200)},
        {"50 off the right edge", QRectF(734, 100, 300, 200), QRectF(684, 100, 300, 200)},
        {"below the bottom", QRectF(100, -40, 300, 200), QRectF(100, 16, 300, 200)},
        {"taller than the area", QRectF(100, 300, 300, 1200), QRectF(100, 16, 300, 768)},
        {"wider than the area", QRectF(-50, 100, 1400, 200), QRectF(16, 100, 968, 200)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelMetrics::constrainedFrame(c.frame, visible, 16), c.expected) << c.name;
}

// The text wraps at 648, which is 680 less 32. The height is that text height plus 44, at least 44
// and at most 320. Hidden or empty text gives 44.
TEST(PanelMetrics, AnswerHeightWrapsTheTextAndStaysInItsRange)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    const double line = std::ceil(QFontMetricsF(font).boundingRect(QRectF(0, 0, 648, 1e6), Qt::TextWordWrap, QStringLiteral("42")).height());
    EXPECT_DOUBLE_EQ(PanelMetrics::answerHeight(QStringLiteral("42"), true, 680, Density::regular), std::max(44.0, line + 44));
    EXPECT_DOUBLE_EQ(PanelMetrics::answerHeight(QString(), false, 680, Density::regular), 44);
    EXPECT_DOUBLE_EQ(PanelMetrics::answerHeight(QStringLiteral("word ").repeated(2000), true, 680, Density::regular), 320);
}

TEST(PanelMetrics, ViewportNotifiesOnlyRealChanges)
{
    // The size starts at 2000 by 2000, so setting that same size first is not a change.
    PanelViewport viewport;
    EXPECT_EQ(viewport.size(), QSizeF(2000, 2000));
    int changes = 0;
    QObject::connect(&viewport, &PanelViewport::changed, [&] { ++changes; });
    viewport.setSize(QSizeF(2000, 2000));
    viewport.setSize(QSizeF(1408, 843));
    viewport.setSize(QSizeF(1408, 843));
    // Three calls but only one real change: the repeated size emits nothing.
    EXPECT_EQ(changes, 1);
}

// Heights add up from the parts shown. The header alone is 66 (74 at the large density), the
// footer adds 29 and the banner adds 30. A detail pane keeps the full eight-row list of 444 even
// with two rows. An answer of 61 adds 62 with no footer. Full-pane modes such as processes, ask,
// translate, speed test and the forms have fixed heights whatever their rows.
TEST(PanelPlacement, HeightAddsTheShownPartsAndFullPaneModesFixIt)
{
    using Content = PanelPlacement::Content;
    // Builds a default Content and applies one case's changes to it.
    auto with = [](auto change) {
        Content c;
        change(c);
        return c;
    };
    struct Case {
        const char* name;
        Content content;
        double expected;
    };
    const Case cases[] = {
        {"header alone", Content{}, 66},
        {"header alone, large", with([](Content& c) { c.density = Density::large; }), 74},
        {"five rows with the footer", with([](Content& c) { c.rows = 5; }), 66 + (5 * 50 + 4 * 4 + 16) + 1 + 29},
        {"five rows without the footer", with([](Content& c) {
             c.rows = 5;
             c.showFooter = false;
         }),
         66 + 282 + 1},
        {"large with the dashboard", with([](Content& c) {
             c.density = Density::large;
             c.showsDashboard = true;
         }),
         109},
        {"large with the dashboard and a status", with([](Content& c) {
             c.density = Density::large;
             c.showsDashboard = true;
             c.hasStatus = true;
         }),
         155},
        {"a detail pane keeps eight rows", with([](Content& c) {
             c.rows = 2;
             c.showsDetail = true;
         }),
         66 + 444 + 1 + 29},
        {"an answer card", with([](Content& c) { c.answerHeight = 61; }), 66 + 62},
        {"processes with failed storage", with([](Content& c) {
             c.mode = PaletteMode::processes;
             c.rows = 9;
             c.banner = true;
         }),
         557},
        {"ask at the large density", with([](Content& c) {
             c.mode = PaletteMode::askWith(std::nullopt);
             c.density = Density::large;
         }),
         535},
        {"an extension form first", with([](Content& c) {
             c.mode = PaletteMode::processes;
             c.showsNativeForm = true;
         }),
         467},
        {"translate", with([](Content& c) { c.mode = PaletteMode::translate; }), 477},
        {"speed test", with([](Content& c) { c.mode = PaletteMode::speedTest; }), 477},
        {"password setup", with([](Content& c) {
             c.mode = PaletteMode::passwords;
             c.showsPasswordSetup = true;
         }),
         467},
        {"privacy banner on the header", with([](Content& c) { c.banner = true; }), 96},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PanelPlacement::height(c.content, kTall), c.expected) << c.name;

    // With a side card the width grows to 1000 where the viewport allows and is capped by an 800
    // viewport. Without a card it stays 680.
    EXPECT_DOUBLE_EQ(PanelPlacement::width(680, true, QSizeF(1408, 843)), 1000);
    EXPECT_DOUBLE_EQ(PanelPlacement::width(680, true, QSizeF(800, 843)), 800);
    EXPECT_DOUBLE_EQ(PanelPlacement::width(680, false, QSizeF(1408, 843)), 680);
}

TEST(PanelPlacement, FreshFramesAreCentredBelowTheTopAndKeptFramesKeepTheirTopEdge)
{
    // Worked in bottom-left space: x = (1440 - 680) / 2 = 380. The top sits round(875 * 0.18) =
    // 158 below the top, so y = 875 - 158 - 378 = 339.
    EXPECT_EQ(PanelPlacement::freshFrame(QRectF(0, 0, 1440, 875), 680, 378, 0.18), QRectF(380, 339, 680, 378));

    struct Case {
        const char* name;
        QRectF current;
        double w, h;
        QRectF expected;
    };
    // The top edge 339 + 378 = 717 is kept, so a height of 500 gives y = 217. A one-point width
    // change keeps x at 380. Going to 1000 wide keeps the centre at 720, so x = 220.
    const Case cases[] = {
        {"grows downwards", QRectF(380, 339, 680, 378), 680, 500, QRectF(380, 217, 680, 500)},
        {"a one-point width change keeps x", QRectF(380, 339, 680, 378), 681, 378, QRectF(380, 339, 681, 378)},
        {"a wider palette stays centred", QRectF(380, 339, 680, 378), 1000, 378, QRectF(220, 339, 1000, 378)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelPlacement::keptFrame(c.current, c.w, c.h), c.expected) << c.name;
}

// Only a visible palette that is not being placed afresh animates, and only when its last mode
// differs from the new one (clipboard here) while motion is on and reduced motion is off. The
// first layout, with no last mode, does not animate.
TEST(PanelPlacement, OnlyModeChangesOfAnOpenPaletteAnimate)
{
    const PaletteMode root = PaletteMode::root;
    const PaletteMode clipboard = PaletteMode::clipboard;
    struct Case {
        const char* name;
        bool visible, reposition;
        std::optional<PaletteMode> last;
        bool reduceMotion, motion;
        bool expected;
    };
    const Case cases[] = {
        {"a mode change", true, false, root, false, true, true},
        {"within one mode", true, false, clipboard, false, true, false},
        {"the first layout", true, false, std::nullopt, false, true, false},
        {"placed afresh", true, true, root, false, true, false},
        {"hidden", false, false, root, false, true, false},
        {"reduce motion", true, false, root, true, true, false},
        {"motion off", true, false, root, false, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelPlacement::animates(c.visible, c.reposition, c.last, clipboard, c.reduceMotion, c.motion), c.expected) << c.name;

    // Motion defaults to on. A string value is ignored, and only a stored false turns it off.
    Preferences prefs;
    EXPECT_TRUE(PanelPlacement::motionEnabled(prefs));
    prefs.setString(QStringLiteral("paletteMotion"), QStringLiteral("no"));
    EXPECT_TRUE(PanelPlacement::motionEnabled(prefs));
    prefs.setBool(QStringLiteral("paletteMotion"), false);
    EXPECT_FALSE(PanelPlacement::motionEnabled(prefs));
}

// The mouse setting picks the screen under the pointer, or screen 0 when the pointer is off every
// screen. The active setting uses the active window's screen and otherwise falls back like the
// mouse setting. The main setting always picks 0, and no screens give -1.
TEST(PanelPlacement, TheTargetScreenFollowsTheDisplaySetting)
{
    using D = PanelPlacement::Display;
    const std::vector<QRectF> two = {QRectF(0, 0, 1440, 900), QRectF(1440, 0, 1920, 1080)};
    struct Case {
        const char* name;
        D display;
        std::vector<QRectF> screens;
        QPointF pointer;
        std::optional<int> active;
        int expected;
    };
    const Case cases[] = {
        {"under the pointer", D::mouse, two, QPointF(2000, 500), std::nullopt, 1},
        {"pointer off every screen", D::mouse, two, QPointF(-50, -50), std::nullopt, 0},
        {"the active window's", D::active, two, QPointF(10, 10), 1, 1},
        {"no active window: the pointer's", D::active, two, QPointF(2000, 500), std::nullopt, 1},
        {"no active window, pointer off every screen", D::active, two, QPointF(-50, -50), std::nullopt, 0},
        {"main", D::main, two, QPointF(2000, 500), 1, 0},
        {"no screens", D::mouse, {}, QPointF(0, 0), std::nullopt, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelPlacement::targetScreen(c.display, c.screens, c.pointer, c.active), c.expected) << c.name;

    struct DisplayCase {
        QVariant stored;
        D expected;
    };
    // Setting names match case-sensitively, so "Main" falls back to the mouse setting.
    const DisplayCase displays[] = {{QVariant(), D::mouse}, {QStringLiteral("active"), D::active}, {QStringLiteral("main"), D::main},
                                    {QStringLiteral("Main"), D::mouse}};
    for (const DisplayCase& c : displays) {
        Preferences prefs;
        prefs.setValue(QStringLiteral("paletteDisplay"), c.stored);
        EXPECT_EQ(PanelPlacement::display(prefs), c.expected);
    }
}

TEST(ScreenSpace, MirrorsFramesAboutTheLowestScreenEdge)
{
    // The mirror line is the lowest screen bottom, 1080 here, so a Qt frame at y 50 and 378 tall
    // becomes y = 1080 - 50 - 378 = 652, and converting back restores it.
    const ScreenSpace space = ScreenSpace::of({QRectF(0, 0, 1440, 900), QRectF(1440, 0, 1920, 1080)});
    EXPECT_DOUBLE_EQ(space.bottom, 1080);
    const QRectF qt(100, 50, 680, 378);
    EXPECT_EQ(space.fromQt(qt), QRectF(100, 1080 - 50 - 378, 680, 378));
    EXPECT_EQ(space.toQt(space.fromQt(qt)), qt);
    // A fresh frame placed in bottom-left space lands 18 per cent below the visible top in Qt's.
    const QRectF visible = space.fromQt(QRectF(0, 30, 1440, 870));
    const QRectF frame = space.toQt(PanelPlacement::freshFrame(visible, 680, 378, 0.18));
    // round(870 * 0.18) = 157, so the top lands at 187 in Qt's coordinates, with x centred at 380.
    EXPECT_DOUBLE_EQ(frame.top(), 30 + std::round(870 * 0.18));
    EXPECT_DOUBLE_EQ(frame.left(), 380);
}

} // namespace
} // namespace pelko
