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
constexpr std::optional<Code> symbolOf(BoardKey key)
{
    switch (key) {
    case BoardKey::personA: return code::personA;
    case BoardKey::personB: return code::personB;
    case BoardKey::personC: return code::personC;
    case BoardKey::personD: return code::personD;
    case BoardKey::personE: return code::personE;
    case BoardKey::slash: return code::slash;
    case BoardKey::backslash: return code::backslash;
    default: return std::nullopt;
    }
}

// The person a key selects and places under the cursor, if it is such a key.
constexpr std::optional<Code> personPlacedBy(BoardKey key)
{
    switch (key) {
    case BoardKey::placePersonA: return code::personA;
    case BoardKey::placePersonB: return code::personB;
    case BoardKey::placePersonC: return code::personC;
    case BoardKey::placePersonD: return code::personD;
    case BoardKey::placePersonE: return code::personE;
    default: return std::nullopt;
    }
}

}  // namespace lumikado
