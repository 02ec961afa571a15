// SPDX-License-Identifier: MIT
// The run as its state file keeps it: the state and the cursor written as
// text a person can read, and read back exactly as they were.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/rules/cursor.h"
#include "game/kept/saved_text.h"
#include "game/rules/state.h"
#include "game/rules/view.h"

namespace lumikado {

struct SavedRun {
    State state;
    Cursor cursor;  // the mouse's place is not kept
    View view;
};

// The version of the state file's text this program writes; it reads the
// first too, which had no history.
inline constexpr int runVersion = 2;

std::string savedRunText(const State &state, const Cursor &cursor, const View &view);

// The run `text` keeps, or why it cannot be read. A text that reads but
// holds a run the rules could not have made (a person on two squares, a
// cursor on a corner) is damaged too.
struct ReadRun {
    std::optional<SavedRun> run;
    SavedProblem problem = SavedProblem::damaged;
};
ReadRun readSavedRun(std::string_view text);

}  // namespace lumikado
