/*
 * Pure width and height arithmetic; PanelMetrics supplies the places-mode width and the list
 * height.
 */
#include "app/Panel/CardLayout.h"

#include "app/Panel/PanelMetrics.h"

#include <algorithm>

namespace pelko::CardLayout {

namespace {
constexpr double kMaxExtra = 320;
constexpr double kListShare = 0.42;
constexpr double kMaxListWidth = 420;
constexpr double kSeparator = 1;
constexpr int kLeastRows = 8;
} // namespace

double detailPaneWidth(bool placesMode, double paletteWidth, double viewportWidth)
{
    if (placesMode)
        return PanelMetrics::mapPreviewWidth(paletteWidth, QSizeF(viewportWidth, 0));
    // For example, a palette of 600 in a viewport of 1000 leaves 400, which is capped to 320. A
    // viewport of 500 gives 0.
    const double spare = viewportWidth - paletteWidth;
    // A spare width that is not a number fails the test and counts as no room.
    return spare > 0 ? std::min(spare, kMaxExtra) : 0.0;
}

Columns columns(double totalWidth)
{
    // For example, a total of 800 gives a list of 336 and a card of 463. A total of 1200 caps the
    // list at 420 and leaves 779.
    const double list = std::min(kListShare * totalWidth, kMaxListWidth);
    return Columns{list, std::max(0.0, totalWidth - kSeparator - list)};
}

double height(PanelMetrics::Density density, QSizeF viewport, int rows, int headers)
{
    return PanelMetrics::listHeight(density, viewport, std::max(rows, kLeastRows), headers);
}

} // namespace pelko::CardLayout
