// SPDX-License-Identifier: MIT
// All the window does after one event, composed by the game: it shows the
// box over the screen behind it, then the screen, says the one sentence,
// and takes the keyboard to the board's cursor where it is asked to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/presentation/message.h"
#include "game/presentation/screen.h"

namespace lumikado {

struct Presentation {
    Screen screen;
    std::optional<Message> box{};
    // Shown while the box is open, where that is not `screen`.
    std::optional<Screen> screenBehindBox{};
    // Said as an announcement once the screen is shown, or "". News that
    // goes with the cursor's cell as the keyboard comes to it is in that
    // cell's description instead.
    std::string sentence{};
    // The keyboard is on the cursor's cell once the screen is shown.
    bool keyboardOnBoard = false;

    // Why nothing, or what else, happened, for the eyes: shown near where
    // it happened until the next event, or "". A reader hears it as the
    // sentence, so the note itself is not read out.
    enum class Where { cursorCell, sideButton, menuBar };
    std::string note{};
    Where noteWhere = Where::menuBar;
    int noteRow = 0;  // the side button's row, for Where::sideButton

    // Put on the clipboard (and the selection), where not "".
    std::string clipboard{};
    // The steps that solve the puzzle, to be shown in their window, where
    // not empty; and the step the board shows, if one.
    std::vector<std::string> explanation{};
    std::optional<int> stepShown{};
};

}  // namespace lumikado
