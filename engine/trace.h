// SPDX-License-Identifier: MIT
// Lines of sight from the lookout cells into the land of mirrors.
#pragma once

#include <array>
#include <vector>

#include "engine/board.h"

namespace lumikado {

// One step of a line of sight, in grid coordinates (rows grow upwards).
struct Heading {
    int dx;
    int dy;
    bool operator==(const Heading &) const = default;
};

struct Lookout {
    Cell cell;          // the lookout cell in the ring
    Cell firstSquare;   // the square its line of sight enters first
    Heading heading;    // the way it enters
};

// The sides of the ring, in the order `lookouts` lists them.
enum class Side { left, right, bottom, top };

// The 32 lookouts, the one order wherever lookouts are listed or written:
// side by side in the order of Side, the left and right sides bottom to top,
// the bottom and top sides left to right (as the rulers count).
extern const std::array<Lookout, lookoutCount> lookouts;

// The number in `lookouts` of the lookout at 1 <= i <= 8 along `side`.
constexpr int lookoutNumber(Side side, int i) { return static_cast<int>(side) * squaresPerSide + i - 1; }

// Which of `lookouts` sits on that cell, or -1.
int lookoutNumber(Cell cell);

// Who each lookout sees, in the order of `lookouts`; 0 for nobody.
using LookoutsSeen = std::array<Symbol, lookoutCount>;

// Where a line of sight ends: on the square of the person it meets (`seen`),
// or on the lookout cell where it leaves the land (`seen` is 0).
struct LineEnd {
    Cell at;
    Symbol seen;
};

// The one walk of a line of sight: from `lookout`, one of `lookouts`, over
// each square it crosses, in order, until it meets a person or leaves the
// land. onSquare(at, turns) is called for every square crossed, `turns`
// where a mirror turns it there. Two-sided mirrors make every path
// reversible, so a line that comes in from outside cannot loop. Only the
// squares are read; codes that are neither persons nor mirrors let it pass.
template <class OnSquare>
LineEnd walkLine(const Grid &squares, const Lookout &lookout, OnSquare onSquare)
{
    Cell at = lookout.firstSquare;
    Heading h = lookout.heading;
    while (isInterior(at.x, at.y)) {
        const Symbol c = squares[at];
        if (isPerson(c))
            return {at, c};
        if (isMirror(c))
            h = c == symbol::slash ? Heading{h.dy, h.dx} : Heading{-h.dy, -h.dx};
        onSquare(at, isMirror(c));
        at = {at.x + h.dx, at.y + h.dy};
    }
    return {at, symbol::empty};
}

LineEnd followLine(const Grid &squares, const Lookout &lookout);

// The same line as the eye follows it: the squares where it turns, in order.
struct LinePath {
    std::vector<Cell> turns;
    LineEnd end;
};
LinePath pathOf(const Grid &squares, const Lookout &lookout);

LookoutsSeen lookoutsSeen(const Grid &squares);

// The squares a line crosses where nobody stands yet (the mirrors stay where
// they are, so a lookout sees the first person on them, whoever stands
// where): by square number, in the order the line meets them; where each
// first comes on it (-1 for a square it misses); and all of them as bits.
struct LineSquares {
    std::vector<int> squares;
    std::array<int, squareCount> index{};
    std::uint64_t all = 0;
};
LineSquares lineSquares(const Grid &squaresWithoutPeople, const Lookout &lookout);

}  // namespace lumikado
