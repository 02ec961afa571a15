// SPDX-License-Identifier: MIT
// What a screen reader says a control is, where its text alone does not tell.
#pragma once

#include <string>

namespace lumikado {

// The board cell (x, y), not a corner: "ます目（横3，縦5）" for a square,
// "左ののぞき窓（縦5）" and the like for a lookout cell.
std::string cellDescription(int x, int y);

// Row k (0 to 7) of the side column: "Ａの横" for the column label of row 0,
// "Ａの縦" for its row label.
std::string columnLabelDescription(int k);
std::string rowLabelDescription(int k);

inline constexpr const char *rowRulerDescription = "縦の番号";
inline constexpr const char *columnRulerDescription = "横の番号";
inline constexpr const char *statusLineDescription = "成績";

}  // namespace lumikado
