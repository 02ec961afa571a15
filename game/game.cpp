// SPDX-License-Identifier: MIT
#include "game.h"

#include <limits>
#include <utility>

#include "generator.h"
#include "number_text.h"
#include "trace.h"

namespace lumikado {

namespace {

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
    m_screen.coordinateColour.fill(Colour::yellow);
    for (int k = 0; k < personRows; ++k) {
        m_screen.symbolButtonVisible[k] = true;
        m_screen.coordinatesVisible[k] = true;
    }
    setStatus(StatusForm::start);
}

void Game::setCellText(int index, std::string_view text)
{
    m_screen.cellText[index] = std::string(text);
}

void Game::newPuzzle()
{
    if (m_making)
        return;
    clearMarks();
    makePuzzle(m_board, m_random, *this);
    countUp(m_puzzles);
    m_solved = false;
    m_attempt = 1;
    setStatus(StatusForm::count);
    traceBorder(m_board, m_answer, TraceMode::display, *this);
    selectPersonA();
}

void Game::startMaking()
{
    m_solved = false;
    m_board.clear();
    clearMarks();
    for (int k = firstMirrorRow; k < finishRow; ++k) {
        m_screen.symbolButtonVisible[k] = true;
        m_screen.coordinatesVisible[k] = true;
    }
    m_screen.symbolButtonVisible[finishRow] = true;
    selectPersonA();
    m_boxes.showMessage(makeStartMessage);
    m_making = true;
}

void Game::check()
{
    if (!m_placed[0] || m_solved)
        return;
    NoCellTexts silent;
    traceBorder(m_board, m_answer, TraceMode::check, silent);
    int matching = 0;
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y)
            if (isLookout(x, y) && m_answer(x, y) == m_board(x, y))
                ++matching;

    if (matching == lookoutCount) {
        countUp(m_rights);
        setStatus(StatusForm::count);
        m_boxes.showMessage(rightMessage);
        m_solved = true;
    } else {
        countUp(m_wrongs);
        countUp(m_attempt);
        setStatus(StatusForm::count);
        m_boxes.showMessage(wrongMessage(lookoutCount - matching));
    }
}

void Game::selectSymbol(int index)
{
    if (index < 0 || index >= sideRows)
        return;
    m_selected = static_cast<Code>(index + 1);
    highlightRow(index);
    if (index == finishRow)
        finishStep();
}

void Game::pressCell(int index, int button)
{
    if (index < 0 || index >= gridSize * gridSize)
        return;
    const auto [x, y] = cellAt(index);
    if (isCorner(x, y))
        return;
    m_screen.cursor = index;
    m_screen.cursorShown = false;
    pressAt(index, button);
}

void Game::pressKey(BoardKey key)
{
    m_screen.cursorShown = true;
    switch (key) {
    case BoardKey::left: moveCursor(-1, 0); return;
    case BoardKey::right: moveCursor(1, 0); return;
    case BoardKey::up: moveCursor(0, 1); return;
    case BoardKey::down: moveCursor(0, -1); return;
    case BoardKey::press: pressAt(m_screen.cursor, mouse::left); return;
    case BoardKey::clear: pressAt(m_screen.cursor, mouse::right); return;
    default: break;
    }
    const int k = static_cast<int>(key) - static_cast<int>(BoardKey::personA);
    if (m_screen.symbolButtonVisible[k])
        selectSymbol(k);
}

void Game::moveCursor(int dx, int dy)
{
    const auto [x, y] = cellAt(m_screen.cursor);
    // No wrapping round, and corners are no cells.
    if (onGrid(x + dx, y + dy) && !isCorner(x + dx, y + dy))
        m_screen.cursor = cellIndex(x + dx, y + dy);
}

void Game::pressAt(int index, int button)
{
    const auto [x, y] = cellAt(index);
    if (!isInterior(x, y))
        return;

    if (m_making) {
        if (button == mouse::left) {
            if (m_board(x, y) != code::empty)
                return;
            if (m_selected > code::personE) {
                // Mirrors and finish marks are added, never moved.
                m_screen.cellText[index] = glyphs[m_selected];
                setPlaced(m_selected, Cell{x, y});
                m_board(x, y) = m_selected;
            } else {
                placeSymbol(x, y);
            }
        } else if (button == mouse::right) {
            if (m_selected < code::slash || m_board(x, y) < code::slash)
                return;
            m_board(x, y) = code::empty;
            m_screen.cellText[index].clear();
            // The selected kind forgets its square, whichever mirror was taken.
            setPlaced(m_selected, std::nullopt);
        }
        return;
    }

    // Solving: every button places, but only on a free square of a live puzzle.
    if (m_solved || m_puzzles == 0)
        return;
    if (m_board(x, y) != code::empty)
        return;
    placeSymbol(x, y);
}

void Game::placeSymbol(int x, int y)
{
    if (const std::optional<Cell> old = m_placed[m_selected - 1]) {
        m_screen.cellText[cellIndex(old->x, old->y)].clear();
        m_board(old->x, old->y) = code::empty;
    }

    m_screen.cellText[cellIndex(x, y)] = glyphs[m_selected];
    setPlaced(m_selected, Cell{x, y});
    m_board(x, y) = m_selected;
}

void Game::finishStep()
{
    for (int k = 0; k < personRows; ++k) {
        if (!m_placed[k]) {
            m_boxes.showMessage(missingPersonsMessage);
            return;
        }
    }
    m_boxes.showMessage(finishedMessage);
    for (int k = firstMirrorRow; k <= finishRow; ++k) {
        m_screen.symbolButtonVisible[k] = false;
        m_screen.coordinatesVisible[k] = false;
    }
    clearMarks();
    traceBorder(m_board, m_answer, TraceMode::display, *this);
    selectPersonA();
    m_making = false;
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
            if (!m_making || m_board(x, y) <= code::personE)
                m_screen.cellText[cellIndex(x, y)].clear();
        }
    }
    for (int k = 0; k < finishRow; ++k) {
        setPlaced(static_cast<Code>(k + 1), std::nullopt);
        m_screen.coordinateColour[k] = Colour::yellow;
    }
}

void Game::highlightRow(int k)
{
    for (int i = 0; i < finishRow; ++i)
        m_screen.coordinateColour[i] = Colour::yellow;
    m_screen.coordinateColour[k] = Colour::lightGreen;
}

void Game::selectPersonA()
{
    m_selected = code::personA;
    m_screen.coordinateColour[0] = Colour::lightGreen;
}

void Game::setStatus(StatusForm form)
{
    m_screen.status = statusLine(form, m_puzzles, m_attempt, m_rights, m_wrongs);
}

void Game::setPlaced(Code symbol, std::optional<Cell> at)
{
    m_placed[symbol - 1] = at;
    m_screen.placedColumnText[symbol - 1] = at ? plainText(at->x) : std::string();
    m_screen.placedRowText[symbol - 1] = at ? plainText(at->y) : std::string();
}

}  // namespace lumikado
