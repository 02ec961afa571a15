// SPDX-License-Identifier: MIT
// Random computer puzzles: 8 mirrors and the 5 persons on distinct squares.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/deduction.h"
#include "engine/puzzle.h"
#include "engine/random_source.h"

namespace lumikado {

inline constexpr int puzzleMirrors = 8;

// 0 <= r < 1 gives 1 to 8.
int randomSquareCoordinate(double r);
// 0 <= r < 1 gives 6 or 7.
Symbol randomMirrorKind(double r);

// Draws the mirrors, then the persons Ａ to Ｅ, each on a free square. For
// every try the column is drawn before the row; a mirror's kind is drawn
// once its square is found.
Puzzle makePuzzle(RandomSource &random);

// How hard a puzzle is: the classic draw takes any puzzle; a graded one has
// exactly one answer, which the rules of deduction reach, and its hardest
// rule is its level's: easy, the lines that see nobody, the crossings and
// first on the line; medium, a person no lookout sees too; hard, one step
// of "if … then" too.
enum class Level { classic, easy, medium, hard };
inline constexpr int levelCount = 4;

// A level as files and logs write it: "classic", "easy", "medium", "hard".
constexpr std::string_view levelWord(Level level)
{
    constexpr std::array<std::string_view, levelCount> words = {"classic", "easy", "medium", "hard"};
    return words[static_cast<std::size_t>(level)];
}

// The easiest level whose puzzles need `rule` (up to ifThen).
constexpr Level easiestLevelNeeding(Rule rule)
{
    return rule <= Rule::firstOnLine ? Level::easy : rule == Rule::unseenPerson ? Level::medium : Level::hard;
}

// The level of a puzzle (its squares without people), or none where it has
// more than one answer or the rules do not reach it.
std::optional<Level> levelOf(const Grid &squares, const LookoutsSeen &seen);

// Far more draws than a graded level has ever needed (a medium puzzle, the
// rarest, comes about once in a few hundred draws), and a few seconds at most.
inline constexpr int gradedDrawLimit = 20000;

// The classic draw is makePuzzle(random); a graded level draws until a
// puzzle of that level comes. Should none come within `drawLimit` draws, it
// gives the one of the nearest level among them (the easier where two are
// as near), or the last: a run never waits on a draw that cannot end.
Puzzle makePuzzle(RandomSource &random, Level level, int drawLimit = gradedDrawLimit);

}  // namespace lumikado
