// SPDX-License-Identifier: MIT
// The main window's design measures, in twips, written once.
#pragma once

#include "toolkit/twips.h"

namespace lumikado::design {

using toolkit::Box;
using toolkit::fromTwips;

inline constexpr Box clientArea = fromTwips(0, 0, 7596, 6384);
inline constexpr Box symbolButton0 = fromTwips(5880, 840, 492, 372);  // "Ａ"
inline constexpr Box placedColumn0 = fromTwips(6600, 840, 252, 372);  // where Ａ stands: column
inline constexpr Box placedRow0 = fromTwips(7080, 840, 252, 372);     // … and row
inline constexpr Box columnHeading = fromTwips(6600, 360, 252, 372);  // "横"
inline constexpr Box rowHeading = fromTwips(7080, 360, 252, 372);     // "縦"
inline constexpr Box statusLine = fromTwips(1680, 120, 2892, 252);
// The puzzle's level, right of the status line and clear of the headings.
inline constexpr Box levelLabel = fromTwips(4692, 120, 1800, 252);
inline constexpr Box cell0 = fromTwips(720, 5160, 492, 492);          // board cell (0, 0)
inline constexpr Box rowNumber0 = fromTwips(120, 4680, 372, 372);     // " 1" left of the board
inline constexpr Box columnNumber0 = fromTwips(1320, 5880, 372, 372); // " 1" under the board

// Font sizes in points.
inline constexpr double windowFontSize = 9;
inline constexpr double headingFontSize = 12;
inline constexpr double sideFontSize = 15;
inline constexpr double rulerFontSize = 17;
inline constexpr double cellFontSize = 25;

}  // namespace lumikado::design
