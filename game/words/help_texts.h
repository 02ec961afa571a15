// SPDX-License-Identifier: MIT
// What the help window says, in the player's language: the rules of the
// game in four paragraphs under its title.
#pragma once

#include <array>
#include <string>

namespace lumikado {

struct HelpTexts {
    std::string windowTitle;  // the title bar's, which may say more than the title
    // The window as a screen reader names it: the title bar's alone says
    // only the game's name.
    std::string windowName;
    std::string title;        // "ルミカド"
    std::string heading;      // "ゲームの説明"
    std::array<std::string, 4> paragraphs;
    // Our one line under them: where the rest of the game is told.
    std::string moreHelp;
    std::string credit;
    std::string back;         // "戻る"
};
HelpTexts helpTexts();

}  // namespace lumikado
