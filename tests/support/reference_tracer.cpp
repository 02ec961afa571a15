// SPDX-License-Identifier: MIT
#include "support/reference_tracer.h"

namespace lumikado::testing {

namespace {

enum Heading { right, up, left, down };
constexpr int stepOf[] = {gridSize, 1, -gridSize, -1};
// "／": a line going right goes on up, up goes right, left goes down, down goes left.
constexpr Heading afterSlash[] = {up, right, down, left};
// "＼": right goes down, up goes left, left goes up, down goes right.
constexpr Heading afterBackslash[] = {down, left, up, right};

Heading inwardFrom(Cell lookout)
{
    if (lookout.x == 0)
        return right;
    if (lookout.x == gridSize - 1)
        return left;
    return lookout.y == 0 ? up : down;
}

}  // namespace

LineEnd referenceLine(const Grid &squares, Cell lookoutCell)
{
    Heading heading = inwardFrom(lookoutCell);
    int index = cellIndex(lookoutCell) + stepOf[heading];
    for (;;) {
        const Cell at = cellAt(index);
        if (!isInterior(at.x, at.y))
            return {at, symbol::empty};
        const Symbol c = squares[at];
        if (isPerson(c))
            return {at, c};
        if (c == symbol::slash)
            heading = afterSlash[heading];
        else if (c == symbol::backslash)
            heading = afterBackslash[heading];
        index += stepOf[heading];
    }
}

LookoutsSeen referenceLookouts(const Grid &squares)
{
    LookoutsSeen seen{};
    for (int n = 0; n < lookoutCount; ++n)
        seen[n] = referenceLine(squares, lookouts[n].cell).seen;
    return seen;
}

}  // namespace lumikado::testing
