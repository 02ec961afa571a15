// SPDX-License-Identifier: MIT
// The solver against brute force on boards with few free squares, and
// against the generator: every puzzle has its own placement among the answers.
#include <QtTest>

#include <random>

#include "engine/generator.h"
#include "engine/puzzle.h"
#include "engine/puzzle_code.h"
#include "engine/solver.h"
#include "support/board_fixture.h"
#include "support/test_seed.h"

using namespace lumikado;

namespace {

// Mirrors and finish marks on all squares but `free`, drawn from `random`.
Grid crowdedBoard(std::mt19937_64 &random, int free)
{
    // All squares are listed and shuffled; the first `free` of them are then passed over and the
    // rest filled. On 64 squares, `free` = 5 leaves 59 occupied. `free` must lie between 0 and the
    // number of squares.
    std::vector<Cell> all;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            all.push_back({x, y});
    std::shuffle(all.begin(), all.end(), random);
    Grid squares;
    const Symbol kinds[] = {symbol::slash, symbol::backslash, symbol::finish};
    for (std::size_t i = static_cast<std::size_t>(free); i < all.size(); ++i)
        squares[all[i]] = kinds[random() % 3];
    return squares;
}

// Every placement of Ａ–Ｅ on the free squares whose lookouts in `heeded`
// show what `seen` shows.
int bruteForce(Grid squares, const LookoutsSeen &seen, LookoutSet heeded = allLookouts)
{
    // Lookouts whose bit is not in `heeded` are skipped, whatever they show. With no bits set,
    // every placement agrees.
    const auto agrees = [&](const LookoutsSeen &shown) {
        for (int e = 0; e < lookoutCount; ++e)
            if ((heeded & lookoutBit(e)) && shown[std::size_t(e)] != seen[std::size_t(e)])
                return false;
        return true;
    };
    // Listed once, before anybody is placed. The recursion therefore has to ask again whether a
    // square is still open, as earlier persons may stand on it.
    std::vector<Cell> free;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (!isOccupied(squares(x, y)))
                free.push_back({x, y});
    int count = 0;
    // A lambda can't call itself by name, so it is handed itself as `self`. Each level places one
    // person and goes on to the next symbol.
    const auto place = [&](auto &self, Symbol person) -> void {
        // Past Ｅ all five are placed, and the full trace decides whether this placement counts.
        // Eight free squares give 8 * 7 * 6 * 5 * 4 = 6720 such ends, which is why the boards are
        // kept crowded.
        if (person > symbol::personE) {
            count += agrees(lookoutsSeen(squares));
            return;
        }
        for (const Cell c : free)
            if (!isOccupied(squares[c])) {
                squares[c] = person;
                self(self, static_cast<Symbol>(person + 1));
                // Cleared again so that the next square is tried on the same board. The grid is a
                // copy, so the caller's board never changes.
                squares[c] = symbol::empty;
            }
    };
    place(place, symbol::personA);
    return count;
}

// What the lookouts show with Ａ–Ｅ on free squares drawn from `random`.
LookoutsSeen seenOfARandomPlacement(const Grid &board, std::mt19937_64 &random)
{
    // The board must have at least five open squares, as the first five of the shuffled list are
    // used without a check. The callers leave between five and eight.
    std::vector<Cell> open;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (!isOccupied(board(x, y)))
                open.push_back({x, y});
    std::shuffle(open.begin(), open.end(), random);
    Grid placed = board;
    for (int p = 0; p < 5; ++p)
        placed[open[static_cast<std::size_t>(p)]] = static_cast<Symbol>(symbol::personA + p);
    return lookoutsSeen(placed);
}

// Entry 0 of `at` is the square of Ａ and entry 4 that of Ｅ; this relies on the five person symbols
// having consecutive values.
Grid withPlacement(Grid squares, const PersonSquares &at)
{
    for (int p = 0; p < 5; ++p)
        squares[at[static_cast<std::size_t>(p)]] = static_cast<Symbol>(symbol::personA + p);
    return squares;
}

}  // namespace

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void countsWhatBruteForceCounts()
    {
        std::mt19937_64 random(testing::printedSeed());
        int withMany = 0;
        for (int round = 0; round < 120; ++round) {
            const int free = 5 + round % 4;  // 5 to 8 free squares
            Grid board = crowdedBoard(random, free);
            // The lookouts of a real placement, or of none at all.
            LookoutsSeen seen{};
            // One round in five, 24 of the 120, gives each lookout a random value from 0 to 5.
            // Such a set need not come from any placement, so the solver is also tried on
            // contradictory input.
            if (round % 5 == 4) {
                for (Symbol &s : seen)
                    s = static_cast<Symbol>(random() % 6);
            } else {
                seen = seenOfARandomPlacement(board, random);
            }
            const int expected = bruteForce(board, seen);
            // The limit lies far above the 6720 placements possible on eight free squares, so the
            // count must be complete and moreThanLimit must stay false.
            const Answers answers = solve(board, seen, 100000);
            QCOMPARE(answers.count, expected);
            QVERIFY(!answers.moreThanLimit);
            // A first answer is given exactly when there is one, and it is then traced again to
            // see that it shows the same lookouts.
            QCOMPARE(answers.first.has_value(), expected > 0);
            if (answers.first)
                QCOMPARE(lookoutsSeen(withPlacement(board, *answers.first)), seen);
            withMany += expected > 1;
        }
        QVERIFY(withMany > 0);  // the cases include puzzles with several answers
    }

    // Held to some lookouts only, the others free to see anybody.
    void heedsOnlyTheLookoutsItIsGiven()
    {
        std::mt19937_64 random(testing::printedSeed());
        int moreThanWhole = 0;
        for (int round = 0; round < 80; ++round) {
            const Grid board = crowdedBoard(random, 6 + round % 2);
            const LookoutsSeen seen = seenOfARandomPlacement(board, random);
            // None, one, a few, most.
            const int kept[] = {0, 1, 4, 24};
            LookoutSet heeded = 0;
            // Each lookout is kept when a number from 0 to 31 falls below the round's threshold: 0
            // keeps none, 24 keeps about three in four.
            for (int e = 0; e < lookoutCount; ++e)
                if (int(random() % 32) < kept[round % 4])
                    heeded |= lookoutBit(e);
            // With nothing heeded, six free squares give all 6 * 5 * 4 * 3 * 2 = 720 placements.
            const int expected = bruteForce(board, seen, heeded);
            QCOMPARE(solve(board, seen, 100000, {}, std::nullopt, heeded).count, expected);
            // Dropping conditions can't lose an answer, so only a strictly larger count shows that
            // the mask had an effect.
            moreThanWhole += expected > bruteForce(board, seen);
        }
        QVERIFY(moreThanWhole > 0);  // leaving lookouts out lets more placements in
    }

    void countsUpToTheLimit()
    {
        // Nothing on the board, and nobody seen anywhere: no placement.
        Grid empty;
        QCOMPARE(solve(empty, LookoutsSeen{}, 10).count, 0);
        // Sixteen mirrors that hide the five in 144 ways.
        const ReadCode many = readPuzzleCode(testing::manyAnswers);
        // Must come before the face is used below; a refused code then ends the test here.
        QVERIFY(many.face);
        QCOMPARE(testing::squareRows(many.face->squares), testing::rows({
                                                               "＼..＼.／＼.",
                                                               ".／＼.....",
                                                               "／.......",
                                                               ".......／",
                                                               "........",
                                                               "＼／＼／.／／.",
                                                               "......＼.",
                                                               "......／.",
                                                           }));
        // Writes count and overflow as one text: "100+" means that 100 were counted and at least
        // one more exists.
        const auto counted = [&](int limit) {
            const Answers a = solve(many.face->squares, many.face->seen, limit);
            return QString::number(a.count) + (a.moreThanLimit ? "+" : "");
        };
        QCOMPARE(counted(2), QString("2+"));
        QCOMPARE(counted(100), QString("100+"));
        QCOMPARE(counted(143), QString("143+"));
        // Exactly as many answers as the limit is not an overflow. The solver may set the flag
        // only once it finds a further answer, as it does with a limit of 143.
        QCOMPARE(counted(144), QString("144"));
        QCOMPARE(counted(1000), QString("144"));
        int seen = 0;
        // The callback runs once for each answer counted; the one that shows there are more than
        // 100 isn't handed over.
        solve(many.face->squares, many.face->seen, 100, [&](const PersonSquares &) { ++seen; });
        QCOMPARE(seen, 100);
    }

    void everyGeneratedPuzzleHasItsOwnPlacement()
    {
        RandomSource random = seededRandom(testing::printedSeed());
        for (int round = 0; round < 300; ++round) {
            const Puzzle puzzle = makePuzzle(random);
            const Grid face = withoutPersons(puzzle.squares);
            // Filled in the solver's own order, the symbol's distance from Ａ being the index, so
            // that the two can be compared as a whole.
            PersonSquares own{};
            for (int x = 1; x <= squaresPerSide; ++x)
                for (int y = 1; y <= squaresPerSide; ++y)
                    if (isPerson(puzzle.squares(x, y)))
                        own[static_cast<std::size_t>(puzzle.squares(x, y) - symbol::personA)] = {x, y};
            bool ownFound = false;
            int wrong = 0;
            // The callback only takes notes and the checks follow after solve: a failing QVERIFY
            // inside the lambda would return from the lambda alone and let the test run on.
            const Answers answers = solve(face, puzzle.seen, 100000, [&](const PersonSquares &at) {
                ownFound = ownFound || at == own;
                wrong += lookoutsSeen(withPlacement(face, at)) != puzzle.seen;
            });
            // Comes before the search result is judged: had the limit cut the list short, the
            // puzzle's own placement might simply not have been reached.
            QVERIFY(!answers.moreThanLimit);
            QVERIFY(answers.count >= 1);
            QVERIFY(ownFound);
            QCOMPARE(wrong, 0);
        }
    }

    void impossibleLookoutsHaveNoAnswer()
    {
        // Starts with nobody seen by any lookout; only entry 0 is changed in the two cases.
        LookoutsSeen seen{};
        seen[0] = symbol::personA;  // seen by one lookout, by none across the same line
        QCOMPARE(solve(Grid{}, seen, 10).count, 0);
        seen[0] = 9;  // not a person
        QCOMPARE(solve(Grid{}, seen, 10).count, 0);
    }
};

QTEST_GUILESS_MAIN(TestSolver)
#include "test_solver.moc"
