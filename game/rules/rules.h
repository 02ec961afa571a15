// SPDX-License-Identifier: MIT
// The rules of a run: what each input does to the state, the cursor and the
// view, said in an Outcome; none composes a text. Every change of the
// position is a move in the history, which Undo and Redo walk.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/puzzle_code.h"
#include "engine/random_source.h"
#include "game/rules/cursor.h"
#include "game/rules/input.h"
#include "game/rules/outcome.h"
#include "game/rules/state.h"
#include "game/rules/view.h"

namespace lumikado {

class Rules final {
public:
    explicit Rules(RandomSource random);

    // The one way in: what `input` does to the state, the cursor and the
    // view. A reading and the window's own commands change nothing. What
    // the screen does not offer at the moment (a hidden button, a cell that
    // is not there) changes nothing either. A puzzle put on the board, to
    // solve or to make, draws the cursor: the keyboard goes there.
    Outcome apply(const Input &input);

    // The largest zoom, in per cent, whose window the screen holds: the zoom
    // stays within it, and comes down to it now if it is larger.
    void setZoomRoom(int room);
    // Time the window was active, in milliseconds: it counts towards the
    // puzzle while the puzzle is open to play.
    void spend(std::int64_t ms);
    // A run as a save kept it.
    void restore(State state, Cursor cursor, View view);

    // The steps that explain the puzzle on the board from its start.
    const std::vector<Deduction::Step> &explanation() const;

    const State &state() const { return m_state; }
    const Cursor &cursor() const { return m_cursor; }
    const View &view() const { return m_view; }
    // How many answers a puzzle's count stops at.
    static constexpr int answerLimit = 100;

private:
    Outcome command(Command command);
    Outcome onTheBoard(Outcome outcome);

    Outcome newPuzzle();     // "問題を解く"
    Outcome startMaking();   // "作って解かせる"
    // Leaves making and brings back the run as it was before "作って解かせる",
    // a move that Undo takes back.
    Outcome stopMaking();
    Outcome check();         // "答え合わせ"
    // A puzzle from a code, as a computer puzzle would be, its answer the
    // solver's first; `face` must have one.
    Outcome openPuzzle(const PuzzleFace &face);
    // Its code, for the clipboard: the puzzle to solve, not one being made.
    Outcome copyCode();
    Outcome copyResult();
    // "答えを見る": the answer's persons on the board; the puzzle ends,
    // counted neither right nor wrong.
    Outcome showSolution();
    // The puzzle's start again: no people and no marks.
    Outcome restart();
    Outcome undo();
    Outcome redo();
    // "間違いの前まで戻す": undoes until what is placed and marked fits an answer.
    Outcome undoMistakes();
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
    // "ヒント": the next step of deduction from what the player placed and
    // marked, a rung further each time it is asked for the same step; its
    // third rung marks the squares the step shows to hold nobody. It never
    // places anybody.
    Outcome hint();
    // A puzzle whose next step, from what stands and is marked, needs `rule`
    // and no easier one.
    Outcome practise(Rule rule);
    Outcome daily(std::chrono::year_month_day date, std::chrono::year_month_day today);
    // "解き方を見る", and one of its steps shown on the board.
    Outcome explain();
    Outcome showStep(int index);
    // The draw of the next computer puzzles, and a puzzle of it at once
    // where none is under way.
    Outcome chooseLevel(Level level);
    // The window a step larger or smaller, or back to its own size.
    Outcome zoom(Command command);

    Outcome toggleMark(Cell square);
    // What a hint asks the player to look at, framed until the next move.
    Outcome framed(Outcome outcome);
    void unframe();
    // The people placed who do not fit: where `lookout` breaks, those its
    // line breaks on; else each without whom the rest `fits`, from the
    // deduction's `start`.
    std::vector<Symbol> misplaced(const Candidates &placed, std::optional<int> lookout, const Candidates &start,
                                  const std::function<bool(const Candidates &)> &fits) const;
    // Why the puzzle on the board is not open to play (`whileMaking` while
    // one is made), or none.
    std::optional<Notice> notOpen(Notice whileMaking) const;
    // Marks and what the hints told belong to one puzzle.
    void clearNotes();
    // A lookout that what is placed already breaks, if one does alone.
    std::optional<int> lookoutAgainst(const Candidates &placed) const;
    Outcome pressAt(int index, Press press);
    void clearPlacements();
    Placement placeSymbol(Cell square);
    void selectPersonA();
    // A puzzle to solve is on the board, ready for the first try, with a
    // history of its own.
    void startSolving(Puzzle puzzle);
    // The position before what was just done, kept as a move that Undo
    // takes back; what could be redone goes.
    void remember(Move move);
    // Whether what is placed and marked fits an answer of the puzzle.
    bool fitsAnAnswer() const;

    RandomSource m_random;
    State m_state;
    // Where the keys act, and how the window is drawn, beside the state: no
    // rule records them.
    Cursor m_cursor;
    View m_view;
    int m_largestZoom = View::largestZoom;
    // The explanation of the last puzzle asked, worked out once.
    mutable std::optional<std::pair<Puzzle, std::vector<Deduction::Step>>> m_explained;
};

}  // namespace lumikado
