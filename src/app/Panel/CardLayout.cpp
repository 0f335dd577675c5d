#include "app/Panel/CardLayout.h"

#include "app/Panel/PanelMetrics.h"

#include <QSizeF>

#include <algorithm>

namespace pelko::CardLayout {

namespace {
constexpr double kMaxExtra = 320;
constexpr double kListShare = 0.42;
constexpr double kMaxListWidth = 420;
constexpr double kSeparator = 1;
} // namespace

double detailPaneWidth(bool placesMode, double paletteWidth, double viewportWidth)
{
    if (placesMode)
        return PanelMetrics::mapPreviewWidth(paletteWidth, QSizeF(viewportWidth, 0));
    return std::clamp(viewportWidth - paletteWidth, 0.0, kMaxExtra);
}

Columns columns(double totalWidth)
{
    const double list = std::min(kListShare * totalWidth, kMaxListWidth);
    return Columns{list, std::max(0.0, totalWidth - kSeparator - list)};
}

} // namespace pelko::CardLayout
