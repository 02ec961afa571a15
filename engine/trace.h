// SPDX-License-Identifier: MIT
// Lines of sight from the lookout cells into the field of mirrors.
#pragma once

#include <array>

#include "board.h"
#include "cell_texts.h"

namespace lumikado {

enum class TraceMode : std::int16_t {
    display = 0,  // show what each lookout sees, then publish the puzzle
    check = 1,    // only write the lookout results into the board
};

// Where a line of sight stopped: the square of the person it met, or the
// lookout cell it ran into on leaving the field; `steps` counts the squares
// it passed through.
struct RayEnd {
    Cell at;
    int steps;
};

// A lookout cell, the square its line of sight enters first and its heading.
struct Lookout {
    int x0, y0;
    int x, y;
    int dx, dy;
};

// The 32 lookouts in the order they are traced: left side bottom to top, then
// the right side, then the bottom and the top side left to right.
extern const std::array<Lookout, lookoutCount> lookouts;

// Follows the line of sight of one of `lookouts` and records the person it
// meets in the lookout's cell of the board.
RayEnd traceRay(Grid &board, const Lookout &lookout, TraceMode mode, CellTexts &texts);

// Traces all 32 lookouts; in display mode then publishes into answer.
void traceBorder(Grid &board, Grid &answer, TraceMode mode, CellTexts &texts);

// Copies the whole board into answer and takes every person and every
// lookout result off the board, leaving its mirrors and finish marks.
void publish(Grid &board, Grid &answer);

}  // namespace lumikado
