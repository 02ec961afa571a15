// SPDX-License-Identifier: MIT
// What the player's presses and keys mean to the game, apart from any toolkit.
#pragma once

#include <optional>

#include "engine/board.h"

namespace lumikado {

// A press on a board cell: the primary (left) button, the secondary (right)
// one, or any other.
enum class Press { primary, secondary, other };

// The keys of the board: the arrows, one per symbol that has a key, and a
// primary and a secondary press on the cursor's cell.
enum class BoardKey {
    left, right, up, down,
    personA, personB, personC, personD, personE, slash, backslash,
    press, clear,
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

}  // namespace lumikado
