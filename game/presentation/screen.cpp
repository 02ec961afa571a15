// SPDX-License-Identifier: MIT
#include "game/presentation/screen.h"

#include "engine/puzzle.h"
#include "engine/trace.h"
#include "game/words/accessible_texts.h"
#include "game/words/hint_texts.h"
#include "game/words/notices.h"
#include "game/words/number_text.h"
#include "game/words/symbol_texts.h"

namespace lumikado {

Screen screenOf(const State &state, const Cursor &cursor)
{
    Screen s;
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y) {
            if (isCorner(x, y))
                continue;
            ShownCell &cell = s.cells[cellIndex(x, y)];
            cell.held = isInterior(x, y) ? state.board(x, y)
                        // While a puzzle is made its lookouts are not yet known.
                        : state.making ? symbol::empty
                                     : state.answer.seen[lookoutNumber({x, y})];
            cell.glyph = shownSymbol(cell.held);
            cell.marked = isInterior(x, y) && (state.marks & squareBit({x, y}));
            cell.name = cellName(cell.held, x, y, cell.marked);
            cell.description = cellHint(x, y);
        }

    for (int k = 0; k < sideRows; ++k) {
        s.symbolGlyph[k] = shownSymbol(symbolOfRow(k));
        s.symbolButtonName[k] = symbolButtonName(symbolOfRow(k));
        if (const std::optional<Cell> &at = state.placed[k]) {
            s.placedColumnText[k] = plainText(at->x);
            s.placedRowText[k] = plainText(at->y);
        }
        s.placedColumnDescription[k] = columnLabelDescription(k);
        s.placedRowDescription[k] = rowLabelDescription(k);
        s.symbolButtonVisible[k] = symbolOffered(state, symbolOfRow(k));
        s.coordinatesVisible[k] = s.symbolButtonVisible[k] && k != finishRow;
    }
    // Deliberate: at start-up Ａ is selected but no row is green until the
    // first selection or command (the random play's model relies on it).
    if (state.selectionShown)
        s.highlightedRow = sideRowOf(state.selected);
    s.selected = state.selected;
    s.making = state.making;
    s.status = statusLine(state.statusForm, state.puzzles, state.attemptNumber, state.correctAnswers,
                          state.wrongAnswers);
    if (state.puzzles > 0 && !state.making) {
        s.answers = answersSentence(state.answers);
        s.level = levelShown(state.puzzleLevel);
    }
    s.levelChosen = state.level;
    s.zoom = state.zoom;
    s.statusDescription = statusLineDescription();
    s.rowRulerDescription = rowRulerDescription();
    s.columnRulerDescription = columnRulerDescription();
    s.cursor = cursor;
    int n = cursor.hovered ? lookoutNumber(cellAt(*cursor.hovered)) : -1;
    if (n < 0 && cursor.shown)
        n = lookoutNumber(cellAt(cursor.cell));
    if (n >= 0) {
        // While solving the people are hidden, so the line passes them.
        const LinePath path = pathOf(state.making ? state.board : withoutPersons(state.board), lookouts[n]);
        s.sightLine.push_back(lookouts[n].cell);
        s.sightLine.insert(s.sightLine.end(), path.turns.begin(), path.turns.end());
        s.sightLine.push_back(path.end.at);
    }
    return s;
}

}  // namespace lumikado
