// SPDX-License-Identifier: MIT
// Everything the main window shows that the play changes, derived from the
// run's state and the cursor: what each control holds, as a Symbol where it
// is one, and every text finished, in the player's language. The widgets
// only copy it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "game/rules/cursor.h"
#include "game/rules/state.h"
#include "game/rules/view.h"

namespace lumikado {

// A board cell as it is shown and as a screen reader is told of it.
struct ShownCell {
    // What it holds: a symbol on a square, the person a lookout sees, or empty.
    Symbol held = symbol::empty;
    std::string glyph;        // as the cell shows it: "Ａ", "／", ""
    std::string name;         // said first: "横3，縦5：Ａ", "上ののぞき窓（横1）：なし"
    std::string description;  // said after: its kind, and news that goes with it once
    bool marked = false;      // a square the player marked "nobody here"
    bool framed = false;      // what a hint asks the player to look at
};

struct Screen {
    std::array<ShownCell, cellCount> cells;              // by cell index; corners stay empty
    std::array<std::string, sideRows> symbolGlyph;       // each button's text
    std::array<std::string, sideRows> symbolButtonName;  // its accessible name: "Ａ", "Person A"
    std::array<std::string, sideRows> placedColumnText;  // column last placed, or ""
    std::array<std::string, sideRows> placedRowText;     // row last placed, or ""
    std::array<std::string, sideRows> placedColumnDescription;  // "Ａの横"
    std::array<std::string, sideRows> placedRowDescription;     // "Ａの縦"
    std::optional<int> highlightedRow;                   // the selected side row, when shown
    Symbol selected = symbol::personA;
    bool making = false;                                 // a puzzle is being made
    std::array<bool, sideRows> symbolButtonVisible{};
    std::array<bool, sideRows> coordinatesVisible{};
    std::string status;
    // How many answers the puzzle to solve has ("" before the first puzzle
    // and while one is made).
    std::string answers;
    std::string level;                                   // the puzzle's, beside the status line
    bool severalAnswers = false;                         // and it has more than one answer
    Level levelChosen = Level::classic;                  // the draw of the next computer puzzles
    int zoom = 100;                                      // the whole window's size, in per cent
    Look look = Look::followDesktop;                     // the colours chosen
    bool clockShown = true;                              // the clock beside the menus
    // The time on the puzzle, "4:12", while one is open or solved; else "".
    std::string clock;
    std::string statusDescription;                       // "成績"
    std::string rowRulerDescription;                     // "縦の番号"
    std::string columnRulerDescription;                  // "横の番号"
    Cursor cursor;
    // The line of sight of the lookout under the mouse, or else under the
    // drawn cursor, as L says it: the lookout, each turn and where it ends
    // (a person's square or the lookout it leaves by); empty for none.
    std::vector<Cell> sightLine;
};

// The screen of `state` with `cursor`.
Screen screenOf(const State &state, const Cursor &cursor, const View &view);

// The line of sight of lookout `n` over `squares`, as the screen draws it:
// the lookout, each turn, and where it ends.
std::vector<Cell> sightLineOf(const Grid &squares, int n);

}  // namespace lumikado
