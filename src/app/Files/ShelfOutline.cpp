#include "app/Files/ShelfOutline.h"

#include <algorithm>

namespace pelko::ShelfOutline {

namespace {
// A quarter circle as one cubic Bézier: the control points lie this far (times the radius) from
// the end points along the tangents.
constexpr double kKappa = 0.5522847498;
} // namespace

double radius(const QSizeF& size)
{
    return std::min({size.height() / 4.0, size.width() / 3.0, 18.0});
}

QPainterPath path(const QRectF& rect, ShelfSettings::Edge edge)
{
    const double w = rect.width();
    const double h = rect.height();
    const double r = radius(rect.size());
    const double k = r * kKappa;
    // Worked in coordinates that grow upwards from the lower left corner; the shape is symmetric
    // top to bottom, so it is the same shape in the widget's downward coordinates.
    QPainterPath p;
    p.moveTo(w, 0);
    p.cubicTo(w, k, w - r + k, r, w - r, r);              // concave, centre (w - r, 0)
    p.lineTo(r, r);
    p.cubicTo(r - k, r, 0, 2 * r - k, 0, 2 * r);          // convex, centre (r, 2r)
    p.lineTo(0, h - 2 * r);
    p.cubicTo(0, h - 2 * r + k, r - k, h - r, r, h - r);  // convex, centre (r, h - 2r)
    p.lineTo(w - r, h - r);
    p.cubicTo(w - r + k, h - r, w, h - k, w, h);          // concave, centre (w - r, h)
    p.closeSubpath();

    QTransform placement;
    if (edge == ShelfSettings::Edge::left)
        placement = QTransform(-1, 0, 0, 1, rect.right(), rect.top());
    else
        placement = QTransform::fromTranslate(rect.left(), rect.top());
    return placement.map(p);
}

} // namespace pelko::ShelfOutline
