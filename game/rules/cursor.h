// SPDX-License-Identifier: MIT
// The keyboard's cursor on the board, kept beside the state of a run as a
// value of its own: where the keys act, whether its frame is drawn, and the
// first of two digits typed. No rule of the game reads or records it.
#pragma once

#include <optional>

#include "engine/board.h"

namespace lumikado {

struct Cursor {
    enum class Step { moved, atEdge, atCorner, stays };

    int cell = cellIndex(1, squaresPerSide);  // a cell index, never a corner's
    bool shown = false;  // drawn from the first key on the board to the next press
    std::optional<int> typedColumn;  // the first of two digits, until the row follows
    std::optional<int> hovered;      // the cell index the mouse is over, if any

    // An arrow: (dx, dy) is one of the four steps. No wrapping round, and
    // the corners are no cells.
    Step moveBy(int dx, int dy);
    // A jump to `to`, a cell that is not a corner.
    Step jumpTo(Cell to);
    // A digit, 0 <= digit <= 9: the first is kept as the column, and
    // nullopt says so; the second jumps to that column and row.
    std::optional<Step> type(int digit);
    // A press on a cell (not a corner) moves the cursor there, undrawn.
    void pressedAt(int index);
    // The cursor's row or column, first and last cell: the ring's own lines
    // have no corners, so they end one cell short.
    Cell rowStart() const;
    Cell rowEnd() const;
    Cell columnTop() const;
    Cell columnBottom() const;

    bool operator==(const Cursor &) const = default;
};

}  // namespace lumikado
