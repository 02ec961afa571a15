// SPDX-License-Identifier: MIT
// Everything the main window shows that the play changes. The game writes it;
// the widgets only copy it.
#pragma once

#include <array>
#include <string>

#include "board.h"
#include "palette.h"

namespace lumikado {

// Row k of the side column (button kigou(k), labels kix(k) and kiy(k))
// belongs to the symbol with code k + 1.
inline constexpr int sideRows = code::last;

struct Screen {
    std::array<std::string, gridSize * gridSize> cellText;  // by cell index
    std::array<std::string, sideRows> kixText;               // column last placed, or ""
    std::array<std::string, sideRows> kiyText;               // row last placed, or ""
    std::array<Colour, sideRows> rowColour{};                // background of kix(k) and kiy(k)
    std::array<bool, sideRows> kigouVisible{};
    std::array<bool, sideRows> coordinatesVisible{};
    std::string status;
};

}  // namespace lumikado
