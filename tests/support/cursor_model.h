// SPDX-License-Identifier: MIT
// Where the keyboard's cursor must be, kept by the tests apart from the game:
// the arrows, the jumps to the ends of a row or column, two digits, and a press.
#pragma once

#include <optional>
#include <string>

#include "engine/board.h"

namespace lumikado::testing {

class CursorModel {
public:
    Cell at{1, squaresPerSide};
    bool shown = false;

    // Keys on the board: each draws the cursor; all but a digit forget a first digit.
    void arrow(int dx, int dy);
    void rowStart() { jump({edge(at.y) ? 1 : 0, at.y}); }
    void rowEnd() { jump({edge(at.y) ? squaresPerSide : gridSize - 1, at.y}); }
    void columnTop() { jump({at.x, edge(at.x) ? squaresPerSide : gridSize - 1}); }
    void columnBottom() { jump({at.x, edge(at.x) ? 1 : 0}); }
    void digit(int d);
    void otherBoardKey() { keyed(); }
    // A mouse press on a cell: the cursor goes there, not drawn.
    void pressed(Cell cell);
    // The keyboard arrived on the board (Tab, or a new puzzle or making).
    void arrived() { shown = true; }

    // What the game shows against this model, or "".
    std::string broken(int cursorIndex, bool cursorShown) const;

private:
    static bool edge(int v) { return v == 0 || v == gridSize - 1; }
    void keyed()
    {
        shown = true;
        m_typedColumn.reset();
    }
    void jump(Cell to);
    std::optional<int> m_typedColumn;
};

}  // namespace lumikado::testing
