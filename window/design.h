// SPDX-License-Identifier: MIT
// The main window's design measures, in twips, written once.
#pragma once

#include "toolkit.h"

namespace lumikado::design {

using toolkit::Box;
using toolkit::fromTwips;

inline constexpr Box clientArea = fromTwips(0, 0, 7596, 6384);
inline constexpr Box kigou0 = fromTwips(5880, 840, 492, 372);   // symbol buttons
inline constexpr Box kix0 = fromTwips(6600, 840, 252, 372);     // column placed
inline constexpr Box kiy0 = fromTwips(7080, 840, 252, 372);     // row placed
inline constexpr Box label1 = fromTwips(6600, 360, 252, 372);   // heading "横"
inline constexpr Box label2 = fromTwips(7080, 360, 252, 372);   // heading "縦"
inline constexpr Box label8 = fromTwips(1680, 120, 2892, 252);  // status line
inline constexpr Box bo0 = fromTwips(720, 5160, 492, 492);      // board cell (0, 0)
inline constexpr Box tsu0 = fromTwips(120, 4680, 372, 372);     // row number " 1"
inline constexpr Box ysu0 = fromTwips(1320, 5880, 372, 372);    // column number " 1"

// Font sizes in points.
inline constexpr double windowFontSize = 9;
inline constexpr double headingFontSize = 12;
inline constexpr double sideFontSize = 15;
inline constexpr double rulerFontSize = 17;
inline constexpr double cellFontSize = 25;

}  // namespace lumikado::design
