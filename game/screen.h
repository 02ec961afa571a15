// SPDX-License-Identifier: MIT
// Everything the main window shows that the play changes, derived from the
// game's state; the widgets only copy it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/board.h"

namespace lumikado {

// Row k of the side column (a symbol button and the two labels that say
// where that symbol was last placed) belongs to the symbol with code k + 1.
inline constexpr int sideRows = code::last;
constexpr int sideRowOf(Code symbol) { return symbol - 1; }
constexpr Code symbolOfRow(int k) { return static_cast<Code>(k + 1); }

struct Screen {
    std::array<std::string, cellCount> cellText;         // by cell index
    std::array<std::string, sideRows> placedColumnText;  // column last placed, or ""
    std::array<std::string, sideRows> placedRowText;     // row last placed, or ""
    std::optional<int> highlightedRow;                   // the selected side row, when shown
    Code selected = code::personA;
    bool making = false;                                 // a puzzle is being made
    std::optional<int> typedColumn;                      // the first of two digits typed
    std::array<bool, sideRows> symbolButtonVisible{};
    std::array<bool, sideRows> coordinatesVisible{};
    std::string status;
    // The cell the keyboard acts on, never a corner; drawn from the first key
    // on the board to the next press.
    int cursor = cellIndex(1, squaresPerSide);
    bool cursorShown = false;
};

}  // namespace lumikado
