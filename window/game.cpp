// SPDX-License-Identifier: MIT
#include "game.h"

#include <limits>
#include <utility>

#include "generator.h"
#include "number_text.h"
#include "trace.h"

namespace lumikado {

namespace {

// A symbol's row in the side column is its code less one. personRows is personE itself because the
// person codes start at 1: rows 0 to personE - 1 are theirs.
constexpr int finishRow = code::finish - 1;
constexpr int firstMirrorRow = code::slash - 1;
constexpr int personRows = code::personE;

// The counters are 16-bit; one that reaches the top stays there rather than
// wrapping to a negative number.
void countUp(Game::Counter &n)
{
    if (n < std::numeric_limits<Game::Counter>::max())
        ++n;
}

const Message makeStartMessage{
    "アルファベットや鏡をセットしましょう。\r\nできたら「終」をクリックしてください。",
    "作成", MessageIcon::question};
const Message missingPersonsMessage{"アルファベットをすべてセットしてください。", "作成",
                                    MessageIcon::exclamation};
const Message finishedMessage{"[OK]をクリックして，誰かに解かせましょう。", "作成",
                              MessageIcon::exclamation};
const Message rightMessage{"おめでとう！　正解です。", "いい", MessageIcon::exclamation};

Message wrongMessage(int differing)
{
    return {"残念です！" + signedBlank(differing) + "ヵ所間違っています。", "わるい",
            MessageIcon::exclamation};
}

}  // namespace

Game::Game(RandomSource random, MessageBoxes &boxes)
    : m_random(std::move(random)), m_boxes(boxes)
{
    m_screen.rowColour.fill(Colour::yellow);
    for (int k = 0; k < personRows; ++k) {
        m_screen.kigouVisible[k] = true;
        m_screen.coordinatesVisible[k] = true;
    }
    setStatus(StatusForm::start);
}

// Called back by makePuzzle and traceBorder, which are handed the game as the place for their cell
// texts. The index is not checked here.
void Game::setCellText(int index, std::string_view text)
{
    m_screen.cellText[index] = std::string(text);
}

void Game::solveCommand()
{
    if (m_making == 1)
        return;
    // Before makePuzzle and the trace, which can write new texts through setCellText; clearing
    // after them would erase those.
    clearMarks();
    makePuzzle(m_board, m_random, *this);
    countUp(m_puzzles);
    m_solved = 0;
    m_attempt = 1;
    setStatus(StatusForm::count);
    traceBorder(m_board, m_answer, TraceMode::display, *this);
    selectPersonA();
}

void Game::makeCommand()
{
    m_solved = 0;
    // Before clearMarks: when making is started again, m_making is still 1 and clearMarks keeps
    // the text of a square whose code is above personE, so old mirrors would stay on screen.
    m_board.clear();
    clearMarks();
    for (int k = firstMirrorRow; k < finishRow; ++k) {
        m_screen.kigouVisible[k] = true;
        m_screen.coordinatesVisible[k] = true;
    }
    m_screen.kigouVisible[finishRow] = true;
    selectPersonA();
    m_boxes.showMessage(makeStartMessage);
    m_making = 1;
}

void Game::checkCommand()
{
    // An A that is not placed reads as column 0, and then nothing is traced or counted. A solved
    // puzzle is not counted twice either.
    if (readNumber(m_screen.kixText[0]) == 0 || m_solved == 1)
        return;
    NoCellTexts silent;
    // Tracing into silent instead of the game keeps this trace from changing the cell texts on
    // screen.
    traceBorder(m_board, m_answer, TraceMode::check, silent);
    int matching = 0;
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y)
            if (isLookout(x, y) && m_answer(x, y) == m_board(x, y))
                ++matching;

    // With three lookouts that differ, matching is lookoutCount - 3 and the message is given 3. A
    // right answer sets m_solved, which stops further checks and placing until solveCommand or
    // makeCommand resets it; a wrong one leaves the puzzle open for the next attempt.
    if (matching == lookoutCount) {
        countUp(m_rights);
        setStatus(StatusForm::count);
        m_boxes.showMessage(rightMessage);
        m_solved = 1;
    } else {
        countUp(m_wrongs);
        countUp(m_attempt);
        setStatus(StatusForm::count);
        m_boxes.showMessage(wrongMessage(lookoutCount - matching));
    }
}

void Game::kigouClick(int index)
{
    if (index < 0 || index >= sideRows)
        return;
    // Row 0 gives code 1, person A. The choice is made before finishStep runs, so it stands if
    // finishStep turns back because a person is missing.
    m_current = static_cast<Code>(index + 1);
    highlightRow(index);
    if (index == finishRow)
        finishStep();
}

void Game::boMouseDown(int index, int button)
{
    if (index < 0 || index >= gridSize * gridSize)
        return;
    const auto [x, y] = cellAt(index);
    if (!isInterior(x, y))
        return;

    if (m_making != 0) {
        if (button == mouse::left) {
            if (m_board(x, y) != code::empty)
                return;
            if (m_current > code::personE) {
                // Mirrors and finish marks are added, never moved.
                m_screen.cellText[index] = glyphs[m_current];
                showCoordinates(m_current, x, y);
                m_board(x, y) = m_current;
            } else {
                placeSymbol(x, y);
            }
        } else if (button == mouse::right) {
            if (m_current < code::slash || m_board(x, y) < code::slash)
                return;
            m_board(x, y) = code::empty;
            m_screen.cellText[index].clear();
            m_screen.kixText[m_current - 1].clear();
            m_screen.kiyText[m_current - 1].clear();
        }
        return;
    }

    // Solving: every button places, but only on a free square of a live puzzle.
    if (m_solved == 1 || m_puzzles == 0)
        return;
    if (m_board(x, y) != code::empty)
        return;
    placeSymbol(x, y);
}

// Moves the current symbol: with A at (2, 3) and a click on (4, 1), (2, 3) is emptied and then (4,
// 1) filled. The old place must be looked up before showCoordinates overwrites the texts it is
// read from. The caller has checked that the target is an empty interior square.
void Game::placeSymbol(int x, int y)
{
    // A symbol not placed yet reads as (0, 0): a corner nothing else uses.
    const Cell old = lastPlaced(m_current);
    m_screen.cellText[cellIndex(old.x, old.y)].clear();
    m_board(old.x, old.y) = code::empty;

    m_screen.cellText[cellIndex(x, y)] = glyphs[m_current];
    showCoordinates(m_current, x, y);
    m_board(x, y) = m_current;
}

void Game::finishStep()
{
    // One person without a column is enough to stop; m_making then stays 1 and the player goes on
    // placing.
    for (int k = 0; k < personRows; ++k) {
        if (readNumber(m_screen.kixText[k]) == 0) {
            m_boxes.showMessage(missingPersonsMessage);
            return;
        }
    }
    m_boxes.showMessage(finishedMessage);
    for (int k = firstMirrorRow; k <= finishRow; ++k) {
        m_screen.kigouVisible[k] = false;
        m_screen.coordinatesVisible[k] = false;
    }
    // Must run while m_making is still 1: the persons' letters go but the mirrors stay for whoever
    // solves the puzzle. The trace follows, so that the texts it writes are not cleared.
    clearMarks();
    traceBorder(m_board, m_answer, TraceMode::display, *this);
    selectPersonA();
    m_making = 0;
    countUp(m_puzzles);
    m_attempt = 1;
    setStatus(StatusForm::creation);
}

void Game::clearMarks()
{
    for (int x = 0; x < gridSize; ++x) {
        for (int y = 0; y < gridSize; ++y) {
            if (isCorner(x, y))
                continue;
            // While making, mirrors and finish marks stay on screen.
            if (m_making != 1 || m_board(x, y) <= code::personE)
                m_screen.cellText[cellIndex(x, y)].clear();
        }
    }
    // Emptying the coordinates also makes lastPlaced forget where each symbol stood.
    for (int k = 0; k < finishRow; ++k) {
        m_screen.kixText[k].clear();
        m_screen.kiyText[k].clear();
        m_screen.rowColour[k] = Colour::yellow;
    }
}

void Game::highlightRow(int k)
{
    for (int i = 0; i < finishRow; ++i)
        m_screen.rowColour[i] = Colour::yellow;
    m_screen.rowColour[k] = Colour::lightGreen;
}

// Colours row 0 without resetting the others, so it relies on clearMarks having turned them yellow
// first, as its three callers do.
void Game::selectPersonA()
{
    m_current = code::personA;
    m_screen.rowColour[0] = Colour::lightGreen;
}

// The line is built from the counters as they are now, so it has to be called after they change.
void Game::setStatus(StatusForm form)
{
    m_screen.status = statusLine(form, m_puzzles, m_attempt, m_rights, m_wrongs);
}

// The side column's texts are the record of where a symbol stands: "4" and "1" written by
// showCoordinates are read back as (4, 1). Changing how they are worded would break moving a
// symbol.
Cell Game::lastPlaced(Code symbol) const
{
    return {readNumber(m_screen.kixText[symbol - 1]), readNumber(m_screen.kiyText[symbol - 1])};
}

void Game::showCoordinates(Code symbol, int x, int y)
{
    m_screen.kixText[symbol - 1] = plainText(x);
    m_screen.kiyText[symbol - 1] = plainText(y);
}

}  // namespace lumikado
