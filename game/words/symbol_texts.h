// SPDX-License-Identifier: MIT
// A symbol as the player sees it and as a screen reader says it. The board
// keeps its glyphs; only the finish mark is a word, so it has a translation,
// and a reader says "A" where the board shows "Ａ".
#pragma once

#include <string>

#include "engine/board.h"

namespace lumikado {

// What a cell or a button shows: "Ａ", "／", "終".
std::string shownSymbol(Symbol symbol);
// What a reader says for it.
std::string spokenSymbol(Symbol symbol);
// The accessible name of its button in the side column: the glyph in
// Japanese, a name a voice can say in other languages ("Person A").
std::string symbolButtonName(Symbol symbol);

}  // namespace lumikado
