// SPDX-License-Identifier: MIT
// A puzzle: the squares with the persons on them, and what the lookouts see.
#pragma once

#include "engine/board.h"
#include "engine/trace.h"

namespace lumikado {

struct Puzzle {
    Grid squares;       // persons, mirrors and finish marks
    LookoutsSeen seen{};
    bool operator==(const Puzzle &) const = default;
};

// The puzzle these squares make.
inline Puzzle puzzleOf(const Grid &squares) { return {squares, lookoutsSeen(squares)}; }

// What the solver is shown of the squares: all but the persons.
inline Grid withoutPersons(Grid squares)
{
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (isPerson(squares(x, y)))
                squares(x, y) = symbol::empty;
    return squares;
}

}  // namespace lumikado
