// SPDX-License-Identifier: MIT
// What the side column shows besides colour: a solid dark frame round the
// button of the selected row (its labels also turn green), and a dotted white
// ring round the button the keyboard is on. Painted on the window's background, behind
// the buttons, in the room between them: no widget of its own, so nothing
// for a reader or the mouse to meet.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace lumikado {

class SideCues final : public QObject {
    Q_OBJECT

public:
    // Paints on `background`, the buttons' parent.
    explicit SideCues(QWidget &background);
    // The buttons to frame and to ring, or nullptr for none.
    void setCues(const QWidget *selected, const QWidget *focused);
    // In the background's coordinates; empty where none is drawn.
    QRect selectedFrame() const { return m_selected; }
    QRect focusRing() const { return m_focused; }

    static constexpr int frameGap = 2;  // px between a button and its frame
    static constexpr int ringGap = 5;   // and its ring
    static constexpr int penWidth = 2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_background;
    QRect m_selected;
    QRect m_focused;
};

}  // namespace lumikado
