// SPDX-License-Identifier: MIT
// The state of a run: everything the rules read and change, and what a save
// must bring back. A plain value, with no cursor and no text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/deduction.h"
#include "engine/generator.h"
#include "engine/puzzle.h"
#include "engine/solver.h"
#include "game/words/status_line.h"

namespace lumikado {

// Row k of the side column (a symbol button and the two labels that say
// where that symbol was last placed) belongs to the symbol k + 1.
inline constexpr int sideRows = symbol::last;
constexpr int sideRowOf(Symbol s) { return s - 1; }
constexpr Symbol symbolOfRow(int k) { return static_cast<Symbol>(k + 1); }
inline constexpr int finishRow = sideRowOf(symbol::finish);

struct State {
    using Counter = std::int16_t;

    // What stands on the squares now: the player's people beside the
    // puzzle's mirrors, or what is being made.
    Grid board;
    Puzzle answer;  // the current puzzle; all empty before the first one
    // How many placements give the lookouts of the puzzle to solve, as the
    // solver counted them when it came.
    Answers answers;
    bool making = false;
    bool solved = false;
    bool solutionShown = false;
    Symbol selected = symbol::personA;
    // The selected row turns green from the first selection on; at start-up
    // no row is green although Ａ is selected.
    bool selectionShown = false;
    // Where each symbol of the side column was last placed, if it was; the
    // mirrors' rows keep the last of their kind.
    std::array<std::optional<Cell>, sideRows> placed{};
    Counter puzzles = 0;
    Counter attemptNumber = 0;
    Counter correctAnswers = 0;
    Counter wrongAnswers = 0;
    // Which form the status line was last written in.
    StatusForm statusForm = StatusForm::start;

    // The squares the player marked "nobody here".
    SquareSet marks = 0;
    // The draw of the next computer puzzles, and the level of the puzzle on
    // the board (none where it has several answers or the rules do not
    // reach it).
    Level level = Level::classic;
    std::optional<Level> puzzleLevel;
    // What the hints have told of where each person may stand, the step
    // being told and how far (1 where to look, 2 the rule, 3 what follows).
    Candidates told = everywhere();
    std::optional<Deduction::Step> hintStep;
    int hintRung = 0;
    // Whether a hint was asked for on this puzzle, and how long the window
    // was active while it was open to play, in milliseconds.
    bool hinted = false;
    std::int64_t msSpent = 0;
    // The draw a computer puzzle came from; none for one from a code or made.
    std::optional<Level> drawnAt;
    // While a puzzle is made, the run as it was before: stopping brings it
    // back. One at most (a vector holds the type it is part of).
    std::vector<State> beforeMaking;
    // How large the whole window is drawn, in per cent of its own size.
    int zoom = 100;

    static constexpr int smallestZoom = 100;
    static constexpr int largestZoom = 200;
    static constexpr int zoomStep = 25;

    static constexpr Candidates everywhere()
    {
        Candidates all{};
        for (SquareSet &s : all)
            s = ~SquareSet{0};
        return all;
    }

    bool operator==(const State &) const = default;
};

// Whether the side column offers `s`: the people always, the mirrors and
// the finish mark (whose button finishes) while making.
constexpr bool symbolOffered(const State &state, Symbol s) { return isPerson(s) || state.making; }

}  // namespace lumikado
