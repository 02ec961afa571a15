// SPDX-License-Identifier: MIT
#include <QtTest>

#include <cmath>
#include <set>

#include "engine/generator.h"
#include "engine/puzzle_code.h"
#include "engine/solver.h"
#include "support/board_fixture.h"
#include "support/reference_tracer.h"
#include "support/scripted_random.h"
#include "support/test_seed.h"

using namespace lumikado;
using testing::coordinateDraw;
using testing::mirrorDraw;
using testing::ScriptedRandom;

namespace {

// One square costs two draws, column first and then row. The scripts below rely on that order:
// swapping the two pushes would transpose the board that comes out.
void square(std::vector<double> &draws, int x, int y)
{
    draws.push_back(coordinateDraw(x));
    draws.push_back(coordinateDraw(y));
}

// Only for codes known to be readable: the optional face is dereferenced without a check. It is
// returned by value, so nothing hangs on the ReadCode that held it.
PuzzleFace faceOf(const char *code) { return *readPuzzleCode(code).face; }

// The persons are taken off before encoding, so two puzzles compare by their face: the mirrors and
// what the lookouts see.
std::string codeOf(const Puzzle &puzzle) { return puzzleCode({withoutPersons(puzzle.squares), puzzle.seen}); }

// Draws that go round `draws` for ever, counted.
RandomSource cycling(std::vector<double> draws, std::size_t &asked)
{
    // The closure owns the draws but holds `asked` by reference, so the counter must outlive the
    // source. With three draws, the requests take indices 0, 1, 2, 0 and so on. The list must not
    // be empty, as the index is taken modulo its size.
    return [draws = std::move(draws), &asked] { return draws[asked++ % draws.size()]; };
}

}  // namespace

// Lets both types be used as QTest columns and fetched again with QFETCH. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Level)
Q_DECLARE_METATYPE(std::optional<Level>)

class TestGenerator : public QObject {
    Q_OBJECT

private slots:
    void coordinateBounds_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("coordinate");
        QTest::addColumn<int>("mirror");
        QTest::newRow("zero") << 0.0 << 1 << 6;
        QTest::newRow("smallest above zero") << std::nextafter(0.0, 1.0) << 1 << 6;
        // Here 8 r is just under 1, yet adding 1 before dropping the fraction would round to 2 in
        // doubles. Truncating first and adding afterwards gives the 1 expected here.
        QTest::newRow("just below an eighth") << std::nextafter(0.125, 0.0) << 1 << 6;
        QTest::newRow("an eighth") << 0.125 << 2 << 6;
        QTest::newRow("just below a half") << std::nextafter(0.5, 0.0) << 4 << 6;
        // The one place where the mirror kind changes: 6 for any draw below a half, 7 from a half
        // on.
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

    // Feeds makePuzzle a complete script in which some squares are already taken, so both the
    // retries and the order of the draws are fixed. The mirrors come first, then the persons from
    // Ａ to Ｅ.
    void scriptedPuzzleWithRetries()
    {
        std::vector<double> draws;
        // Mirrors: squares in turn, each followed by its kind; the third and
        // the eighth first hit taken squares and draw again.
        const int mirrors[8][3] = {{1, 1, 6}, {8, 8, 7}, {4, 5, 6}, {2, 7, 7},
                                   {6, 3, 6}, {3, 2, 7}, {7, 6, 6}, {5, 4, 7}};
        for (int i = 0; i < 8; ++i) {
            if (i == 2)
                square(draws, 1, 1);
            // The two taken squares belong to the third and the seventh mirror. A refused square
            // is followed straight away by another square, with no kind drawn between them.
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

        // Nothing may be left over. Eight mirrors at three draws and five persons at two make 34;
        // the five refused squares add ten, so the script holds 44.
        QCOMPARE(random.used(), random.size());
        // Rows run from y = 8 down to y = 1, columns from left to right: Ｂ on (1, 8) opens the
        // first string and Ｄ on (8, 1) closes the last.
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
        for (int run = 0; run < 200; ++run) {
            const Grid board = makePuzzle(random).squares;
            int mirrors = 0;
            std::set<Symbol> persons;
            // The scan starts at 0 rather than 1 so that it takes in the ring round the squares,
            // where nothing may be placed.
            for (int x = 0; x < gridSize; ++x) {
                for (int y = 0; y < gridSize; ++y) {
                    const Symbol c = board(x, y);
                    QVERIFY(c == 0 || isInterior(x, y));
                    mirrors += isMirror(c);
                    // A second copy of the same person makes insert report false, which fails the
                    // test on the spot.
                    if (isPerson(c))
                        QVERIFY(persons.insert(c).second);
                }
            }
            // A square holds a single symbol, so eight mirrors and five different persons must
            // stand on thirteen different squares.
            QCOMPARE(mirrors, 8);
            QCOMPARE(persons.size(), std::size_t(5));
        }
    }

    // The draws of a seed, held to the codes they gave when recorded: a
    // change to the classic or a graded draw, or to the seeded source,
    // shows here.
    void drawsAreAsRecorded_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("seed");
        QTest::addColumn<QString>("code");
        QTest::newRow("classic 1") << Level::classic << 1 << "LK1-22G15-SA06M-H87H0-KGCH3-4545S-TGW";
        QTest::newRow("classic 2") << Level::classic << 2 << "LK1-20HGR-9CE2G-0J7W0-6DW2D-J1SRZ-6W4";
        QTest::newRow("classic 4") << Level::classic << 4 << "LK1-226G6-VW47H-B62V7-XE5PD-PF5B2-0GD";
        QTest::newRow("easy 101") << Level::easy << 101 << "LK1-2322Y-2XS7Y-18G4C-TPA04-D600J-GGR";
        QTest::newRow("easy 202") << Level::easy << 202 << "LK1-20QMS-FH046-1GRA1-2T9AN-TG5GH-SWA";
        QTest::newRow("medium 101") << Level::medium << 101 << "LK1-23YQ6-J2XBA-3R0R1-S0600-6R0BC-XGT";
        QTest::newRow("medium 202") << Level::medium << 202 << "LK1-22JT5-TTVAF-ASD40-00M25-KG000-3R3";
        QTest::newRow("hard 101") << Level::hard << 101 << "LK1-21HV8-F1VDR-1S0R3-C6R1R-YGM4W-G0X";
        QTest::newRow("hard 202") << Level::hard << 202 << "LK1-2229J-8AA3N-26B08-J0CH2-5G1YZ-A0C";
    }
    void drawsAreAsRecorded()
    {
        QFETCH(Level, level);
        QFETCH(int, seed);
        QFETCH(QString, code);
        // Each row starts a fresh source from its own seed, so a row gives the same code whether
        // it is run alone or after the others.
        RandomSource random = seededRandom(std::uint64_t(seed));
        QCOMPARE(QString::fromStdString(codeOf(makePuzzle(random, level))), code);
    }

    // Puzzles of known grade: several answers have none; the others the
    // hardest rule their solution needs, as recorded.
    void knownPuzzlesHaveTheirLevel_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<Level>>("level");
        // A typed empty optional, because the value streamed into a row must have exactly the
        // column's type; a bare std::nullopt has not.
        const std::optional<Level> none;
        QTest::newRow("several answers") << "LK1-22G15-SA06M-H87H0-KGCH3-4545S-TGW" << none;
        QTest::newRow("several answers, another") << "LK1-2303R-DPXEJ-24ECP-5C803-ZZ0QV-F0Y" << none;
        QTest::newRow("a classic draw that is easy") << "LK1-226G6-VW47H-B62V7-XE5PD-PF5B2-0GD" << std::optional(Level::easy);
        QTest::newRow("easy") << "LK1-21RHH-ERWDR-39601-KAZ00-1443Y-D06" << std::optional(Level::easy);
        QTest::newRow("a classic draw that is medium") << "LK1-23FV8-5ZX5P-0052N-BH106-YR000-003" << std::optional(Level::medium);
        QTest::newRow("medium") << "LK1-23EWP-Q4FC5-APWCQ-V760Q-4H006-KG1" << std::optional(Level::medium);
        QTest::newRow("a classic draw that is hard") << "LK1-22Y4D-FNZDP-H56XD-5QG00-0GKSG-60W" << std::optional(Level::hard);
        QTest::newRow("hard") << "LK1-23YQ7-FSDFF-62TT0-FMM28-D0804-7C5" << std::optional(Level::hard);
    }
    void knownPuzzlesHaveTheirLevel()
    {
        QFETCH(QString, code);
        QFETCH(std::optional<Level>, level);
        // The temporary byte array lives until the end of this statement, long enough for faceOf
        // to read the pointer.
        const PuzzleFace face = faceOf(code.toLatin1().constData());
        QCOMPARE(levelOf(face.squares, face.seen), level);
    }

    // A graded draw whose level never comes ends after its limit with the
    // nearest level drawn, the easier of two as near: never a hang.
    void aDrawWhoseLevelNeverComesEnds_data()
    {
        QTest::addColumn<QStringList>("codes");  // drawn in turn, for ever
        QTest::addColumn<Level>("asked");
        QTest::addColumn<QString>("given");
        // The first three are the codes recorded above for seed 101 at each level. The last is the
        // classic draw of seed 1, which has several answers and so no level.
        const QString easy = "LK1-2322Y-2XS7Y-18G4C-TPA04-D600J-GGR", medium = "LK1-23YQ6-J2XBA-3R0R1-S0600-6R0BC-XGT",
                      hard = "LK1-21HV8-F1VDR-1S0R3-C6R1R-YGM4W-G0X", none = "LK1-22G15-SA06M-H87H0-KGCH3-4545S-TGW";
        QTest::newRow("hard asked, easy and medium drawn") << QStringList{easy, medium} << Level::hard << medium;
        // Both levels are one step from medium. The hard puzzle is drawn first, so the easy one
        // can't win merely by coming earlier.
        QTest::newRow("medium asked, easy and hard drawn") << QStringList{hard, easy} << Level::medium << easy;
        // A puzzle without a level doesn't compete: hard is two steps from easy and is still
        // preferred to it.
        QTest::newRow("easy asked, only hard drawn") << QStringList{none, hard} << Level::easy << hard;
        QTest::newRow("none graded: the last") << QStringList{none} << Level::medium << none;
    }
    void aDrawWhoseLevelNeverComesEnds()
    {
        QFETCH(QStringList, codes);
        QFETCH(Level, asked);
        QFETCH(QString, given);
        std::vector<double> draws;
        // The codes are turned back into draws and strung together, so that makePuzzle meets these
        // puzzles in this order and then starts over.
        for (const QString &code : codes)
            for (const double d : testing::drawsOfCode(code.toStdString()))
                draws.push_back(d);
        std::size_t used = 0;
        RandomSource random = cycling(draws, used);
        constexpr int limit = 40;
        QCOMPARE(QString::fromStdString(codeOf(makePuzzle(random, asked, limit))), given);
        // Shows that exactly `limit` puzzles were drawn. If a code comes to 34 draws, two make 68,
        // and 40 tries use 40 * 68 / 2 = 1360. Multiplying before dividing keeps the integer
        // arithmetic exact.
        QCOMPARE(used, limit * draws.size() / std::size_t(codes.size()));
    }

    // The upper bound must stay open: a draw of 1.0 would scale to coordinate 9, which lies on the
    // ring and not on a square.
    void realSourceStaysWithinZeroAndOne()
    {
        // The program's own generator, from a printed seed rather than the clock.
        RandomSource random = seededRandom(testing::printedSeed());
        for (int i = 0; i < 100000; ++i) {
            const double r = random();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }
};

QTEST_APPLESS_MAIN(TestGenerator)
#include "test_generator.moc"
