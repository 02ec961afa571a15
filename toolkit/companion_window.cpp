// SPDX-License-Identifier: MIT
#include "toolkit/companion_window.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace lumikado::toolkit {

void CompanionWindow::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog a push button takes Space alone; Enter presses it
    // too, as a player expects, and as a button in a box does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (auto *button = qobject_cast<QAbstractButton *>(focusWidget()); enter && button && event->modifiers() == Qt::NoModifier)
        button->click();
    else if (m_closes && m_closes(*event))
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
