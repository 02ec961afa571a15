// SPDX-License-Identifier: MIT
// What a screen reader says a control is, where its text alone does not tell,
// in the player's language.
#pragma once

#include <string>
#include <vector>

#include "engine/board.h"
#include "game/rules/outcome.h"
#include "game/presentation/screen.h"

namespace lumikado {

// The board cell (x, y), not a corner: "ます目（横3，縦5）" for a square,
// "左ののぞき窓（縦5）" and the like for a lookout cell.
std::string cellDescription(int x, int y);
// A menu item that opens a menu, as a screen reader names it: %1 its text.
std::string opensMenuName();

// Row k (0 to 7) of the side column: "Ａの横" for the column label of row 0,
// "Ａの縦" for its row label.
std::string columnLabelDescription(int k);
std::string rowLabelDescription(int k);

// What a cell says first: where it is and what is there, in one phrase:
// "横3，縦5：Ａ", "横1，縦8：空き", "上ののぞき窓（横1）：Ｅ", "…：なし".
// A marked empty square says "誰もいない" instead of "空き".
std::string cellName(Symbol held, int x, int y, bool marked = false);
// What kind of cell it is, said after its name, and whether it is framed.
std::string cellHint(int x, int y, bool framed = false);

// A square as the sentences below name it: "（横3，縦5）".
std::string squarePlace(int x, int y);

// Squares as a list, row by row from the top, each run of a row in one:
// "縦4の横2～5と縦1の横7", "columns 2 to 5 of row 4 and column 7 of row 1".
std::string squaresList(SquareSet squares);
// Items as a list: "A，BとC", "A, B and C".
std::string listed(const std::vector<std::string> &items);

// A change on the squares, as one sentence: "Ｃを置きました（横1，縦2）",
// "Ｃを動かしました（横4，縦4）", "／を取り除きました（横2，縦6）".
std::string placementAnnouncement(const Placement &placement);

// A symbol selected from the keyboard: "Ｂを選びました".
std::string selectionAnnouncement(Symbol symbol);

std::string rowRulerDescription();     // "縦の番号"
std::string columnRulerDescription();  // "横の番号"
std::string statusLineDescription();   // "成績"

}  // namespace lumikado
