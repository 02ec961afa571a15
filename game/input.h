// SPDX-License-Identifier: MIT
// What the player's presses and keys mean to the game, apart from any toolkit.
#pragma once

#include <optional>

#include "engine/board.h"

namespace lumikado {

// A press on a board cell: the primary (left) button, the secondary (right)
// one, or any other.
enum class Press { primary, secondary, other };

// The keys of the board: the arrows and the jumps to the ends of the
// cursor's row and column, one per symbol that has a key, one per person that
// places it too, and a primary and a secondary press on the cursor's cell.
enum class BoardKey {
    left, right, up, down,
    rowStart, rowEnd, columnTop, columnBottom,
    personA, personB, personC, personD, personE, slash, backslash,
    placePersonA, placePersonB, placePersonC, placePersonD, placePersonE,
    press, secondaryPress,
};

// The symbol a key selects, if it is a symbol's key.
constexpr std::optional<Symbol> symbolOf(BoardKey key)
{
    switch (key) {
    case BoardKey::personA: return symbol::personA;
    case BoardKey::personB: return symbol::personB;
    case BoardKey::personC: return symbol::personC;
    case BoardKey::personD: return symbol::personD;
    case BoardKey::personE: return symbol::personE;
    case BoardKey::slash: return symbol::slash;
    case BoardKey::backslash: return symbol::backslash;
    default: return std::nullopt;
    }
}

// The person a key selects and places under the cursor, if it is such a key.
constexpr std::optional<Symbol> personPlacedBy(BoardKey key)
{
    switch (key) {
    case BoardKey::placePersonA: return symbol::personA;
    case BoardKey::placePersonB: return symbol::personB;
    case BoardKey::placePersonC: return symbol::personC;
    case BoardKey::placePersonD: return symbol::personD;
    case BoardKey::placePersonE: return symbol::personE;
    default: return std::nullopt;
    }
}

}  // namespace lumikado
