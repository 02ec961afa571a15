// SPDX-License-Identifier: MIT
// The puzzle of the day: the same puzzle on every machine for the same
// local calendar date, drawn from a seed made of the date and of the
// draw's version, so that a later program gives the same puzzle for a
// past date. Its level follows the day of the week.
#pragma once

#include <chrono>

#include "engine/generator.h"
#include "engine/puzzle.h"

namespace lumikado {

// Raised only with a reason written beside it: every day's puzzle ever
// given would change.
inline constexpr int dailyDrawVersion = 1;

// Monday and Tuesday easy, Wednesday and Thursday medium, Friday and
// Saturday hard, Sunday medium: harder as the week goes on, and a rest
// on Sunday.
Level dailyLevel(std::chrono::year_month_day date);

// A graded puzzle: exactly one answer.
Puzzle dailyPuzzle(std::chrono::year_month_day date);

}  // namespace lumikado
