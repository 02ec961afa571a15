// SPDX-License-Identifier: MIT
#include "game/presentation/play.h"

#include "engine/puzzle_code.h"
#include "engine/trace.h"
#include "game/words/accessible_texts.h"
#include "game/words/box_texts.h"
#include "game/rules/commands.h"
#include "game/words/hint_texts.h"
#include "game/words/history_texts.h"
#include "game/words/notices.h"
#include "game/words/readings.h"
#include "game/words/statistics_texts.h"
#include "game/rules/overloaded.h"
#include "game/words/translation.h"

namespace lumikado {

Play::Play(RandomSource random, ActiveClock clock)
    : m_rules(std::move(random)), m_clock(std::move(clock)), m_lastTick(m_clock ? m_clock() : 0)
{
}

void Play::restore(SavedRun run)
{
    m_rules.restore(std::move(run.state), run.cursor, run.view);
    m_lastTick = m_clock ? m_clock() : 0;
}

Presentation Play::telling(std::string sentence) const
{
    Presentation p = now();
    p.sentence = std::move(sentence);
    p.note = p.sentence;
    p.noteWhere = Presentation::Where::menuBar;
    return p;
}

Presentation Play::now() const { return {.screen = screenOf(state(), m_rules.cursor(), m_rules.view())}; }

std::string Play::makeup() const
{
    if (state().position.is(Phase::noPuzzle) || state().position.is(Phase::making))
        return {};
    return makeupSentence(m_rules.explanation());
}

std::string Play::clockNow() const
{
    if (!state().position.is(Phase::solving))
        return now().screen.clock;
    const std::int64_t pending = m_clock ? std::max<std::int64_t>(0, m_clock() - m_lastTick) : 0;
    return shownTime(state().record.msSpent + pending);
}

std::string Play::puzzleCode() const
{
    const State &s = state();
    if (s.position.is(Phase::noPuzzle) || s.position.is(Phase::making))
        return {};
    return lumikado::puzzleCode({withoutPersons(s.puzzle.squares), s.puzzle.seen});
}

Presentation Play::handle(const Input &input, bool keyboardOnBoard)
{
    using namespace input;
    using Where = Presentation::Where;
    if (const auto *asked = std::get_if<ReadingAsked>(&input))
        return reading(asked->reading, keyboardOnBoard);
    // The mouse passing by is no time played.
    if (m_clock && !std::holds_alternative<Hover>(input)) {
        const std::int64_t tick = m_clock();
        m_rules.spend(tick - m_lastTick);
        m_lastTick = tick;
    }
    const Standing before = standingOf(state());
    const Outcome outcome = m_rules.apply(input);
    record(m_statistics, before, standingOf(state()));
    // A hint that begins to tell a step counts for that step's rule.
    if (outcome.hint && outcome.hint->step && outcome.hint->rung == 1)
        countHint(m_statistics, outcome.hint->step->rule);
    return std::visit(
        Overloaded{
            [&](const CommandChosen &c) { return command(c.command, outcome, keyboardOnBoard); },
            [&](const SideButton &b) {
                // "終" finishes; its refusal is told where the keys act.
                return b.row == finishRow ? presented(outcome, keyboardOnBoard, {})
                                          : presented(outcome, keyboardOnBoard, {Where::sideButton, b.row});
            },
            [&](const CellPress &) { return presented(outcome, keyboardOnBoard, {}); },
            // A key's selection is heard; a button's row turning green is not.
            [&](const KeyOnBoard &) { return presented(outcome, true, {.selectionHeard = true}); },
            [&](const Digit &) { return presented(outcome, true, {.selectionHeard = true}); },
            [&](const ReadingAsked &) { return now(); },
            [&](const KeyboardArrived &) { return presented(outcome, true, {}); },
            [&](const Hover &) {
                Presentation p = now();
                p.keyboardOnBoard = keyboardOnBoard;
                return p;
            },
            // A level chosen brings a puzzle where none is under way, or says
            // that the next one is of it.
            [&](const LevelChosen &) {
                return outcome.notice == Notice::levelNext
                           ? presented(outcome, keyboardOnBoard, {Presentation::Where::menuBar})
                           : startOnTheBoard(outcome, keyboardOnBoard);
            },
            // A code that cannot be opened changes nothing; the dialog said why.
            [&](const CodeTyped &) { return outcome.notice ? startOnTheBoard(outcome, true) : now(); },
            // A practice position comes to the board as a new puzzle does.
            [&](const PractiseChosen &) { return startOnTheBoard(outcome, keyboardOnBoard); },
            [&](const DailyChosen &) { return startOnTheBoard(outcome, keyboardOnBoard); },
            // The window draws itself in the look; the keyboard stays where it was.
            [&](const LookChosen &) {
                Presentation p = now();
                p.keyboardOnBoard = keyboardOnBoard;
                return p;
            },
            // The step is said where it is chosen, as its window's list item.
            [&](const StepShown &) {
                Presentation p = presented(outcome, keyboardOnBoard, {});
                p.stepShown = outcome.stepShown;
                // The line of sight of the step's first lookout is drawn.
                if (outcome.stepShown) {
                    const Deduction::Step &step = m_rules.explanation()[static_cast<std::size_t>(*outcome.stepShown)];
                    if (!step.lookouts.empty())
                        p.screen.sightLine = sightLineOf(withoutPersons(state().puzzle.squares), step.lookouts.front());
                }
                return p;
            },
        },
        input);
}

Presentation Play::command(Command command, const Outcome &outcome, bool keyboardOnBoard) const
{
    const Told menuBar{Presentation::Where::menuBar};
    switch (command) {
    case Command::newPuzzle:
    case Command::startMaking:
    case Command::stopMaking: return startOnTheBoard(outcome, keyboardOnBoard);
    case Command::check:
    case Command::hint:
    case Command::showSolution:
    case Command::restart:
    case Command::undo:
    case Command::redo:
    case Command::undoMistakes:
    case Command::zoomIn:
    case Command::zoomOut:
    case Command::zoomNormal: return presented(outcome, keyboardOnBoard, menuBar);
    case Command::showClock: return presented(outcome, keyboardOnBoard, menuBar);
    case Command::explain: {
        Presentation p = presented(outcome, keyboardOnBoard, menuBar);
        if (outcome.explained)
            p.explanation = explanationSentences(m_rules.explanation());
        return p;
    }
    case Command::copyCode: {
        Presentation p = presented(outcome, keyboardOnBoard, menuBar);
        if (outcome.notice == Notice::codeCopied)
            p.clipboard = puzzleCode();
        return p;
    }
    case Command::copyResult: {
        Presentation p = presented(outcome, keyboardOnBoard, menuBar);
        if (outcome.notice == Notice::resultCopied)
            p.clipboard = resultLine(state().record, puzzleCode());
        return p;
    }
    // The window's own.
    case Command::statistics:
    case Command::openCode:
    case Command::quit:
    case Command::howToPlay:
    case Command::puzzleOfTheDay:
    case Command::rulesAndKeys:
    case Command::techniques:
    case Command::about:
    case Command::openMenus:
    case Command::closeWindow: break;
    }
    Presentation p = now();
    p.keyboardOnBoard = keyboardOnBoard;
    return p;
}

CodeVerdict Play::readCode(std::string_view typed) const { return codeVerdict(typed, Rules::answerLimit); }

Presentation Play::presented(const Outcome &outcome, bool keyboardOnBoard, Told told) const
{
    Presentation p{.screen = screenOf(state(), m_rules.cursor(), m_rules.view()),
                   .box = boxOf(outcome),
                   .keyboardOnBoard = keyboardOnBoard};
    if (outcome.behindBox)
        p.screenBehindBox = screenOf(*outcome.behindBox, m_rules.cursor(), m_rules.view());
    // One sentence at a time: a later one would cut an earlier one short.
    if (outcome.placement) {
        p.sentence = placementAnnouncement(*outcome.placement);
        if (outcome.markTaken)
            p.sentence += markTakenSentence();
    } else if (outcome.mark) {
        p.sentence = markAnnouncement(*outcome.mark);
    } else if (outcome.retold || outcome.mistakesUndone) {
        // Seen and heard: what came back is not always where the eyes are.
        p.sentence = outcome.retold ? retoldSentence(*outcome.retold) : mistakesUndoneSentence(*outcome.mistakesUndone);
        p.note = p.sentence;
        p.noteWhere = told.where;
    } else if (outcome.hint) {
        // Seen and heard at once: the hint is what the player asked for.
        p.sentence = hintSentence(*outcome.hint);
        p.note = p.sentence;
        p.noteWhere = told.where;
    } else if (outcome.verdict && outcome.verdict->right() && state().position.is(Phase::solved)) {
        // After the box, which is the game's own: how long it took, and
        // with how much help.
        p.sentence = solvedSentence(state().record.msSpent, state().record.hintsAsked);
        p.note = p.sentence;
        p.noteWhere = Presentation::Where::menuBar;
    } else if (outcome.madeDiffers) {
        // After the box: how many answers the made puzzle has, and its
        // level; where two answers differ is framed.
        const std::string told = answersAndLevel(p.screen);
        p.sentence = *outcome.madeDiffers ? fill(translate("Presentation", "%1枠のます目で答えが分かれます。"), {told})
                                          : told;
        p.note = p.sentence;
        p.noteWhere = Presentation::Where::menuBar;
    } else if (outcome.notice) {
        p.sentence = outcome.practised ? practiceSentence(*outcome.practised)
                     : outcome.daily   ? dailySentence(*outcome.daily, state().record.day->onItsDate)
                                       : noticeAnnouncement(*outcome.notice, p.screen,
                                              outcome.notice == Notice::codeCopied ? puzzleCode() : std::string());
        // What a reader hears of why nothing happened, a sighted player sees.
        p.note = p.sentence;
        p.noteWhere = told.where;
        p.noteRow = told.row;
    }
    if (told.selectionHeard && outcome.newlySelected) {
        const std::string selected = selectionAnnouncement(*outcome.newlySelected);
        p.sentence = p.sentence.empty()
                         ? selected
                         //: What was selected, then what else happened.
                         : fill(translate("Presentation", "%1，%2"), {selected, p.sentence});
    }
    return p;
}

Presentation Play::startOnTheBoard(const Outcome &outcome, bool keyboardOnBoard) const
{
    const Told menuBar{Presentation::Where::menuBar};
    if (outcome.notice == Notice::stillMaking)
        return presented(outcome, keyboardOnBoard, menuBar);
    Presentation p = presented(outcome, true, menuBar);
    if (!outcome.notice)
        return p;
    // What happened is said once, after the cell under the cursor: as part
    // of that cell where the keyboard comes to it (an announcement would be
    // cut short by the reading of the cell), else as an announcement, the
    // cell with it, since no change of focus reads it.
    ShownCell &cursor = p.screen.cells[static_cast<std::size_t>(p.screen.cursor.cell)];
    if (keyboardOnBoard) {
        //: The cell under the cursor, then the news.
        p.sentence = fill(translate("Presentation", "%1。%2"), {cursor.name, p.sentence});
    } else {
        //: The news, after the kind of the cell under the cursor.
        cursor.description += fill(translate("Presentation", "　%1"), {p.sentence});
        p.sentence.clear();
    }
    return p;
}

Presentation Play::reading(Reading reading, bool keyboardOnBoard) const
{
    Presentation p{.screen = screenOf(state(), m_rules.cursor(), m_rules.view()), .keyboardOnBoard = keyboardOnBoard};
    switch (reading) {
    case Reading::status:
        p.sentence = statusReading(p.screen);
        // And what solving it takes, for a puzzle to solve.
        if (const std::string takes = makeup(); !takes.empty())
            p.sentence = fill(translate("Presentation", "%1%2", "and then"), {p.sentence, takes});
        // And the clock, where it is shown.
        if (p.screen.clockShown && !p.screen.clock.empty())
            p.sentence = fill(translate("Presentation", "%1%2", "and then"),
                              {p.sentence, clockSentence(clockNow())});
        break;
    case Reading::placements: p.sentence = placementsReading(p.screen); break;
    case Reading::lookouts: p.sentence = lookoutsReading(p.screen); break;
    case Reading::mirrors: p.sentence = mirrorsReading(p.screen); break;
    case Reading::cross: p.sentence = crossReading(p.screen); break;
    case Reading::lineOfSight: p.sentence = lineReading(p.screen); break;
    case Reading::keys: p.sentence = keysReading(); break;
    }
    return p;
}

}  // namespace lumikado
