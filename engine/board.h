// SPDX-License-Identifier: MIT
// The play field: cell codes, their glyphs, the 10 x 10 grids and the cell sets.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

namespace lumikado {

// What a cell holds: a person, a mirror, the finish mark or nothing, or on a
// lookout the person it sees. Each is one small number, the index of its
// glyph; the board and the answer are grids of them. (A "code" is always a
// puzzle code, the text a puzzle travels as.)
using Symbol = std::int16_t;

namespace symbol {
inline constexpr Symbol empty = 0;
inline constexpr Symbol personA = 1;
inline constexpr Symbol personB = 2;
inline constexpr Symbol personC = 3;
inline constexpr Symbol personD = 4;
inline constexpr Symbol personE = 5;
inline constexpr Symbol slash = 6;      // "／", lower left to upper right
inline constexpr Symbol backslash = 7;  // "＼", upper left to lower right
inline constexpr Symbol finish = 8;     // "終": occupies a square, turns nothing
inline constexpr Symbol last = finish;
}  // namespace symbol

inline constexpr std::array<std::string_view, symbol::last + 1> glyphs = {
    "", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "／", "＼", "終"};

constexpr bool isPerson(Symbol c) { return c >= symbol::personA && c <= symbol::personE; }
constexpr bool isMirror(Symbol c) { return c == symbol::slash || c == symbol::backslash; }
// Added where they are put and never moved; a secondary press takes them away.
constexpr bool isMirrorOrFinish(Symbol c) { return isMirror(c) || c == symbol::finish; }
constexpr bool isOccupied(Symbol c) { return c != symbol::empty; }

// Columns x and rows y run 0 to 9; row 0 is the bottom of the screen. The
// squares are the 8 x 8 inside, the lookout cells the ring round them.
inline constexpr int gridSize = 10;
inline constexpr int squaresPerSide = gridSize - 2;
inline constexpr int lookoutCount = 4 * squaresPerSide;
inline constexpr int squareCount = squaresPerSide * squaresPerSide;
// Ａ to Ｅ.
inline constexpr int personCount = symbol::personE - symbol::personA + 1;

constexpr bool onGrid(int x, int y) { return x >= 0 && x < gridSize && y >= 0 && y < gridSize; }
constexpr bool isInterior(int x, int y)
{
    return x >= 1 && x <= squaresPerSide && y >= 1 && y <= squaresPerSide;
}
// Column or row 0 or 9: a line of the ring of lookouts.
constexpr bool isRingLine(int v) { return v == 0 || v == gridSize - 1; }
constexpr bool isCorner(int x, int y) { return isRingLine(x) && isRingLine(y); }
constexpr bool isLookout(int x, int y)
{
    return onGrid(x, y) && !isInterior(x, y) && !isCorner(x, y);
}

struct Cell {
    int x;
    int y;
    bool operator==(const Cell &) const = default;
};
// The cell index 10 x + y addresses the board's on-screen cells.
constexpr int cellIndex(int x, int y) { return gridSize * x + y; }
constexpr int cellIndex(Cell c) { return cellIndex(c.x, c.y); }
constexpr Cell cellAt(int index) { return {index / gridSize, index % gridSize}; }
inline constexpr int cellCount = gridSize * gridSize;
// The squares alone are numbered 0 to 63, column by column from the lower
// left, where a set of them is a 64-bit word or they are written in order.
constexpr int squareNumber(Cell c) { return (c.x - 1) * squaresPerSide + (c.y - 1); }
constexpr Cell squareAt(int n) { return {n / squaresPerSide + 1, n % squaresPerSide + 1}; }

class Grid {
public:
    // 0 <= x, y <= 9
    Symbol &operator()(int x, int y)
    {
        assert(onGrid(x, y));
        return m_cells[cellIndex(x, y)];
    }
    Symbol operator()(int x, int y) const
    {
        assert(onGrid(x, y));
        return m_cells[cellIndex(x, y)];
    }
    Symbol &operator[](Cell c) { return (*this)(c.x, c.y); }
    Symbol operator[](Cell c) const { return (*this)(c.x, c.y); }

    void clear() { m_cells = {}; }

    bool operator==(const Grid &) const = default;

private:
    std::array<Symbol, cellCount> m_cells{};  // by cell index
};

}  // namespace lumikado
