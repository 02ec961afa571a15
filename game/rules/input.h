// SPDX-License-Identifier: MIT
// Everything the player does, as a value the game understands apart from any
// toolkit: the window turns a click or a key into one (keys by the table of
// commands) and hands it to Play::handle. Inputs compare and print, so a test
// or a replay can write down what the player did.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "engine/board.h"
#include "engine/deduction.h"
#include "engine/generator.h"
#include "game/rules/view.h"

namespace lumikado {

// A menu command, or a key that acts like one.
enum class Command {
    newPuzzle,     // "問題を解く"
    puzzleOfTheDay,  // today's puzzle, the same on every machine; the window knows the date
    startMaking,   // "作って解かせる"
    stopMaking,    // back to the puzzle before "作って解かせる"
    statistics,    // the statistics window
    copyCode,      // "問題コードをコピー"
    copyResult,    // a line that tells a solved puzzle of the day and gives nothing away
    openCode,      // "問題コードを入力…": asks for the code (the window's dialog)
    quit,          // "終わり"
    check,         // "答え合わせ"
    hint,          // "ヒント": the next step of deduction, a little more each time
    showSolution,  // "答えを見る"
    restart,       // the puzzle's start again
    undo,          // the last move taken back
    redo,          // the move last undone made again
    undoMistakes,  // back to where what is placed fits an answer
    explain,       // the steps from the puzzle's start to its answer, in a window of their own
    howToPlay,     // "説明": the help window
    rulesAndKeys,  // "遊び方": the rules in short and the table of keys
    techniques,    // the rules of deduction, each with an example
    about,         // "ルミカドについて"
    zoomIn,        // the whole window a step larger
    zoomOut,       // … a step smaller
    zoomNormal,    // … back to its own size
    showClock,     // the time on the puzzle shown, or hidden
    openMenus,     // F10: the menu bar
    closeWindow,   // Esc in a window of the game's own beside the main one
};

// What the player asks to hear, without changing anything.
enum class Reading { status, placements, lookouts, mirrors, cross, lineOfSight, keys };

// A press on a board cell: the primary (left) button, the secondary (right)
// one, any other, or the primary held with Ctrl, which marks.
enum class Press { primary, secondary, other, mark };

// The keys of the board: the arrows and the jumps to the ends of the
// cursor's row and column, one per symbol that has a key, one per person that
// places it too, and a primary and a secondary press on the cursor's cell.
enum class BoardKey {
    left, right, up, down,
    rowStart, rowEnd, columnTop, columnBottom,
    personA, personB, personC, personD, personE, slash, backslash,
    placePersonA, placePersonB, placePersonC, placePersonD, placePersonE,
    press, secondaryPress,
    mark,  // marks the cursor's square "nobody here", or unmarks it
};

namespace input {

struct CommandChosen {
    Command command;
    bool operator==(const CommandChosen &) const = default;
};
// The side column's button of row 0 <= row <= 7 ("終" is row 7).
struct SideButton {
    int row;
    bool operator==(const SideButton &) const = default;
};
// A press on the board cell index = 10 x + y.
struct CellPress {
    int cell;
    Press press = Press::primary;
    bool operator==(const CellPress &) const = default;
};
// A key on the board's cursor cell, where the keyboard is.
struct KeyOnBoard {
    BoardKey key;
    bool operator==(const KeyOnBoard &) const = default;
};
// A digit typed on the board, 0 <= digit <= 9.
struct Digit {
    int digit;
    bool operator==(const Digit &) const = default;
};
struct ReadingAsked {
    Reading reading;
    bool operator==(const ReadingAsked &) const = default;
};
// The keyboard came to the board (by Tab, say): the cursor is drawn.
struct KeyboardArrived {
    bool operator==(const KeyboardArrived &) const = default;
};
// The mouse came over a board cell (index = 10 x + y), or left the board (-1).
struct Hover {
    int cell;
    bool operator==(const Hover &) const = default;
};
// A level of the Game menu's choice of puzzles.
struct LevelChosen {
    Level level;
    bool operator==(const LevelChosen &) const = default;
};
// A look of the View menu's choice of colours.
struct LookChosen {
    Look look;
    bool operator==(const LookChosen &) const = default;
};
// The puzzle of the day of a local calendar date.
struct DailyChosen {
    std::chrono::year_month_day date;
    // The date it is chosen on: a day played on its own date counts for
    // the days in a row, one played again later does not.
    std::chrono::year_month_day today = date;
    bool operator==(const DailyChosen &) const = default;
};
// A rule of the Game menu's practice: a position whose next step needs it.
struct PractiseChosen {
    Rule rule;
    bool operator==(const PractiseChosen &) const = default;
};
// A step of the explanation chosen in its window, from 0: the board shows it.
struct StepShown {
    int step;
    bool operator==(const StepShown &) const = default;
};
// A puzzle code typed or pasted, and Open chosen.
struct CodeTyped {
    std::string typed;
    bool operator==(const CodeTyped &) const = default;
};

}  // namespace input

using Input = std::variant<input::CommandChosen, input::SideButton, input::CellPress, input::KeyOnBoard,
                           input::Digit, input::ReadingAsked, input::KeyboardArrived, input::Hover,
                           input::LevelChosen, input::CodeTyped, input::StepShown, input::PractiseChosen, input::LookChosen, input::DailyChosen>;

// The symbol a key selects, if it is a symbol's key.
constexpr std::optional<Symbol> symbolOf(BoardKey key)
{
    switch (key) {
    case BoardKey::personA: return symbol::personA;
    case BoardKey::personB: return symbol::personB;
    case BoardKey::personC: return symbol::personC;
    case BoardKey::personD: return symbol::personD;
    case BoardKey::personE: return symbol::personE;
    case BoardKey::slash: return symbol::slash;
    case BoardKey::backslash: return symbol::backslash;
    default: return std::nullopt;
    }
}

// The person a key selects and places under the cursor, if it is such a key.
constexpr std::optional<Symbol> personPlacedBy(BoardKey key)
{
    switch (key) {
    case BoardKey::placePersonA: return symbol::personA;
    case BoardKey::placePersonB: return symbol::personB;
    case BoardKey::placePersonC: return symbol::personC;
    case BoardKey::placePersonD: return symbol::personD;
    case BoardKey::placePersonE: return symbol::personE;
    default: return std::nullopt;
    }
}

// "press 34 secondary", "key left", "command newPuzzle": for a test's
// failure or a replay's log.
std::string describe(const Input &input);
std::ostream &operator<<(std::ostream &out, const Input &input);

}  // namespace lumikado
