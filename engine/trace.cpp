// SPDX-License-Identifier: MIT
#include "trace.h"

#include <algorithm>
#include <cassert>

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

namespace {

// A check traces the board 32 times, so this is the program's inner loop.
// Lines are followed on a table built once per board that gives, for every
// cell and heading, what to add to the line to turn and move it; the lines
// are then stepped in groups side by side with no branch on what they meet,
// so random mirrors cost no mispredicted branches and the steps of one line
// never wait for another's.

// Headings, and the step each makes between cell indices (rows grow upwards).
enum Heading { right, up, left, down };
constexpr std::array<int, 4> stepOf = {gridSize, 1, -gridSize, -1};

// A line in one number, so that a group of them stays in registers and a
// step is one load and one add: 4 x cell index + heading. Unsigned and as
// wide as a pointer, so that it indexes a table as it is.
using Line = std::size_t;
constexpr Line lineAt(int index, int heading) { return Line(4 * index + heading); }
constexpr int cellOf(Line line) { return int(line >> 2); }

constexpr Line lineFrom(const Lookout &l)
{
    const int heading = l.dx > 0 ? right : l.dx < 0 ? left : l.dy > 0 ? up : down;
    return lineAt(cellIndex(l.x, l.y), heading);
}

// advance[code][heading]: what to add to a line on a square holding that
// code; 0 where it stops. "／" swaps dx and dy, "＼" swaps and negates them;
// empty squares and finish marks let the line pass.
using Advance = std::array<std::int8_t, 4>;

constexpr std::array<Advance, code::last + 1> advanceTable()
{
    constexpr int afterSlash[4] = {up, right, down, left};
    constexpr int afterBackslash[4] = {down, left, up, right};
    std::array<Advance, code::last + 1> advance{};
    for (Code c = 0; c <= code::last; ++c)
        for (int h = 0; h < 4; ++h) {
            const int next = c == code::slash       ? afterSlash[h]
                             : c == code::backslash ? afterBackslash[h]
                                                    : h;
            advance[c][h] = isPerson(c) ? 0 : std::int8_t(lineAt(stepOf[next], next) - h);
        }
    return advance;
}
constexpr std::array<Advance, code::last + 1> advance = advanceTable();

// The board's table, indexed by line; frame cells stop every line.
using Moves = std::array<std::int8_t, 4 * gridSize * gridSize>;

Moves movesOf(const Grid &board)
{
    Moves moves{};
    for (int x = 1; x <= squaresPerSide; ++x) {
#pragma GCC unroll 8
        for (int y = 1; y <= squaresPerSide; ++y) {
            const auto c = static_cast<std::uint16_t>(board.atIndex(cellIndex(x, y)));
            const Advance &a = advance[c <= code::last ? c : code::empty];
            std::copy(a.begin(), a.end(), moves.begin() + lineAt(cellIndex(x, y), 0));
        }
    }
    return moves;
}

// Moves every line of a group one cell on; a line that stopped stays.
template <std::size_t N>
void stepAll(const Moves &moves, std::array<Line, N> &lines)
{
#pragma GCC unroll 8
    for (Line &line : lines)
        line += Line(moves[line]);  // wraps round for steps back: still exact
}

template <std::size_t N>
bool anyMoving(const Moves &moves, const std::array<Line, N> &lines)
{
    int moving = 0;
#pragma GCC unroll 8
    for (Line line : lines)
        moving |= moves[line];
    return moving != 0;
}

// Steps a group until every line has stopped. Stopped lines stay put, so
// asking only after every fourth step costs nothing but a few idle steps.
template <std::size_t N>
void followAll(const Moves &moves, std::array<Line, N> &lines)
{
    do {
        stepAll(moves, lines);
        stepAll(moves, lines);
        stepAll(moves, lines);
        stepAll(moves, lines);
    } while (anyMoving(moves, lines));
}

constexpr std::array<std::int8_t, gridSize * gridSize> interiorTable()
{
    std::array<std::int8_t, gridSize * gridSize> interior{};
    for (int c = 0; c < gridSize * gridSize; ++c)
        interior[c] = isInterior(cellAt(c).x, cellAt(c).y);
    return interior;
}
constexpr std::array<std::int8_t, gridSize * gridSize> interior = interiorTable();

// The person a stopped line sees: the one it stands on, or nobody in the
// frame (whose lookout cells may still hold old results). No branch: where
// lines end is as random as the board.
Code seenBy(const Grid &board, Line line)
{
    const int c = cellOf(line);
    return Code(board.atIndex(c) * interior[c]);
}

void record(Grid &board, int x0, int y0, Code seen, TraceMode mode, CellTexts &texts)
{
    board(x0, y0) = seen;
    if (mode == TraceMode::display && seen != code::empty)
        texts.setCellText(cellIndex(x0, y0), glyphs[seen]);
}

constexpr std::array<Line, lookoutCount> startTable()
{
    std::array<Line, lookoutCount> starts{};
    const std::array<Lookout, lookoutCount> table = lookoutTable();
    for (int n = 0; n < lookoutCount; ++n)
        starts[n] = lineFrom(table[n]);
    return starts;
}
constexpr std::array<Line, lookoutCount> starts = startTable();

}  // namespace

RayEnd traceRay(Grid &board, const Lookout &lookout, TraceMode mode, CellTexts &texts)
{
    // Only a line that comes in from outside is sure to end.
    assert(std::find_if(lookouts.begin(), lookouts.end(), [&lookout](const Lookout &l) {
               return l.x0 == lookout.x0 && l.y0 == lookout.y0 && l.x == lookout.x &&
                      l.y == lookout.y && l.dx == lookout.dx && l.dy == lookout.dy;
           }) != lookouts.end());
    // Two-sided mirrors make every path reversible, so a line that came in
    // from outside cannot loop: it stops at a person or leaves the interior.
    const Moves moves = movesOf(board);
    Line line = lineFrom(lookout);
    int steps = 0;
    for (int by; (by = moves[line]) != 0; ++steps)
        line += Line(by);
    record(board, lookout.x0, lookout.y0, seenBy(board, line), mode, texts);
    return {cellAt(cellOf(line)), steps};
}

void traceBorder(Grid &board, Grid &answer, TraceMode mode, CellTexts &texts)
{
    // Lines read only squares, never the lookout results, so one table
    // serves all 32 and the order of the lines does not matter.
    const Moves moves = movesOf(board);
    constexpr std::size_t group = 8;
    std::array<Code, lookoutCount> seen{};
    for (std::size_t first = 0; first < lookouts.size(); first += group) {
        std::array<Line, group> lines;
        std::copy(starts.begin() + first, starts.begin() + first + group, lines.begin());
        followAll(moves, lines);
        for (std::size_t i = 0; i < group; ++i)
            seen[first + i] = seenBy(board, lines[i]);
    }
    for (std::size_t n = 0; n < lookouts.size(); ++n)
        record(board, lookouts[n].x0, lookouts[n].y0, seen[n], mode, texts);

    if (mode == TraceMode::display)
        publish(board, answer);
}

void publish(Grid &board, Grid &answer)
{
    answer = board;
    for (int a = 0; a < gridSize; ++a) {
        for (int b = 0; b < gridSize; ++b) {
            // Written without a branch, so that the compiler can do a row at once.
            Code &c = board(a, b);
            c = c > code::personE ? c : code::empty;
        }
    }
}

}  // namespace lumikado
