// SPDX-License-Identifier: MIT
// Which keys are the board's, and what each of them does there.
#pragma once

#include <optional>

#include "game/input.h"
#include "game/play.h"

class QKeyEvent;

namespace lumikado {

// None for a key that is not the board's, such as one held with Ctrl or Alt.
std::optional<BoardKey> boardKeyOf(const QKeyEvent &event);
// 0 to 9 for a digit typed on the board.
std::optional<int> boardDigitOf(const QKeyEvent &event);

// What a key on the board asks to hear, without changing anything: L and H.
std::optional<Reading> boardReadingOf(const QKeyEvent &event);

}  // namespace lumikado
