// SPDX-License-Identifier: MIT
#include <QtTest>

#include <cmath>
#include <set>

#include "engine/generator.h"
#include "support/board_fixture.h"
#include "support/reference_tracer.h"
#include "support/scripted_random.h"
#include "support/test_seed.h"

using namespace lumikado;
using testing::coordinateDraw;
using testing::mirrorDraw;
using testing::ScriptedRandom;

namespace {

// Scripts one square as two draws, x before y, the order in which makePuzzle takes them.
void square(std::vector<double> &draws, int x, int y)
{
    draws.push_back(coordinateDraw(x));
    draws.push_back(coordinateDraw(y));
}

}  // namespace

// Checks the generator from two sides: scripted draws, whose puzzle is known square by square, and
// the real random source, where only properties true of every puzzle can be tested. The scripted
// test relies on the number and order of draws, so a change to how makePuzzle draws has to be
// matched there.
class TestGenerator : public QObject {
    Q_OBJECT

private slots:
    void coordinateBounds_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("coordinate");
        QTest::addColumn<int>("mirror");
        // The same r goes to both functions. The coordinate steps up at each eighth, the mirror
        // kind changes once at a half, and nextafter gives the closest double on the other side of
        // a bound.
        QTest::newRow("zero") << 0.0 << 1 << 6;
        QTest::newRow("smallest above zero") << std::nextafter(0.0, 1.0) << 1 << 6;
        QTest::newRow("just below an eighth") << std::nextafter(0.125, 0.0) << 1 << 6;
        // A bound belongs to the upper step: 8 * 0.125 + 1 = 2.
        QTest::newRow("an eighth") << 0.125 << 2 << 6;
        QTest::newRow("just below a half") << std::nextafter(0.5, 0.0) << 4 << 6;
        QTest::newRow("a half") << 0.5 << 5 << 7;
        QTest::newRow("seven eighths") << 0.875 << 8 << 7;
        // 8 r + 1 rounds to 9 here in double arithmetic.
        QTest::newRow("largest below one") << std::nextafter(1.0, 0.0) << 8 << 7;
    }
    void coordinateBounds()
    {
        QFETCH(double, r);
        QFETCH(int, coordinate);
        QFETCH(int, mirror);
        QCOMPARE(randomSquareCoordinate(r), coordinate);
        QCOMPARE(int(randomMirrorKind(r)), mirror);
    }

    void scriptedPuzzleWithRetries()
    {
        std::vector<double> draws;
        // Mirrors: squares in turn, each followed by its kind; the third and
        // the eighth first hit taken squares and draw again.
        const int mirrors[8][3] = {{1, 1, 6}, {8, 8, 7}, {4, 5, 6}, {2, 7, 7},
                                   {6, 3, 6}, {3, 2, 7}, {7, 6, 6}, {5, 4, 7}};
        for (int i = 0; i < 8; ++i) {
            // A taken square costs two draws and no kind, since the kind is drawn only once a free
            // square is found. Here (1, 1) already holds the first mirror.
            if (i == 2)
                square(draws, 1, 1);
            if (i == 7) {
                square(draws, 4, 5);
                square(draws, 7, 6);
            }
            square(draws, mirrors[i][0], mirrors[i][1]);
            draws.push_back(mirrorDraw(mirrors[i][2]));
        }
        // Persons: Ｂ first lands on a mirror, Ｄ on Ａ.
        square(draws, 2, 2);  // Ａ
        square(draws, 8, 8);  // Ｂ, taken
        square(draws, 1, 8);  // Ｂ
        square(draws, 5, 5);  // Ｃ
        square(draws, 2, 2);  // Ｄ, taken
        square(draws, 8, 1);  // Ｄ
        square(draws, 3, 6);  // Ｅ
        ScriptedRandom random(draws);

        RandomSource source = random.source();
        const Puzzle puzzle = makePuzzle(source);

        // All 44 draws must be used: 24 for the mirrors, 10 for the persons and 10 for the five
        // squares drawn again.
        QCOMPARE(random.used(), random.size());
        // The top row is y = 8, so Ｂ at (1, 8) comes first.
        const std::vector<std::string> expected = {
            "Ｂ......＼", ".＼......", "..Ｅ...／.", "...／Ｃ...",
            "....＼...", ".....／..", ".Ａ＼.....", "／......Ｄ",
        };
        QCOMPARE(testing::squareRows(puzzle.squares), expected);
        // What the lookouts see comes with it.
        QCOMPARE(QString::fromStdString(testing::seenFromLookouts(puzzle.seen)),
                 QString::fromStdString(
                     testing::seenFromLookouts(testing::referenceLookouts(puzzle.squares))));
    }

    void realSourceGivesThirteenDistinctSquares()
    {
        // The program's own generator, from a printed seed rather than the clock.
        RandomSource random = seededRandom(testing::printedSeed());
        // One source runs through all 200 puzzles, so each starts where the last one stopped.
        for (int run = 0; run < 200; ++run) {
            const Grid board = makePuzzle(random).squares;
            int mirrors = 0;
            std::set<Symbol> persons;
            for (int x = 0; x < gridSize; ++x) {
                for (int y = 0; y < gridSize; ++y) {
                    const Symbol c = board(x, y);
                    QVERIFY(c == 0 || isInterior(x, y));
                    mirrors += isMirror(c);
                    // insert reports false for a person already met, which catches the same person
                    // standing twice.
                    if (isPerson(c))
                        QVERIFY(persons.insert(c).second);
                }
            }
            // A piece put on top of another would leave fewer than 8 mirrors or 5 persons.
            QCOMPARE(mirrors, 8);
            QCOMPARE(persons.size(), std::size_t(5));
        }
    }

    void realSourceStaysWithinZeroAndOne()
    {
        // The program's own generator, from a printed seed rather than the clock.
        RandomSource random = seededRandom(testing::printedSeed());
        for (int i = 0; i < 100000; ++i) {
            const double r = random();
            // One itself is excluded: the table of bounds above ends just below it.
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }
};

QTEST_APPLESS_MAIN(TestGenerator)
#include "test_generator.moc"
