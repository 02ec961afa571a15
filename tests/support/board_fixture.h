// SPDX-License-Identifier: MIT
// Boards written the way a reader sees them, and lookout results as letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board.h"

namespace lumikado::testing {

// Eight rows of eight squares, the top row (y = 8) first: '.' for an empty
// square, else the glyph of the code ("Ａ", "／", "終" ...).
Grid squares(const std::vector<std::string_view> &rows);

// The 32 lookout results as "left right bottom top", each side read from
// row or column 1 to 8, with '-' for nobody: "--Ａ---Ａ- ------Ａ- ...".
std::string lookouts(const Grid &grid);

// The interior of a grid in the form squares() reads.
std::vector<std::string> squareRows(const Grid &grid);

}  // namespace lumikado::testing
