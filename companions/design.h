// SPDX-License-Identifier: MIT
// The help window's design: every position and size in twips, as the main
// window's table (window/design.h) writes its own, and its font sizes.
#pragma once

#include <array>

#include "toolkit/palette.h"
#include "toolkit/twips.h"

namespace lumikado::help_design {

using toolkit::Box;
using toolkit::fromTwips;

inline constexpr Box titleBox = fromTwips(240, 120, 5412, 492);
inline constexpr Box headingBox = fromTwips(120, 720, 1932, 492);
inline constexpr std::array<Box, 4> paragraphBoxes = {
    fromTwips(360, 1200, 5292, 732),
    fromTwips(360, 2040, 5292, 1332),
    fromTwips(360, 3480, 5292, 1332),
    fromTwips(360, 4920, 5412, 972),
};
// Our line pointing to the rest of the help, under the four paragraphs: the
// credit and the button move down by its room, and the window grows by it.
inline constexpr int moreHelpRoom = 540;  // twips
inline constexpr Box moreHelpBox = fromTwips(360, 6000, 5412, 492);
inline constexpr Box creditBox = fromTwips(360, 6000 + moreHelpRoom, 3492, 372);
inline constexpr Box backButtonBox = fromTwips(4200, 6000 + moreHelpRoom, 1332, 372);
inline constexpr Box windowBox = fromTwips(6024, 2100, 5808, 6612 + moreHelpRoom);

// Yellow on blue, from the text-mode palette the main window uses too.
inline constexpr Colour background = Colour::blue;
inline constexpr Colour textColour = Colour::yellow;

// The window's default size; the paragraphs shrink from it only if a face
// runs wider than the labels were drawn for.
inline constexpr double windowFontSize = 9;
inline constexpr double smallestParagraphSize = 6;
inline constexpr double titleFontSize = 20;
inline constexpr double headingFontSize = 15;
inline constexpr double creditFontSize = 12;

}  // namespace lumikado::help_design
