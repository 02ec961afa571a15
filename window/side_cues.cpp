// SPDX-License-Identifier: MIT
#include "window/side_cues.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include "companions/looks.h"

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
        // Black and white on the window's green are 4 : 1 and 5 : 1; the
        // frame is solid and the ring dotted, told apart without colour
        // where both are on one button or side by side.
        if (!m_selected.isEmpty()) {
            painter.setPen(QPen(colourOf(Part::selectedFrame), penWidth));
            painter.drawRect(m_selected);
        }
        if (!m_focused.isEmpty()) {
            // Dots of the pen's width, a dot's room apart, on the line the
            // frame's pen would cover.
            const QColor ring = colourOf(Part::keyboardRing);
            const QRect r = m_focused.adjusted(-penWidth / 2, -penWidth / 2, penWidth / 2, penWidth / 2);
            const auto dot = [&](int x, int y) { painter.fillRect(x, y, penWidth, penWidth, ring); };
            for (int x = r.left(); x <= r.right() - penWidth + 1; x += 2 * penWidth) {
                dot(x, r.top());
                dot(x, r.bottom() - penWidth + 1);
            }
            for (int y = r.top(); y <= r.bottom() - penWidth + 1; y += 2 * penWidth) {
                dot(r.left(), y);
                dot(r.right() - penWidth + 1, y);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lumikado
