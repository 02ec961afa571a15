// SPDX-License-Identifier: MIT
// What a handler did: the change a screen reader is told of, and the message
// box the window shows once the handler is done.
#pragma once

#include <optional>

#include "engine/board.h"
#include "game/message.h"
#include "game/screen.h"

namespace lumikado {

struct Placement {
    enum class Kind { placed, moved, removed };
    Kind kind;
    Code symbol;
    Cell square;  // where it stands now, or stood until taken away
};

// The check of an answer: how many lookouts differ from the puzzle's.
struct Verdict {
    int differing;
    bool right() const { return differing == 0; }
};

struct Outcome {
    std::optional<Placement> placement;
    std::optional<Code> newlySelected;  // a symbol selected in place of another
    std::optional<Verdict> verdict;
    std::optional<Message> message;
    // Shown behind the message where that is not the screen the handler ends with.
    std::optional<Screen> screenBehindMessage;
};

}  // namespace lumikado
