// SPDX-License-Identifier: MIT
#include "game/game.h"

#include <cassert>
#include <limits>
#include <utility>

#include "engine/generator.h"
#include "engine/trace.h"
#include "game/number_text.h"
#include "game/symbol_texts.h"
#include "game/translation.h"

namespace lumikado {

namespace {

constexpr int finishRow = sideRowOf(code::finish);

// The counters are 16-bit; one that reaches the top stays there rather than
// wrapping to a negative number.
void countUp(Game::Counter &n)
{
    if (n < std::numeric_limits<Game::Counter>::max())
        ++n;
}

Message makeStartMessage()
{
    return {translate("Messages", "アルファベットや鏡をセットしましょう。\r\nできたら「終」をクリックしてください。"),
            translate("Messages", "作成"), MessageIcon::question};
}

Message missingPersonsMessage()
{
    return {translate("Messages", "アルファベットをすべてセットしてください。"),
            translate("Messages", "作成"), MessageIcon::exclamation};
}

Message finishedMessage()
{
    return {translate("Messages", "[OK]をクリックして，誰かに解かせましょう。"),
            translate("Messages", "作成"), MessageIcon::exclamation};
}

Message verdictMessage(Verdict verdict)
{
    if (verdict.right())
        return {translate("Messages", "おめでとう！　正解です。"), translate("Messages", "いい"),
                MessageIcon::exclamation};
    return {fill(translate("Messages", "残念です！%1ヵ所間違っています。", nullptr, verdict.differing),
                 {signedBlank(verdict.differing)}),
            translate("Messages", "わるい"), MessageIcon::exclamation};
}

Outcome showing(const Message &message) { return {.message = message}; }
Outcome noticing(Notice notice) { return {.notice = notice}; }

}  // namespace

Game::Game(RandomSource random) : m_random(std::move(random)) {}

Outcome Game::newPuzzle()
{
    if (m_making)
        return noticing(Notice::stillMaking);
    clearPlacements();
    m_answer = makePuzzle(m_random);
    m_board = withoutPersons(m_answer.squares);
    countUp(m_puzzles);
    m_solved = false;
    m_attemptNumber = 1;
    m_statusForm = StatusForm::count;
    selectPersonA();
    return noticing(Notice::newPuzzle);
}

Outcome Game::startMaking()
{
    m_solved = false;
    m_board.clear();
    clearPlacements();
    selectPersonA();
    m_making = true;
    return showing(makeStartMessage());
}

Outcome Game::check()
{
    if (m_solved)
        return noticing(Notice::alreadySolved);
    if (!m_placed[sideRowOf(code::personA)])
        return noticing(Notice::nobodyPlaced);
    const LookoutsSeen seen = lookoutsSeen(m_board);
    Verdict verdict{0};
    for (int n = 0; n < lookoutCount; ++n)
        verdict.differing += seen[n] != m_answer.seen[n];

    m_statusForm = StatusForm::count;
    if (verdict.right()) {
        countUp(m_correctAnswers);
        m_solved = true;
    } else {
        countUp(m_wrongAnswers);
        countUp(m_attemptNumber);
    }
    Outcome outcome = showing(verdictMessage(verdict));
    outcome.verdict = verdict;
    return outcome;
}

Outcome Game::selectSymbol(int index)
{
    if (index < 0 || index >= sideRows)
        return {};
    const Code before = m_selected;
    m_selected = symbolOfRow(index);
    m_selectionShown = true;
    if (index == finishRow)
        return finishMaking();
    if (m_selected == before)
        return noticing(Notice::alreadySelected);
    return {.newlySelected = m_selected};
}

Outcome Game::pressCell(int index, Press press)
{
    if (index < 0 || index >= cellCount)
        return {};
    const auto [x, y] = cellAt(index);
    if (isCorner(x, y))
        return {};
    m_cursor = index;
    m_cursorShown = false;
    m_typedColumn.reset();
    return pressAt(index, press);
}

Outcome Game::pressKey(BoardKey key)
{
    m_cursorShown = true;
    m_typedColumn.reset();
    const auto [x, y] = cellAt(m_cursor);
    // The first and last cell of a row or column; the ring's own lines have
    // no corners, so they end one cell short.
    const auto first = [](int across) { return isRingLine(across) ? 1 : 0; };
    const auto last = [](int across) { return isRingLine(across) ? squaresPerSide : gridSize - 1; };
    switch (key) {
    case BoardKey::left: return moveCursor(-1, 0);
    case BoardKey::right: return moveCursor(1, 0);
    case BoardKey::up: return moveCursor(0, 1);
    case BoardKey::down: return moveCursor(0, -1);
    case BoardKey::rowStart: return jumpCursor({first(y), y});
    case BoardKey::rowEnd: return jumpCursor({last(y), y});
    case BoardKey::columnTop: return jumpCursor({x, last(x)});
    case BoardKey::columnBottom: return jumpCursor({x, first(x)});
    case BoardKey::press: return pressAt(m_cursor, Press::primary);
    case BoardKey::clear: return pressAt(m_cursor, Press::secondary);
    default: break;
    }
    if (const std::optional<Code> person = personPlacedBy(key)) {
        const Outcome selected = selectSymbol(sideRowOf(*person));
        Outcome placed = pressAt(m_cursor, Press::primary);
        placed.newlySelected = selected.newlySelected;
        return placed;
    }
    const std::optional<Code> symbol = symbolOf(key);
    if (!symbol)
        return {};
    if (!symbolOffered(*symbol))
        return noticing(Notice::onlyWhileMaking);
    return selectSymbol(sideRowOf(*symbol));
}

Outcome Game::showCursor()
{
    m_cursorShown = true;
    return {};
}

Outcome Game::typeDigit(int digit)
{
    if (digit < 0 || digit >= gridSize)
        return {};
    m_cursorShown = true;
    if (!m_typedColumn) {
        m_typedColumn = digit;
        return noticing(Notice::columnTyped);
    }
    const Cell to{*std::exchange(m_typedColumn, std::nullopt), digit};
    if (isCorner(to.x, to.y))
        return noticing(Notice::atCorner);
    return jumpCursor(to);
}

Outcome Game::moveCursor(int dx, int dy)
{
    const auto [x, y] = cellAt(m_cursor);
    // No wrapping round, and corners are no cells.
    if (!onGrid(x + dx, y + dy))
        return noticing(Notice::atEdge);
    if (isCorner(x + dx, y + dy))
        return noticing(Notice::atCorner);
    m_cursor = cellIndex(x + dx, y + dy);
    return {};
}

Outcome Game::jumpCursor(Cell to)
{
    assert(onGrid(to.x, to.y) && !isCorner(to.x, to.y));
    if (cellIndex(to) == m_cursor)
        return noticing(Notice::cursorStays);
    m_cursor = cellIndex(to);
    return {};
}

Outcome Game::pressAt(int index, Press press)
{
    const Cell square = cellAt(index);
    if (!isInterior(square.x, square.y))
        return noticing(Notice::notASquare);

    if (m_making) {
        if (press == Press::primary) {
            if (m_board[square] != code::empty)
                return noticing(Notice::squareTaken);
            if (!isMirrorOrFinish(m_selected))
                return {.placement = placeSymbol(square)};
            m_board[square] = m_selected;
            m_placed[sideRowOf(m_selected)] = square;
            return {.placement = Placement{Placement::Kind::placed, m_selected, square}};
        }
        if (press == Press::secondary) {
            if (!isMirrorOrFinish(m_selected) || !isMirrorOrFinish(m_board[square]))
                return noticing(Notice::nothingToTakeAway);
            const Code removed = std::exchange(m_board[square], code::empty);
            // The selected kind forgets its square, whichever mirror was taken.
            m_placed[sideRowOf(m_selected)].reset();
            return {.placement = Placement{Placement::Kind::removed, removed, square}};
        }
        return {};
    }

    // Solving: every press places, but only on a free square of a live puzzle.
    if (m_solved)
        return noticing(Notice::alreadySolved);
    if (m_puzzles == 0)
        return noticing(Notice::noPuzzleYet);
    if (m_board[square] != code::empty)
        return noticing(Notice::squareTaken);
    return {.placement = placeSymbol(square)};
}

Placement Game::placeSymbol(Cell square)
{
    std::optional<Cell> &placed = m_placed[sideRowOf(m_selected)];
    const bool moving = placed.has_value();
    if (moving)
        m_board[*placed] = code::empty;
    m_board[square] = m_selected;
    placed = square;
    return {moving ? Placement::Kind::moved : Placement::Kind::placed, m_selected, square};
}

Outcome Game::finishMaking()
{
    for (Code p = code::personA; p <= code::personE; ++p)
        if (!m_placed[sideRowOf(p)])
            return showing(missingPersonsMessage());

    // The box is read over the board as it was made.
    Outcome outcome = showing(finishedMessage());
    outcome.screenBehindMessage = screen();
    clearPlacements();
    m_answer = puzzleOf(m_board);
    m_board = withoutPersons(m_board);
    selectPersonA();
    m_making = false;
    countUp(m_puzzles);
    m_attemptNumber = 1;
    m_statusForm = StatusForm::creation;
    return outcome;
}

void Game::clearPlacements()
{
    // The finish mark's row is never shown and keeps its square.
    for (int k = 0; k < finishRow; ++k)
        m_placed[k].reset();
}

void Game::selectPersonA()
{
    m_selected = code::personA;
    m_selectionShown = true;
}

bool Game::symbolOffered(Code symbol) const { return isPerson(symbol) || m_making; }

Screen Game::screen() const
{
    Screen s;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            s.cellText[cellIndex(x, y)] = shownSymbol(m_board(x, y));
    // While a puzzle is made its lookouts are not yet known.
    if (!m_making)
        for (int n = 0; n < lookoutCount; ++n)
            s.cellText[cellIndex(lookouts[n].cell)] = shownSymbol(m_answer.seen[n]);

    for (int k = 0; k < sideRows; ++k) {
        if (const std::optional<Cell> &at = m_placed[k]) {
            s.placedColumnText[k] = plainText(at->x);
            s.placedRowText[k] = plainText(at->y);
        }
        s.symbolButtonVisible[k] = symbolOffered(symbolOfRow(k));
        s.coordinatesVisible[k] = s.symbolButtonVisible[k] && k != finishRow;
    }
    if (m_selectionShown)
        s.highlightedRow = sideRowOf(m_selected);
    s.selected = m_selected;
    s.making = m_making;
    s.typedColumn = m_typedColumn;
    s.status = statusLine(m_statusForm, m_puzzles, m_attemptNumber, m_correctAnswers,
                          m_wrongAnswers);
    s.cursor = m_cursor;
    s.cursorShown = m_cursorShown;
    return s;
}

}  // namespace lumikado
