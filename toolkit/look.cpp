// SPDX-License-Identifier: MIT
#include "look.h"

#include <algorithm>

namespace lumikado::toolkit {

QColor qColour(Colour c)
{
    const Rgb v = rgb(c);
    return {v.red, v.green, v.blue};
}

QString qText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void setBackground(QWidget &widget, Colour c)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::Window, qColour(c));
    widget.setPalette(p);
    widget.setAutoFillBackground(true);
}

void setForeground(QWidget &widget, Colour c)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::WindowText, qColour(c));
    widget.setPalette(p);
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
    QRect box = snapEdges(design);
    box.setWidth(std::max(box.width(), label.sizeHint().width()));
    label.setGeometry(box);
}

}  // namespace lumikado::toolkit
