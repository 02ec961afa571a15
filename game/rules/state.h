// SPDX-License-Identifier: MIT
// The state of a run: everything the rules read and change, and what a save
// must bring back. Plain values, with no cursor, no view and no text, in
// three parts: the puzzle, the position (what Undo restores), and the record
// (what no Undo takes back), with the history of the position's moves.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/deduction.h"
#include "engine/generator.h"
#include "engine/puzzle.h"
#include "engine/solver.h"

namespace lumikado {

// Row k of the side column (a symbol button and the two labels that say
// where that symbol was last placed) belongs to the symbol k + 1.
inline constexpr int sideRows = symbol::last;
constexpr int sideRowOf(Symbol s) { return s - 1; }
constexpr Symbol symbolOfRow(int k) { return static_cast<Symbol>(k + 1); }
inline constexpr int finishRow = sideRowOf(symbol::finish);

// Where the run stands.
enum class Phase {
    noPuzzle,       // before the first puzzle
    solving,        // a puzzle open to play
    solved,         // answered right
    solutionShown,  // "答えを見る": the answer's people stand on the board
    making,         // a puzzle being made
};

// The three forms of the status line that counts puzzles, attempts and answers.
enum class StatusForm {
    start,     // at start-up: " 0問目(0) 0問正答 0問誤答"
    count,     // after a new computer puzzle and after every check
    creation,  // when a made puzzle is finished: the attempt gets a blank too
};

// What the player put on the board and noted about it: what Undo restores.
struct Position {
    Phase phase = Phase::noPuzzle;
    // What stands on the squares now: the player's people beside the
    // puzzle's mirrors, or what is being made.
    Grid board;
    Symbol selected = symbol::personA;
    // The selected row turns green from the first selection on; at start-up
    // no row is green although Ａ is selected.
    bool selectionShown = false;
    // Where each symbol of the side column was last placed, if it was; the
    // mirrors' rows keep the last of their kind.
    std::array<std::optional<Cell>, sideRows> placed{};
    // The squares the player marked "nobody here".
    SquareSet marks = 0;
    // What the hints have told of where each person may stand, the step
    // being told and how far (1 where to look, 2 the rule, 3 what follows).
    Candidates told = everywhere();
    std::optional<Deduction::Step> hintStep;
    int hintRung = 0;
    // What the board frames for the player to look at, until the next move:
    // a hint's lookouts and squares, the lookouts a wrong check found, where
    // two answers of a made puzzle part.
    SquareSet framedSquares = 0;
    LookoutSet framedLookouts = 0;

    static constexpr Candidates everywhere()
    {
        Candidates all{};
        for (SquareSet &s : all)
            s = ~SquareSet{0};
        return all;
    }
    // Whether the run is in `p`: the one place the phase is read.
    bool is(Phase p) const { return phase == p; }

    bool operator==(const Position &) const = default;
};

// What the run has added up to: counted once, never taken back.
struct Record {
    using Counter = std::int16_t;

    Counter puzzles = 0;
    Counter attemptNumber = 0;
    Counter correctAnswers = 0;
    Counter wrongAnswers = 0;
    // Which form the status line was last written in.
    StatusForm statusForm = StatusForm::start;
    // The draw of the next computer puzzles, and the draw the puzzle on the
    // board came from (none for one from a code or made).
    Level level = Level::classic;
    std::optional<Level> drawnAt;
    // Whether a hint was asked for, or the solution shown, on this puzzle,
    // and how long the window was active while it was open to play, in
    // milliseconds.
    bool hinted = false;
    Counter hintsAsked = 0;  // each Ctrl+H that told something
    bool solutionSeen = false;
    std::int64_t msSpent = 0;
    // The puzzle of the day on the board: its date, and whether it was
    // chosen on that date (not played again later).
    struct Day {
        std::chrono::year_month_day date;
        bool onItsDate = true;
        bool operator==(const Day &) const = default;
    };
    std::optional<Day> day;
    // A right check while a puzzle is made: the made puzzle comes solved.
    bool rightWhileMaking = false;

    bool operator==(const Record &) const = default;
};

// What one move did, for Undo and Redo to say.
struct Placement {
    enum class Kind { placed, moved, removed };
    Kind kind;
    Symbol symbol;
    Cell square;  // where it stands now, or stood until taken away
    std::optional<Cell> from{};  // where a moved one stood before
    bool operator==(const Placement &) const = default;
};
// A square marked "nobody here", or its mark taken away.
struct MarkChange {
    Cell square;
    bool marked;
    bool operator==(const MarkChange &) const = default;
};

struct Move;

// The moves of the current puzzle, the latest last on each list.
// Defined before Move, which holds a list of them: a list's element may be
// incomplete where the list is declared, not where it is made.
struct History {
    std::vector<Move> undo;
    std::vector<Move> redo;
    // The most moves kept on each list: beyond it the oldest go.
    static constexpr std::size_t kept = 1000;
    bool operator==(const History &) const = default;
};

// A move of the position: what it was, and the position on its other side
// (before it while it can be undone, after it while it can be redone).
struct Move {
    enum class Kind { placement, mark, hintMarks, restart, showSolution, stopMaking };
    Kind kind;
    std::optional<Placement> placement{};
    std::optional<MarkChange> mark{};
    Position position{};
    // Stop Making, while it can be undone: the history of the puzzle that
    // was being made, which its undo brings back. One at most.
    std::vector<History> made{};
    bool operator==(const Move &) const;
};

inline bool Move::operator==(const Move &other) const
{
    return kind == other.kind && placement == other.placement && mark == other.mark &&
           position == other.position && made == other.made;
}

struct State {
    // The current puzzle; all empty before the first one.
    Puzzle puzzle;
    // How many placements give the lookouts of the puzzle to solve, as the
    // solver counted them when it came, and its level (none where it has
    // several answers or the rules do not reach it).
    Answers answers;
    std::optional<Level> puzzleLevel;
    Position position;
    Record record;
    History history;
    // While a puzzle is made, the run as it was before: stopping brings it
    // back. One at most (a vector holds the type it is part of).
    std::vector<State> beforeMaking;

    bool operator==(const State &) const = default;
};

// Whether the side column offers `s`: the people always, the mirrors and
// the finish mark (whose button finishes) while making.
constexpr bool symbolOffered(const Position &position, Symbol s)
{
    return isPerson(s) || position.is(Phase::making);
}

}  // namespace lumikado
