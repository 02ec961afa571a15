// SPDX-License-Identifier: MIT
// The play field: cell codes, their glyphs, the 10 x 10 grids and the cell sets.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

namespace lumikado {

// Every cell of a grid holds one of these; a lookout cell holds the person
// it saw at the last trace, or 0.
using Code = std::int16_t;

namespace code {
inline constexpr Code empty = 0;
inline constexpr Code personA = 1;
inline constexpr Code personB = 2;
inline constexpr Code personC = 3;
inline constexpr Code personD = 4;
inline constexpr Code personE = 5;
inline constexpr Code slash = 6;      // "／", lower left to upper right
inline constexpr Code backslash = 7;  // "＼", upper left to lower right
inline constexpr Code finish = 8;     // "終": occupies a square, turns nothing
inline constexpr Code last = finish;
}  // namespace code

inline constexpr std::array<std::string_view, code::last + 1> glyphs = {
    "", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "／", "＼", "終"};

constexpr bool isPerson(Code c) { return c >= code::personA && c <= code::personE; }
constexpr bool isMirror(Code c) { return c == code::slash || c == code::backslash; }
constexpr bool isOccupied(Code c) { return c != code::empty; }

// Columns x and rows y run 0 to 9; row 0 is the bottom of the screen.
inline constexpr int gridSize = 10;
inline constexpr int squaresPerSide = 8;
inline constexpr int lookoutCount = 4 * squaresPerSide;

constexpr bool onGrid(int x, int y) { return x >= 0 && x < gridSize && y >= 0 && y < gridSize; }
constexpr bool isInterior(int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }
constexpr bool isCorner(int x, int y)
{
    return x + y == 0 || x + y == 18 || (x == 0 && y == 9) || (x == 9 && y == 0);
}
constexpr bool isLookout(int x, int y)
{
    return onGrid(x, y) && !isInterior(x, y) && !isCorner(x, y);
}

// The on-screen cell label of (x, y) is element 10 x + y of the board cell array.
struct Cell {
    int x;
    int y;
};
constexpr int cellIndex(int x, int y) { return gridSize * x + y; }
constexpr Cell cellAt(int index) { return {index / gridSize, index % gridSize}; }

class Grid {
public:
    // 0 <= x, y <= 9
    Code &operator()(int x, int y)
    {
        assert(onGrid(x, y));
        return m_cells[cellIndex(x, y)];
    }
    Code operator()(int x, int y) const
    {
        assert(onGrid(x, y));
        return m_cells[cellIndex(x, y)];
    }
    // The cell with index 10 x + y, 0 <= index <= 99.
    Code atIndex(int index) const
    {
        assert(index >= 0 && index < gridSize * gridSize);
        return m_cells[index];
    }

    void clear() { m_cells = {}; }

    bool operator==(const Grid &) const = default;

private:
    std::array<Code, gridSize * gridSize> m_cells{};  // by cell index
};

}  // namespace lumikado
