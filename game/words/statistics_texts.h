// SPDX-License-Identifier: MIT
// The statistics window's words, in the player's language: a sentence a
// line, so that a screen reader reads them as they are shown.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "game/kept/statistics.h"

namespace lumikado {

struct StatisticsTexts {
    std::string windowTitle;
    std::string heading;
    std::vector<std::string> lines;
    // The puzzles of the last days, today first, each to be played again.
    std::string daysHeading;
    struct DayRow {
        std::chrono::year_month_day date;
        std::string text;
    };
    std::vector<DayRow> days;
    std::string playDay;
    std::string reset;
    std::string close;
    // Asked before the statistics are reset.
    std::string resetQuestion;
    std::string resetYes;
    std::string resetNo;
};

// As they stand on `today`, whose days in a row and last days are shown.
StatisticsTexts statisticsTexts(const Statistics &statistics, std::chrono::year_month_day today);
// How many days back the window offers the puzzles of the day.
inline constexpr int daysShown = 30;

// A date as a list of days shows it: "1月3日（日）", "Sun, Jan 3".
std::string shortDate(std::chrono::year_month_day date);

// A time to solve, as the window shows it: "1分05秒", "1:05".
std::string shownTime(std::int64_t ms);
// The clock as F2 says it: "時間は4分12秒です。".
std::string clockSentence(const std::string &clock);
// The line Copy Result puts on the clipboard for the solved puzzle of the
// day of `record`: its date, level, time and hints, and its `code`.
std::string resultLine(const Record &record, const std::string &code);
// Said and shown after a right answer: "4分12秒で解きました。ヒントは使いませんでした。".
std::string solvedSentence(std::int64_t ms, int hints);

}  // namespace lumikado
