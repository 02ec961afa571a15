// SPDX-License-Identifier: MIT
// A window that keeps the main window company (help, a table of keys): the
// keys its owner names hide it, as its button or its frame does, and whoever
// opened it is told each time it is hidden, so that the keyboard can go back.
#pragma once

#include <QWidget>

#include <functional>

namespace lumikado::toolkit {

class CompanionWindow : public QWidget {
    Q_OBJECT

public:
    explicit CompanionWindow(QWidget *parent = nullptr) : QWidget(parent, Qt::Window) {}

    void onHidden(std::function<void()> handler) { m_hidden = std::move(handler); }
    // Whether a key pressed in the window closes it.
    using ClosingKey = std::function<bool(const QKeyEvent &event)>;
    void closeOn(ClosingKey closes) { m_closes = std::move(closes); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::function<void()> m_hidden;
    ClosingKey m_closes;
};

}  // namespace lumikado::toolkit
