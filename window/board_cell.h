// SPDX-License-Identifier: MIT
// A board cell: a label that reports mouse presses and keys, and draws the
// keyboard cursor when it is on it.
#pragma once

#include <QLabel>

#include <functional>

#include "game/input.h"

namespace lumikado {

class BoardCell final : public QLabel {
    Q_OBJECT

public:
    using MouseDown = std::function<void(Press press)>;
    // True when the key was the board's.
    using Key = std::function<bool(const QKeyEvent &event)>;

    explicit BoardCell(QWidget *parent);
    void onMouseDown(MouseDown handler) { m_mouseDown = std::move(handler); }
    void onKey(Key handler) { m_key = std::move(handler); }

    void setCursorShown(bool shown);
    bool cursorShown() const { return m_cursorShown; }
    // What a screen reader says after the cell's text, when it is empty and
    // when it shows something: its text alone does not say where it is.
    void setReadings(const QString &whenEmpty, const QString &whenShowing)
    {
        m_readingWhenEmpty = whenEmpty;
        m_readingWhenShowing = whenShowing;
    }
    const QString &reading() const
    {
        return text().isEmpty() ? m_readingWhenEmpty : m_readingWhenShowing;
    }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    MouseDown m_mouseDown;
    Key m_key;
    bool m_cursorShown = false;
    QString m_readingWhenEmpty;
    QString m_readingWhenShowing;
};

// What a mouse button means on the board.
Press pressOf(Qt::MouseButton button);

}  // namespace lumikado
