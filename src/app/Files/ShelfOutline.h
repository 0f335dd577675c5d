#pragma once

#include "core/files/ShelfSettings.h"

#include <QPainterPath>
#include <QRectF>

namespace pelko {

// The outline of the shelf's tab and edge panel: the full height along the screen edge, flaring
// into it with concave corners, and inset by the corner radius at the top and bottom elsewhere,
// with rounded outer corners. The radius is min(h / 4, w / 3, 18). Built for the right edge and
// mirrored for the left one; a floating shelf uses the right-edge shape.
namespace ShelfOutline {

double radius(const QSizeF& size);
QPainterPath path(const QRectF& rect, ShelfSettings::Edge edge);

} // namespace ShelfOutline

} // namespace pelko
