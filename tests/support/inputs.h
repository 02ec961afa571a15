// SPDX-License-Identifier: MIT
// Short names for the inputs the tests play, so that a step reads as what
// the player did: press({3, 4}), key(BoardKey::left), chosen(Command::check).
#pragma once

#include <string>
#include <vector>

#include "game/rules/input.h"
#include "game/rules/state.h"

namespace lumikado::testing {

inline Input chosen(Command command) { return input::CommandChosen{command}; }
inline Input sideButton(int row) { return input::SideButton{row}; }
inline Input selectButton(Symbol symbol) { return input::SideButton{sideRowOf(symbol)}; }
inline Input finishButton() { return input::SideButton{finishRow}; }
inline Input press(Cell at, Press how = Press::primary) { return input::CellPress{cellIndex(at), how}; }
inline Input pressCell(int index, Press how = Press::primary) { return input::CellPress{index, how}; }
inline Input key(BoardKey k) { return input::KeyOnBoard{k}; }
inline Input digit(int d) { return input::Digit{d}; }
inline Input reading(Reading r) { return input::ReadingAsked{r}; }
inline Input keyboardArrived() { return input::KeyboardArrived{}; }
inline Input codeTyped(std::string typed) { return input::CodeTyped{std::move(typed)}; }

// What a player who has solved it does: each person selected and put where
// `answer` has them, then Check Answer.
inline std::vector<Input> answering(const PersonSquares &answer)
{
    std::vector<Input> inputs;
    for (int p = 0; p < personCount; ++p) {
        inputs.push_back(sideButton(p));
        inputs.push_back(press(answer[std::size_t(p)]));
    }
    inputs.push_back(chosen(Command::check));
    return inputs;
}

}  // namespace lumikado::testing
