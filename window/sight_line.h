// SPDX-License-Identifier: MIT
// A line of sight drawn over the board: through the centres of the cells
// it passes from the lookout, each turn, to where it ends. It takes no
// mouse press and no focus, and says nothing to a reader (L does).
#pragma once

#include <QPolygon>
#include <QWidget>

namespace lumikado {

class SightLine final : public QWidget {
    Q_OBJECT

public:
    explicit SightLine(QWidget *parent);
    // The points in the parent's coordinates; none hides the line.
    // `clear` is how far from each end the drawn line stops, so that it
    // does not run through the letters of the cells at its ends.
    void setPoints(const QPolygon &points, int clear = 0);
    const QPolygon &points() const { return m_points; }
    // The line as drawn.
    QPolygonF drawn() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPolygon m_points;
    int m_clear = 0;
};

}  // namespace lumikado
