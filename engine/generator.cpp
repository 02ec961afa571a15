// SPDX-License-Identifier: MIT
#include "engine/generator.h"

#include <algorithm>
#include <cstdlib>

#include "engine/deduction.h"
#include "engine/solver.h"

namespace lumikado {

namespace {

// floor(n r) for 0 <= r < 1, kept within 0 .. n-1. Scaling before adding the
// offset matters: 8 r + 1 rounds up to 9 for the largest r below 1.
// (Truncation is the floor here, r n being at least 0.)
int scaledDraw(double r, int n)
{
    const auto k = static_cast<int>(r * n);
    return std::clamp(k, 0, n - 1);
}

Cell drawEmptySquare(const Grid &board, RandomSource &random)
{
    for (;;) {
        const int x = randomSquareCoordinate(random());
        const int y = randomSquareCoordinate(random());
        if (board(x, y) == symbol::empty)
            return {x, y};
    }
}

}  // namespace

int randomSquareCoordinate(double r) { return scaledDraw(r, squaresPerSide) + 1; }

Symbol randomMirrorKind(double r) { return static_cast<Symbol>(scaledDraw(r, 2) + symbol::slash); }

Puzzle makePuzzle(RandomSource &random)
{
    Grid squares;
    for (int i = 0; i < puzzleMirrors; ++i) {
        const Cell c = drawEmptySquare(squares, random);
        squares[c] = randomMirrorKind(random());
    }
    for (Symbol p = symbol::personA; p <= symbol::personE; ++p)
        squares[drawEmptySquare(squares, random)] = p;
    return puzzleOf(squares);
}

namespace {

bool everybodySeen(const LookoutsSeen &seen)
{
    std::array<bool, personCount> shown{};
    for (const Symbol s : seen)
        if (isPerson(s))
            shown[static_cast<std::size_t>(s - symbol::personA)] = true;
    return std::all_of(shown.begin(), shown.end(), [](bool b) { return b; });
}

}  // namespace

std::optional<Level> levelOf(const Grid &squares, const LookoutsSeen &seen)
{
    if (solve(squares, seen, 1).moreThanLimit)
        return std::nullopt;
    const std::optional<Rule> grade = Deduction(squares, seen).grade();
    if (!grade)
        return std::nullopt;
    return easiestLevelNeeding(*grade);
}

Puzzle makePuzzle(RandomSource &random, Level level, int drawLimit)
{
    Puzzle puzzle = makePuzzle(random);
    if (level == Level::classic)
        return puzzle;
    std::optional<Puzzle> nearest;
    int nearestDistance = 0;
    for (int draw = 1;; ++draw) {
        // Only a person no lookout sees makes a puzzle medium. Once an easy
        // one is kept as the nearest, no other level can displace it, so a
        // puzzle whose people are all seen need not be graded: the medium
        // draw, the rarest, takes a few times less.
        const bool cannotBe = level == Level::medium && nearest && nearestDistance <= 2 && everybodySeen(puzzle.seen);
        if (const std::optional<Level> found =
                cannotBe ? std::nullopt : levelOf(withoutPersons(puzzle.squares), puzzle.seen)) {
            if (*found == level)
                return puzzle;
            // An easier level is nearer than a harder one as far away; of
            // two of one level, the first found is kept.
            const int distance = 2 * std::abs(static_cast<int>(*found) - static_cast<int>(level)) + (*found > level);
            if (!nearest || distance < nearestDistance) {
                nearest = puzzle;
                nearestDistance = distance;
            }
        }
        if (draw >= drawLimit)
            return nearest.value_or(puzzle);
        puzzle = makePuzzle(random);
    }
}

}  // namespace lumikado
