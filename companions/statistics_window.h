// SPDX-License-Identifier: MIT
// The statistics window: one sentence a line, each a stop of the Tab key so
// that a screen reader reads it, the last days' puzzles to play again, and a
// Reset that asks first.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "game/words/statistics_texts.h"
#include "toolkit/companion_window.h"

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace lumikado {

class StatisticsWindow final : public toolkit::CompanionWindow {
    Q_OBJECT

public:
    // `texts` words the statistics as they stand; `reset` resets them once
    // the player has said yes.
    // At `zoom`, as the main window is drawn.
    // `play` plays a day's puzzle again.
    StatisticsWindow(std::function<StatisticsTexts()> texts, std::function<void()> reset,
                     std::function<void(std::chrono::year_month_day)> play, double zoom = 1,
                     QWidget *parent = nullptr);

    // Words the statistics again, as they stand now.
    void refresh();

    const std::vector<QLabel *> &lines() const { return m_lines; }
    QListWidget *days() const { return m_days; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *resetButton() const { return m_reset; }
    QPushButton *closeButton() const { return m_close; }

private:
    void askToReset();
    void playChosenDay();

    std::function<StatisticsTexts()> m_texts;
    std::function<void()> m_resetStatistics;
    std::function<void(std::chrono::year_month_day)> m_playDay;
    std::vector<std::chrono::year_month_day> m_dates;  // of the days' rows
    double m_zoom;
    QLabel *m_heading;
    QVBoxLayout *m_linesLayout;
    std::vector<QLabel *> m_lines;
    QLabel *m_daysHeading;
    QListWidget *m_days;
    QPushButton *m_play;
    QPushButton *m_reset;
    QPushButton *m_close;
};

}  // namespace lumikado
