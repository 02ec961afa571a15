// SPDX-License-Identifier: MIT
#include "window/sight_line.h"

#include <QPainter>
#include "companions/looks.h"

namespace lumikado {

SightLine::SightLine(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void SightLine::setPoints(const QPolygon &points)
{
    if (points == m_points)
        return;
    m_points = points;
    setGeometry(parentWidget()->rect());
    setVisible(!points.isEmpty());
    raise();
    update();
}

void SightLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dark red under a thin white, seen on cyan, magenta and every glyph.
    painter.setPen(QPen(colourOf(Part::lineOuter), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(m_points);
    painter.setPen(QPen(colourOf(Part::lineInner), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(m_points);
}

}  // namespace lumikado
