// SPDX-License-Identifier: MIT
#include "toolkit/companion_window.h"

#include <QKeyEvent>

namespace lumikado::toolkit {

// Hides on the keys the closing test accepts and leaves others to QWidget; each hide event then
// calls the hidden handler, if set.
void CompanionWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_closes && m_closes(*event))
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
