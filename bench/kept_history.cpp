// SPDX-License-Identifier: MIT
// Writes a state file whose puzzle has a full history, for the start-up
// measurement: bench/kept_history PATH.
#include <cstdio>
#include <fstream>

#include "engine/random_source.h"
#include "game/presentation/play.h"

using namespace lumikado;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: kept_history PATH\n", stderr);
        return 2;
    }
    Play play(seededRandom(20270103));
    play.handle(input::CommandChosen{Command::newPuzzle}, true);
    // Marks and unmarks across the board, then people placed and moved.
    for (std::size_t i = 0; play.state().history.undo.size() < History::kept && i < 10 * History::kept; ++i) {
        play.handle(input::Digit{static_cast<int>(1 + i % squaresPerSide)}, true);
        play.handle(input::Digit{static_cast<int>(1 + i / squaresPerSide % squaresPerSide)}, true);
        play.handle(input::KeyOnBoard{i % 3 ? BoardKey::mark : BoardKey::placePersonA}, true);
    }
    std::ofstream(argv[1], std::ios::binary) << play.savedText();
    return play.state().history.undo.size() == History::kept ? 0 : 1;
}
