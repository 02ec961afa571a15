// SPDX-License-Identifier: MIT
// Random computer puzzles: 8 mirrors and the 5 persons on distinct squares.
#pragma once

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

}  // namespace lumikado
