/*
 * Implements the shelf's drop target and its collapsed tab. ShelfView accepts only drags that
 * carry local file URLs, highlights itself while such a drag hovers, and hands the files to
 * onDrop; presses outside its outline are ignored so that they propagate. ShelfNotchView reuses
 * the hit test and the outline, but paints its own dark tab with the tray icon and the count. It
 * turns a press into onActivate and a pointer entry into onHover instead of onEnter.
 */
#include "app/Files/ShelfView.h"

#include "app/Files/ShelfOutline.h"
#include "platform/SymbolIcons.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QMimeData>
#include <QPainter>

namespace pelko {

ShelfView::ShelfView(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover);
}

QList<QUrl> ShelfView::fileUrls(const QMimeData* mime)
{
    QList<QUrl> files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls()) {
        // Non-file links, such as web addresses, are dropped; a drag carrying only those ends up
        // empty and is refused.
        if (url.isValid() && url.isLocalFile())
            files << url;
    }
    return files;
}

bool ShelfView::hits(const QPointF& point) const
{
    // The cheap rectangle test comes first; the point is rounded to whole pixels for it.
    if (!rect().contains(point.toPoint()))
        return false;
    if (!outlineEdge)
        return true;
    return ShelfOutline::path(QRectF(rect()), *outlineEdge).contains(point);
}

QRegion ShelfView::outlineRegion() const
{
    if (!outlineEdge)
        return QRegion(rect());
    // The curved path is flattened to a polygon, because a region can only be built from straight
    // edges.
    return QRegion(ShelfOutline::path(QRectF(rect()), *outlineEdge).toFillPolygon().toPolygon(), Qt::WindingFill);
}

void ShelfView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = palette().color(QPalette::Window);
    if (outlineEdge)
        painter.fillPath(ShelfOutline::path(QRectF(rect()), *outlineEdge), background);
    else
        painter.fillRect(rect(), background);
    if (m_highlighted) {
        QColor accent = palette().color(QPalette::Highlight);
        accent.setAlphaF(0.25);
        // The highlight is an inset rectangle and is not clipped to the outline.
        painter.fillRect(rect().adjusted(6, 6, -6, -6), accent);
    }
}

void ShelfView::mousePressEvent(QMouseEvent* event)
{
    if (!hits(event->position())) {
        // Ignoring the event lets it propagate to the parent instead of being taken by this view.
        event->ignore();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ShelfView::pointerEntered()
{
    if (onEnter)
        onEnter();
}

void ShelfView::enterEvent(QEnterEvent* event)
{
    // The entry goes through the virtual pointerEntered(), so the tab can run its hover action
    // instead of onEnter.
    pointerEntered();
    QWidget::enterEvent(event);
}

void ShelfView::leaveEvent(QEvent* event)
{
    if (onExit)
        onExit();
    QWidget::leaveEvent(event);
}

void ShelfView::setHighlighted(bool on)
{
    // Returning early avoids a repaint when nothing changed, since drag enter, leave and drop all
    // call this.
    if (m_highlighted == on)
        return;
    m_highlighted = on;
    update();
}

void ShelfView::dragEnterEvent(QDragEnterEvent* event)
{
    if (fileUrls(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setHighlighted(true);
    // A drag entering runs onEnter directly rather than through pointerEntered(), so the tab runs
    // onEnter for drags as well.
    if (onEnter)
        onEnter();
}

void ShelfView::dragLeaveEvent(QDragLeaveEvent* event)
{
    setHighlighted(false);
    if (onExit)
        onExit();
    QWidget::dragLeaveEvent(event);
}

void ShelfView::dropEvent(QDropEvent* event)
{
    // The highlight is cleared before the check, so a refused drop leaves no highlight behind.
    setHighlighted(false);
    const QList<QUrl> files = fileUrls(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (onDrop)
        onDrop(files);
}

ShelfNotchView::ShelfNotchView(QWidget* parent) : ShelfView(parent)
{
    const SymbolIcons::Mapping symbol = SymbolIcons::lookup(QStringLiteral("tray.full.fill"));
    m_tray = QIcon::fromTheme(symbol.themeName, QIcon(symbol.fallbackResource));
    setToolTip(QStringLiteral("File Shelf — click or drag files here"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Setting the count once here also gives the tab its accessible name from the start.
    setCount(0);
}

QString ShelfNotchView::countText(int count)
{
    // 99 shows as "99" and 100 as "99+"; smaller values, negatives included, are printed as they
    // are.
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

void ShelfNotchView::setCount(int count)
{
    m_count = count;
    setAccessibleName(QStringLiteral("File Shelf, %1 files").arg(count));
    update();
}

void ShelfNotchView::mousePressEvent(QMouseEvent* event)
{
    if (!hits(event->position())) {
        event->ignore();
        return;
    }
    // A press inside the outline is handled here and is not passed on to the base class.
    if (onActivate)
        onActivate();
}

void ShelfNotchView::pointerEntered()
{
    if (onHover)
        onHover();
}

void ShelfNotchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tab always draws with drawnEdge, while hits() tests against outlineEdge.
    painter.fillPath(ShelfOutline::path(QRectF(rect()), drawnEdge), QColor::fromRgbF(0.09, 0.09, 0.09, 0.96));
    const double midY = height() / 2.0;
    // With a height of 80, midY is 40: the icon covers y 19 to 37 and the count's 14-pixel box
    // covers y 49 to 63.
    m_tray.paint(&painter, QRect(6, int(midY - 3 - 18), 18, 18));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, midY + 16 - 7, width(), 14), Qt::AlignHCenter | Qt::AlignVCenter, countText(m_count));
}

} // namespace pelko
