// SPDX-License-Identifier: MIT
#include "game/rules/rules.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

#include "engine/generator.h"
#include "engine/trace.h"
#include "game/rules/overloaded.h"

namespace lumikado {

namespace {

// The counters are 16-bit; one that reaches the top stays there rather than
// wrapping to a negative number.
void countUp(State::Counter &n)
{
    if (n < std::numeric_limits<State::Counter>::max())
        ++n;
}

Outcome showing(BoxKind box) { return {.box = box}; }
Outcome noticing(Notice notice) { return {.notice = notice}; }

}  // namespace

Rules::Rules(RandomSource random) : m_random(std::move(random)) {}

Outcome Rules::apply(const Input &input)
{
    using namespace input;
    return std::visit(
        Overloaded{
            [&](const CommandChosen &c) { return command(c.command); },
            [&](const SideButton &b) { return b.row == finishRow ? finishMaking() : selectSymbol(b.row); },
            [&](const CellPress &p) { return pressCell(p.cell, p.press); },
            [&](const KeyOnBoard &k) { return pressKey(k.key); },
            [&](const Digit &d) { return typeDigit(d.digit); },
            [&](const ReadingAsked &) { return Outcome{}; },
            [&](const KeyboardArrived &) { return showCursor(); },
            [&](const LevelChosen &l) { return chooseLevel(l.level); },
            [&](const Hover &h) {
                if (h.cell >= 0 && h.cell < cellCount)
                    m_cursor.hovered = h.cell;
                else
                    m_cursor.hovered.reset();
                return Outcome{};
            },
            [&](const CodeTyped &c) {
                const ReadCode read = readPuzzleCode(c.typed);
                return read.face ? onTheBoard(openPuzzle(*read.face)) : Outcome{};
            },
        },
        input);
}

Outcome Rules::command(Command command)
{
    switch (command) {
    case Command::newPuzzle: return onTheBoard(newPuzzle());
    case Command::startMaking: return onTheBoard(startMaking());
    case Command::stopMaking: return onTheBoard(stopMaking());
    case Command::copyCode: return copyCode();
    case Command::check: return check();
    case Command::hint: return hint();
    case Command::showSolution: return showSolution();
    case Command::zoomIn:
    case Command::zoomOut:
    case Command::zoomNormal: return zoom(command);
    // The window's own: the help windows, the dialog that asks for a code,
    // the menu bar and quitting.
    default: return {};
    }
}

Outcome Rules::onTheBoard(Outcome outcome)
{
    if (outcome.notice != Notice::stillMaking)
        m_cursor.shown = true;
    return outcome;
}

Outcome Rules::newPuzzle()
{
    if (m_state.making)
        return noticing(Notice::stillMaking);
    startSolving(makePuzzle(m_random, m_state.level));
    m_state.drawnAt = m_state.level;
    return noticing(Notice::newPuzzle);
}

void Rules::startSolving(Puzzle puzzle)
{
    clearPlacements();
    m_state.answer = std::move(puzzle);
    m_state.board = withoutPersons(m_state.answer.squares);
    m_state.answers = solve(m_state.board, m_state.answer.seen, answerLimit);
    countUp(m_state.puzzles);
    m_state.solved = false;
    m_state.solutionShown = false;
    m_state.attemptNumber = 1;
    m_state.statusForm = StatusForm::count;
    m_state.puzzleLevel = levelOf(m_state.board, m_state.answer.seen);
    m_state.drawnAt.reset();
    m_state.hinted = false;
    m_state.msSpent = 0;
    clearNotes();
    selectPersonA();
}

void Rules::clearNotes()
{
    m_state.marks = 0;
    m_state.told = State::everywhere();
    m_state.hintStep.reset();
    m_state.hintRung = 0;
}

Outcome Rules::openPuzzle(const PuzzleFace &face)
{
    if (m_state.making)
        return noticing(Notice::stillMaking);
    const Answers answers = solve(face.squares, face.seen, 1);
    if (!answers.first)
        return {};
    // Any placement with the same lookouts is right: the solver's first
    // stands for the answer.
    Grid squares = withoutPersons(face.squares);
    for (int p = 0; p < personCount; ++p)
        squares[(*answers.first)[static_cast<std::size_t>(p)]] = static_cast<Symbol>(symbol::personA + p);
    startSolving(puzzleOf(squares));
    return noticing(Notice::newPuzzle);
}

Outcome Rules::copyCode()
{
    if (m_state.making)
        return noticing(Notice::codeWhenFinished);
    if (m_state.puzzles == 0)
        return noticing(Notice::noPuzzleYet);
    return noticing(Notice::codeCopied);
}

Outcome Rules::showSolution()
{
    if (const std::optional<Notice> closed = notOpen(Notice::stillMaking))
        return noticing(*closed);
    clearPlacements();
    clearNotes();
    m_state.board = m_state.answer.squares;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (isPerson(m_state.board(x, y)))
                m_state.placed[sideRowOf(m_state.board(x, y))] = Cell{x, y};
    m_state.solutionShown = true;
    return noticing(Notice::solutionShown);
}

Outcome Rules::startMaking()
{
    if (!m_state.making) {
        State before = m_state;
        before.beforeMaking.clear();
        m_state.beforeMaking = {std::move(before)};
    }
    m_state.solved = false;
    m_state.solutionShown = false;
    m_state.board.clear();
    clearPlacements();
    clearNotes();
    selectPersonA();
    m_state.making = true;
    return showing(BoxKind::makeStart);
}

// Deliberate: a check is not blocked while making. It compares the board
// being made with the last puzzle and counts like any check, and a right one
// leaves the made puzzle closed once finished (the tests of making rely on it).
Outcome Rules::check()
{
    if (m_state.solved)
        return noticing(Notice::alreadySolved);
    if (m_state.solutionShown)
        return noticing(Notice::puzzleOver);
    // Nothing to check against: there is no Ａ to place yet either.
    if (m_state.puzzles == 0 && !m_state.making)
        return noticing(Notice::noPuzzleYet);
    if (!m_state.placed[sideRowOf(symbol::personA)])
        return noticing(m_state.making ? Notice::stillMaking : Notice::nobodyPlaced);
    const LookoutsSeen seen = lookoutsSeen(m_state.board);
    Verdict verdict{0};
    for (int n = 0; n < lookoutCount; ++n)
        verdict.differing += seen[n] != m_state.answer.seen[n];

    m_state.statusForm = StatusForm::count;
    if (verdict.right()) {
        countUp(m_state.correctAnswers);
        m_state.solved = true;
    } else {
        countUp(m_state.wrongAnswers);
        countUp(m_state.attemptNumber);
    }
    Outcome outcome = showing(BoxKind::verdict);
    outcome.verdict = verdict;
    return outcome;
}

Outcome Rules::selectSymbol(int index)
{
    if (index < 0 || index >= finishRow || !symbolOffered(m_state, symbolOfRow(index)))
        return {};
    const Symbol before = m_state.selected;
    m_state.selected = symbolOfRow(index);
    m_state.selectionShown = true;
    if (m_state.selected == before)
        return noticing(Notice::alreadySelected);
    return {.newlySelected = m_state.selected};
}

Outcome Rules::pressCell(int index, Press press)
{
    if (index < 0 || index >= cellCount)
        return {};
    const auto [x, y] = cellAt(index);
    if (isCorner(x, y))
        return {};
    m_cursor.pressedAt(index);
    return pressAt(index, press);
}

namespace {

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

Outcome Rules::pressKey(BoardKey key)
{
    m_cursor.shown = true;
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
    case BoardKey::mark: return pressAt(m_cursor.cell, Press::mark);
    default: break;
    }
    if (const std::optional<Symbol> person = personPlacedBy(key)) {
        const Outcome selected = selectSymbol(sideRowOf(*person));
        Outcome placed = pressAt(m_cursor.cell, Press::primary);
        placed.newlySelected = selected.newlySelected;
        return placed;
    }
    const std::optional<Symbol> symbol = symbolOf(key);
    if (!symbol)
        return {};
    if (!symbolOffered(m_state, *symbol))
        return noticing(Notice::onlyWhileMaking);
    return selectSymbol(sideRowOf(*symbol));
}

Outcome Rules::showCursor()
{
    m_cursor.shown = true;
    return {};
}

Outcome Rules::typeDigit(int digit)
{
    if (digit < 0 || digit >= gridSize)
        return {};
    const std::optional<Cursor::Step> step = m_cursor.type(digit);
    if (!step)
        return noticing(Notice::columnTyped);
    return stepped(*step);
}

Outcome Rules::pressAt(int index, Press press)
{
    const Cell square = cellAt(index);
    if (!isInterior(square.x, square.y))
        return noticing(Notice::notASquare);
    if (press == Press::mark)
        return toggleMark(square);

    if (m_state.making) {
        if (press == Press::primary) {
            if (m_state.board[square] != symbol::empty)
                return noticing(Notice::squareTaken);
            if (!isMirrorOrFinish(m_state.selected))
                return {.placement = placeSymbol(square)};
            m_state.board[square] = m_state.selected;
            m_state.placed[sideRowOf(m_state.selected)] = square;
            return {.placement = Placement{Placement::Kind::placed, m_state.selected, square}};
        }
        if (press == Press::secondary) {
            if (!isMirrorOrFinish(m_state.selected) || !isMirrorOrFinish(m_state.board[square]))
                return noticing(Notice::nothingToTakeAway);
            const Symbol removed = std::exchange(m_state.board[square], symbol::empty);
            // The selected kind forgets its square, whichever mirror was taken.
            m_state.placed[sideRowOf(m_state.selected)].reset();
            return {.placement = Placement{Placement::Kind::removed, removed, square}};
        }
        return {};
    }

    // Solving: every press places, but only on a free square of a live puzzle.
    if (m_state.solved)
        return noticing(Notice::alreadySolved);
    if (m_state.solutionShown)
        return noticing(Notice::puzzleOver);
    if (m_state.puzzles == 0)
        return noticing(Notice::noPuzzleYet);
    if (m_state.board[square] != symbol::empty)
        return noticing(Notice::squareTaken);
    return {.placement = placeSymbol(square)};
}

std::optional<Notice> Rules::notOpen(Notice whileMaking) const
{
    if (m_state.making)
        return whileMaking;
    if (m_state.puzzles == 0)
        return Notice::noPuzzleYet;
    if (m_state.solved)
        return Notice::alreadySolved;
    if (m_state.solutionShown)
        return Notice::puzzleOver;
    return std::nullopt;
}

Outcome Rules::toggleMark(Cell square)
{
    if (const std::optional<Notice> closed = notOpen(Notice::marksWhenSolving))
        return noticing(*closed);
    if (isMirrorOrFinish(m_state.board[square]))
        return noticing(Notice::markOnMirror);
    m_state.marks ^= squareBit(square);
    return {.mark = MarkChange{square, (m_state.marks & squareBit(square)) != 0}};
}

Outcome Rules::hint()
{
    if (const std::optional<Notice> closed = notOpen(Notice::hintWhileMaking))
        return noticing(*closed);
    m_state.hinted = true;
    const Grid squares = withoutPersons(m_state.answer.squares);
    const Deduction deduction(squares, m_state.answer.seen);
    // What the player placed is taken as known, as far as it fits the
    // lookouts; a mark, as far as it fits what is placed.
    Candidates placed = State::everywhere();
    for (int p = 0; p < personCount; ++p)
        if (const std::optional<Cell> &at = m_state.placed[static_cast<std::size_t>(p)])
            placed[p] = squareBit(*at);
    const auto fits = [&](const Candidates &known) {
        return !deduction.contradicts(known) && solve(squares, m_state.answer.seen, 1, {}, known).first;
    };
    Candidates known = deduction.start();
    for (int p = 0; p < personCount; ++p)
        known[p] &= placed[p];
    if (!fits(known))
        return {.hint = HintTold{.kind = HintTold::Kind::wrongPlacement, .lookout = lookoutAgainst(placed)}};
    for (SquareSet &s : known)
        s &= ~m_state.marks;
    if (!fits(known))
        return {.hint = HintTold{.kind = HintTold::Kind::wrongMark}};
    for (int p = 0; p < personCount; ++p)
        known[p] &= m_state.told[p];
    if (!fits(known)) {
        // What was told fitted the board it was told on; the player moved since.
        m_state.told = State::everywhere();
        return hint();
    }
    const std::optional<Deduction::Step> step = deduction.next(known);
    if (!step) {
        for (int p = 0; p < personCount; ++p)
            if (!m_state.placed[static_cast<std::size_t>(p)])
                return {.hint = HintTold{.kind = HintTold::Kind::placeKnown,
                                         .person = static_cast<Symbol>(symbol::personA + p),
                                         .square = squaresOf(known[p]).front()}};
        return {.hint = HintTold{.kind = HintTold::Kind::everybodyPlaced}};
    }
    if (m_state.hintStep == step && m_state.hintRung < 3) {
        ++m_state.hintRung;
    } else {
        m_state.hintStep = step;
        m_state.hintRung = 1;
    }
    if (m_state.hintRung == 3) {
        m_state.told = step->after;
        m_state.marks |= step->nobody;
    }
    return {.hint = HintTold{.kind = HintTold::Kind::step, .step = step, .rung = m_state.hintRung}};
}

std::optional<int> Rules::lookoutAgainst(const Candidates &placed) const
{
    // The first lookout whose line the placed people already break: one
    // that sees nobody with somebody on its line, or one whose first
    // person placed on it is not the one it shows, or whose person stands
    // off its line.
    const Grid squares = withoutPersons(m_state.answer.squares);
    for (int e = 0; e < lookoutCount; ++e) {
        const LineSquares line = lineSquares(squares, lookouts[e]);
        const Symbol shown = m_state.answer.seen[e];
        std::optional<Symbol> first;
        for (const int n : line.squares) {
            for (int p = 0; p < personCount && !first; ++p)
                if (placed[p] == SquareSet{1} << n)
                    first = static_cast<Symbol>(symbol::personA + p);
            if (first)
                break;
        }
        if (shown == symbol::empty ? first.has_value() : first && *first != shown)
            return e;
        if (isPerson(shown)) {
            const SquareSet at = placed[shown - symbol::personA];
            if (at != State::everywhere()[0] && !(at & line.all))
                return e;
        }
    }
    return std::nullopt;
}

Outcome Rules::stopMaking()
{
    if (!m_state.making)
        return noticing(Notice::notMaking);
    if (m_state.beforeMaking.empty())
        return {};
    // The level chosen meanwhile is the player's latest word.
    State before = m_state.beforeMaking.front();
    before.level = m_state.level;
    before.zoom = m_state.zoom;
    m_state = std::move(before);
    return noticing(Notice::stoppedMaking);
}

void Rules::spend(std::int64_t ms)
{
    if (ms > 0 && !notOpen(Notice::stillMaking))
        m_state.msSpent += ms;
}

void Rules::restore(State state, Cursor cursor)
{
    m_state = std::move(state);
    m_cursor = cursor;
    m_cursor.hovered.reset();
}

Outcome Rules::zoom(Command command)
{
    int wanted = State::smallestZoom;
    if (command == Command::zoomIn)
        wanted = m_state.zoom + State::zoomStep;
    else if (command == Command::zoomOut)
        wanted = m_state.zoom - State::zoomStep;
    if (wanted > m_largestZoom)
        return noticing(Notice::zoomLargest);
    if (wanted < State::smallestZoom)
        return noticing(Notice::zoomSmallest);
    m_state.zoom = wanted;
    return noticing(Notice::zoomed);
}

void Rules::setZoomRoom(int room)
{
    // Whole steps only: the room rounds down to one.
    const int steps = std::clamp((room - State::smallestZoom) / State::zoomStep, 0,
                                 (State::largestZoom - State::smallestZoom) / State::zoomStep);
    m_largestZoom = State::smallestZoom + steps * State::zoomStep;
    m_state.zoom = std::min(m_state.zoom, m_largestZoom);
}

Outcome Rules::chooseLevel(Level level)
{
    m_state.level = level;
    return {};
}

Placement Rules::placeSymbol(Cell square)
{
    std::optional<Cell> &placed = m_state.placed[sideRowOf(m_state.selected)];
    const bool moving = placed.has_value();
    if (moving)
        m_state.board[*placed] = symbol::empty;
    m_state.board[square] = m_state.selected;
    placed = square;
    return {moving ? Placement::Kind::moved : Placement::Kind::placed, m_state.selected, square};
}

Outcome Rules::finishMaking()
{
    if (!m_state.making)
        return {};
    // The finish mark stays selected when finishing is refused, and a
    // further press puts it on a square (which lines of sight pass through).
    m_state.selected = symbol::finish;
    m_state.selectionShown = true;
    for (Symbol p = symbol::personA; p <= symbol::personE; ++p)
        if (!m_state.placed[sideRowOf(p)])
            return showing(BoxKind::missingPersons);

    // The box is read over the board as it was made.
    Outcome outcome = showing(BoxKind::finished);
    outcome.behindBox = m_state;
    clearPlacements();
    m_state.answer = puzzleOf(m_state.board);
    m_state.board = withoutPersons(m_state.board);
    m_state.answers = solve(m_state.board, m_state.answer.seen, answerLimit);
    m_state.puzzleLevel = levelOf(m_state.board, m_state.answer.seen);
    // Where two answers differ, so that the maker can add a mirror there.
    std::vector<PersonSquares> two;
    solve(m_state.board, m_state.answer.seen, 2, [&two](const PersonSquares &a) { two.push_back(a); });
    SquareSet differs = 0;
    if (two.size() == 2)
        for (int p = 0; p < personCount; ++p)
            if (two[0][static_cast<std::size_t>(p)] != two[1][static_cast<std::size_t>(p)])
                differs |= squareBit(two[0][static_cast<std::size_t>(p)]) | squareBit(two[1][static_cast<std::size_t>(p)]);
    outcome.madeDiffers = differs;
    clearNotes();
    selectPersonA();
    m_state.making = false;
    m_state.beforeMaking.clear();
    m_state.drawnAt.reset();
    m_state.hinted = false;
    m_state.msSpent = 0;
    countUp(m_state.puzzles);
    m_state.attemptNumber = 1;
    m_state.statusForm = StatusForm::creation;
    return outcome;
}

void Rules::clearPlacements()
{
    // The finish mark's row is never shown and keeps its square.
    for (int k = 0; k < finishRow; ++k)
        m_state.placed[k].reset();
}

void Rules::selectPersonA()
{
    m_state.selected = symbol::personA;
    m_state.selectionShown = true;
}

}  // namespace lumikado
