// SPDX-License-Identifier: MIT
#include "game/rules/cursor.h"

#include <cassert>
#include <utility>

namespace lumikado {

namespace {

// The first and last cells of a ring row or column are corners, so such a line runs from 1 to
// squaresPerSide and any other from 0 to gridSize - 1.
int first(int across) { return isRingLine(across) ? 1 : 0; }
int last(int across) { return isRingLine(across) ? squaresPerSide : gridSize - 1; }

}  // namespace

Cursor::Step Cursor::moveBy(int dx, int dy)
{
    const auto [x, y] = cellAt(cell);
    // The edge is tested first: a step off the board has no cell to ask isCorner() about.
    if (!onGrid(x + dx, y + dy))
        return Step::atEdge;
    if (isCorner(x + dx, y + dy))
        return Step::atCorner;
    cell = cellIndex(x + dx, y + dy);
    return Step::moved;
}

Cursor::Step Cursor::jumpTo(Cell to)
{
    assert(onGrid(to.x, to.y) && !isCorner(to.x, to.y));
    if (cellIndex(to) == cell)
        return Step::stays;
    cell = cellIndex(to);
    return Step::moved;
}

std::optional<Cursor::Step> Cursor::type(int digit)
{
    assert(digit >= 0 && digit < gridSize);
    shown = true;
    if (!typedColumn) {
        typedColumn = digit;
        return std::nullopt;
    }
    // Emptied before the corner test, so 0 then 0 answers atCorner, leaves the cursor where it was
    // and lets the next digit be a column again.
    const Cell to{*std::exchange(typedColumn, std::nullopt), digit};
    if (isCorner(to.x, to.y))
        return Step::atCorner;
    return jumpTo(to);
}

void Cursor::pressedAt(int index)
{
    cell = index;
    shown = false;
    typedColumn.reset();
}

Cell Cursor::rowStart() const
{
    const int y = cellAt(cell).y;
    return {first(y), y};
}
Cell Cursor::rowEnd() const
{
    const int y = cellAt(cell).y;
    return {last(y), y};
}
Cell Cursor::columnTop() const
{
    const int x = cellAt(cell).x;
    // y grows upwards, so the top of a column is its last cell.
    return {x, last(x)};
}
Cell Cursor::columnBottom() const
{
    const int x = cellAt(cell).x;
    return {x, first(x)};
}

}  // namespace lumikado
