// SPDX-License-Identifier: MIT
// What the player has done over all runs: puzzles solved per level and the
// times they took, checks, hints, shown solutions and streaks. Each event
// adds to it from the run before and after; a file keeps it between runs.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/deduction.h"
#include "engine/generator.h"
#include "game/kept/saved_text.h"
#include "game/rules/state.h"

namespace lumikado {


struct Statistics {
    struct Solved {
        int count = 0;
        // The times to solve, in milliseconds of the window being active,
        // the latest last; the oldest go beyond `keptTimes`.
        std::vector<std::int64_t> times;
        bool operator==(const Solved &) const = default;
    };
    static constexpr std::size_t keptTimes = 1000;

    std::array<Solved, levelCount> solved{};  // by Level
    int rightChecks = 0;
    int wrongChecks = 0;
    int withoutHint = 0;
    int solutionsShown = 0;
    int streak = 0;  // puzzles solved in a row, up to now
    int longestStreak = 0;
    // The hints asked for, by the rule of the step each began to tell.
    std::array<int, ruleCount> hintsByRule{};

    // What came of the puzzle of one day, however often it was played: the
    // first solve stays.
    struct Day {
        std::chrono::year_month_day date;
        bool solved = false;
        bool solutionSeen = false;  // before it was solved, or on the way to it
        bool onItsDate = false;     // solved on a play chosen on its own date
        std::int64_t ms = 0;
        int hints = 0;
        bool operator==(const Day &) const = default;
    };
    std::vector<Day> days;  // one a date, the oldest first

    bool operator==(const Statistics &) const = default;
};

// What the statistics read of a run, before and after each event: small
// enough to take of every event, where the run with its history is not.
struct Standing {
    Phase phase = Phase::noPuzzle;
    Record record;
    std::optional<Level> puzzleLevel;
    // A puzzle open to play, on the board or set aside while one is made.
    bool open = false;
};
Standing standingOf(const State &state);

// The level a puzzle counts for: the draw it came from, or else its own
// (the classic draw's where it has none).
Level countedLevel(const Standing &standing);

// Adds what one event did, from the run `before` it to the run `after`: a
// right or wrong check, a puzzle solved, a solution first seen, or a puzzle
// left unsolved for another (which ends the streak).
void record(Statistics &statistics, const Standing &before, const Standing &after);

// Adds a hint that began to tell a step: its rule's count goes up.
void countHint(Statistics &statistics, Rule rule);

// The day of `date`, if its puzzle was ever opened.
const Statistics::Day *dayOf(const Statistics &statistics, std::chrono::year_month_day date);
// Whether a day keeps the days in a row going: solved on its own date,
// the solution never seen.
bool keepsTheRow(const Statistics::Day &day);
// The days in a row up to `today`, each kept (see keepsTheRow); today
// still to play leaves yesterday's row standing. Days after `today`, as
// where the clock was set back, are not counted.
int daysInARow(const Statistics &statistics, std::chrono::year_month_day today);
int longestDaysInARow(const Statistics &statistics);

std::optional<std::int64_t> bestTime(const Statistics::Solved &solved);
std::optional<std::int64_t> medianTime(const Statistics::Solved &solved);

// The second adds the hints by rule, the third the days; the older are read too.
inline constexpr int statisticsVersion = 3;
std::string statisticsText(const Statistics &statistics);
struct ReadStatistics {
    std::optional<Statistics> statistics;
    SavedProblem problem = SavedProblem::damaged;
};
ReadStatistics readStatistics(std::string_view text);

}  // namespace lumikado
