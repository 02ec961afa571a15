// SPDX-License-Identifier: MIT
// The steps that solve the puzzle on the board, one sentence each, in a list
// beside it: choosing one, by mouse or by the arrows, shows it on the board,
// and a screen reader reads it as the list's item.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/words/hint_texts.h"
#include "toolkit/companion_window.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lumikado {

class ExplanationWindow final : public toolkit::CompanionWindow {
    Q_OBJECT

public:
    // `chosen` is told the step chosen, from 0. At `zoom`, as the main
    // window is drawn.
    ExplanationWindow(std::function<void(int)> chosen, double zoom = 1, QWidget *parent = nullptr);

    // The steps of the puzzle on the board; the first is chosen.
    void show(const ExplanationTexts &texts, const std::vector<std::string> &steps);

    QListWidget *steps() const { return m_steps; }
    QPushButton *closeButton() const { return m_close; }

private:
    std::function<void(int)> m_chosen;
    QLabel *m_heading;
    QListWidget *m_steps;
    QPushButton *m_close;
};

}  // namespace lumikado
