// SPDX-License-Identifier: MIT
#include "game/game.h"

#include <cassert>
#include <limits>
#include <utility>

#include "engine/generator.h"
#include "engine/trace.h"
#include "game/accessible_texts.h"
#include "game/number_text.h"
#include "game/readings.h"
#include "game/symbol_texts.h"
#include "game/translation.h"

namespace lumikado {

namespace {

// Runs the play as a state that handlers change and screen() reads. Clicks and keys meet in
// pressAt, which puts the selected symbol on the board, takes a mirror away or refuses with a
// notice, depending on whether a puzzle is being made or solved. A puzzle begins through
// startSolving, or through startMaking and then finishMaking; check compares the board's lookouts
// with those of m_answer. The board and m_placed describe the same persons, so code that changes
// one has to keep the other in step.
constexpr int finishRow = sideRowOf(symbol::finish);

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
                 {withLeadingBlank(verdict.differing)}),
            translate("Messages", "わるい"), MessageIcon::exclamation};
}

Outcome showing(const Message &message) { return {.message = message}; }
Outcome noticing(Notice notice) { return {.notice = notice}; }

}  // namespace

Game::Game(RandomSource random) : m_random(std::move(random)) {}

Outcome Game::newPuzzle()
{
    // Refusing here keeps a half-made board from being overwritten; startSolving itself makes no
    // such test.
    if (m_making)
        return noticing(Notice::stillMaking);
    startSolving(makePuzzle(m_random));
    return noticing(Notice::newPuzzle);
}

void Game::startSolving(Puzzle puzzle)
{
    // The old placements have to go: a remembered square would make the next placeSymbol blank
    // that square on the new board, even if a mirror now stands there.
    clearPlacements();
    m_answer = std::move(puzzle);
    m_board = withoutPersons(m_answer.squares);
    // The solver is given the board just stripped of its persons, so it counts every placement
    // that fits the lookouts, up to answerLimit, and not only the one the puzzle was made from.
    m_answers = solve(m_board, m_answer.seen, answerLimit);
    countUp(m_puzzles);
    m_solved = false;
    m_solutionShown = false;
    // Only the attempts start again with each puzzle; the counts of right and wrong answers run
    // on.
    m_attemptNumber = 1;
    m_statusForm = StatusForm::count;
    selectPersonA();
}

Outcome Game::openPuzzle(const PuzzleFace &face)
{
    if (m_making)
        return noticing(Notice::stillMaking);
    // One solution is enough here, hence the limit of 1; startSolving later counts them up to
    // answerLimit. A face without a solution returns before anything is changed, so the current
    // puzzle stays as it was.
    const Answers answers = solve(face.squares, face.seen, 1);
    if (!answers.first)
        return {};
    // Any placement with the same lookouts is right: the solver's first
    // stands for the answer.
    Grid squares = withoutPersons(face.squares);
    // Entry p of the solver's answer is the cell index of person p, so entry 0 places Ａ and entry
    // 1 the symbol after it. This needs the persons' symbols to be consecutive.
    for (int p = 0; p < personCount; ++p)
        squares[(*answers.first)[static_cast<std::size_t>(p)]] = static_cast<Symbol>(symbol::personA + p);
    startSolving(puzzleOf(squares));
    return noticing(Notice::newPuzzle);
}

Outcome Game::copyCode()
{
    if (m_making)
        return noticing(Notice::codeWhenFinished);
    // The counter starts at 0 and countUp never brings it back there, so 0 means that no puzzle
    // has begun yet.
    if (m_puzzles == 0)
        return noticing(Notice::noPuzzleYet);
    // Nothing is copied here: the notice reports success, and the text itself is the code that
    // screen() fills in under the same two conditions, a counted puzzle and none being made.
    return noticing(Notice::codeCopied);
}

Outcome Game::showSolution()
{
    if (m_making)
        return noticing(Notice::stillMaking);
    if (m_puzzles == 0)
        return noticing(Notice::noPuzzleYet);
    if (m_solved)
        return noticing(Notice::alreadySolved);
    if (m_solutionShown)
        return noticing(Notice::puzzleOver);
    clearPlacements();
    m_board = m_answer.squares;
    // The placements are filled again from the answer, so the side column shows where each person
    // stands. Mirrors are skipped, and their rows stay blank.
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (isPerson(m_board(x, y)))
                m_placed[sideRowOf(m_board(x, y))] = Cell{x, y};
    // From here check and pressAt answer puzzleOver, until startSolving or startMaking resets the
    // flag.
    m_solutionShown = true;
    return noticing(Notice::solutionShown);
}

Outcome Game::startMaking()
{
    // There is no test of m_making: a second call while making starts over on an empty board.
    // m_answer keeps the last puzzle, and the puzzle counter waits for finishMaking.
    m_solved = false;
    m_solutionShown = false;
    m_board.clear();
    clearPlacements();
    selectPersonA();
    m_making = true;
    return showing(makeStartMessage());
}

// Deliberate: a check is not blocked while making. It compares the board
// being made with the last puzzle and counts like any check, and a right one
// leaves the made puzzle closed once finished (the tests of making rely on it).
Outcome Game::check()
{
    if (m_solved)
        return noticing(Notice::alreadySolved);
    if (m_solutionShown)
        return noticing(Notice::puzzleOver);
    if (!m_placed[sideRowOf(symbol::personA)])
        return noticing(Notice::nobodyPlaced);
    const LookoutsSeen seen = lookoutsSeen(m_board);
    Verdict verdict{0};
    // Lookouts are compared, not squares, so a placement other than the stored answer is right if
    // every lookout sees the same. Each lookout that differs adds 1: three wrong ones give
    // differing = 3.
    for (int n = 0; n < lookoutCount; ++n)
        verdict.differing += seen[n] != m_answer.seen[n];

    // A puzzle just made leaves the line in its creation form; the first check brings the counts
    // back.
    m_statusForm = StatusForm::count;
    if (verdict.right()) {
        countUp(m_correctAnswers);
        m_solved = true;
    } else {
        countUp(m_wrongAnswers);
        // The number is that of the coming try: it starts at 1, and after two wrong checks it is
        // 3. A right check leaves it alone.
        countUp(m_attemptNumber);
    }
    Outcome outcome = showing(verdictMessage(verdict));
    outcome.verdict = verdict;
    return outcome;
}

Outcome Game::selectSymbol(int index)
{
    // The range is tested first, so symbolOfRow gets only valid rows. The finish row is refused as
    // well, because its button goes to finishMaking, and mirrors are refused unless a puzzle is
    // being made.
    if (index < 0 || index >= finishRow || !symbolOffered(symbolOfRow(index)))
        return {};
    const Symbol before = m_selected;
    m_selected = symbolOfRow(index);
    // Set even when the symbol does not change: at start-up, choosing Ａ answers alreadySelected
    // and still turns its row green.
    m_selectionShown = true;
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
    // The cursor follows the click before the press is judged, so it moves even when pressAt then
    // refuses. Index 37 is column 3, row 7; index 9 is a corner and has already been turned away.
    m_cursor.pressedAt(index);
    return pressAt(index, press);
}

namespace {

// A plain move gives no notice; the three steps that leave the cursor where it was each say why.
std::optional<Notice> noticeOf(Cursor::Step step)
{
    switch (step) {
    case Cursor::Step::moved: return std::nullopt;
    case Cursor::Step::atEdge: return Notice::atEdge;
    case Cursor::Step::atCorner: return Notice::atCorner;
    case Cursor::Step::stays: return Notice::cursorStays;
    }
    return std::nullopt;
}

Outcome stepped(Cursor::Step step) { return {.notice = noticeOf(step)}; }

}  // namespace

Outcome Game::pressKey(BoardKey key)
{
    m_cursor.shown = true;
    // Any key between two digits drops the first: after 3, an arrow and 5, the 5 is a new column,
    // not a row.
    m_cursor.typedColumn.reset();
    switch (key) {
    case BoardKey::left: return stepped(m_cursor.moveBy(-1, 0));
    case BoardKey::right: return stepped(m_cursor.moveBy(1, 0));
    case BoardKey::up: return stepped(m_cursor.moveBy(0, 1));
    case BoardKey::down: return stepped(m_cursor.moveBy(0, -1));
    case BoardKey::rowStart: return stepped(m_cursor.jumpTo(m_cursor.rowStart()));
    case BoardKey::rowEnd: return stepped(m_cursor.jumpTo(m_cursor.rowEnd()));
    case BoardKey::columnTop: return stepped(m_cursor.jumpTo(m_cursor.columnTop()));
    case BoardKey::columnBottom: return stepped(m_cursor.jumpTo(m_cursor.columnBottom()));
    case BoardKey::press: return pressAt(m_cursor.cell, Press::primary);
    case BoardKey::secondaryPress: return pressAt(m_cursor.cell, Press::secondary);
    default: break;
    }
    // A person's key selects and places in one stroke. The selection has to come first, since
    // pressAt places m_selected, and it stays even if the square refuses. The outcome is that of
    // the press, so an alreadySelected notice from the selection is dropped.
    if (const std::optional<Symbol> person = personPlacedBy(key)) {
        const Outcome selected = selectSymbol(sideRowOf(*person));
        Outcome placed = pressAt(m_cursor.cell, Press::primary);
        placed.newlySelected = selected.newlySelected;
        return placed;
    }
    const std::optional<Symbol> symbol = symbolOf(key);
    if (!symbol)
        return {};
    // Tested here although selectSymbol tests it too, because selectSymbol would refuse without a
    // notice.
    if (!symbolOffered(*symbol))
        return noticing(Notice::onlyWhileMaking);
    return selectSymbol(sideRowOf(*symbol));
}

Outcome Game::showCursor()
{
    m_cursor.shown = true;
    return {};
}

Outcome Game::typeDigit(int digit)
{
    // Cursor::type only asserts this range, so it has to be tested before the call.
    if (digit < 0 || digit >= gridSize)
        return {};
    const std::optional<Cursor::Step> step = m_cursor.type(digit);
    if (!step)
        return noticing(Notice::columnTyped);
    return stepped(*step);
}

Outcome Game::pressAt(int index, Press press)
{
    const Cell square = cellAt(index);
    // Ring cells can hold the cursor but no symbol, so a press there ends here in both modes.
    if (!isInterior(square.x, square.y))
        return noticing(Notice::notASquare);

    if (m_making) {
        if (press == Press::primary) {
            if (m_board[square] != symbol::empty)
                return noticing(Notice::squareTaken);
            // A person stands only once, so placeSymbol moves it. Mirrors and the finish mark are
            // simply added: earlier ones stay on the board, and m_placed remembers just the
            // newest.
            if (!isMirrorOrFinish(m_selected))
                return {.placement = placeSymbol(square)};
            m_board[square] = m_selected;
            m_placed[sideRowOf(m_selected)] = square;
            return {.placement = Placement{Placement::Kind::placed, m_selected, square}};
        }
        if (press == Press::secondary) {
            // The selected symbol and the one on the square must both be a mirror or the finish
            // mark, but need not be the same. A person is therefore never taken away, only moved.
            if (!isMirrorOrFinish(m_selected) || !isMirrorOrFinish(m_board[square]))
                return noticing(Notice::nothingToTakeAway);
            const Symbol removed = std::exchange(m_board[square], symbol::empty);
            // The selected kind forgets its square, whichever mirror was taken.
            m_placed[sideRowOf(m_selected)].reset();
            return {.placement = Placement{Placement::Kind::removed, removed, square}};
        }
        return {};
    }

    // Solving: every press places, but only on a free square of a live puzzle.
    if (m_solved)
        return noticing(Notice::alreadySolved);
    if (m_solutionShown)
        return noticing(Notice::puzzleOver);
    if (m_puzzles == 0)
        return noticing(Notice::noPuzzleYet);
    if (m_board[square] != symbol::empty)
        return noticing(Notice::squareTaken);
    // The selection is a person here: startSolving and finishMaking select Ａ, and mirrors are not
    // offered while solving. So placeSymbol cannot lift one of the puzzle's mirrors.
    return {.placement = placeSymbol(square)};
}

// The caller has made sure that the square is empty. The old square is blanked before the new one
// is written: a person going from (2, 3) to (5, 5) leaves (2, 3) empty, and the result says moved
// instead of placed.
Placement Game::placeSymbol(Cell square)
{
    std::optional<Cell> &placed = m_placed[sideRowOf(m_selected)];
    const bool moving = placed.has_value();
    if (moving)
        m_board[*placed] = symbol::empty;
    m_board[square] = m_selected;
    placed = square;
    return {moving ? Placement::Kind::moved : Placement::Kind::placed, m_selected, square};
}

Outcome Game::finishMaking()
{
    if (!m_making)
        return {};
    // The finish mark stays selected when finishing is refused, and a
    // further press puts it on a square (which lines of sight pass through).
    m_selected = symbol::finish;
    m_selectionShown = true;
    for (Symbol p = symbol::personA; p <= symbol::personE; ++p)
        if (!m_placed[sideRowOf(p)])
            return showing(missingPersonsMessage());

    // The box is read over the board as it was made.
    Outcome outcome = showing(finishedMessage());
    // Taken before the lines below clear the placements, strip the persons and end the making;
    // later it would show the puzzle to solve behind the box.
    outcome.screenBehindMessage = screen();
    clearPlacements();
    // The answer has to be read while the persons still stand on the board. The next line removes
    // them, and the solver then works from the lookouts kept in m_answer.
    m_answer = puzzleOf(m_board);
    m_board = withoutPersons(m_board);
    m_answers = solve(m_board, m_answer.seen, answerLimit);
    selectPersonA();
    m_making = false;
    countUp(m_puzzles);
    m_attemptNumber = 1;
    m_statusForm = StatusForm::creation;
    return outcome;
}

// Forgets the remembered squares without touching the board, so each caller also replaces, clears
// or strips the board.
void Game::clearPlacements()
{
    // The finish mark's row is never shown and keeps its square.
    for (int k = 0; k < finishRow; ++k)
        m_placed[k].reset();
}

void Game::selectPersonA()
{
    m_selected = symbol::personA;
    m_selectionShown = true;
}

// The finish mark is offered while making, by its button, which finishes.
bool Game::symbolOffered(Symbol symbol) const { return isPerson(symbol) || m_making; }

Screen Game::screen() const
{
    Screen s;
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y) {
            // Corners are not cells; their entries keep the defaults of ShownCell.
            if (isCorner(x, y))
                continue;
            ShownCell &cell = s.cells[cellIndex(x, y)];
            // Interior cells show the board, ring cells what their lookout sees. lookoutNumber is
            // asked only for ring cells, the corners having been skipped above.
            cell.held = isInterior(x, y) ? m_board(x, y)
                        // While a puzzle is made its lookouts are not yet known.
                        : m_making ? symbol::empty
                                   : m_answer.seen[lookoutNumber({x, y})];
            cell.glyph = shownSymbol(cell.held);
            cell.name = cellName(cell.held, x, y);
            cell.description = cellHint(x, y);
        }

    for (int k = 0; k < sideRows; ++k) {
        s.symbolGlyph[k] = shownSymbol(symbolOfRow(k));
        s.symbolButtonName[k] = symbolButtonName(symbolOfRow(k));
        // A symbol without a remembered square leaves both texts at their defaults.
        if (const std::optional<Cell> &at = m_placed[k]) {
            s.placedColumnText[k] = plainText(at->x);
            s.placedRowText[k] = plainText(at->y);
        }
        s.placedColumnDescription[k] = columnLabelDescription(k);
        s.placedRowDescription[k] = rowLabelDescription(k);
        s.symbolButtonVisible[k] = symbolOffered(symbolOfRow(k));
        s.coordinatesVisible[k] = s.symbolButtonVisible[k] && k != finishRow;
    }
    // Deliberate: at start-up Ａ is selected but no row is green until the
    // first selection or command (the random play's model relies on it).
    if (m_selectionShown)
        s.highlightedRow = sideRowOf(m_selected);
    s.selected = m_selected;
    s.making = m_making;
    s.status = statusLine(m_statusForm, m_puzzles, m_attemptNumber, m_correctAnswers,
                          m_wrongAnswers);
    if (m_puzzles > 0 && !m_making) {
        // The persons are stripped first, so the code carries the mirrors and the lookouts but not
        // the stored answer. It comes from m_answer, not m_board, and so does not change as the
        // player places persons.
        s.code = puzzleCode({withoutPersons(m_answer.squares), m_answer.seen});
        s.answers = answersSentence(m_answers);
    }
    s.statusDescription = statusLineDescription();
    s.rowRulerDescription = rowRulerDescription();
    s.columnRulerDescription = columnRulerDescription();
    s.cursor = m_cursor;
    return s;
}

}  // namespace lumikado
