// SPDX-License-Identifier: MIT
#include "support/cursor_model.h"

namespace lumikado::testing {

// Works out where the cursor must be after each input. Arrows and jumps drop a pending first digit
// through keyed(), while digit() holds one until the second completes a cell. Tests feed it what
// they feed the game, then ask broken() for the first difference.
void CursorModel::arrow(int dx, int dy)
{
    keyed();
    const Cell to{at.x + dx, at.y + dy};
    if (onGrid(to.x, to.y) && !(edge(to.x) && edge(to.y)))
        at = to;
}

void CursorModel::jump(Cell to)
{
    keyed();
    at = to;
}

void CursorModel::digit(int d)
{
    shown = true;
    if (!m_typedColumn) {
        m_typedColumn = d;
        return;
    }
    const Cell to{*m_typedColumn, d};
    m_typedColumn.reset();
    // Two digits naming a corner, such as 0 and 0, are used up but leave the cursor in place.
    if (!(edge(to.x) && edge(to.y)))
        at = to;
}

void CursorModel::pressed(Cell cell)
{
    at = cell;
    shown = false;
    m_typedColumn.reset();
}

std::string CursorModel::broken(int cursorIndex, bool cursorShown) const
{
    if (cursorIndex != cellIndex(at))
        return "the cursor is on cell " + std::to_string(cursorIndex) + " where the keys put it on " +
               std::to_string(cellIndex(at));
    if (cursorShown != shown)
        return cursorShown ? "the cursor is drawn where nothing drew it"
                           : "the cursor is not drawn after a key";
    return {};
}

}  // namespace lumikado::testing
