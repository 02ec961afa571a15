// SPDX-License-Identifier: MIT
#include "game/presentation/screen.h"

#include "engine/puzzle.h"
#include "engine/trace.h"
#include "game/words/accessible_texts.h"
#include "game/words/hint_texts.h"
#include "game/words/notices.h"
#include "game/words/number_text.h"
#include "game/words/statistics_texts.h"
#include "game/words/status_line.h"
#include "game/words/symbol_texts.h"

namespace lumikado {

// Derives a whole Screen from the run's state, the cursor and the view, changing none of them and
// starting each time from a default Screen. It fills the cells first, then the side rows, then the
// texts and settings, and last the line of sight, which it gets from sightLineOf. A field that
// does not apply keeps its default, so an empty text means there is nothing to show.
Screen screenOf(const State &state, const Cursor &cursor, const View &view)
{
    const Position &position = state.position;
    const Record &record = state.record;
    const bool making = position.is(Phase::making);
    Screen s;
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y) {
            // Corners are neither squares nor lookouts and so have no lookout number to index
            // `seen` with; their cells keep the defaults.
            if (isCorner(x, y))
                continue;
            ShownCell &cell = s.cells[cellIndex(x, y)];
            // Squares come from the player's own board, not from the puzzle's squares, so the
            // solution does not leak onto the screen while it is being solved.
            cell.held = isInterior(x, y) ? position.board(x, y)
                        // While a puzzle is made its lookouts are not yet known.
                        : making ? symbol::empty
                                     : state.puzzle.seen[lookoutNumber({x, y})];
            cell.glyph = shownSymbol(cell.held);
            cell.marked = isInterior(x, y) && (position.marks & squareBit({x, y}));
            cell.framed = isInterior(x, y) ? (position.framedSquares & squareBit({x, y})) != 0
                                           : (position.framedLookouts & lookoutBit(lookoutNumber({x, y}))) != 0;
            // The name takes `held` and `marked` and the description takes `framed`, so all three
            // must be set before these two lines.
            cell.name = cellName(cell.held, x, y, cell.marked);
            cell.description = cellHint(x, y, cell.framed);
        }

    for (int k = 0; k < sideRows; ++k) {
        s.symbolGlyph[k] = shownSymbol(symbolOfRow(k));
        s.symbolButtonName[k] = symbolButtonName(symbolOfRow(k));
        // Column and row are set together or not at all, so an empty column text is enough to tell
        // that the row was never placed.
        if (const std::optional<Cell> &at = position.placed[k]) {
            s.placedColumnText[k] = plainText(at->x);
            s.placedRowText[k] = plainText(at->y);
        }
        s.placedColumnDescription[k] = columnLabelDescription(k);
        s.placedRowDescription[k] = rowLabelDescription(k);
        s.symbolButtonVisible[k] = symbolOffered(position, symbolOfRow(k));
        // The finish row can have its button showing, but it never shows coordinates.
        s.coordinatesVisible[k] = s.symbolButtonVisible[k] && k != finishRow;
    }
    // Deliberate: at start-up Ａ is selected but no row is green until the
    // first selection or command (the random play's model relies on it).
    if (position.selectionShown)
        s.highlightedRow = sideRowOf(position.selected);
    s.selected = position.selected;
    s.making = making;
    s.status = statusLine(record.statusForm, record.puzzles, record.attemptNumber, record.correctAnswers,
                          record.wrongAnswers);
    if (!position.is(Phase::noPuzzle) && !making) {
        s.answers = answersSentence(state.answers);
        // `moreThanLimit` makes it several whatever `count` holds. levelShown takes the result, so
        // this must be worked out first.
        s.severalAnswers = state.answers.count > 1 || state.answers.moreThanLimit;
        s.level = levelShown(state.puzzleLevel, s.severalAnswers);
    }
    s.levelChosen = record.level;
    s.zoom = view.zoom;
    s.look = view.look;
    s.clockShown = view.clockShown;
    // The time counts while a puzzle is open; once solved, it stays.
    if (state.position.is(Phase::solving) || state.position.is(Phase::solved))
        s.clock = shownTime(state.record.msSpent);
    s.statusDescription = statusLineDescription();
    s.rowRulerDescription = rowRulerDescription();
    s.columnRulerDescription = columnRulerDescription();
    s.cursor = cursor;
    // The mouse goes first, but only when it is over a lookout. Over a square n is negative, and a
    // drawn cursor standing on a lookout supplies the line instead. If neither gives a lookout,
    // `sightLine` stays empty.
    int n = cursor.hovered ? lookoutNumber(cellAt(*cursor.hovered)) : -1;
    if (n < 0 && cursor.shown)
        n = lookoutNumber(cellAt(cursor.cell));
    // While solving the people are hidden, so the line passes them.
    if (n >= 0)
        s.sightLine = sightLineOf(making ? position.board : withoutPersons(position.board), n);
    return s;
}

// Returns the corner points of the line to draw: the lookout's cell, each turn in order, then the
// end. A path with two turns gives four points, a straight one two. `n` indexes `lookouts`
// unchecked, so callers must rule out a negative number first. A person left in `squares` can end
// the line, so callers strip the people where they must not show.
std::vector<Cell> sightLineOf(const Grid &squares, int n)
{
    const LinePath path = pathOf(squares, lookouts[static_cast<std::size_t>(n)]);
    std::vector<Cell> line = {lookouts[static_cast<std::size_t>(n)].cell};
    line.insert(line.end(), path.turns.begin(), path.turns.end());
    line.push_back(path.end.at);
    return line;
}

}  // namespace lumikado
