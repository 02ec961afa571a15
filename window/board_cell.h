// SPDX-License-Identifier: MIT
// A board cell: a label that reports mouse presses and keys, and draws the
// keyboard cursor when it is on it.
#pragma once

#include <QLabel>

#include <functional>

#include "game/rules/input.h"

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

    // Called when the mouse comes over the cell (true) and leaves it (false).
    void onHover(std::function<void(bool over)> handler) { m_hover = std::move(handler); }
    // Called when Tab or Shift+Tab brings the keyboard to the cell.
    void onTabbedTo(std::function<void()> handler) { m_tabbedTo = std::move(handler); }

    void setCursorShown(bool shown);
    // A lookout's cell: its frame is drawn in the lookouts' colour.
    void setLookout(bool lookout) { m_onLookout = lookout; }
    // A mark "nobody here", and a hint's frame.
    void setNotes(bool marked, bool framed);
    bool marked() const { return m_marked; }
    bool framed() const { return m_framed; }
    bool cursorShown() const { return m_cursorShown; }
    // The text, and the name a screen reader says for it: the text alone
    // does not say where the cell is.
    void setContent(const QString &text, const QString &spokenName);
    const QString &spokenName() const { return m_spokenName; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    MouseDown m_mouseDown;
    Key m_key;
    bool m_cursorShown = false;
    bool m_marked = false;
    bool m_framed = false;
    bool m_onLookout = false;
    std::function<void()> m_tabbedTo;
    std::function<void(bool)> m_hover;
    QString m_spokenName;
};

// What a mouse button means on the board; Ctrl with the primary one marks.
Press pressOf(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace lumikado
