// SPDX-License-Identifier: MIT
// Which keys are the board's, and what each of them does there.
#pragma once

#include <optional>

#include "game/input.h"

class QKeyEvent;

namespace lumikado {

// None for a key that is not the board's, such as one held with Ctrl or Alt.
std::optional<BoardKey> boardKeyOf(const QKeyEvent &event);

}  // namespace lumikado
