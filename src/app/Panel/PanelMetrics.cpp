/*
 * Computes the palette's size rules from a density, the preferences and the viewport, and keeps
 * that viewport size in PanelViewport. The density picks fixed header, row and status heights and
 * a text scale. width and listHeight combine the stored settings with the viewport, so the window
 * and its content arrive at the same numbers. Nothing is cached: every call reads the preferences
 * again, so a changed setting applies at the next layout.
 */
#include "app/Panel/PanelMetrics.h"

#include "core/prefs/Preferences.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace pelko::PanelMetrics {

double headerHeight(Density density)
{
    return density == Density::large ? 74 : 66;
}

double rowHeight(Density density)
{
    switch (density) {
    case Density::compact: return 42;
    case Density::regular: return 50;
    case Density::large: return 58;
    }
    // Reached only for a value outside the enum; it falls back to the regular height.
    return 50;
}

double textScale(Density density)
{
    switch (density) {
    case Density::compact: return 0.92;
    case Density::regular: return 1.0;
    case Density::large: return 1.15;
    }
    return 1.0;
}

QString name(Density density)
{
    switch (density) {
    case Density::compact: return QStringLiteral("compact");
    case Density::regular: return QStringLiteral("regular");
    case Density::large: return QStringLiteral("large");
    }
    return QStringLiteral("regular");
}

double width(const Preferences& prefs, QSizeF viewport)
{
    // A stored 1200 becomes 1000, and on a 900-wide viewport the result is 900. The viewport cap
    // comes last, so a narrow screen can give less than 560.
    const double setting = std::clamp(prefs.doubleValue(QStringLiteral("paletteWidth")).value_or(680.0), 560.0, 1000.0);
    return std::min(setting, viewport.width());
}

Density density(const Preferences& prefs)
{
    const std::optional<QString> value = prefs.stringValue(QStringLiteral("paletteDensity"));
    // Comparing an empty optional with a string is false, so an absent setting ends at regular.
    if (value == QLatin1String("compact"))
        return Density::compact;
    if (value == QLatin1String("large"))
        return Density::large;
    return Density::regular;
}

double listHeight(Density density, QSizeF viewport, int rows, int headers)
{
    if (rows < 1)
        return 0;
    // Example at regular density with 12 rows and 1 header: n = 8, so content = 8*50 + 7*4 + 28 +
    // 16 = 472. A 700-tall viewport leaves 700 - 66 - 28 - 40 - 34 - 35 = 497, so 472 stands. A
    // 500-tall viewport leaves 297, and the list shrinks to 297.
    const int n = std::min(rows, 8);
    const double row = rowHeight(density);
    const double content = n * row + (n - 1) * 4 + std::max(headers, 0) * 28 + 16;
    // Room left by the header, the footer (28), the status row, the dashboard (34) and the dividers.
    const double available = viewport.height() - headerHeight(density) - 28 - statusHeight(density) - 34 - 35;
    const double least = row + 16;
    // `least` beats `available`, so even a very short viewport keeps one row plus its padding (66
    // at regular).
    return std::min(content, std::max(least, available));
}

double verticalPosition(const Preferences& prefs)
{
    return std::clamp(prefs.doubleValue(QStringLiteral("palettePosition")).value_or(0.18), 0.05, 0.45);
}

QRectF constrainedFrame(const QRectF& frame, const QRectF& visible, double margin)
{
    // Width and height are capped before x and y are clamped. For example, a 500-wide frame at x =
    // 900 in an area spanning 0...1000 moves to x = 500.
    const QRectF area = visible.adjusted(margin, margin, -margin, -margin);
    const double w = std::min(area.width(), frame.width());
    const double h = std::min(area.height(), frame.height());
    const double x = std::min(std::max(frame.left(), area.left()), area.right() - w);
    const double y = std::min(std::max(frame.top(), area.top()), area.bottom() - h);
    return QRectF(x, y, w, h);
}

double cardTotalWidth(double width, QSizeF viewport)
{
    // With a 680 base: a spare of 300 gives 980, a spare of 400 gives 1000 (capped at 320), and a
    // spare of 200 gives 680.
    const double spare = viewport.width() - width;
    // A spare that is not a number fails the comparison and so never counts.
    if (spare >= 240)
        return width + std::min(spare, 320.0);
    return width;
}

double mapPreviewWidth(double width, QSizeF viewport)
{
    const double spare = viewport.width() - width;
    // Example: a 680 base on a 1200 viewport gives a spare of 520 and a side of 320, so total =
    // 999 and the result is 699.3. A negative spare adds nothing.
    const double side = spare >= 0 ? std::min(spare, 320.0) : 0;
    const double total = width + side - 1;
    return total - 0.3 * total;
}

double answerHeight(const QString& text, bool hasCaption, double width, Density density)
{
    QFont font = QGuiApplication::font();
    // 14 at regular; 0.92*14 = 12.88 rounds to 13 at compact, and 16.1 rounds to 16 at large.
    font.setPixelSize(int(std::lround(14 * textScale(density))));
    const QFontMetricsF metrics(font);
    // The 1e6 height leaves the layout unbounded vertically, so only the width wraps. The width is
    // kept at 1 or more.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1.0, width - 32), 1e6),
                                               Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    const double height = std::ceil(bounds.height()) + 24 + (hasCaption ? 20 : 0);
    return std::clamp(height, 44.0, 320.0);
}

double statusHeight(Density density)
{
    return 40 * textScale(density);
}

} // namespace pelko::PanelMetrics

namespace pelko {

void PanelViewport::setSize(QSizeF size)
{
    // Equal sizes return early, so listeners get one `changed` per actual change.
    if (size == m_size)
        return;
    m_size = size;
    emit changed();
}

} // namespace pelko
