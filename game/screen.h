// SPDX-License-Identifier: MIT
// Everything the main window shows that the play changes. The game writes it;
// the widgets only copy it.
#pragma once

#include <array>
#include <string>

#include "board.h"
#include "palette.h"

namespace lumikado {

// Row k of the side column (a symbol button and the two labels that say
// where that symbol was last placed) belongs to the symbol with code k + 1.
inline constexpr int sideRows = code::last;

struct Screen {
    std::array<std::string, gridSize * gridSize> cellText;  // by cell index
    std::array<std::string, sideRows> placedColumnText;      // column last placed, or ""
    std::array<std::string, sideRows> placedRowText;         // row last placed, or ""
    std::array<Colour, sideRows> coordinateColour{};         // background of both labels
    std::array<bool, sideRows> symbolButtonVisible{};
    std::array<bool, sideRows> coordinatesVisible{};
    std::string status;
    // The cell the keyboard acts on, never a corner; drawn from the first key
    // on the board to the next press.
    int cursor = cellIndex(1, squaresPerSide);
    bool cursorShown = false;
};

}  // namespace lumikado
