// SPDX-License-Identifier: MIT
// The keyboard's cursor as a value of its own: steps, jumps, two digits.
#include <QtTest>

#include "game/rules/cursor.h"

using namespace lumikado;
using Step = Cursor::Step;

// Needed for the `result` column of the table below; QPoint is already known to Qt's meta-type
// system.
Q_DECLARE_METATYPE(Step)

namespace {

// Sets the cell only. The other fields keep their defaults, which the last test relies on when it
// compares whole cursors.
Cursor at(int x, int y)
{
    Cursor c;
    c.cell = cellIndex(x, y);
    return c;
}

}  // namespace

// Squares have coordinates 1 to 8. A lookout has exactly one coordinate at 0 or 9, and a corner
// has both there; the cursor may stand on the first two but not on a corner.
class TestCursor : public QObject {
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<Step>("result");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("across a square") << QPoint(4, 4) << QPoint(1, 0) << Step::moved << QPoint(5, 4);
        QTest::newRow("onto a lookout") << QPoint(1, 8) << QPoint(0, 1) << Step::moved << QPoint(1, 9);
        QTest::newRow("off the board") << QPoint(1, 9) << QPoint(0, 1) << Step::atEdge << QPoint(1, 9);
        QTest::newRow("onto a corner") << QPoint(1, 9) << QPoint(-1, 0) << Step::atCorner << QPoint(1, 9);
        // The step would lead to (9, 0), a corner, so it is refused and the cursor stays on its
        // lookout.
        QTest::newRow("along the bottom ring") << QPoint(8, 0) << QPoint(1, 0) << Step::atCorner
                                               << QPoint(8, 0);
    }
    // The cell is checked as well as the result, since a refused step must leave it untouched.
    void steps()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, step);
        QFETCH(Step, result);
        QFETCH(QPoint, to);
        Cursor c = at(from.x(), from.y());
        QCOMPARE(c.moveBy(step.x(), step.y()), result);
        QCOMPARE(c.cell, cellIndex(to.x(), to.y()));
    }

    // A row's or column's ends: the ring's own lines have no corners.
    void endsOfALine()
    {
        const Cursor square = at(3, 5);
        QCOMPARE(square.rowStart(), (Cell{0, 5}));
        QCOMPARE(square.rowEnd(), (Cell{9, 5}));
        QCOMPARE(square.columnTop(), (Cell{3, 9}));
        QCOMPARE(square.columnBottom(), (Cell{3, 0}));
        const Cursor lookout = at(0, 5);
        QCOMPARE(lookout.columnTop(), (Cell{0, 8}));
        QCOMPARE(lookout.columnBottom(), (Cell{0, 1}));
        Cursor c = square;
        // A jump to the cell it is already on is reported as `stays`, apart from a real move.
        QCOMPARE(c.jumpTo({3, 5}), Step::stays);
        QCOMPARE(c.jumpTo(c.rowEnd()), Step::moved);
        QCOMPARE(c.cell, cellIndex(9, 5));
    }

    void twoDigits()
    {
        Cursor c = at(1, 8);
        // The first digit is only remembered as the column and brings the cursor into view; the
        // second supplies the row and completes the jump to (3, 5).
        QCOMPARE(c.type(3), std::nullopt);
        QCOMPARE(c.typedColumn, std::optional(3));
        QVERIFY(c.shown);
        QCOMPARE(c.type(5), std::optional(Step::moved));
        QCOMPARE(c.cell, cellIndex(3, 5));
        QCOMPARE(c.typedColumn, std::nullopt);
        // Onto a corner: the digits are used up, the cursor stays.
        QCOMPARE(c.type(9), std::nullopt);
        QCOMPARE(c.type(9), std::optional(Step::atCorner));
        QCOMPARE(c.cell, cellIndex(3, 5));
        QCOMPARE(c.typedColumn, std::nullopt);
    }

    void aPressTakesItThereUndrawn()
    {
        Cursor c = at(1, 8);
        c.shown = true;
        // Both fields are set beforehand so that the comparison proves the press clears them along
        // with moving the cell.
        c.typedColumn = 4;
        c.pressedAt(cellIndex(6, 2));
        QCOMPARE(c, at(6, 2));
    }
};

QTEST_GUILESS_MAIN(TestCursor)
#include "test_cursor.moc"
