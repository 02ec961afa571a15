// SPDX-License-Identifier: MIT
#include "window/side_cues.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace lumikado {

SideCues::SideCues(QWidget &background) : QObject(&background), m_background(background)
{
    background.installEventFilter(this);
}

void SideCues::setCues(const QWidget *selected, const QWidget *focused)
{
    const auto around = [](const QWidget *button, int gap) {
        return button && button->isVisible() ? button->geometry().adjusted(-gap, -gap, gap, gap) : QRect();
    };
    const QRect frame = around(selected, frameGap + penWidth / 2);
    const QRect ring = around(focused, ringGap + penWidth / 2);
    if (frame == m_selected && ring == m_focused)
        return;
    const int pen = penWidth;
    for (const QRect &r : {m_selected, m_focused, frame, ring})
        if (!r.isEmpty())
            m_background.update(r.adjusted(-pen, -pen, pen, pen));
    m_selected = frame;
    m_focused = ring;
}

bool SideCues::eventFilter(QObject *watched, QEvent *event)
{
    // The background is filled before its paint event: the cues go on it,
    // and the buttons over them.
    if (watched == &m_background && event->type() == QEvent::Paint) {
        QPainter painter(&m_background);
        // Black and white on the window's green are 4 : 1 and 5 : 1.
        if (!m_selected.isEmpty()) {
            painter.setPen(QPen(Qt::black, penWidth));
            painter.drawRect(m_selected);
        }
        if (!m_focused.isEmpty()) {
            painter.setPen(QPen(Qt::white, penWidth));
            painter.drawRect(m_focused);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lumikado
