// SPDX-License-Identifier: MIT
#include <QtTest>

#include "engine/board.h"
#include "support/board_fixture.h"

using namespace lumikado;

// Pins the board's conventions to literal values: which cells belong to which set, how a cell is
// numbered, what each symbol code counts as and how it is drawn. Qt Test runs each private slot on
// its own, and a slot whose name ends in _data supplies the rows for its namesake.
class TestBoard : public QObject {
    Q_OBJECT

private slots:
    void cellSetsHaveTheirSizesAndDoNotOverlap()
    {
        int interior = 0, lookout = 0, corner = 0;
        for (int x = 0; x < gridSize; ++x) {
            for (int y = 0; y < gridSize; ++y) {
                // A sum of 1 rules out both a gap and an overlap; the totals below then fix how
                // the 100 cells are shared out.
                const int sets = int(isInterior(x, y)) + int(isLookout(x, y)) + int(isCorner(x, y));
                QCOMPARE(sets, 1);
                interior += isInterior(x, y);
                lookout += isLookout(x, y);
                corner += isCorner(x, y);
            }
        }
        QCOMPARE(interior, 64);
        QCOMPARE(lookout, 32);
        QCOMPARE(corner, 4);
        for (auto [x, y] : {Cell{0, 0}, Cell{9, 9}, Cell{0, 9}, Cell{9, 0}})
            QVERIFY(isCorner(x, y));
        QVERIFY(!isLookout(-1, 3));
        QVERIFY(!isLookout(3, 10));
    }

    void cellIndex_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("index");
        QTest::newRow("square (3, 7)") << 3 << 7 << 37;
        QTest::newRow("square (8, 1)") << 8 << 1 << 81;
        // The index is 10 * x + y, so the mirrored pair (0, 9) → 9 and (9, 0) → 90 would show x
        // and y swapped.
        QTest::newRow("corner (0, 9)") << 0 << 9 << 9;
        QTest::newRow("corner (9, 0)") << 9 << 0 << 90;
        QTest::newRow("corner (9, 9)") << 9 << 9 << 99;
    }
    void cellIndex()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, index);
        // Qualified, because inside this class the plain name finds the test slot.
        QCOMPARE(lumikado::cellIndex(x, y), index);
        QCOMPARE(cellAt(index).x, x);
        QCOMPARE(cellAt(index).y, y);
    }

    void codeTests()
    {
        for (Symbol c = 0; c <= symbol::last; ++c) {
            QCOMPARE(isPerson(c), c >= 1 && c <= 5);
            QCOMPARE(isMirror(c), c == 6 || c == 7);
            QCOMPARE(isOccupied(c), c != 0);
        }
    }

    void glyphsAreSingleFullWidthCharacters()
    {
        // The empty square has no glyph, so the loop starts at 1 and expected[c - 1] belongs to
        // code c.
        QCOMPARE(glyphs[0], std::string_view(""));
        const char32_t expected[] = {0xFF21, 0xFF22, 0xFF23, 0xFF24,
                                     0xFF25, 0xFF0F, 0xFF3C, 0x7D42};
        for (int c = 1; c <= symbol::last; ++c) {
            const QString text = QString::fromUtf8(glyphs[c].data(), qsizetype(glyphs[c].size()));
            const QList<uint> ucs4 = text.toUcs4();
            QCOMPARE(ucs4.size(), 1);
            QCOMPARE(ucs4[0], uint(expected[c - 1]));
        }
    }

    void emptyingTheBoardLeavesTheAnswer()
    {
        Grid board = testing::squares({
            "Ａ.......", "........", "..／.....", "........",
            "........", ".....＼..", "........", ".......終",
        });
        // The picture covers only the 8 by 8 squares; this puts a value in a lookout cell too.
        board(0, 3) = 2;
        const Grid answer = board;
        board.clear();
        QCOMPARE(board, Grid{});
        QCOMPARE(answer(1, 8), symbol::personA);
        QCOMPARE(answer(0, 3), Symbol(2));
        QCOMPARE(answer(8, 1), symbol::finish);
    }
};

QTEST_APPLESS_MAIN(TestBoard)
#include "test_board.moc"
