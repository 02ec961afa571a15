// SPDX-License-Identifier: MIT
// Lines of sight from the lookout cells into the field of mirrors.
#pragma once

#include "board.h"
#include "cell_texts.h"

namespace lumikado {

enum class TraceMode : std::int16_t {
    display = 0,  // show what each lookout sees, then publish the puzzle
    check = 1,    // only write the lookout results into the board
};

// Follows one line of sight that leaves lookout (x0, y0) into square (x, y)
// heading (dx, dy), and records the person it meets in board(x0, y0).
void traceRay(Grid &board, int x0, int y0, int x, int y, int dx, int dy, TraceMode mode,
              CellTexts &texts);

// Traces all 32 lookouts; in display mode then publishes into answer.
void traceBorder(Grid &board, Grid &answer, TraceMode mode, CellTexts &texts);

// Copies the whole board into answer and takes every person and every
// lookout result off the board, leaving its mirrors and finish marks.
void publish(Grid &board, Grid &answer);

}  // namespace lumikado
