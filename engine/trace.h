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

// The 32 lookouts: the left side bottom to top, then the right side, then
// the bottom and the top side left to right.
extern const std::array<Lookout, lookoutCount> lookouts;

// Which of `lookouts` sits on that cell, or -1.
int lookoutNumber(Cell cell);

// Who each lookout sees, in the order of `lookouts`; 0 for nobody.
using LookoutsSeen = std::array<Code, lookoutCount>;

// Where a line of sight ends: on the square of the person it meets (`seen`),
// or on the lookout cell where it leaves the land (`seen` is 0).
struct LineEnd {
    Cell at;
    Code seen;
};

// lookout is one of `lookouts`: only a line that comes in from outside is
// sure to end. Only the squares are read; codes that are neither persons nor
// mirrors let the line pass.
LineEnd followLine(const Grid &squares, const Lookout &lookout);

// The same line as the eye follows it: the squares where it turns, in order.
struct LinePath {
    std::vector<Cell> turns;
    LineEnd end;
};
LinePath pathOf(const Grid &squares, const Lookout &lookout);

LookoutsSeen lookoutsSeen(const Grid &squares);

}  // namespace lumikado
