// SPDX-License-Identifier: MIT
// A board cell: a label that reports mouse presses.
#pragma once

#include <QLabel>

#include <functional>

namespace lumikado {

// A label that reports mouse presses, with the button as the game numbers it:
// 1 left, 2 right, other values for other buttons.
class BoardCell final : public QLabel {
public:
    using MouseDown = std::function<void(int button)>;

    explicit BoardCell(QWidget *parent) : QLabel(parent) {}
    void onMouseDown(MouseDown handler) { m_mouseDown = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    MouseDown m_mouseDown;
};

int mouseButtonCode(Qt::MouseButton button);

}  // namespace lumikado
