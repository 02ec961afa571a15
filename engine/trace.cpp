// SPDX-License-Identifier: MIT
#include "engine/trace.h"

namespace lumikado {

namespace {

// Builds the fixed table of lookouts and walks lines of sight from its entries. followLine, pathOf
// and lineSquares each give walkLine a different callback, so all three follow the same route;
// lookoutsSeen runs followLine over the whole table.
constexpr std::array<Lookout, lookoutCount> lookoutTable()
{
    constexpr int far = gridSize - 1;
    std::array<Lookout, lookoutCount> table{};
    int n = 0;
    // The four loops must keep the order of Side, because lookoutNumber(side, i) computes the
    // index without looking: right, i = 3 gives 1 * 8 + 3 - 1 = 10, the third entry of the second
    // loop.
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

// A linear search by ring cell; corners and inner squares match no entry and give -1.
int lookoutNumber(Cell cell)
{
    for (int n = 0; n < lookoutCount; ++n)
        if (lookouts[n].cell == cell)
            return n;
    return -1;
}

LineEnd followLine(const Grid &squares, const Lookout &lookout)
{
    return walkLine(squares, lookout, [](Cell, bool) {});
}

LinePath pathOf(const Grid &squares, const Lookout &lookout)
{
    LinePath path;
    path.end = walkLine(squares, lookout, [&path](Cell at, bool turns) {
        if (turns)
            path.turns.push_back(at);
    });
    return path;
}

LineSquares lineSquares(const Grid &squaresWithoutPeople, const Lookout &lookout)
{
    LineSquares line;
    line.index.fill(-1);
    walkLine(squaresWithoutPeople, lookout, [&line](Cell at, bool) {
        const int n = squareNumber(at);
        // Mirrors can lead a line over the same square twice. `squares` then lists it twice, while
        // `index` keeps the first position, the one that decides who is seen first.
        if (line.index[n] < 0)
            line.index[n] = static_cast<int>(line.squares.size());
        line.squares.push_back(n);
        line.all |= std::uint64_t{1} << n;
    });
    return line;
}

LookoutsSeen lookoutsSeen(const Grid &squares)
{
    LookoutsSeen seen{};
    for (int n = 0; n < lookoutCount; ++n)
        seen[n] = followLine(squares, lookouts[n]).seen;
    return seen;
}

}  // namespace lumikado
