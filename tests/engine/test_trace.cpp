// SPDX-License-Identifier: MIT
#include <QtTest>

#include "engine/puzzle.h"
#include "engine/trace.h"
#include "support/board_fixture.h"

using namespace lumikado;
using testing::rows;
using testing::seenFromLookouts;
using testing::squares;

namespace {

// Checks lines of sight on small boards against fixed expected results. Each board is drawn as
// eight strings, top row first, which the fixture turns into a Grid; lines then enter it from the
// lookouts on the ring at coordinates 0 and 9. Lines are checked in growing detail: whom each
// lookout sees, where a line ends, and at which mirrors it turns. The other tests cover the
// numbering of the lookouts, the frame cells, and the puzzle made from a full board. Each test
// builds its own grids, so their order does not matter.
const QStringList examplePuzzle = testing::exampleRows();

}  // namespace

// QtTest runs the private slots as tests. A slot named after a test with _data added fills that
// test's table first, and the test then runs once for each row.
class TestTrace : public QObject {
    Q_OBJECT

private slots:
    // The first string of a board is row 8, but the left and right groups of the result start at
    // row 1, so they read from the bottom up. The bottom and top groups start at column 1. A dash
    // is a lookout that sees nobody.
    void lookoutResults_data()
    {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<QString>("seen");  // left right bottom top

        QTest::newRow("empty board") << QStringList(8, "........")
                                     << "-------- -------- -------- --------";
        QTest::newRow("persons next to the lookouts")
            << QStringList{".......Ｂ", "........", "........", "........",
                           "........", "Ａ.......", "........", "........"}
            << "--Ａ----Ｂ --Ａ----Ｂ Ａ------Ｂ Ａ------Ｂ";
        // Both lines entering the corner turn: from the left of row 1 up to Ａ on (1, 5), and from
        // below column 1 right to Ｂ on (6, 1).
        QTest::newRow("／ in the bottom left corner")
            << QStringList{"........", "........", "........", "Ａ.......",
                           "........", "........", "........", "／....Ｂ.."}
            << "Ａ---Ａ--- Ｂ---Ａ--- Ｂ----Ｂ-- Ａ----Ｂ--";
        // The other mirror turns the other way: the left of row 8 goes down to Ａ on (1, 4), the
        // top of column 1 goes right to Ｂ on (5, 8).
        QTest::newRow("＼ in the top left corner")
            << QStringList{"＼...Ｂ...", "........", "........", "........",
                           "Ａ.......", "........", "........", "........"}
            << "---Ａ---Ａ ---Ａ---Ｂ Ａ---Ｂ--- Ｂ---Ｂ---";
        // The side a line comes from decides its turn. From the left of row 3 it goes up to Ａ,
        // from the right it goes down and out. From below column 1 it turns right and leaves, so
        // the bottom group is all dashes although Ａ stands in that column.
        QTest::newRow("／ on (1, 3), Ａ on (1, 7)")
            << QStringList{"........", "Ａ.......", "........", "........",
                           "........", "／.......", "........", "........"}
            << "--Ａ---Ａ- ------Ａ- -------- Ａ-------";
        // The left of row 6 turns up at (4, 6) and leaves, so it misses Ｂ in its own row, while
        // the right of row 2 reaches Ｂ by way of both mirrors.
        QTest::newRow("two turns to Ｂ")
            << QStringList{"........", "........", "...／..Ｂ.", "........",
                           "........", "........", "...＼....", "........"}
            << "-------- -Ｂ---Ｂ-- ------Ｂ- ------Ｂ-";
        QTest::newRow("Ｅ hidden behind four persons")
            << QStringList{"........", "........", "........", "...Ｄ....",
                           "..ＡＥＢ...", "...Ｃ....", "........", "........"}
            << "--ＣＡＤ--- --ＣＢＤ--- --ＡＣＢ--- --ＡＤＢ---";
        // Expects the same string as the row above: what the lookouts see cannot tell whether
        // somebody stands on (4, 4).
        QTest::newRow("the same without Ｅ")
            << QStringList{"........", "........", "........", "...Ｄ....",
                           "..Ａ.Ｂ...", "...Ｃ....", "........", "........"}
            << "--ＣＡＤ--- --ＣＢＤ--- --ＡＣＢ--- --ＡＤＢ---";
        QTest::newRow("nobody is seen past the nearest person")
            << QStringList{"........", "........", "........", "........",
                           ".Ａ..Ｂ...", "........", "........", "........"}
            << "---Ａ---- ---Ｂ---- -Ａ--Ｂ--- -Ａ--Ｂ---";
        QTest::newRow("the finish mark lets lines pass")
            << QStringList{"........", "..Ａ.....", "........", "........",
                           "........", "..終..Ｂ..", "........", "........"}
            << "--Ｂ---Ａ- --Ｂ---Ａ- --Ａ--Ｂ-- --Ａ--Ｂ--";
        QTest::newRow("the example puzzle")
            << examplePuzzle << "Ａ--Ｂ-Ｄ-Ｅ ＡＣ-Ｂ---Ｅ ＡＢ-Ｄ--ＥＣ ＡＢ-ＤＣ-Ｅ-";
    }
    void lookoutResults()
    {
        QFETCH(QStringList, board);
        QFETCH(QString, seen);
        QCOMPARE(QString::fromStdString(seenFromLookouts(lookoutsSeen(squares(rows(board))))),
                 seen);
    }

    // Where a line ends: on the person it meets, or on the lookout it leaves by.
    void lineEnds_data()
    {
        // Numbers 0 to 7 are the left side, 8 to 15 the right, 16 to 23 the bottom and 24 to 31
        // the top, so 25 is the top of column 2.
        QTest::addColumn<int>("lookout");  // index into `lookouts`
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QString>("seen");
        // "／" on (1, 1) and Ａ on (1, 7); nothing else.
        QTest::newRow("left of row 1 turns up to Ａ") << 0 << QPoint(1, 7) << "Ａ";
        QTest::newRow("below column 1 turns right, leaves on the right")
            << 16 << QPoint(9, 1) << "";
        QTest::newRow("left of row 7 meets Ａ at once") << 6 << QPoint(1, 7) << "Ａ";
        QTest::newRow("top of column 2 runs straight down") << 25 << QPoint(2, 0) << "";
    }
    void lineEnds()
    {
        QFETCH(int, lookout);
        QFETCH(QPoint, end);
        QFETCH(QString, seen);
        const Grid board = squares({"........", "Ａ.......", "........", "........",
                                    "........", "........", "........", "／......."});
        const LineEnd line = followLine(board, lookouts[lookout]);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(line.at, (Cell{end.x(), end.y()}));
        QCOMPARE(QString::fromUtf8(glyphs[line.seen].data()), seen);
    }

    // The squares where a line turns, in order, as the eye follows it.
    void aPathTurnsAtEachMirror()
    {
        // "＼" on (4, 2), "／" on (4, 6), Ｂ on (7, 6): from the right of row 2
        // the line turns up at (4, 2) and right at (4, 6), and meets Ｂ.
        const Grid board = squares({"........", "........", "...／..Ｂ.", "........",
                                    "........", "........", "...＼....", "........"});
        const LinePath path = pathOf(board, lookouts[lookoutNumber({9, 2})]);
        QCOMPARE(path.turns, (std::vector<Cell>{{4, 2}, {4, 6}}));
        QCOMPARE(path.end.at, (Cell{7, 6}));
        QCOMPARE(path.end.seen, symbol::personB);

        // Row 4 holds neither mirror nor person, so the line crosses from x = 0 to the ring cell
        // at x = 9.
        const LinePath straight = pathOf(board, lookouts[lookoutNumber({0, 4})]);
        QVERIFY(straight.turns.empty());
        QCOMPARE(straight.end.at, (Cell{9, 4}));
        QCOMPARE(straight.end.seen, symbol::empty);
        // The walk that only says who is seen ends where the path ends.
        for (const Lookout &l : lookouts) {
            const LineEnd end = followLine(board, l);
            QCOMPARE(pathOf(board, l).end.at, end.at);
        }
    }

    void lookoutsRunRoundTheRing()
    {
        // These four cells fix the order of the sides and the direction of counting; the loop
        // below would also accept another order, as long as it was consistent.
        QCOMPARE(lookouts[0].cell, (Cell{0, 1}));
        QCOMPARE(lookouts[8].cell, (Cell{9, 1}));
        QCOMPARE(lookouts[16].cell, (Cell{1, 0}));
        QCOMPARE(lookouts[31].cell, (Cell{8, 9}));
        for (int n = 0; n < lookoutCount; ++n) {
            const Lookout &l = lookouts[n];
            QVERIFY(isLookout(l.cell.x, l.cell.y));
            QCOMPARE(lookoutNumber(l.cell), n);
            // One step on from the lookout cell is the first square.
            QCOMPARE((Cell{l.cell.x + l.heading.dx, l.cell.y + l.heading.dy}), l.firstSquare);
            QVERIFY(isInterior(l.firstSquare.x, l.firstSquare.y));
        }
        // A corner and an inner square have no lookout. The -1 must not be used as an index into
        // the table.
        QCOMPARE(lookoutNumber({0, 0}), -1);
        QCOMPARE(lookoutNumber({4, 4}), -1);
        // Each side counted as its ruler counts, from 1.
        for (int i = 1; i <= squaresPerSide; ++i) {
            QCOMPARE(lookouts[lookoutNumber(Side::left, i)].cell, (Cell{0, i}));
            QCOMPARE(lookouts[lookoutNumber(Side::right, i)].cell, (Cell{9, i}));
            QCOMPARE(lookouts[lookoutNumber(Side::bottom, i)].cell, (Cell{i, 0}));
            QCOMPARE(lookouts[lookoutNumber(Side::top, i)].cell, (Cell{i, 9}));
        }
    }

    // Whatever the frame cells of a grid hold, only the squares are read.
    void lookoutCellsAreNotRead()
    {
        Grid board = squares(rows(examplePuzzle));
        // Taken before the frame is filled. A walk that read the cell it starts from or leaves by
        // would then report Ｅ where nobody is seen.
        const LookoutsSeen clean = lookoutsSeen(board);
        for (const Lookout &l : lookouts)
            board[l.cell] = symbol::personE;
        // No lookout stands on a corner, so the loop above does not reach this cell.
        board(0, 0) = symbol::slash;
        QVERIFY(lookoutsSeen(board) == clean);
    }

    void aPuzzleIsItsSquaresAndWhatTheLookoutsSee()
    {
        Grid full = squares(rows(examplePuzzle));
        // Lines pass a finish mark, so the string expected below is still that of the example
        // puzzle without it.
        full(3, 3) = symbol::finish;
        const Puzzle puzzle = puzzleOf(full);
        // The puzzle keeps the persons on its squares; taking them off is a separate step,
        // withoutPersons.
        QCOMPARE(puzzle.squares, full);
        QCOMPARE(QString::fromStdString(seenFromLookouts(puzzle.seen)),
                 QString("Ａ--Ｂ-Ｄ-Ｅ ＡＣ-Ｂ---Ｅ ＡＢ-Ｄ--ＥＣ ＡＢ-ＤＣ-Ｅ-"));

        // The solver sees the mirrors and finish marks, not the persons.
        Grid shown;
        shown(5, 2) = symbol::backslash;
        shown(8, 6) = symbol::backslash;
        shown(3, 3) = symbol::finish;
        QCOMPARE(withoutPersons(full), shown);

        const Puzzle empty = puzzleOf(Grid{});
        QVERIFY(empty.seen == LookoutsSeen{});
    }
};

// Runs without an application object, which plain engine code does not need. The moc file is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestTrace)
#include "test_trace.moc"
