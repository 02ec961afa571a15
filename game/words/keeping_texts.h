// SPDX-License-Identifier: MIT
// What the player is told of the kept files: that the run was resumed, that
// a kept file could not be read and was set aside, that nothing can be
// saved. Said once, at start-up, or where saving first fails.
#pragma once

#include <optional>
#include <string>

#include "game/rules/state.h"

namespace lumikado {

// Why a kept file was not read.
enum class KeptTrouble { damaged, newer, notAFile, unreadable };

struct StartNews {
    bool resumed = false;  // the kept run is on the board again
    struct SetAside {
        KeptTrouble trouble;
        std::string keptAs;  // its new name beside the new file; "" where it could not be renamed
    };
    std::optional<SetAside> run{};
    std::optional<SetAside> statistics{};
    bool cannotSave = false;
    bool anotherRunning = false;  // another run holds the files: this one saves nothing
    bool puzzleFollows = false;   // a code of the command line comes to the board next
};

// The one sentence of the start, or "" where there is nothing to say.
std::string startSentence(const StartNews &news, const State &state);
// Saving failed for the first time in this run.
std::string cannotSaveSentence();
// Two sentences, one after the other; either may be "".
std::string alsoSaying(const std::string &first, const std::string &second);

}  // namespace lumikado
