// SPDX-License-Identifier: MIT
#include "support/rules_model.h"

#include <algorithm>
#include <optional>

#include "support/read_number.h"
#include "support/reference_tracer.h"

namespace lumikado::testing {

namespace {

// Keeps a second account of a run: each command moves the counters, flags and remembered puzzle
// and returns the box text the rules expect, and brokenRule then holds the board and the screen
// against that account. Whether an answer is right comes from the reference tracer, by comparing
// what the lookouts see on two boards. Events have to be played to the model in the order the
// program gets them, or the two accounts drift apart. Counters stop at 32767 instead of
// overflowing, and numbers take a leading blank where a minus sign would stand.
void countUp(int &n) { n = std::min(n + 1, 32767); }
std::string blank(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }
std::string where(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Searches the inner squares column by column and gives the first match, or nullopt; the frame is
// never searched, and a second square with the same symbol goes unnoticed here.
std::optional<Cell> squareOf(const Grid &board, Symbol symbol)
{
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (board(x, y) == symbol)
                return Cell{x, y};
    return std::nullopt;
}

// Copies the inner squares only, so nothing a board's frame may hold gets into the remembered
// puzzle.
Grid squaresOnly(const Grid &board)
{
    Grid squares;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            squares(x, y) = board(x, y);
    return squares;
}

}  // namespace

std::string RulesModel::newPuzzle(const Grid &drawnSquares)
{
    // While a puzzle is being made, drawing a new one changes nothing and shows no box.
    if (making)
        return {};
    countUp(puzzles);
    solved = false;
    over = false;
    attemptNumber = 1;
    m_form = Form::count;
    m_puzzle = squaresOnly(drawnSquares);
    return {};
}

std::string RulesModel::startMaking()
{
    // Only a call from outside making saves the run: a repeated one would save the flags cleared
    // below, and stopMaking would bring those back. For the same reason the save comes before the
    // clearing.
    if (!making)
        m_beforeMaking = {puzzles, attemptNumber, correctAnswers, wrongAnswers, solved, over, m_form, m_puzzle};
    solved = false;
    over = false;
    making = true;
    return "アルファベットや鏡をセットしましょう。\nできたら「終」をクリックしてください。";
}

std::string RulesModel::stopMaking()
{
    if (!making)
        return {};
    making = false;
    // check also counts while a puzzle is being made, so counters, flags and form may have moved
    // since the snapshot; putting all of it back undoes that too.
    puzzles = m_beforeMaking.puzzles;
    attemptNumber = m_beforeMaking.attemptNumber;
    correctAnswers = m_beforeMaking.correctAnswers;
    wrongAnswers = m_beforeMaking.wrongAnswers;
    solved = m_beforeMaking.solved;
    over = m_beforeMaking.over;
    m_form = m_beforeMaking.form;
    m_puzzle = m_beforeMaking.puzzle;
    return {};
}

std::string RulesModel::check(const Grid &squaresBefore)
{
    // Person A alone decides whether a check counts: without A on the squares, or once the puzzle
    // is solved or shown, nothing changes and no box is expected.
    if (!squareOf(squaresBefore, symbol::personA) || solved || over)
        return {};
    const LookoutsSeen placed = referenceLookouts(squaresBefore);
    const LookoutsSeen wanted = referenceLookouts(m_puzzle);
    // The views are compared, not the squares, so another arrangement giving every lookout the
    // same view is also correct. Three differing lookouts give "残念です！ 3ヵ所間違っています。", the blank
    // coming from the number helper.
    int differing = 0;
    for (int n = 0; n < lookoutCount; ++n)
        differing += placed[n] != wanted[n];
    // A check drops the blank a made puzzle has before its attempt number: "( 1)" becomes "(2)"
    // after a wrong answer, "(1)" after a right one.
    m_form = Form::count;
    if (differing == 0) {
        countUp(correctAnswers);
        solved = true;
        return "おめでとう！　正解です。";
    }
    countUp(wrongAnswers);
    countUp(attemptNumber);
    return "残念です！" + blank(differing) + "ヵ所間違っています。";
}

std::string RulesModel::showSolution()
{
    // Before the first puzzle, while making or after solving, there is nothing to give up, so the
    // flag stays as it was. Once set, it makes check return early.
    if (!making && puzzles > 0 && !solved)
        over = true;
    return {};
}

std::string RulesModel::finish(const Grid &squaresBefore)
{
    // All five persons are looked for before anything changes, so a refused finish leaves the
    // model still making.
    for (Symbol p = symbol::personA; p <= symbol::personE; ++p)
        if (!squareOf(squaresBefore, p))
            return "アルファベットをすべてセットしてください。";
    // The snapshot from startMaking is not put back: the made puzzle becomes the current one and
    // is counted like a drawn one.
    making = false;
    countUp(puzzles);
    attemptNumber = 1;
    m_form = Form::creation;
    m_puzzle = squaresOnly(squaresBefore);
    return "[OK]をクリックして，誰かに解かせましょう。";
}

std::string RulesModel::status() const
{
    // At the start the line is " 0問目(0) 0問正答 0問誤答"; after a first puzzle is drawn it is " 1問目(1)
    // 0回正答 0回誤答".
    const std::string attempt =
        m_form == Form::creation ? blank(attemptNumber) : std::to_string(attemptNumber);
    const char *unit = m_form == Form::start ? "問" : "回";
    return blank(puzzles) + "問目(" + attempt + ")" + blank(correctAnswers) + unit + "正答" +
           blank(wrongAnswers) + unit + "誤答";
}

std::string RulesModel::boardHoldsOnlySymbols(const Grid &board)
{
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y) {
            const Symbol c = board(x, y);
            if (c < symbol::empty || c > symbol::last)
                return "a board code outside 0 to 8";
            if (!isInterior(x, y) && c != symbol::empty)
                return "the frame cell " + where(x, y) + " holds a code";
        }
    return {};
}

std::string RulesModel::eachPersonStandsOnOneSquare(const Grid &board)
{
    for (Symbol p = symbol::personA; p <= symbol::personE; ++p) {
        int squares = 0;
        for (int x = 1; x <= squaresPerSide; ++x)
            for (int y = 1; y <= squaresPerSide; ++y)
                squares += board(x, y) == p;
        // A person on no square is allowed; only a second square breaks the rule.
        if (squares > 1)
            return "a person stands on two squares";
    }
    return {};
}

std::string RulesModel::coordinatesSayWhereThePersonsStand(const Grid &board, const Shown &shown)
{
    for (Symbol p = symbol::personA; p <= symbol::personE; ++p) {
        const std::optional<Cell> at = squareOf(board, p);
        const std::string &column = shown.placedColumn[sideRowOf(p)];
        const std::string &row = shown.placedRow[sideRowOf(p)];
        if (!at && !(column.empty() && row.empty()))
            return "the coordinates name a square for a person who is not on the board";
        // The column must be the bare number, "3" and not " 3"; the row is only read back as a
        // number, so blanks before it pass.
        if (at && (readNumber(column) != at->x || readNumber(row) != at->y ||
                   column != std::to_string(at->x)))
            return "the coordinates do not say where the person stands";
    }
    return {};
}

std::string RulesModel::squaresShowWhatTheyHold(const Grid &board, const Shown &shown)
{
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (shown.cellText[cellIndex(x, y)] != glyphs[board(x, y)])
                return "square " + where(x, y) + " shows \"" + shown.cellText[cellIndex(x, y)] +
                       "\" for code " + std::to_string(board(x, y));
    return {};
}

std::string RulesModel::lookoutsShowThePuzzle(const Shown &shown) const
{
    // Blank while a puzzle is made, and before the first.
    const LookoutsSeen seen = referenceLookouts(m_puzzle);
    for (int n = 0; n < lookoutCount; ++n) {
        const Cell c = lookouts[n].cell;
        // The expected view comes from the remembered puzzle, not the board, so the player's own
        // placements must not change what the lookouts show.
        const std::string expected(making || puzzles == 0 ? "" : glyphs[seen[n]]);
        if (shown.cellText[cellIndex(c)] != expected)
            return "lookout " + where(c.x, c.y) + " shows \"" + shown.cellText[cellIndex(c)] +
                   "\" where the rules show \"" + expected + "\"";
    }
    return {};
}

std::string RulesModel::sideColumnOffersWhatTheModeAllows(const Shown &shown) const
{
    for (int k = 0; k < sideRows; ++k) {
        const Symbol symbol = symbolOfRow(k);
        // Persons are offered in both modes, the other symbols only while making; the finish row
        // never has coordinates.
        const bool offered = isPerson(symbol) || making;
        if (shown.symbolButtonShown[k] != offered)
            return "symbol button " + std::to_string(k) + " shown or hidden wrongly";
        if (shown.coordinatesShown[k] != (offered && symbol != symbol::finish))
            return "coordinate labels of row " + std::to_string(k) + " shown or hidden wrongly";
    }
    return {};
}

std::string RulesModel::selectionCanBeMadeNow(Symbol selected) const
{
    // Relies on the symbol codes running in order from personA through personE up to finish.
    if (selected < symbol::personA || selected > (making ? symbol::finish : symbol::personE))
        return "the selected symbol cannot be selected now";
    return {};
}

std::string RulesModel::onlyTheSelectedRowIsGreen(const Shown &shown, Symbol selected,
                                                  bool selectionMade)
{
    int green = 0;
    for (int k = 0; k < sideRowOf(symbol::finish); ++k) {
        switch (shown.coordinateColour[k]) {
        case Shown::Colour::lightGreen:
            ++green;
            if (k != sideRowOf(selected))
                return "a row other than the selected one is green";
            break;
        case Shown::Colour::yellow: break;
        case Shown::Colour::other: return "a coordinate label is neither yellow nor green";
        }
    }
    // Any green row but the selected one has already failed, so green is 0 or 1 here. With finish
    // selected it must be 0, as that row lies outside the loop.
    if (selectionMade && selected != symbol::finish && green != 1)
        return "the selected row is not green";
    return {};
}

std::string RulesModel::brokenRule(const Grid &board, const Shown &shown, Symbol selected,
                                   bool selectionMade) const
{
    // The first broken rule in this order is the one reported, so one message may stand for
    // several faults.
    for (const std::string &broken :
         {boardHoldsOnlySymbols(board), eachPersonStandsOnOneSquare(board),
          coordinatesSayWhereThePersonsStand(board, shown), squaresShowWhatTheyHold(board, shown),
          lookoutsShowThePuzzle(shown), sideColumnOffersWhatTheModeAllows(shown),
          selectionCanBeMadeNow(selected),
          onlyTheSelectedRowIsGreen(shown, selected, selectionMade)})
        if (!broken.empty())
            return broken;
    if (shown.status != status())
        return "the status line reads \"" + shown.status + "\" where the rules make it \"" +
               status() + "\"";
    return {};
}

}  // namespace lumikado::testing
