// SPDX-License-Identifier: MIT
#include "toolkit/look.h"

#include "toolkit/zoom.h"

#include <algorithm>

namespace lumikado::toolkit {

// Helpers that set a widget's colours, turn UTF-8 into Qt strings and shape and place labels. The
// colour setters change a copy of the widget's palette and set it back, so the roles they do not
// name keep their values.
QString qText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void setBackground(QWidget &widget, const QColor &colour)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::Window, colour);
    widget.setPalette(p);
    widget.setAutoFillBackground(true);
}

void setForeground(QWidget &widget, const QColor &colour)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::WindowText, colour);
    widget.setPalette(p);
}

void setColours(QWidget &widget, const QColor &ground, const QColor &text)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::Window, ground);
    p.setColor(QPalette::WindowText, text);
    widget.setPalette(p);
    widget.setAutoFillBackground(true);
}

void makePlain(QLabel &label)
{
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setFrameShape(QFrame::NoFrame);
    label.setAutoFillBackground(true);
    label.setWordWrap(false);
}

void widenToText(QLabel &label, const Box &design)
{
    // The design box is zoomed and snapped first, and only then may its width grow: 80 pixels with
    // a size hint of 95 become 95, with a hint of 60 they stay 80.
    QRect box = snapEdges(zoomed(design, zoomOf(label)));
    box.setWidth(std::max(box.width(), label.sizeHint().width()));
    label.setGeometry(box);
}

}  // namespace lumikado::toolkit
