// SPDX-License-Identifier: MIT
#include "game/play.h"

#include "game/accessible_texts.h"
#include "game/keys.h"
#include "game/readings.h"
#include "game/translation.h"

namespace lumikado {

Play::Play(RandomSource random) : m_game(std::move(random)) {}

Presentation Play::now() const { return {.screen = m_game.screen()}; }

Presentation Play::presented(const Outcome &outcome, bool keyboardOnBoard, bool selectionHeard,
                             Presentation::Where where, int row) const
{
    Presentation p{.screen = m_game.screen(),
                   .box = outcome.message,
                   .screenBehindBox = outcome.screenBehindMessage,
                   .keyboardOnBoard = keyboardOnBoard};
    // One sentence at a time: a later one would cut an earlier one short.
    if (outcome.placement) {
        p.sentence = placementAnnouncement(*outcome.placement);
    } else if (outcome.notice) {
        p.sentence = noticeAnnouncement(*outcome.notice, p.screen);
        // What a reader hears of why nothing happened, a sighted player sees.
        p.note = p.sentence;
        p.noteWhere = where;
        p.noteRow = row;
    }
    // A button's row turning green is not heard; a key's selection is.
    if (selectionHeard && outcome.newlySelected) {
        const std::string selected = selectionAnnouncement(*outcome.newlySelected);
        p.sentence = p.sentence.empty()
                         ? selected
                         //: What was selected, then what else happened.
                         : fill(translate("Presentation", "%1，%2"), {selected, p.sentence});
    }
    return p;
}

Presentation Play::startOnTheBoard(Outcome outcome, bool keyboardOnBoard)
{
    if (outcome.notice == Notice::stillMaking)
        return presented(outcome, keyboardOnBoard, false, Presentation::Where::menuBar);
    m_game.showCursor();
    Presentation p = presented(outcome, true, false, Presentation::Where::menuBar);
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

Presentation Play::newPuzzle(bool keyboardOnBoard)
{
    return startOnTheBoard(m_game.newPuzzle(), keyboardOnBoard);
}

Presentation Play::startMaking(bool keyboardOnBoard)
{
    return startOnTheBoard(m_game.startMaking(), keyboardOnBoard);
}

Presentation Play::check(bool keyboardOnBoard)
{
    return presented(m_game.check(), keyboardOnBoard, false, Presentation::Where::menuBar);
}

Presentation Play::showSolution(bool keyboardOnBoard)
{
    return presented(m_game.showSolution(), keyboardOnBoard, false, Presentation::Where::menuBar);
}

Presentation Play::copyCode(bool keyboardOnBoard)
{
    const Outcome outcome = m_game.copyCode();
    Presentation p = presented(outcome, keyboardOnBoard, false, Presentation::Where::menuBar);
    if (outcome.notice == Notice::codeCopied)
        p.clipboard = p.screen.code;
    return p;
}

CodeVerdict Play::readCode(std::string_view typed) const { return codeVerdict(typed, Game::answerLimit); }

Presentation Play::openCode(std::string_view typed)
{
    const CodeVerdict verdict = readCode(typed);
    if (!verdict.face)
        return now();
    return startOnTheBoard(m_game.openPuzzle(*verdict.face), true);
}

Presentation Play::symbolButton(int row, bool keyboardOnBoard)
{
    return presented(m_game.selectSymbol(row), keyboardOnBoard, false,
                     Presentation::Where::sideButton, row);
}

Presentation Play::finishButton(bool keyboardOnBoard)
{
    return presented(m_game.finishMaking(), keyboardOnBoard, false);
}

Presentation Play::pressCell(int index, Press press, bool keyboardOnBoard)
{
    return presented(m_game.pressCell(index, press), keyboardOnBoard, false);
}

Presentation Play::boardKey(BoardKey key) { return presented(m_game.pressKey(key), true, true); }

Presentation Play::digit(int digit) { return presented(m_game.typeDigit(digit), true, true); }

Presentation Play::tabbedToBoard() { return presented(m_game.showCursor(), true, false); }

Presentation Play::reading(Reading reading, bool keyboardOnBoard) const
{
    Presentation p{.screen = m_game.screen(), .keyboardOnBoard = keyboardOnBoard};
    switch (reading) {
    case Reading::status: p.sentence = statusReading(p.screen); break;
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
