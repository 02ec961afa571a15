// SPDX-License-Identifier: MIT
// Random play through the game's one way in: any input the window can give,
// and now and then the five moves that solve the puzzle on the board, so
// that a run also reaches solved, shown, made and stopped states.
#pragma once

#include <random>
#include <vector>

#include "game/rules/input.h"
#include "game/rules/state.h"
#include "support/inputs.h"

namespace lumikado::testing {

// The inputs of one step from `state`: usually one, five placements and a
// check where it solves.
inline std::vector<Input> randomStep(std::mt19937_64 &draw, const State &state)
{
    const auto below = [&draw](int n) { return static_cast<int>(draw() % static_cast<std::uint64_t>(n)); };
    static const Command commands[] = {Command::newPuzzle, Command::startMaking, Command::stopMaking,
                                       Command::check,     Command::hint,        Command::showSolution,
                                       Command::copyCode};
    switch (below(10)) {
    case 0: return {chosen(commands[below(std::size(commands))])};
    case 1: return {sideButton(below(sideRows))};
    case 2: return {pressCell(below(cellCount), static_cast<Press>(below(4)))};
    case 3:
    case 4: return {key(static_cast<BoardKey>(below(static_cast<int>(BoardKey::mark) + 1)))};
    case 5: return {digit(below(gridSize))};
    case 6: return {below(4) == 0 ? Input{input::LevelChosen{static_cast<Level>(below(4))}} : keyboardArrived()};
    case 7:
        if (!state.position.is(Phase::making) && state.answers.first && below(3) == 0) {
            std::vector<Input> solving;
            for (int p = 0; p < personCount; ++p) {
                solving.push_back(sideButton(p));
                solving.push_back(press((*state.answers.first)[static_cast<std::size_t>(p)]));
            }
            solving.push_back(chosen(Command::check));
            return solving;
        }
        return {chosen(Command::newPuzzle)};
    default: return {pressCell(cellIndex(1 + below(squaresPerSide), 1 + below(squaresPerSide)))};
    }
}

}  // namespace lumikado::testing
