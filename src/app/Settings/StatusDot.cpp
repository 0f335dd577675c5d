/*
 * Paints the dot as an antialiased ellipse filling the 8 by 8 widget; setColour repaints only when
 * the colour actually changes.
 */
#include "app/Settings/StatusDot.h"

#include <QPainter>

namespace pelko {

StatusDot::StatusDot(QColor colour, QWidget* parent) : QWidget(parent), m_colour(colour)
{
    setFixedSize(8, 8);
}

void StatusDot::setColour(QColor colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void StatusDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    painter.drawEllipse(rect());
}

} // namespace pelko
