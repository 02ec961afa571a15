// SPDX-License-Identifier: MIT
#include "board_cell.h"

#include <QMouseEvent>

#include "game.h"

namespace lumikado {

int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mouse::left;
    case Qt::RightButton: return mouse::right;
    case Qt::MiddleButton: return mouse::middle;
    default: return static_cast<int>(button);
    }
}

void BoardCell::mousePressEvent(QMouseEvent *event)
{
    if (m_mouseDown)
        m_mouseDown(mouseButtonCode(event->button()));
    event->accept();
}

}  // namespace lumikado
