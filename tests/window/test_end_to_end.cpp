// SPDX-License-Identifier: MIT
// Whole games played through the real widgets, as a user would.
#include <QtTest>

#include <QAction>
#include <QPushButton>

#include "support/message_box_watcher.h"
#include "support/scripted_random.h"
#include "toolkit/look.h"
#include "window/main_window.h"

using namespace lumikado;

namespace {

// Drives a real window by mouse clicks and menu actions, then reads back what a player would see:
// square texts, the status line and the message boxes. Each test builds its own Session, whose
// scripted draws fix the puzzle, so squares and counts can be written out in full. The steps of a
// test lean on those before them: the symbol last chosen, the letters placed and the counts all
// carry over.
void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(w, button); }

struct Session {
    Session() : random(testing::samplePuzzleDraws()), window(firstBuild, random.source())
    {
        window.show();
    }
    BoardCell *square(int x, int y) const { return window.cell(10 * x + y); }
    QString status() const { return window.statusLine()->text(); }
    // Puts symbol k on at[k], so a list of five places the persons, symbols 0 to 4. The last
    // symbol stays chosen afterwards.
    void place(const std::vector<Cell> &at)
    {
        for (std::size_t k = 0; k < at.size(); ++k) {
            click(window.symbolButton(int(k)));
            click(square(at[k].x, at[k].y));
        }
    }

    // Must stay above window, whose constructor takes random.source(): members are built in the
    // order they are declared.
    testing::ScriptedRandom random;
    MainWindow window;
    testing::MessageBoxWatcher boxes;
};

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void makeThenSolveTheExamplePuzzle()
    {
        Session g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        g.window.makePuzzleAction()->trigger();
        QCOMPARE(g.boxes.last().title, QString("作成"));

        click(g.window.symbolButton(6));
        click(g.square(5, 2));
        click(g.square(8, 6));
        click(g.window.symbolButton(5));
        click(g.square(3, 3));
        click(g.square(3, 3), Qt::RightButton);  // a mistake, taken back
        QVERIFY(g.square(3, 3)->text().isEmpty());
        // Symbol 4 is left out, so button 7, which ends the making, must refuse until it is
        // placed.
        g.place({{1, 1}, {2, 4}, {5, 6}, {4, 6}});
        click(g.window.symbolButton(7));
        QCOMPARE(g.boxes.last().text, QString("アルファベットをすべてセットしてください。"));
        click(g.window.symbolButton(4));
        click(g.square(7, 8));
        QCOMPARE(g.window.placedColumn(4)->text(), QString("7"));
        QCOMPARE(g.window.placedRow(4)->text(), QString("8"));
        click(g.window.symbolButton(7));
        QCOMPARE(g.boxes.last().text, QString("[OK]をクリックして，誰かに解かせましょう。"));

        QCOMPARE(g.status(), QString(" 1問目( 1) 0回正答 0回誤答"));
        QCOMPARE(g.square(5, 2)->text(), QString("＼"));
        QCOMPARE(g.square(1, 1)->text(), QString(""));
        QCOMPARE(g.window.cell(10 * 0 + 1)->text(), QString("Ａ"));  // the left lookout of row 1
        QCOMPARE(g.window.cell(10 * 9 + 2)->text(), QString("Ｃ"));

        // Ｃ on (8,3) spoils four lookouts: (9,2) and (5,9) no longer see it, while (0,3) and (9,3)
        // now do.
        g.place({{1, 1}, {2, 4}, {8, 3}, {4, 6}, {7, 8}});
        g.window.checkAction()->trigger();
        QCOMPARE(g.boxes.last().text, QString("残念です！ 4ヵ所間違っています。"));
        QCOMPARE(g.boxes.last().title, QString("わるい"));
        QCOMPARE(g.status(), QString(" 1問目(2) 0回正答 1回誤答"));

        // The maker had Ｃ on (5,6), but from (8,2) the same lookouts see it, so this counts as
        // right too. Placing a letter again moves it, which empties (8,3).
        click(g.window.symbolButton(2));
        click(g.square(8, 2));
        QVERIFY(g.square(8, 3)->text().isEmpty());
        g.window.checkAction()->trigger();
        QCOMPARE(g.boxes.last().text, QString("おめでとう！　正解です。"));
        QCOMPARE(g.status(), QString(" 1問目(2) 1回正答 1回誤答"));

        // Symbol 2 is still chosen, so this click would move Ｃ if a solved board still took input.
        const qsizetype boxes = g.boxes.seen().size();
        click(g.square(6, 6));
        g.window.checkAction()->trigger();
        QVERIFY(g.square(6, 6)->text().isEmpty());
        QCOMPARE(g.boxes.seen().size(), boxes);
    }

    void solveAComputerPuzzle()
    {
        Session g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        g.window.newPuzzleAction()->trigger();
        QCOMPARE(g.status(), QString(" 1問目(1) 0回正答 0回誤答"));
        // Only symbol 0 is off; moving it to (2,2) below solves the puzzle.
        g.place({{3, 2}, {4, 4}, {6, 6}, {8, 8}, {1, 8}});
        g.window.checkAction()->trigger();
        QCOMPARE(g.boxes.last().title, QString("わるい"));
        click(g.window.symbolButton(0));
        click(g.square(2, 2));
        QCOMPARE(g.square(3, 2)->text(), QString(""));
        g.window.checkAction()->trigger();
        QCOMPARE(g.boxes.last().title, QString("いい"));
        QCOMPARE(g.status(), QString(" 1問目(2) 1回正答 1回誤答"));
        QCOMPARE(g.boxes.seen().size(), 2);
    }
};

QTEST_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
