// SPDX-License-Identifier: MIT
#include "window/sight_line.h"

#include <QPainter>

#include <algorithm>

#include "companions/looks.h"

namespace lumikado {

SightLine::SightLine(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void SightLine::setPoints(const QPolygon &points, int clear)
{
    m_clear = clear;
    if (points == m_points)
        return;
    m_points = points;
    // Covering the parent's whole area from its origin lets the points, given in the parent's
    // coordinates, be painted without any offset.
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
    // Both strokes follow the same path, so the 4 wide pen leaves 1.25 showing on each side of the
    // 1.5 wide one.
    const QPolygonF line = drawn();
    painter.drawPolyline(line);
    painter.setPen(QPen(colourOf(Part::lineInner), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
}

QPolygonF SightLine::drawn() const
{
    QPolygonF line(m_points);
    if (line.size() < 2)
        return line;
    const auto pulledIn = [this](QPointF end, QPointF toward) {
        const QLineF segment(end, toward);
        const double clear = std::min<double>(m_clear, segment.length() / 2);
        // Two equal points give no direction and would divide by zero, so the end stays put.
        return segment.length() > 0 ? segment.pointAt(clear / segment.length()) : end;
    };
    line.front() = pulledIn(line[0], line[1]);
    // With two points this measures from the front already moved: length 10 and clear 8 give a
    // front at 5 and a back at 7.5, so the ends never cross.
    line.back() = pulledIn(line[line.size() - 1], line[line.size() - 2]);
    return line;
}

}  // namespace lumikado
