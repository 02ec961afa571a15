// SPDX-License-Identifier: MIT
// The rules of deduction, one chosen at a time from a list: what it says,
// and a step of it on a small board. A screen reader reads each rule whole
// as the list's item.
#pragma once

#include "game/presentation/lessons.h"
#include "toolkit/companion_window.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lumikado {

class LessonBoard;

class TechniquesWindow final : public toolkit::CompanionWindow {
    Q_OBJECT

public:
    // At `zoom`, as the main window is drawn.
    explicit TechniquesWindow(Lessons lessons, double zoom = 1, QWidget *parent = nullptr);

    QListWidget *rules() const { return m_rules; }
    QLabel *text() const { return m_text; }
    QPushButton *closeButton() const { return m_close; }
    // The cells the small board draws now.
    const std::array<LessonCell, cellCount> &board() const;

private:
    void choose(int row);

    Lessons m_lessons;
    double m_zoom;
    QListWidget *m_rules;
    LessonBoard *m_board;
    QLabel *m_text;
    QPushButton *m_close;
};

}  // namespace lumikado
