// SPDX-License-Identifier: MIT
#include "trace.h"

namespace lumikado {

namespace {

constexpr std::array<Lookout, lookoutCount> lookoutTable()
{
    std::array<Lookout, lookoutCount> table{};
    int n = 0;
    for (int i = 1; i <= squaresPerSide; ++i)
        table[n++] = {0, i, 1, i, 1, 0};
    for (int i = 1; i <= squaresPerSide; ++i)
        table[n++] = {9, i, 8, i, -1, 0};
    for (int j = 1; j <= squaresPerSide; ++j)
        table[n++] = {j, 0, j, 1, 0, 1};
    for (int j = 1; j <= squaresPerSide; ++j)
        table[n++] = {j, 9, j, 8, 0, -1};
    return table;
}

}  // namespace

const std::array<Lookout, lookoutCount> lookouts = lookoutTable();

RayEnd traceRay(Grid &board, int x0, int y0, int x, int y, int dx, int dy, TraceMode mode,
                CellTexts &texts)
{
    int steps = 0;
    // Two-sided mirrors make every path reversible, so a line that came in
    // from outside cannot loop: it stops at a person or leaves the interior.
    board(x0, y0) = code::empty;
    while (isInterior(x, y)) {
        const Code here = board(x, y);
        if (isPerson(here)) {
            board(x0, y0) = here;
            if (mode == TraceMode::display)
                texts.setCellText(cellIndex(x0, y0), glyphs[here]);
            return {{x, y}, steps};
        }
        if (here == code::slash) {
            const int t = dx;
            dx = dy;
            dy = t;
        } else if (here == code::backslash) {
            const int t = dx;
            dx = -dy;
            dy = -t;
        }
        x += dx;
        y += dy;
        ++steps;
    }
    return {{x, y}, steps};
}

void traceBorder(Grid &board, Grid &answer, TraceMode mode, CellTexts &texts)
{
    for (const Lookout &l : lookouts)
        traceRay(board, l.x0, l.y0, l.x, l.y, l.dx, l.dy, mode, texts);

    if (mode == TraceMode::display)
        publish(board, answer);
}

void publish(Grid &board, Grid &answer)
{
    for (int a = 0; a < gridSize; ++a) {
        for (int b = 0; b < gridSize; ++b) {
            answer(a, b) = board(a, b);
            if (board(a, b) <= code::personE)
                board(a, b) = code::empty;
        }
    }
}

}  // namespace lumikado
