// SPDX-License-Identifier: MIT
#include "engine/trace.h"

namespace lumikado {

namespace {

constexpr std::array<Lookout, lookoutCount> lookoutTable()
{
    constexpr int far = gridSize - 1;
    std::array<Lookout, lookoutCount> table{};
    int n = 0;
    for (int i = 1; i <= squaresPerSide; ++i)
        table[n++] = {{0, i}, {1, i}, {1, 0}};
    for (int i = 1; i <= squaresPerSide; ++i)
        table[n++] = {{far, i}, {squaresPerSide, i}, {-1, 0}};
    for (int j = 1; j <= squaresPerSide; ++j)
        table[n++] = {{j, 0}, {j, 1}, {0, 1}};
    for (int j = 1; j <= squaresPerSide; ++j)
        table[n++] = {{j, far}, {j, squaresPerSide}, {0, -1}};
    return table;
}

}  // namespace

const std::array<Lookout, lookoutCount> lookouts = lookoutTable();

int lookoutNumber(Cell cell)
{
    for (int n = 0; n < lookoutCount; ++n)
        if (lookouts[n].cell == cell)
            return n;
    return -1;
}

namespace {

// Two-sided mirrors make every path reversible, so a line that came in from
// outside cannot loop: it meets a person or leaves the land.
template <class OnTurn>
LineEnd walk(const Grid &squares, const Lookout &lookout, OnTurn onTurn)
{
    Cell at = lookout.firstSquare;
    Heading h = lookout.heading;
    while (isInterior(at.x, at.y)) {
        const Code c = squares[at];
        if (isPerson(c))
            return {at, c};
        if (isMirror(c)) {
            h = c == code::slash ? Heading{h.dy, h.dx} : Heading{-h.dy, -h.dx};
            onTurn(at);
        }
        at = {at.x + h.dx, at.y + h.dy};
    }
    return {at, code::empty};
}

}  // namespace

LineEnd followLine(const Grid &squares, const Lookout &lookout)
{
    return walk(squares, lookout, [](Cell) {});
}

LinePath pathOf(const Grid &squares, const Lookout &lookout)
{
    LinePath path;
    path.end = walk(squares, lookout, [&path](Cell turn) { path.turns.push_back(turn); });
    return path;
}

LookoutsSeen lookoutsSeen(const Grid &squares)
{
    LookoutsSeen seen{};
    for (int n = 0; n < lookoutCount; ++n)
        seen[n] = followLine(squares, lookouts[n]).seen;
    return seen;
}

}  // namespace lumikado
