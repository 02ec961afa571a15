// SPDX-License-Identifier: MIT
// What a screen reader says a control is, where its text alone does not tell.
#pragma once

#include <string>
#include <string_view>

#include "engine/board.h"
#include "game/outcome.h"
#include "game/screen.h"

namespace lumikado {

// The board cell (x, y), not a corner: "ます目（横3，縦5）" for a square,
// "左ののぞき窓（縦5）" and the like for a lookout cell.
std::string cellDescription(int x, int y);

// Row k (0 to 7) of the side column: "Ａの横" for the column label of row 0,
// "Ａの縦" for its row label.
std::string columnLabelDescription(int k);
std::string rowLabelDescription(int k);

// A cell's description, read after its text: where it is, with "空き" first
// when it shows nothing ("空き，ます目（横1，縦8）"), since readers then read
// the description in place of the empty name.
std::string cellReading(std::string_view text, int x, int y);

// A change on the squares, as one sentence: "Ｃを置きました（横1，縦2）",
// "Ｃを動かしました（横4，縦4）", "／を取り除きました（横2，縦6）".
std::string placementAnnouncement(const Placement &placement);

// A symbol selected from the keyboard: "Ｂを選びました".
std::string selectionAnnouncement(Code symbol);

// The status line, said as such.
std::string statusReading(const Screen &screen);
// Where each symbol of the shown side column was last placed:
// "Ａ（横3，縦5），Ｂ（なし），…".
std::string placementsReading(const Screen &screen);

inline constexpr const char *rowRulerDescription = "縦の番号";
inline constexpr const char *columnRulerDescription = "横の番号";
inline constexpr const char *statusLineDescription = "成績";

}  // namespace lumikado
