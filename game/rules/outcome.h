// SPDX-License-Identifier: MIT
// What a handler did, as plain values: the change a screen reader is told of, the
// box the window shows once the handler is done. The presentation words it.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "game/rules/state.h"

namespace lumikado {

// The check of an answer: how many lookouts differ from the puzzle's.
struct Verdict {
    int differing;
    bool right() const { return differing == 0; }
};

// Why nothing, or what else, happened, where the screen alone does not say it.
enum class Notice {
    newPuzzle,           // a computer puzzle is on the board
    stillMaking,         // "問題を解く" while a puzzle is made does nothing
    atEdge,              // an arrow that would leave the board
    atCorner,            // an arrow, or two digits, onto a corner
    columnTyped,         // the first of two digits: the column, waiting for the row
    cursorStays,         // a jump to the cell the cursor is on
    nobodyPlaced,        // "答え合わせ" before Ａ stands anywhere
    alreadySolved,       // the board and "答え合わせ" after a right answer
    noPuzzleYet,         // a press before the first puzzle
    notASquare,          // a press on a lookout cell
    squareTaken,         // a placing press on a square that holds something
    nothingToTakeAway,   // a secondary press that takes no mirror away
    alreadySelected,     // a symbol's key for the symbol selected
    onlyWhileMaking,     // a mirror's key while solving
    codeCopied,          // the puzzle's code is on the clipboard
    codeWhenFinished,    // a code asked for while a puzzle is made
    resultCopied,        // the line of a solved puzzle of the day is on the clipboard
    resultWhenSolved,    // the line asked for where no puzzle of the day is solved
    solutionShown,       // the answer's persons stand on the board
    puzzleOver,          // the board and "答え合わせ" once the solution was shown
    marksWhenSolving,    // a mark while a puzzle is made
    markOnMirror,        // a mark on a mirror's square
    hintWhileMaking,     // "ヒント" while a puzzle is made
    stoppedMaking,       // the puzzle before making is back
    notMaking,           // "作るのをやめる" while no puzzle is made
    zoomed,              // the window is drawn at another size
    zoomLargest,         // no larger: 200 %, or as much as the screen holds
    zoomSmallest,        // no smaller than the window's own size
    nothingToUndo,       // Undo with no move before
    nothingToRedo,       // Redo with no move undone
    restarted,           // the puzzle's start is back
    atTheStart,          // Restart with nothing placed or marked
    allFits,             // "間違いの前まで戻す" where nothing needs taking back
    levelNext,           // a level chosen during a puzzle: the next one is of it
    nothingToExplain,    // "解き方を見る" while a puzzle is made
    practising,          // a position of the practice is on the board
    clockShown,          // the clock beside the menus shown
    clockHidden,         // … hidden
};

// Undo or Redo: which move was taken back or made again.
struct Retold {
    bool undone;  // false: redone
    Move::Kind kind;
    std::optional<Placement> placement{};
    std::optional<MarkChange> mark{};
};

// What "ヒント" told: a rung of the next step, or that something on the
// board does not fit (a person, seen wrong by `lookout` where one shows it,
// or a mark), or that everybody stands and only the check is left.
struct HintTold {
    // placeKnown: a person the hints showed where they stand, not yet placed.
    enum class Kind { step, wrongPlacement, wrongMark, everybodyPlaced, placeKnown };
    Kind kind;
    std::optional<Deduction::Step> step{};
    int rung = 0;  // 1 where to look, 2 the rule, 3 what follows
    std::optional<int> lookout{};
    std::optional<Symbol> person{};
    std::optional<Cell> square{};
    // wrongPlacement: the people placed who do not fit, Ａ first, and where.
    std::vector<Symbol> misplaced{};
    std::vector<Cell> misplacedAt{};
};

// The message boxes the rules ask for.
enum class BoxKind {
    makeStart,       // "作って解かせる": how making goes
    missingPersons,  // "終" before all five stand
    finished,        // a made puzzle is finished
    verdict,         // "答え合わせ": the outcome's verdict
};

struct Outcome {
    std::optional<Placement> placement{};
    bool markTaken = false;  // the person placed stands where a mark was: it is gone
    std::optional<Notice> notice{};
    std::optional<Symbol> newlySelected{};  // a symbol selected in place of another
    std::optional<Verdict> verdict{};
    std::optional<MarkChange> mark{};
    std::optional<HintTold> hint{};
    std::optional<Retold> retold{};
    // "間違いの前まで戻す": how many moves it took back.
    std::optional<int> mistakesUndone{};
    // "解き方を見る": the steps are to be shown; a step of them chosen.
    bool explained = false;
    // The rule a practice position needs next.
    std::optional<Rule> practised{};
    // The puzzle of the day of this date is on the board.
    std::optional<std::chrono::year_month_day> daily{};
    std::optional<int> stepShown{};
    // A made puzzle finished: where two of its answers differ (none where
    // it has one), told after its box with its answers and level.
    std::optional<SquareSet> madeDiffers{};
    std::optional<BoxKind> box{};
    // Shown behind the box where that is not the state the handler ends with.
    std::optional<State> behindBox{};
};

}  // namespace lumikado
