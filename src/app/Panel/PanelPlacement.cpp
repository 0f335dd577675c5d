/*
 * Computes the palette's height, width and frame from what it shows and from the settings, in the
 * bottom-left space; ScreenSpace::of finds the mirror line for converting to Qt's space. height
 * sums the PanelMetrics pieces, then lets a mode's fixed height replace the sum, and the banner is
 * added after that. freshFrame places a newly shown palette, while keptFrame resizes an open one
 * around its top edge. targetScreen picks the screen index from the display rule.
 */
#include "app/Panel/PanelPlacement.h"

#include "core/prefs/Preferences.h"

#include <algorithm>
#include <cmath>

namespace pelko::PanelPlacement {

namespace {
constexpr double kHiddenCardsHeight = 120;
} // namespace

std::optional<double> fixedHeight(const Content& content)
{
    // Large density adds 8 to every fixed height. The checks run in order: a native form wins over
    // any mode, and ask and speed test are checked before password setup, so those two modes keep
    // their own height.
    const double large = content.density == PanelMetrics::Density::large ? 8 : 0;
    const PaletteMode::Kind kind = content.mode.kind();
    if (content.showsNativeForm)
        return 467 + large;
    if (kind == PaletteMode::ask)
        return 527 + large;
    if (kind == PaletteMode::speedTest)
        return 477 + large;
    if (content.showsPasswordSetup)
        return 467 + large;
    if (kind == PaletteMode::translate)
        return 477 + large;
    if (kind == PaletteMode::processes)
        return 527 + large;
    return std::nullopt;
}

double height(const Content& content, QSizeF viewport)
{
    double h = PanelMetrics::headerHeight(content.density);
    if (content.showsDashboard)
        h += 35;
    // Example at regular density with the dashboard, no answer, 3 rows, no headers, a status row
    // and the footer: 66 + 35 + (3*50 + 2*4 + 16 + 1) + 40 + 29 = 345, provided the viewport
    // leaves the list its full height.
    if (content.answerHeight)
        h += *content.answerHeight + 1;
    // Beside a detail pane or a topic card the list keeps the height of eight rows.
    const int rows = content.showsDetail || content.topicCard ? std::max(content.rows, 8) : content.rows;
    // In privacy mode a topic card takes a flat 121 whatever the row count.
    if (content.topicCard && content.privacy)
        h += kHiddenCardsHeight + 1;
    else if (rows > 0)
        h += PanelMetrics::listHeight(content.density, viewport, rows, content.headers) + 1;
    if (content.hasStatus)
        h += PanelMetrics::statusHeight(content.density);
    // The footer depends on the real row count, not the eight rows padded in above.
    if (content.rows > 0 && content.showFooter)
        h += 29;
    // A fixed height discards the sum built so far, but the banner still adds: ask mode at large
    // density with a banner is 527 + 8 + 30 = 565.
    if (const std::optional<double> fixed = fixedHeight(content))
        h = *fixed;
    if (content.banner)
        h += 30;
    return h;
}

double width(double baseWidth, bool showsDetail, QSizeF viewport)
{
    const double spare = viewport.width() - baseWidth;
    // Unlike PanelMetrics::cardTotalWidth there is no 240 threshold: a spare of 100 beside a
    // detail pane adds 100.
    if (showsDetail && spare >= 0)
        return baseWidth + std::min(spare, 320.0);
    return baseWidth;
}

QRectF freshFrame(const QRectF& visible, double w, double h, double position)
{
    // Example: visible area (0, 0, 1440, 900), w 680, h 400, position 0.18. Then x = round(720 -
    // 340) = 380, y = 900 - 162 - 400 = 338, and the top edge sits at 738.
    const double x = std::round(visible.center().x() - w / 2);
    // In bottom-left space the top edge is the larger y.
    const double top = visible.y() + visible.height();
    const double y = top - std::round(visible.height() * position) - h;
    return QRectF(x, y, w, h);
}

QRectF keptFrame(const QRectF& current, double w, double h)
{
    const double top = current.y() + current.height();
    double x = current.x();
    // A width change of one or less keeps x, so rounding noise does not shift the palette
    // sideways.
    if (std::abs(current.width() - w) > 1)
        x = std::round(current.center().x() - w / 2);
    // y = top - h keeps the top edge fixed, so the palette grows or shrinks at its bottom.
    return QRectF(x, top - h, w, h);
}

bool animates(bool visible, bool reposition, const std::optional<PaletteMode>& lastMode, const PaletteMode& mode,
              bool reduceMotion, bool motion)
{
    // Without a lastMode (the first layout) nothing animates. Every flag has to agree.
    return visible && !reposition && lastMode && !(*lastMode == mode) && !reduceMotion && motion;
}

bool motionEnabled(const Preferences& prefs)
{
    return prefs.boolValue(QStringLiteral("paletteMotion")).value_or(true);
}

Display display(const Preferences& prefs)
{
    const std::optional<QString> value = prefs.stringValue(QStringLiteral("paletteDisplay"));
    if (value == QLatin1String("active"))
        return Display::active;
    if (value == QLatin1String("main"))
        return Display::main;
    return Display::mouse;
}

int targetScreen(Display display, const std::vector<QRectF>& screens, QPointF pointer, std::optional<int> activeScreen)
{
    if (screens.empty())
        return -1;
    // Index 0 is taken as primary, following the order of Qt's screen list.
    const int primary = 0;
    auto pointerScreen = [&] {
        // Where screen rectangles overlap, the first one containing the pointer wins.
        for (int i = 0; i < int(screens.size()); ++i) {
            if (screens[size_t(i)].contains(pointer))
                return i;
        }
        return primary;
    };
    switch (display) {
    case Display::active:
        // An active index that is negative or out of range is treated like a missing one.
        return activeScreen && *activeScreen >= 0 && *activeScreen < int(screens.size()) ? *activeScreen : pointerScreen();
    case Display::main:
        return primary;
    case Display::mouse:
        return pointerScreen();
    }
    return primary;
}

} // namespace pelko::PanelPlacement

namespace pelko {

ScreenSpace ScreenSpace::of(const std::vector<QRectF>& screens)
{
    ScreenSpace space;
    // bottom starts at 0, and with no screens it stays 0. Example: screens (0, 0, 1920, 1080) and
    // (1920, -200, 1280, 1024) give max(1080, 824) = 1080.
    for (const QRectF& screen : screens)
        space.bottom = std::max(space.bottom, screen.y() + screen.height());
    return space;
}

} // namespace pelko
