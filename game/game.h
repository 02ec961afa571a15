// SPDX-License-Identifier: MIT
// The play of one run: its state, the handlers of the menu commands, the
// symbol buttons, the board cells and keys, and the screen derived from it all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/board.h"
#include "engine/puzzle_code.h"
#include "engine/solver.h"
#include "engine/puzzle.h"
#include "engine/random_source.h"
#include "game/cursor.h"
#include "game/input.h"
#include "game/outcome.h"
#include "game/screen.h"
#include "game/status_line.h"

namespace lumikado {

class Game final {
public:
    using Counter = std::int16_t;

    explicit Game(RandomSource random);

    // Handlers change the state only; each says what it changed. What the
    // screen does not offer at the moment (a hidden button, a cell that is
    // not there) changes nothing.
    Outcome newPuzzle();     // "問題を解く"
    Outcome startMaking();   // "作って解かせる"
    Outcome check();         // "答え合わせ"
    // A puzzle from a code, as a computer puzzle would be, its answer the
    // solver's first; `face` must have one.
    Outcome openPuzzle(const PuzzleFace &face);
    // Its code, for the clipboard: the puzzle to solve, not one being made.
    Outcome copyCode();
    // "答えを見る": the answer's persons on the board; the puzzle ends,
    // counted neither right nor wrong.
    Outcome showSolution();
    // The side button of row 0 <= index <= 6 selects its symbol; the
    // finish button (row 7) finishes instead.
    Outcome selectSymbol(int index);
    // The finish button "終", shown only while making: it selects the finish
    // mark, then finishes the made puzzle if all five persons stand.
    Outcome finishMaking();
    // A press on cell index = 10 x + y. The cursor moves there and is no longer drawn.
    Outcome pressCell(int index, Press press);
    // A key on the board: does what the matching click does, on the cursor's
    // cell; a symbol whose button is hidden cannot be selected.
    Outcome pressKey(BoardKey key);
    // A digit typed on the board, 0 <= digit <= 9: the first gives the
    // column, the second the row, and the cursor goes to that cell.
    Outcome typeDigit(int digit);
    // The keyboard arrived on the board: the cursor is drawn.
    Outcome showCursor();

    // Everything the window shows, from the state alone.
    Screen screen() const;

    const Grid &board() const { return m_board; }
    const Puzzle &answer() const { return m_answer; }
    bool making() const { return m_making; }
    bool solved() const { return m_solved; }
    bool solutionShown() const { return m_solutionShown; }
    // How many placements give the lookouts of the puzzle to solve.
    const Answers &answers() const { return m_answers; }
    // Counted up to this many.
    static constexpr int answerLimit = 100;
    Symbol selected() const { return m_selected; }
    const Cursor &cursor() const { return m_cursor; }
    Counter puzzles() const { return m_puzzles; }
    Counter attemptNumber() const { return m_attemptNumber; }
    Counter correctAnswers() const { return m_correctAnswers; }
    Counter wrongAnswers() const { return m_wrongAnswers; }

private:
    Outcome pressAt(int index, Press press);
    void clearPlacements();
    Placement placeSymbol(Cell square);
    void selectPersonA();
    bool symbolOffered(Symbol symbol) const;
    // A puzzle to solve is on the board, ready for the first try.
    void startSolving(Puzzle puzzle);

    RandomSource m_random;
    // What stands on the squares now: the player's persons beside the
    // puzzle's mirrors, or what is being made.
    Grid m_board;
    Puzzle m_answer;  // the current puzzle; all empty before the first one
    Answers m_answers;
    bool m_solutionShown = false;

    bool m_making = false;
    bool m_solved = false;
    Symbol m_selected = symbol::personA;
    // The selected row turns green from the first selection on; at start-up
    // no row is green although Ａ is selected.
    bool m_selectionShown = false;
    // Where each symbol of the side column was last placed, if it was; the
    // mirrors' rows keep the last of their kind.
    std::array<std::optional<Cell>, sideRows> m_placed{};
    Counter m_puzzles = 0;
    Counter m_attemptNumber = 0;
    Counter m_correctAnswers = 0;
    Counter m_wrongAnswers = 0;
    // Which form the status line was last written in.
    StatusForm m_statusForm = StatusForm::start;
    // Where the keys act, beside the rules' state.
    Cursor m_cursor;
};

}  // namespace lumikado
