// SPDX-License-Identifier: MIT
#include "game/rules/rules.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>
#include <utility>

#include "engine/daily.h"
#include "engine/generator.h"
#include "engine/trace.h"
#include "game/rules/overloaded.h"

namespace lumikado {

namespace {

// The counters are 16-bit; one that reaches the top stays there rather than
// wrapping to a negative number.
void countUp(Record::Counter &n)
{
    if (n < std::numeric_limits<Record::Counter>::max())
        ++n;
}

// These two fill one field and leave the rest of the outcome empty, which a caller may still add
// to, as check() does with its verdict.
Outcome showing(BoxKind box) { return {.box = box}; }
Outcome noticing(Notice notice) { return {.notice = notice}; }

}  // namespace

// newPuzzle() and practise() draw from this source. daily() makes its puzzle from the date alone
// and leaves the source where it was.
Rules::Rules(RandomSource random) : m_random(std::move(random)) {}

// Hands the input to one handler, which changes the state, the cursor or the view in place and
// returns what there is to tell. An empty outcome does not mean that nothing changed: a hover or a
// look changes something and returns one.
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
            [&](const KeyboardArrived &) {
                m_cursor.shown = true;
                return Outcome{};
            },
            [&](const LevelChosen &l) { return chooseLevel(l.level); },
            [&](const Hover &h) {
                // Only the range is tested: -1, for the mouse off the board, and any other index
                // outside it clear the hover.
                if (h.cell >= 0 && h.cell < cellCount)
                    m_cursor.hovered = h.cell;
                else
                    m_cursor.hovered.reset();
                return Outcome{};
            },
            [&](const CodeTyped &c) {
                const ReadCode read = readPuzzleCode(c.typed);
                // A code that cannot be read leaves the board and the cursor as they are. One that
                // reads can still be refused by openPuzzle().
                return read.face ? onTheBoard(openPuzzle(*read.face)) : Outcome{};
            },
            [&](const StepShown &s) { return showStep(s.step); },
            [&](const PractiseChosen &c) { return onTheBoard(practise(c.rule)); },
            [&](const DailyChosen &d) { return onTheBoard(daily(d.date, d.today)); },
            [&](const LookChosen &l) {
                m_view.look = l.look;
                return Outcome{};
            },
        },
        input);
}

Outcome Rules::command(Command command)
{
    // No default: a new command is answered here, if only by nothing.
    switch (command) {
    case Command::newPuzzle: return onTheBoard(newPuzzle());
    case Command::startMaking: return onTheBoard(startMaking());
    case Command::stopMaking: return onTheBoard(stopMaking());
    case Command::copyCode: return copyCode();
    case Command::copyResult: return copyResult();
    case Command::check: return check();
    case Command::hint: return hint();
    case Command::showSolution: return showSolution();
    case Command::restart: return restart();
    case Command::undo: return undo();
    case Command::redo: return redo();
    case Command::undoMistakes: return undoMistakes();
    case Command::explain: return explain();
    case Command::zoomIn:
    case Command::zoomOut:
    case Command::zoomNormal: return zoom(command);
    case Command::showClock:
        m_view.clockShown = !m_view.clockShown;
        return noticing(m_view.clockShown ? Notice::clockShown : Notice::clockHidden);
    // The window's own: the companion windows, the dialog that asks for a
    // code, the menu bar and quitting.
    case Command::statistics:
    case Command::openCode:
    case Command::quit:
    case Command::howToPlay:
    case Command::puzzleOfTheDay:
    case Command::rulesAndKeys:
    case Command::techniques:
    case Command::about:
    case Command::openMenus:
    case Command::closeWindow: return {};
    }
    // Every command returns from the switch, so only a value outside the enum gets here.
    return {};
}

// Draws up to 100 puzzles of the easiest level that needs the rule and walks each by deduction
// until its next step uses the rule. The first that gets there is started, with what was known
// just before that step already on the board.
Outcome Rules::practise(Rule rule)
{
    if (m_state.position.is(Phase::making))
        return noticing(Notice::stillMaking);
    const Level level = easiestLevelNeeding(rule);
    for (int draw = 0; draw < 100; ++draw) {
        Puzzle puzzle = makePuzzle(m_random, level);
        const Grid squares = withoutPersons(puzzle.squares);
        const Deduction deduction(squares, puzzle.seen);
        Candidates known = deduction.start();
        // The rules take the easiest step first: the first of this rule on
        // the way needs it and no easier one.
        std::optional<Deduction::Step> step;
        // Stops at the wanted rule, at a free choice, or when there is no step left. known is
        // advanced only past the steps before, so it ends as the position in which the found step
        // is still to be made.
        while ((step = deduction.next(known)) && step->rule != rule && step->rule != Rule::freeChoice)
            known = step->after;
        if (!step || step->rule != rule)
            continue;
        // This comes before the lines that fill the position and the record: startSolving()
        // empties the placements, the marks, what was told and drawnAt, and would wipe them.
        // squares was copied earlier, so moving the puzzle away does not touch it.
        startSolving(std::move(puzzle));
        m_state.record.drawnAt = level;
        // What the steps before it showed: the people they placed, the
        // squares they emptied, and the rest as the hints' memory.
        Position &p = m_state.position;
        for (int n = 0; n < personCount; ++n)
            if (std::has_single_bit(known[n])) {
                // One bit left means one square left, so the person is put both on the board and
                // in placed, which have to agree. n counts from personA, so n = 2 is the third
                // person.
                const Cell at = squaresOf(known[n]).front();
                p.board[at] = static_cast<Symbol>(symbol::personA + n);
                p.placed[static_cast<std::size_t>(n)] = at;
            }
        // Leaves out the mirrors' squares, so that no mark lands on one; toggleMark() refuses them
        // too.
        SquareSet free = 0;
        for (int x = 1; x <= squaresPerSide; ++x)
            for (int y = 1; y <= squaresPerSide; ++y)
                if (squares(x, y) == symbol::empty)
                    free |= squareBit({x, y});
        p.marks = deduction.nobodyAt(known) & free;
        p.told = known;
        return {.notice = Notice::practising, .practised = rule};
    }
    // None of the draws reached the rule. The board is untouched, and practised stays empty, which
    // tells this outcome from the successful one with the same notice.
    return noticing(Notice::practising);
}

// Works the steps out once for each puzzle and keeps them beside a copy of it. A different puzzle
// is noticed by comparison, so nobody has to clear the store when the puzzle changes, but a
// reference got here does not outlast the next call after such a change.
const std::vector<Deduction::Step> &Rules::explanation() const
{
    if (!m_explained || m_explained->first != m_state.puzzle)
        m_explained.emplace(m_state.puzzle,
                            Deduction(withoutPersons(m_state.puzzle.squares), m_state.puzzle.seen).explanation());
    return m_explained->second;
}

Outcome Rules::explain()
{
    // A puzzle solved, or its solution shown, is explained all the same.
    switch (m_state.position.phase) {
    case Phase::noPuzzle: return noticing(Notice::noPuzzleYet);
    case Phase::making: return noticing(Notice::nothingToExplain);
    case Phase::solving:
    case Phase::solved:
    case Phase::solutionShown: break;
    }
    return {.explained = true};
}

Outcome Rules::showStep(int index)
{
    // Out of range is judged against this puzzle's own steps: with 12 of them, 0 to 11 are shown
    // and other numbers answer with nothing.
    const std::vector<Deduction::Step> &steps = explanation();
    if (m_state.position.is(Phase::noPuzzle) || m_state.position.is(Phase::making) || index < 0 ||
        index >= static_cast<int>(steps.size()))
        return {};
    // The step on the board as the third rung of a hint shows it, without
    // a move: what it reads, and what follows.
    framed({.hint = HintTold{.kind = HintTold::Kind::step, .step = steps[static_cast<std::size_t>(index)], .rung = 2}});
    return {.stepShown = index};
}

// The level is stored before anything else, because newPuzzle() reads it from the record; stored
// during a puzzle, it waits there for the next one.
Outcome Rules::chooseLevel(Level level)
{
    m_state.record.level = level;
    // Where no puzzle is under way the chosen kind comes at once, as in the
    // desktop's other puzzle games; else it comes next.
    if (m_state.position.is(Phase::solving) || m_state.position.is(Phase::making))
        return noticing(Notice::levelNext);
    return onTheBoard(newPuzzle());
}

Outcome Rules::onTheBoard(Outcome outcome)
{
    // stillMaking is the refusal of the handlers wrapped in this one. An outcome without a notice,
    // such as the box of startMaking(), compares unequal to it and shows the cursor as well.
    if (outcome.notice != Notice::stillMaking)
        m_cursor.shown = true;
    return outcome;
}

// The level and the day are written after startSolving(), which clears both. The day also keeps
// whether it is played on its own date: yesterday's puzzle chosen today is stored with false.
Outcome Rules::daily(std::chrono::year_month_day date, std::chrono::year_month_day today)
{
    if (m_state.position.is(Phase::making))
        return noticing(Notice::stillMaking);
    startSolving(dailyPuzzle(date));
    m_state.record.drawnAt = dailyLevel(date);
    m_state.record.day = Record::Day{date, date == today};
    return {.notice = Notice::newPuzzle, .daily = date};
}

Outcome Rules::newPuzzle()
{
    if (m_state.position.is(Phase::making))
        return noticing(Notice::stillMaking);
    // startSolving() leaves the chosen level alone and clears drawnAt, so drawnAt is set from the
    // level afterwards.
    startSolving(makePuzzle(m_random, m_state.record.level));
    m_state.record.drawnAt = m_state.record.level;
    return noticing(Notice::newPuzzle);
}

// Common start of drawn, daily, practised and opened puzzles. It resets what belongs to one
// puzzle, while the chosen level and the counts of right and wrong answers run on. Callers refuse
// while a puzzle is being made, since nothing here sets that one aside.
void Rules::startSolving(Puzzle puzzle)
{
    Position &p = m_state.position;
    Record &r = m_state.record;
    clearPlacements();
    m_state.puzzle = std::move(puzzle);
    p.board = withoutPersons(m_state.puzzle.squares);
    // The answers and the level are worked out from the board without its persons, so the board
    // has to be set first. The count of answers goes no further than answerLimit.
    m_state.answers = solve(p.board, m_state.puzzle.seen, answerLimit);
    m_state.puzzleLevel = levelOf(p.board, m_state.puzzle.seen);
    p.phase = Phase::solving;
    countUp(r.puzzles);
    r.attemptNumber = 1;
    r.statusForm = StatusForm::count;
    // Left empty for the caller: a puzzle opened from a code keeps both empty, as it was neither
    // drawn at a level nor a day's.
    r.drawnAt.reset();
    r.day.reset();
    r.hinted = false;
    r.hintsAsked = 0;
    r.solutionSeen = false;
    r.msSpent = 0;
    // The old moves hold whole positions of the previous puzzle; undoing one would put that
    // puzzle's board under this one's lookouts.
    m_state.history = {};
    clearNotes();
    selectPersonA();
}

void Rules::unframe()
{
    m_state.position.framedSquares = 0;
    m_state.position.framedLookouts = 0;
}

// Forgets the frames, the marks and the hints' memory together. Setting told to everywhere() means
// that nothing is known, and with no hintStep the next hint begins at its first rung.
void Rules::clearNotes()
{
    Position &p = m_state.position;
    unframe();
    p.marks = 0;
    p.told = Position::everywhere();
    p.hintStep.reset();
    p.hintRung = 0;
}

// Checks that the code's puzzle has an answer at all, then rebuilds the puzzle with that answer's
// persons on the board. Persons in the face itself are dropped. Without an answer the outcome is
// empty and the present puzzle stays.
Outcome Rules::openPuzzle(const PuzzleFace &face)
{
    if (m_state.position.is(Phase::making))
        return noticing(Notice::stillMaking);
    // One answer is enough here; startSolving() counts them again up to its own limit.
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

// Decides only whether there is a code to copy. Nothing here touches the clipboard: codeCopied is
// the answer that allows it.
Outcome Rules::copyCode()
{
    if (m_state.position.is(Phase::making))
        return noticing(Notice::codeWhenFinished);
    if (m_state.position.is(Phase::noPuzzle))
        return noticing(Notice::noPuzzleYet);
    return noticing(Notice::codeCopied);
}

Outcome Rules::copyResult()
{
    // Needs a puzzle of the day and a right answer. A solution that was shown ends in another
    // phase and does not count as solved.
    if (!m_state.record.day || !m_state.position.is(Phase::solved))
        return noticing(Notice::resultWhenSolved);
    return noticing(Notice::resultCopied);
}

Outcome Rules::showSolution()
{
    if (const std::optional<Notice> closed = notOpen(Notice::stillMaking))
        return noticing(*closed);
    // Copied before anything is cleared, as the move must hold the position that Undo brings back.
    const Position before = m_state.position;
    Position &p = m_state.position;
    clearPlacements();
    clearNotes();
    p.board = m_state.puzzle.squares;
    // placed is rebuilt from the board, so that both name the same squares for the persons.
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (isPerson(p.board(x, y)))
                p.placed[sideRowOf(p.board(x, y))] = Cell{x, y};
    p.phase = Phase::solutionShown;
    // This stands in the record and not in the position, so Undo gives the board back but the
    // solution still counts as seen.
    m_state.record.solutionSeen = true;
    remember({.kind = Move::Kind::showSolution, .position = before});
    return noticing(Notice::solutionShown);
}

// Clears the board of a puzzle being solved or made, or goes back from a shown solution to
// solving. It is a move like others and can be undone; a solved puzzle is closed to it, as it is
// to undo() and redo().
Outcome Rules::restart()
{
    Position &p = m_state.position;
    if (p.is(Phase::noPuzzle))
        return noticing(Notice::noPuzzleYet);
    if (p.is(Phase::solved))
        return noticing(Notice::alreadySolved);
    const Position before = p;
    const bool making = p.is(Phase::making);
    clearPlacements();
    clearNotes();
    // Made, the start is an empty board; solved, the puzzle's mirrors alone.
    if (making)
        p.board.clear();
    else
        p.board = withoutPersons(m_state.puzzle.squares);
    p.phase = making ? Phase::making : Phase::solving;
    selectPersonA();
    // Whether this was a move is judged by board, marks and phase alone. With nobody placed and
    // nothing marked no move is stored, though the selection and the hints' memory have been
    // reset.
    if (p.board == before.board && p.marks == before.marks && p.phase == before.phase)
        return noticing(Notice::atTheStart);
    remember({.kind = Move::Kind::restart, .position = before});
    return noticing(Notice::restarted);
}

// Callers pass the position from before their change, since undo() puts back exactly what the move
// holds. A new move also drops what was undone, because those positions no longer follow from this
// one.
void Rules::remember(Move move)
{
    History &h = m_state.history;
    h.undo.push_back(std::move(move));
    // The oldest go first: a player undoes what was done last.
    if (h.undo.size() > History::kept)
        h.undo.erase(h.undo.begin());
    h.redo.clear();
}

namespace {

Retold retoldOf(const Move &move, bool undone)
{
    return {.undone = undone, .kind = move.kind, .placement = move.placement, .mark = move.mark};
}

}  // namespace

// Exchanges positions: the move's own goes on the board, and the present one goes into the redo
// entry. With P0 stored and P1 on the board, P0 comes back and redo() can return to P1. The record
// of counts, hints and time is not rewound.
Outcome Rules::undo()
{
    if (m_state.position.is(Phase::solved))
        return noticing(Notice::alreadySolved);
    History &h = m_state.history;
    if (h.undo.empty())
        return noticing(Notice::nothingToUndo);
    Move move = std::move(h.undo.back());
    h.undo.pop_back();
    const Retold told = retoldOf(move, true);
    if (move.kind == Move::Kind::stopMaking && !move.made.empty()) {
        // Back to the puzzle being made, with its own history; the run it
        // stopped for is set aside again.
        State aside = m_state;
        // The stop was already popped from the history, so the run set aside does not contain it.
        // Its copy is taken before the position and the history are replaced below.
        m_state.beforeMaking = {std::move(aside)};
        m_state.position = std::move(move.position);
        m_state.history = std::move(move.made.front());
        // Put last, so the next Redo stops the making again before it reaches older undone moves.
        // redo() goes by the kind here and does not use the position.
        m_state.history.redo.push_back({.kind = Move::Kind::stopMaking, .position = m_state.position});
        m_cursor.shown = true;
        return {.retold = told};
    }
    h.redo.push_back({.kind = move.kind, .placement = move.placement, .mark = move.mark,
                      .position = std::move(m_state.position)});
    m_state.position = std::move(move.position);
    return {.retold = told};
}

Outcome Rules::redo()
{
    if (m_state.position.is(Phase::solved))
        return noticing(Notice::alreadySolved);
    History &h = m_state.history;
    if (h.redo.empty())
        return noticing(Notice::nothingToRedo);
    Move move = std::move(h.redo.back());
    // Popped before stopMaking(), which stores the whole history of the making: left in, the entry
    // would come back with it at the next Undo, beside the new one added there.
    h.redo.pop_back();
    if (move.kind == Move::Kind::stopMaking) {
        // What stopping does, done again; what could still be redone of the
        // making goes with it.
        stopMaking();
        m_cursor.shown = true;
        return {.retold = retoldOf(move, false)};
    }
    // Pushed by hand and not through remember(), which would clear the moves still waiting to be
    // redone.
    h.undo.push_back({.kind = move.kind, .placement = move.placement, .mark = move.mark,
                      .position = std::move(m_state.position)});
    m_state.position = std::move(move.position);
    return {.retold = retoldOf(move, false)};
}

// Asks the solver for one answer with each person held to a set of squares: a placed person to
// their own square, any other to the whole board, both less the marks. A person placed on a marked
// square is left with an empty set, so no answer is found.
bool Rules::fitsAnAnswer() const
{
    const Position &p = m_state.position;
    // As the hints take them: a person on a marked square does not fit.
    Candidates known = Position::everywhere();
    for (int n = 0; n < personCount; ++n) {
        if (const std::optional<Cell> &at = p.placed[static_cast<std::size_t>(n)])
            known[n] = squareBit(*at);
        known[n] &= ~p.marks;
    }
    return solve(withoutPersons(m_state.puzzle.squares), m_state.puzzle.seen, 1, {}, known).first.has_value();
}

Outcome Rules::undoMistakes()
{
    if (const std::optional<Notice> closed = notOpen(Notice::stillMaking))
        return noticing(*closed);
    // Takes back one move at a time and asks again. Each pass removes an entry from the history,
    // so the walk ends at the latest when it is empty. The moves go to the redo side and can be
    // made again.
    int taken = 0;
    // A stop of making is no mistake of this puzzle: the walk ends there.
    while (!fitsAnAnswer() && !m_state.history.undo.empty() &&
           m_state.history.undo.back().kind != Move::Kind::stopMaking) {
        undo();
        ++taken;
    }
    if (taken == 0)
        return noticing(Notice::allFits);
    return {.mistakesUndone = taken};
}

Outcome Rules::startMaking()
{
    Position &p = m_state.position;
    const Position before = p;
    if (!p.is(Phase::making)) {
        // The whole state is set aside: puzzle, position, record and history. Its own beforeMaking
        // is emptied so that states do not nest. Starting again while making skips this and keeps
        // the run first set aside.
        State aside = m_state;
        aside.beforeMaking.clear();
        m_state.beforeMaking = {std::move(aside)};
        m_state.history = {};
    }
    m_state.record.rightWhileMaking = false;
    p.board.clear();
    clearPlacements();
    clearNotes();
    selectPersonA();
    p.phase = Phase::making;
    // Begun again while making: what was made is one Undo away.
    if (before.is(Phase::making) && before.board != p.board)
        remember({.kind = Move::Kind::restart, .position = before});
    return showing(BoxKind::makeStart);
}

// Deliberate: a check is not blocked while making. It compares the board
// being made with the last puzzle and counts like any check, and a right one
// leaves the made puzzle closed once finished (the tests of making rely on it).
Outcome Rules::check()
{
    Position &p = m_state.position;
    Record &r = m_state.record;
    const bool making = p.is(Phase::making);
    if (p.is(Phase::solved) || (making && r.rightWhileMaking))
        return noticing(Notice::alreadySolved);
    if (p.is(Phase::solutionShown))
        return noticing(Notice::puzzleOver);
    // Nothing to check against: there is no Ａ to place yet either.
    if (p.is(Phase::noPuzzle))
        return noticing(Notice::noPuzzleYet);
    // Only personA has to stand. With others missing the check goes ahead, and a wrong result
    // counts.
    if (!p.placed[sideRowOf(symbol::personA)])
        return noticing(making ? Notice::stillMaking : Notice::nobodyPlaced);
    // What each lookout sees on the present board is compared with what the puzzle shows, so an
    // answer other than the stored one is right too when all lookouts match.
    const LookoutsSeen seen = lookoutsSeen(p.board);
    Verdict verdict{0};
    unframe();
    // The lookouts that do not match stay framed until the next move.
    for (int n = 0; n < lookoutCount; ++n)
        if (seen[n] != m_state.puzzle.seen[n]) {
            ++verdict.differing;
            p.framedLookouts |= lookoutBit(n);
        }

    r.statusForm = StatusForm::count;
    if (verdict.right()) {
        countUp(r.correctAnswers);
        // While making, the phase has to stay as it is. The flag holds the result until
        // finishMaking() turns it into a solved puzzle.
        if (making)
            r.rightWhileMaking = true;
        else
            p.phase = Phase::solved;
    } else {
        countUp(r.wrongAnswers);
        // Starts at 1 and grows only with a wrong answer: after two wrong ones it is 3, the
        // attempt under way.
        countUp(r.attemptNumber);
    }
    Outcome outcome = showing(BoxKind::verdict);
    outcome.verdict = verdict;
    return outcome;
}

Outcome Rules::selectSymbol(int index)
{
    Position &p = m_state.position;
    // The range is tested first, so symbolOfRow() is asked only about rows below the finish row.
    // That row is answered by finishMaking().
    if (index < 0 || index >= finishRow || !symbolOffered(p, symbolOfRow(index)))
        return {};
    const Symbol before = p.selected;
    p.selected = symbolOfRow(index);
    // Set before the comparison, so pressing the selected symbol again still shows the selection.
    p.selectionShown = true;
    if (p.selected == before)
        return noticing(Notice::alreadySelected);
    return {.newlySelected = p.selected};
}

// The mouse's way to pressAt(). The cursor follows the press even if the press is then refused.
// Corners are turned away first, because the cursor must never stand on one.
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

// A move needs no words, as the frame is seen at its new cell; the other steps leave the cursor
// where it was and say why.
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
    // Any key between two digits drops the first: after 3, left, 5 the 5 is a new column.
    m_cursor.typedColumn.reset();
    switch (key) {
    case BoardKey::left: return stepped(m_cursor.moveBy(-1, 0));
    case BoardKey::right: return stepped(m_cursor.moveBy(1, 0));
    // Up adds to y, because rows are counted from the bottom.
    case BoardKey::up: return stepped(m_cursor.moveBy(0, 1));
    case BoardKey::down: return stepped(m_cursor.moveBy(0, -1));
    case BoardKey::rowStart: return stepped(m_cursor.jumpTo(m_cursor.rowStart()));
    case BoardKey::rowEnd: return stepped(m_cursor.jumpTo(m_cursor.rowEnd()));
    case BoardKey::columnTop: return stepped(m_cursor.jumpTo(m_cursor.columnTop()));
    case BoardKey::columnBottom: return stepped(m_cursor.jumpTo(m_cursor.columnBottom()));
    case BoardKey::press: return pressAt(m_cursor.cell, Press::primary);
    case BoardKey::secondaryPress: return pressAt(m_cursor.cell, Press::secondary);
    case BoardKey::mark: return pressAt(m_cursor.cell, Press::mark);
    case BoardKey::placePersonA:
    case BoardKey::placePersonB:
    case BoardKey::placePersonC:
    case BoardKey::placePersonD:
    case BoardKey::placePersonE: {
        // Selects and places in one go. Of the selection only a change is told, so the notice that
        // the person was selected already does not hide what the placing answers. If the placing
        // is refused, the new selection stays.
        const Outcome selected = selectSymbol(sideRowOf(*personPlacedBy(key)));
        Outcome placed = pressAt(m_cursor.cell, Press::primary);
        placed.newlySelected = selected.newlySelected;
        return placed;
    }
    case BoardKey::personA:
    case BoardKey::personB:
    case BoardKey::personC:
    case BoardKey::personD:
    case BoardKey::personE:
    case BoardKey::slash:
    case BoardKey::backslash: {
        const Symbol symbol = *symbolOf(key);
        // Asked here because selectSymbol() answers a symbol not on offer with nothing, while a
        // key should say why it did nothing.
        if (!symbolOffered(m_state.position, symbol))
            return noticing(Notice::onlyWhileMaking);
        return selectSymbol(sideRowOf(symbol));
    }
    }
    return {};
}

Outcome Rules::typeDigit(int digit)
{
    // Turned away here because Cursor::type() asserts this range. Typing 3 and then 5 first
    // answers columnTyped and then jumps to x = 3, y = 5, which is cell 35.
    if (digit < 0 || digit >= gridSize)
        return {};
    const std::optional<Cursor::Step> step = m_cursor.type(digit);
    if (!step)
        return noticing(Notice::columnTyped);
    return stepped(*step);
}

// Mouse and keys meet here. The index must be on the board and no corner: pressCell() tests it,
// and the cursor keeps to such cells. Lookout cells are refused first, then marks go their own
// way, and the rest depends on whether a puzzle is being made or solved.
Outcome Rules::pressAt(int index, Press press)
{
    const Cell square = cellAt(index);
    if (!isInterior(square.x, square.y))
        return noticing(Notice::notASquare);
    if (press == Press::mark)
        return toggleMark(square);

    Position &p = m_state.position;
    // Copied before the board changes. The old frames are in it too, so Undo brings them back with
    // the board.
    const Position before = p;
    // Called with a placement already made: its argument is worked out first, so the board has
    // changed by the time the move is stored. The position stored is the earlier copy.
    const auto moved = [&](Placement placement) {
        // What was framed was about the board before.
        unframe();
        remember({.kind = Move::Kind::placement, .placement = placement, .position = before});
        return Outcome{.placement = placement};
    };
    if (p.is(Phase::making)) {
        if (press == Press::primary) {
            if (p.board[square] != symbol::empty)
                return noticing(Notice::squareTaken);
            // A person stands on one square, so placing one again moves them. Mirrors may stand on
            // many squares: they are only added, and placed remembers the last of the kind.
            if (!isMirrorOrFinish(p.selected))
                return moved(placeSymbol(square));
            p.board[square] = p.selected;
            p.placed[sideRowOf(p.selected)] = square;
            return moved({Placement::Kind::placed, p.selected, square});
        }
        if (press == Press::secondary) {
            // Both the selected symbol and the one on the square have to be a mirror or the finish
            // mark, of whichever kind. A person is not taken away by this press, only moved by
            // placing.
            if (!isMirrorOrFinish(p.selected) || !isMirrorOrFinish(p.board[square]))
                return noticing(Notice::nothingToTakeAway);
            const Symbol removed = std::exchange(p.board[square], symbol::empty);
            // The selected kind forgets its square, whichever mirror was taken.
            p.placed[sideRowOf(p.selected)].reset();
            return moved({Placement::Kind::removed, removed, square});
        }
        return {};
    }

    // Solving: every press places, but only on a free square of a live puzzle.
    if (p.is(Phase::solved))
        return noticing(Notice::alreadySolved);
    if (p.is(Phase::solutionShown))
        return noticing(Notice::puzzleOver);
    if (p.is(Phase::noPuzzle))
        return noticing(Notice::noPuzzleYet);
    if (p.board[square] != symbol::empty)
        return noticing(Notice::squareTaken);
    // Somebody stands there now: "nobody here" is no longer true, and a
    // dot beside the letter would only confuse. Undo brings both back.
    const bool marked = p.marks & squareBit(square);
    // marked was read just before, because the bit is gone after this. The copy made above still
    // has the mark.
    p.marks &= ~squareBit(square);
    Outcome placed = moved(placeSymbol(square));
    placed.markTaken = marked;
    return placed;
}

// Empty means that a puzzle is being solved and its board is open. The caller gives the notice for
// making, since each command words that refusal in its own way; the others are common.
std::optional<Notice> Rules::notOpen(Notice whileMaking) const
{
    switch (m_state.position.phase) {
    case Phase::making: return whileMaking;
    case Phase::noPuzzle: return Notice::noPuzzleYet;
    case Phase::solved: return Notice::alreadySolved;
    case Phase::solutionShown: return Notice::puzzleOver;
    case Phase::solving: return std::nullopt;
    }
    return std::nullopt;
}

Outcome Rules::toggleMark(Cell square)
{
    if (const std::optional<Notice> closed = notOpen(Notice::marksWhenSolving))
        return noticing(*closed);
    Position &p = m_state.position;
    // A person's square may be marked. fitsAnAnswer() and hint() then find that the two do not go
    // together.
    if (isMirrorOrFinish(p.board[square]))
        return noticing(Notice::markOnMirror);
    const Position before = p;
    // Turns the one bit over. The change stored next reads it afterwards, so its flag tells
    // whether the mark is now there.
    p.marks ^= squareBit(square);
    const MarkChange mark{square, (p.marks & squareBit(square)) != 0};
    unframe();
    remember({.kind = Move::Kind::mark, .mark = mark, .position = before});
    return {.mark = mark};
}

// Narrows each person's possible squares in three stages, by the placements, the marks and what
// earlier hints told, and tests after each whether an answer is left. The first stage that fails
// decides the reply. If all fit, the next step of deduction is told, one rung further each time
// the same step comes up.
Outcome Rules::hint()
{
    if (const std::optional<Notice> closed = notOpen(Notice::hintWhileMaking))
        return noticing(*closed);
    Position &p = m_state.position;
    m_state.record.hinted = true;
    countUp(m_state.record.hintsAsked);
    const Grid squares = withoutPersons(m_state.puzzle.squares);
    const Deduction deduction(squares, m_state.puzzle.seen);
    // What the player placed is taken as known, as far as it fits the
    // lookouts; a mark, as far as it fits what is placed.
    Candidates placed = Position::everywhere();
    for (int n = 0; n < personCount; ++n)
        if (const std::optional<Cell> &at = p.placed[static_cast<std::size_t>(n)])
            placed[n] = squareBit(*at);
    // The solver is asked only if the deduction finds no contradiction itself; one answer is
    // enough.
    const auto fits = [&](const Candidates &known) {
        return !deduction.contradicts(known) && solve(squares, m_state.puzzle.seen, 1, {}, known).first;
    };
    // known is kept apart from placed: the search for the wrong person below needs the bare
    // placements, before the starting knowledge narrows them.
    Candidates known = deduction.start();
    for (int n = 0; n < personCount; ++n)
        known[n] &= placed[n];
    if (!fits(known)) {
        HintTold told{.kind = HintTold::Kind::wrongPlacement, .lookout = lookoutAgainst(placed)};
        // This first stage has only the placements in it, so the fault is looked for among the
        // persons and not among the marks.
        told.misplaced = misplaced(placed, told.lookout, deduction.start(), fits);
        for (const Symbol person : told.misplaced)
            told.misplacedAt.push_back(*p.placed[static_cast<std::size_t>(sideRowOf(person))]);
        return framed({.hint = told});
    }
    for (SquareSet &s : known)
        s &= ~p.marks;
    if (!fits(known))
        return framed({.hint = HintTold{.kind = HintTold::Kind::wrongMark}});
    for (int n = 0; n < personCount; ++n)
        known[n] &= p.told[n];
    if (!fits(known)) {
        // What was told fitted the board it was told on; the player moved since.
        p.told = Position::everywhere();
        // This runs again once at most for this reason: with told set to everywhere() the third
        // stage takes nothing away, and the set before it has just passed.
        return hint();
    }
    const std::optional<Deduction::Step> step = deduction.next(known);
    if (!step) {
        // With no step left, the first person not yet placed is named. front() has a square to
        // give, because fits(known) held and a person without squares would have left no answer.
        for (int n = 0; n < personCount; ++n)
            if (!p.placed[static_cast<std::size_t>(n)])
                return framed({.hint = HintTold{.kind = HintTold::Kind::placeKnown,
                                                .person = static_cast<Symbol>(symbol::personA + n),
                                                .square = squaresOf(known[n]).front()}});
        return framed({.hint = HintTold{.kind = HintTold::Kind::everybodyPlaced}});
    }
    // Copied before the rung changes. Undoing a third rung therefore goes back to the second with
    // the older knowledge, and asking again can tell the third once more.
    const Position before = p;
    // Asking three times about one step gives rungs 1, 2 and 3. Any other step, or the same one
    // after its third rung, begins at 1.
    if (p.hintStep == step && p.hintRung < 3) {
        ++p.hintRung;
    } else {
        p.hintStep = step;
        p.hintRung = 1;
    }
    if (p.hintRung == 3) {
        // From here on the step's result counts as known, so the next hint looks for the step
        // after it.
        p.told = step->after;
        p.marks |= step->nobody;
        // What the hint marked is one move, as the player's own marks are.
        if (p.marks != before.marks)
            remember({.kind = Move::Kind::hintMarks, .position = before});
    }
    return framed({.hint = HintTold{.kind = HintTold::Kind::step, .step = step, .rung = p.hintRung}});
}

// Replaces the frames with those of the hint and passes the outcome through. outcome.hint must be
// set, as it is read without a test. The frames are not a move of their own and last until
// something calls unframe().
Outcome Rules::framed(Outcome outcome)
{
    Position &p = m_state.position;
    unframe();
    const HintTold &hint = *outcome.hint;
    if (hint.lookout)
        p.framedLookouts |= lookoutBit(*hint.lookout);
    if (hint.square)
        p.framedSquares |= squareBit(*hint.square);
    for (const Symbol person : hint.misplaced)
        if (const std::optional<Cell> &at = p.placed[static_cast<std::size_t>(sideRowOf(person))])
            p.framedSquares |= squareBit(*at);
    if (const std::optional<Deduction::Step> &step = hint.step) {
        for (const int e : step->lookouts)
            p.framedLookouts |= lookoutBit(e);
        // What the step looks at, and the square it supposes somebody on, are framed together at
        // the first two rungs. At the third a step that places somebody frames that one square
        // instead.
        SquareSet looked = step->looked;
        if (step->supposed)
            looked |= squareBit(*step->supposed);
        // What follows is shown where it stands.
        if (hint.rung >= 3 && step->placed)
            looked = squareBit(*step->placed);
        p.framedSquares |= looked;
    }
    return outcome;
}

// Names the persons to blame, in two ways: by the line of the lookout that shows the conflict, or,
// if there is none or its line names nobody, by leaving out one person at a time.
std::vector<Symbol> Rules::misplaced(const Candidates &placed, std::optional<int> lookout, const Candidates &start,
                                     const std::function<bool(const Candidates &)> &fits) const
{
    const Position &p = m_state.position;
    std::vector<Symbol> out;
    const auto at = [&](int n) { return p.placed[static_cast<std::size_t>(n)]; };
    if (lookout) {
        // Those the lookout's line breaks on: everybody placed on its line up
        // to the first it should see, and the one it sees placed off it.
        const LineSquares line = lineSquares(withoutPersons(m_state.puzzle.squares), lookouts[*lookout]);
        const Symbol shown = m_state.puzzle.seen[static_cast<std::size_t>(*lookout)];
        // The squares come in the order of sight. If the lookout shows B and the line holds A, C
        // and then B, A and C are named, as they stand before B. The search in out keeps a person
        // from being named twice when the line meets their square again.
        for (const int square : line.squares) {
            const Symbol held = p.board[squareAt(square)];
            if (held == shown)
                break;
            if (isPerson(held) && std::find(out.begin(), out.end(), held) == out.end())
                out.push_back(held);
        }
        // The person shown may also stand where the line never passes, and then belongs to the
        // misplaced as well.
        if (isPerson(shown))
            if (const std::optional<Cell> &where = at(shown - symbol::personA); where && !(line.all & squareBit(*where)))
                out.push_back(shown);
        // In the order of the symbols, because the outcome promises personA first.
        std::sort(out.begin(), out.end());
        if (!out.empty())
            return out;
    }
    // Else each one without whom the others fit.
    for (int n = 0; n < personCount; ++n) {
        if (!at(n))
            continue;
        // Everybody but n is held to their square, and n may stand wherever the start allows. With
        // A wrong and B right, leaving out A fits and leaving out B does not, so A alone is named.
        // With two wrong at once neither may help, and the list can be empty.
        Candidates known = start;
        for (int k = 0; k < personCount; ++k)
            if (k != n)
                known[k] &= placed[k];
        if (fits(known))
            out.push_back(static_cast<Symbol>(symbol::personA + n));
    }
    return out;
}

// placed has one bit for a person on the board and the full set for one who is not. Lookouts are
// tried in order, and the index of the first in conflict is returned.
std::optional<int> Rules::lookoutAgainst(const Candidates &placed) const
{
    // The first lookout whose line the placed people already break: one
    // that sees nobody with somebody on its line, or one whose first
    // person placed on it is not the one it shows, or whose person stands
    // off its line.
    const Grid squares = withoutPersons(m_state.puzzle.squares);
    for (int e = 0; e < lookoutCount; ++e) {
        const LineSquares line = lineSquares(squares, lookouts[e]);
        const Symbol shown = m_state.puzzle.seen[e];
        std::optional<Symbol> first;
        for (const int n : line.squares) {
            // A set equal to this square's bit means that the person is placed here. The loops end
            // at the first person met, because nobody behind them is seen.
            for (int p = 0; p < personCount && !first; ++p)
                if (placed[p] == SquareSet{1} << n)
                    first = static_cast<Symbol>(symbol::personA + p);
            if (first)
                break;
        }
        // A lookout that shows nobody is broken by anyone on its line, one that shows a person by
        // someone else coming first. A line with nobody placed on it is no conflict here.
        if (shown == symbol::empty ? first.has_value() : first && *first != shown)
            return e;
        if (isPerson(shown)) {
            const SquareSet at = placed[shown - symbol::personA];
            // The full set means a person not placed yet, who cannot be off the line.
            if (at != Position::everywhere()[0] && !(at & line.all))
                return e;
        }
    }
    return std::nullopt;
}

// Puts the run set aside back in place of the making, with its puzzle, board, record and history.
// Checks counted while making go with the replaced record; only the chosen level is carried over.
Outcome Rules::stopMaking()
{
    if (!m_state.position.is(Phase::making))
        return noticing(Notice::notMaking);
    if (m_state.beforeMaking.empty())
        return {};
    // Undo brings back what was being made, with its own moves.
    Move stopped{.kind = Move::Kind::stopMaking, .position = m_state.position};
    // Position and history of the making are saved before m_state is replaced, which would lose
    // them.
    stopped.made = {m_state.history};
    // The level chosen meanwhile is the player's latest word.
    State before = std::move(m_state.beforeMaking.front());
    before.record.level = m_state.record.level;
    m_state = std::move(before);
    // Stored after the exchange, so the stop lands in the history of the run brought back and Undo
    // there returns to the making.
    remember(std::move(stopped));
    return noticing(Notice::stoppedMaking);
}

void Rules::spend(std::int64_t ms)
{
    // Time counts only while a puzzle is being solved. The notice passed is not used; the call
    // only asks whether the board is open.
    if (ms > 0 && !notOpen(Notice::stillMaking))
        m_state.record.msSpent += ms;
}

void Rules::restore(State state, Cursor cursor, View view)
{
    m_state = std::move(state);
    m_cursor = cursor;
    // A stored hover says nothing about where the mouse is now. The steps kept by explanation()
    // need no reset, as they are compared with the puzzle.
    m_cursor.hovered.reset();
    m_view = view;
    // The stored zoom may come from a larger screen, so it is held to the room known now.
    m_view.zoom = std::min(m_view.zoom, m_largestZoom);
}

Outcome Rules::zoom(Command command)
{
    // zoomNormal keeps this value. A step beyond either end is refused and not shortened, so the
    // zoom stays on whole steps.
    int wanted = View::smallestZoom;
    if (command == Command::zoomIn)
        wanted = m_view.zoom + View::zoomStep;
    else if (command == Command::zoomOut)
        wanted = m_view.zoom - View::zoomStep;
    if (wanted > m_largestZoom)
        return noticing(Notice::zoomLargest);
    if (wanted < View::smallestZoom)
        return noticing(Notice::zoomSmallest);
    m_view.zoom = wanted;
    return noticing(Notice::zoomed);
}

void Rules::setZoomRoom(int room)
{
    // Whole steps only: the room rounds down to one.
    const int steps = std::clamp((room - View::smallestZoom) / View::zoomStep, 0,
                                 (View::largestZoom - View::smallestZoom) / View::zoomStep);
    m_largestZoom = View::smallestZoom + steps * View::zoomStep;
    // Less room shrinks the present zoom at once; more room leaves it as it is.
    m_view.zoom = std::min(m_view.zoom, m_largestZoom);
}

// Puts the selected person on the square and takes them off the old one. The square must be empty,
// which pressAt() tests, since whatever stood there would be overwritten while placed still
// pointed to it.
Placement Rules::placeSymbol(Cell square)
{
    Position &p = m_state.position;
    std::optional<Cell> &placed = p.placed[sideRowOf(p.selected)];
    // A copy, because placed is a reference and is overwritten below while the result still needs
    // the old square.
    const std::optional<Cell> from = placed;
    if (from)
        p.board[*from] = symbol::empty;
    p.board[square] = p.selected;
    placed = square;
    return {from ? Placement::Kind::moved : Placement::Kind::placed, p.selected, square, from};
}

// Turns the board being made into a puzzle to solve: its persons give the lookouts and are then
// taken off. If one of the five is missing, only the selection changes and the making goes on.
Outcome Rules::finishMaking()
{
    Position &p = m_state.position;
    Record &r = m_state.record;
    if (!p.is(Phase::making))
        return {};
    // The finish mark stays selected when finishing is refused, and a
    // further press puts it on a square (which lines of sight pass through).
    p.selected = symbol::finish;
    p.selectionShown = true;
    for (Symbol s = symbol::personA; s <= symbol::personE; ++s)
        if (!p.placed[sideRowOf(s)])
            return showing(BoxKind::missingPersons);

    // The box is read over the board as it was made.
    Outcome outcome = showing(BoxKind::finished);
    // Taken before the persons are removed. The moves and the run set aside are dropped from the
    // copy, as it only has to be shown.
    outcome.behindBox = m_state;
    outcome.behindBox->history = {};
    outcome.behindBox->beforeMaking.clear();
    clearPlacements();
    // puzzleOf() needs the persons on the board, so it comes before the line that removes them.
    // The answers and the level are then worked out from the mirrors alone.
    m_state.puzzle = puzzleOf(p.board);
    p.board = withoutPersons(p.board);
    m_state.answers = solve(p.board, m_state.puzzle.seen, answerLimit);
    m_state.puzzleLevel = levelOf(p.board, m_state.puzzle.seen);
    // Where two answers differ, so that the maker can add a mirror there.
    std::vector<PersonSquares> two;
    // Stops at two answers, which is enough to tell whether there is more than one and where they
    // part.
    solve(p.board, m_state.puzzle.seen, 2, [&two](const PersonSquares &a) { two.push_back(a); });
    SquareSet differs = 0;
    // With one answer differs stays 0. With two, a person on different squares adds both of them.
    if (two.size() == 2)
        for (int n = 0; n < personCount; ++n)
            if (two[0][static_cast<std::size_t>(n)] != two[1][static_cast<std::size_t>(n)])
                differs |= squareBit(two[0][static_cast<std::size_t>(n)]) | squareBit(two[1][static_cast<std::size_t>(n)]);
    outcome.madeDiffers = differs;
    clearNotes();
    // After clearNotes(), which would take these frames away again.
    p.framedSquares = differs;
    selectPersonA();
    p.phase = r.rightWhileMaking ? Phase::solved : Phase::solving;
    r.rightWhileMaking = false;
    // The run set aside is given up with the moves of the making, so neither stopMaking() nor Undo
    // leads back from here.
    m_state.beforeMaking.clear();
    m_state.history = {};
    r.drawnAt.reset();
    r.day.reset();
    r.hinted = false;
    r.hintsAsked = 0;
    r.solutionSeen = false;
    r.msSpent = 0;
    // A finished puzzle counts as a new one, with the same fresh record that startSolving() gives,
    // except that the status tells of its creation.
    countUp(r.puzzles);
    r.attemptNumber = 1;
    r.statusForm = StatusForm::creation;
    return outcome;
}

// Empties placed alone. The board still holds the symbols, so each caller sets or clears it as
// well to keep the two in step.
void Rules::clearPlacements()
{
    // The finish mark's row is never shown and keeps its square.
    for (int k = 0; k < finishRow; ++k)
        m_state.position.placed[k].reset();
}

void Rules::selectPersonA()
{
    m_state.position.selected = symbol::personA;
    m_state.position.selectionShown = true;
}

}  // namespace lumikado
