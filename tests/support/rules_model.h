// SPDX-License-Identifier: MIT
// The run as the rules say it goes, kept by the tests apart from the game,
// and what must hold of the screen at every moment of it.
#pragma once

#include <array>
#include <string>

#include "engine/board.h"
#include "game/presentation/screen.h"

namespace lumikado::testing {

// What the main window shows, read off its widgets.
struct Shown {
    std::array<std::string, cellCount> cellText;  // "" for the corners
    std::array<std::string, sideRows> placedColumn;
    std::array<std::string, sideRows> placedRow;
    std::array<bool, sideRows> symbolButtonShown{};
    std::array<bool, sideRows> coordinatesShown{};
    enum class Colour { yellow, lightGreen, other };
    std::array<Colour, sideRows> coordinateColour{};
    std::string status;
};

class RulesModel {
public:
    // The commands and the finish button, as the rules play them. Each gives
    // the text of the message box the rules show ("" for none, lines joined
    // by "\n"). Only the squares on the board before the event are read from
    // the program, and, for a computer puzzle, the squares it drew.
    std::string newPuzzle(const Grid &drawnSquares);
    std::string startMaking();
    // Esc while making: the run before "作って解かせる" comes back.
    std::string stopMaking();
    std::string check(const Grid &squaresBefore);
    std::string finish(const Grid &squaresBefore);
    // "答えを見る": the puzzle's persons on the board, and it is over.
    std::string showSolution();

    // The status line the counters make.
    std::string status() const;

    int puzzles = 0, attemptNumber = 0, correctAnswers = 0, wrongAnswers = 0;
    bool making = false, solved = false;
    bool over = false;  // its solution was shown: nothing more is counted

    // What must hold after every event; each gives the broken rule, or "".
    // `board` is the squares the program holds.
    static std::string boardHoldsOnlySymbols(const Grid &board);
    static std::string eachPersonStandsOnOneSquare(const Grid &board);
    static std::string coordinatesSayWhereThePersonsStand(const Grid &board, const Shown &shown);
    static std::string squaresShowWhatTheyHold(const Grid &board, const Shown &shown);
    std::string lookoutsShowThePuzzle(const Shown &shown) const;
    std::string sideColumnOffersWhatTheModeAllows(const Shown &shown) const;
    std::string selectionCanBeMadeNow(Symbol selected) const;
    // Row 7 is never shown; `selectionMade` once any selection was made.
    static std::string onlyTheSelectedRowIsGreen(const Shown &shown, Symbol selected,
                                                 bool selectionMade);

    // All of them, in that order.
    std::string brokenRule(const Grid &board, const Shown &shown, Symbol selected,
                           bool selectionMade) const;

private:
    enum class Form { start, count, creation } m_form = Form::start;
    Grid m_puzzle;  // the squares of the last puzzle, empty before one
    // The counters, flags and puzzle as they were before making.
    struct Kept {
        int puzzles, attemptNumber, correctAnswers, wrongAnswers;
        bool solved, over;
        Form form;
        Grid puzzle;
    };
    Kept m_beforeMaking{};
};

}  // namespace lumikado::testing
