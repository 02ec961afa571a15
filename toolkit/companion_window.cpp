// SPDX-License-Identifier: MIT
#include "toolkit/companion_window.h"

#include <QKeyEvent>

namespace lumikado::toolkit {

void CompanionWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        hide();
    else
        QWidget::keyPressEvent(event);
}

void CompanionWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_hidden)
        m_hidden();
}

}  // namespace lumikado::toolkit
