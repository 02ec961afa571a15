// SPDX-License-Identifier: MIT
// What a screen reader says on request: the board at a glance, a line of
// sight as the eye follows it, and the keys. Each is read off the screen,
// so that it tells nothing a sighted player cannot see.
#pragma once

#include <string>

#include "game/presentation/screen.h"

namespace lumikado {

// The status line, then the symbol selected.
std::string statusReading(const Screen &screen);
// Where each person was last placed; while making, every mirror on the
// board too; then the symbol selected.
std::string placementsReading(const Screen &screen);
// The letters the lookouts show, side by side: "上：横1 Ｅ，横5 Ｂ。下：…".
std::string lookoutsReading(const Screen &screen);
// Every mirror with its square, from the top row down.
std::string mirrorsReading(const Screen &screen);
// The cursor's row and column: the lookouts at both ends and what the squares hold.
std::string crossReading(const Screen &screen);
// From the lookout under the cursor: where its line turns and where it ends.
// While solving the persons are hidden, so it never stops at one.
std::string lineReading(const Screen &screen);
// The cell under the cursor, as it names itself: "横3，縦5：Ａ".
std::string cursorReading(const Screen &screen);

// Which symbol is selected: "Ａを選んでいます。".
std::string selectedReading(const Screen &screen);
// Where each person stands, as the side column says it: "Ａ（横1，縦1），Ｂ（なし），…".
std::string personsStanding(const Screen &screen);
// How many answers the puzzle to solve has, then its level: "答えは2通りです。難易度：なし。".
std::string answersAndLevel(const Screen &screen);
// How many mirrors the board shows.
int mirrorCount(const Screen &screen);

}  // namespace lumikado
