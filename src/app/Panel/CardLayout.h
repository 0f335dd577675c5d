#pragma once

#include "app/Panel/PanelMetrics.h"

#include <QSizeF>

namespace pelko {

// The widths of the pieces beside the result list, in points, as pure functions of the palette
// width and the width of the palette's area on screen (the viewport). The widened total and the
// map preview's width are PanelMetrics' (cardTotalWidth, mapPreviewWidth).
namespace CardLayout {

// The detail pane's width: the map preview's width in the places mode, else exactly the room
// the palette widened by for it (what the viewport leaves beside the palette, 0 to 320; 0 while
// the viewport's width is not a number).
double detailPaneWidth(bool placesMode, double paletteWidth, double viewportWidth);

// The card layout's two columns around a 1-point separator: the list takes 0.42 of the total,
// at most 420; the card takes the rest.
struct Columns {
    double list = 0;
    double card = 0;
    bool operator==(const Columns&) const = default;
};
Columns columns(double totalWidth);

// The card layout's height: the list's for its rows raised to eight, with its section headers,
// so that the card keeps its room while the list is short or empty.
double height(PanelMetrics::Density density, QSizeF viewport, int rows, int headers);

} // namespace CardLayout
} // namespace pelko
