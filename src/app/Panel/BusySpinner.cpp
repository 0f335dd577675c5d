/*
 * Each 80 ms tick turns the arc 30 degrees, a full turn in 12 ticks.
 */
#include "app/Panel/BusySpinner.h"

#include <QPainter>

namespace pelko {

BusySpinner::BusySpinner(QWidget* parent) : QWidget(parent)
{
    setFixedSize(16, 16);
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

void BusySpinner::showEvent(QShowEvent*)
{
    m_timer.start();
}

void BusySpinner::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void BusySpinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::PlaceholderText), 2, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree. The 2-point inset keeps the 2-wide pen inside the
    // widget.
    p.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), -m_angle * 16, 270 * 16);
}

} // namespace pelko
