#include "app/Panel/PalettePanel.h"

#include "app/Panel/SearchField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWindow>

namespace pelko {

PalettePanel::PalettePanel(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle(QStringLiteral("Pelko"));
    // Key presses anywhere in the panel pass here first, as the Ctrl equivalents need.
    qApp->installEventFilter(this);
}

PalettePanel::~PalettePanel()
{
    qApp->removeEventFilter(this);
}

void PalettePanel::setContent(QWidget* content)
{
    m_content = content;
    content->setParent(this);
    content->setGeometry(rect());
    content->show();
}

void PalettePanel::setCornerMask(bool masked, double radius)
{
    m_masked = masked;
    m_radius = radius;
    updateMask();
}

void PalettePanel::updateMask()
{
    if (!m_masked) {
        clearMask();
        return;
    }
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void PalettePanel::mousePressEvent(QMouseEvent* event)
{
    // The window manager moves the window while the button is down.
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove()) {
        m_moving = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PalettePanel::hideEvent(QHideEvent* event)
{
    m_moving = false;
    QWidget::hideEvent(event);
}

void PalettePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
    updateMask();
}

bool PalettePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == m_content && onFirstPaint) {
        // Reported after the frame is drawn, once per show.
        auto report = std::move(onFirstPaint);
        onFirstPaint = nullptr;
        const bool handled = QWidget::eventFilter(watched, event);
        QMetaObject::invokeMethod(this, [report] { report(); }, Qt::QueuedConnection);
        return handled;
    }
    if (event->type() != QEvent::KeyPress || !isVisible())
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const auto* field = qobject_cast<const SearchField*>(focusWidget());
    const bool composing = field && field->isComposing();
    const bool selection = field && field->hasSelectedText();
    return PanelKeys::handleEquivalent(PanelKeys::Press::of(*key, composing, selection), equivalents);
}

void PalettePanel::keyPressEvent(QKeyEvent* event)
{
    // Escape reaching the window itself (no field had the focus).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (onCancel)
            onCancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PalettePanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // The window manager takes the focus for as long as it moves the window, and gives it back
    // when the move ends.
    if (isActiveWindow()) {
        m_moving = false;
        return;
    }
    if (!m_moving && isVisible() && onResignKey)
        onResignKey();
}

} // namespace pelko
