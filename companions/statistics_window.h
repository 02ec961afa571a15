// SPDX-License-Identifier: MIT
// The statistics window: one sentence a line, each a stop of the Tab key so
// that a screen reader reads it, and a Reset that asks first.
#pragma once

#include <functional>
#include <vector>

#include "game/words/statistics_texts.h"
#include "toolkit/companion_window.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace lumikado {

class StatisticsWindow final : public toolkit::CompanionWindow {
    Q_OBJECT

public:
    // `texts` words the statistics as they stand; `reset` resets them once
    // the player has said yes.
    // At `zoom`, as the main window is drawn.
    StatisticsWindow(std::function<StatisticsTexts()> texts, std::function<void()> reset, double zoom = 1,
                     QWidget *parent = nullptr);

    // Words the statistics again, as they stand now.
    void refresh();

    const std::vector<QLabel *> &lines() const { return m_lines; }
    QPushButton *resetButton() const { return m_reset; }
    QPushButton *closeButton() const { return m_close; }

private:
    void askToReset();

    std::function<StatisticsTexts()> m_texts;
    std::function<void()> m_resetStatistics;
    double m_zoom;
    QLabel *m_heading;
    QVBoxLayout *m_linesLayout;
    std::vector<QLabel *> m_lines;
    QPushButton *m_reset;
    QPushButton *m_close;
};

}  // namespace lumikado
