// SPDX-License-Identifier: MIT
// A run as the window meets it: each event the window passes on (a command,
// a button, a press on a cell, a key on the board, a reading asked for) is
// handed to the game's rules, and what the window must do is composed from
// the new state and what the rules say changed.
#pragma once

#include "engine/random_source.h"
#include "game/game.h"
#include "game/presentation.h"
#include "game/readings.h"

namespace lumikado {

// What a key asks to hear, without changing anything.
enum class Reading { status, placements, lookouts, mirrors, cross, lineOfSight, keys };

class Play final {
public:
    explicit Play(RandomSource random);

    const Game &game() const { return m_game; }
    // The screen as it stands, and nothing else to do.
    Presentation now() const;

    // `keyboardOnBoard`: whether the window's keyboard is on the board now.
    // Both commands leave it on the board's cursor.
    Presentation newPuzzle(bool keyboardOnBoard);
    Presentation startMaking(bool keyboardOnBoard);
    Presentation check(bool keyboardOnBoard);
    Presentation showSolution(bool keyboardOnBoard);
    Presentation copyCode(bool keyboardOnBoard);
    // Why `typed` cannot be opened, or how many answers its puzzle has.
    CodeVerdict readCode(std::string_view typed) const;
    // The puzzle of a code that readCode() accepts, on the board as a new
    // puzzle would be; the keyboard goes to the board. Any other changes nothing.
    Presentation openCode(std::string_view typed);
    Presentation symbolButton(int row, bool keyboardOnBoard);  // 0 <= row <= 6
    Presentation finishButton(bool keyboardOnBoard);
    Presentation pressCell(int index, Press press, bool keyboardOnBoard);
    // Keys on the board's cursor cell, where the keyboard is.
    Presentation boardKey(BoardKey key);
    Presentation digit(int digit);
    Presentation tabbedToBoard();
    Presentation reading(Reading reading, bool keyboardOnBoard) const;

private:
    // The screen after a handler, the box it asks for, and its sentence:
    // what it placed or why it did nothing, after what the key selected.
    Presentation presented(const Outcome &outcome, bool keyboardOnBoard, bool selectionHeard,
                           Presentation::Where where = Presentation::Where::cursorCell,
                           int row = 0) const;
    Presentation startOnTheBoard(Outcome outcome, bool keyboardOnBoard);

    Game m_game;
};

}  // namespace lumikado
