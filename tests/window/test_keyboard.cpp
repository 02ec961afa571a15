// SPDX-License-Identifier: MIT
// Playing the real window with the keyboard alone.
#include <QtTest>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "help/help_window.h"
#include "support/board_fixture.h"
#include "support/message_box_watcher.h"
#include "support/scripted_random.h"
#include "window/main_window.h"

using namespace lumikado;

namespace {

struct Shown {
    explicit Shown(bool making = false)
        : random(testing::samplePuzzleDraws()), window(firstBuild, random.source())
    {
        window.show();
        window.activateWindow();
        ok = QTest::qWaitForWindowActive(&window);
        if (making) {
            testing::MessageBoxWatcher boxes;
            window.makePuzzleAction()->trigger();
            ok = ok && QTest::qWaitForWindowActive(&window);
        } else {
            window.newPuzzleAction()->trigger();
        }
    }

    BoardCell *cell(int x, int y) const { return window.cell(cellIndex(x, y)); }
    // Keys in a short script: "Left", "A", "/", "Return", "Delete", "Tab" …
    void type(const QStringList &keys)
    {
        for (const QString &k : keys) {
            QWidget *to = QApplication::focusWidget();
            if (!to)
                to = &window;
            const QKeySequence seq(k);
            QTest::keyClick(to, Qt::Key(seq[0].key()), seq[0].keyboardModifiers());
        }
    }

    testing::ScriptedRandom random;
    MainWindow window;
    bool ok = false;
};

// Whether the cursor's frame is drawn on a cell: its corner pixel is black.
bool framed(BoardCell *cell)
{
    const QImage image = cell->grab().toImage();
    return image.pixelColor(1, 1) == QColor(Qt::black);
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // The board is one stop of the Tab key, after the shown symbol buttons.
    void tabReachesTheBoardOnce()
    {
        Shown s;
        QVERIFY(s.ok);
        s.window.symbolButton(0)->setFocus();
        QList<QWidget *> stops;
        for (int i = 0; i < 7; ++i) {
            stops << QApplication::focusWidget();
            s.type({"Tab"});
        }
        const QList<QWidget *> expected = {s.window.symbolButton(0), s.window.symbolButton(1),
                                           s.window.symbolButton(2), s.window.symbolButton(3),
                                           s.window.symbolButton(4), s.cell(1, 8),
                                           s.window.symbolButton(0)};
        QCOMPARE(stops, expected);
    }

    void keys_data()
    {
        QTest::addColumn<bool>("making");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QPoint>("focused");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("squares");

        const QStringList mirrors = testing::sampleMirrorRows();
        const QStringList empty = testing::emptyRows();
        const auto with = testing::withGlyph;
        QTest::newRow("arrows move the focus over the squares")
            << false << QStringList{"Down", "Down", "Right"} << QPoint(2, 6) << 1 << mirrors;
        QTest::newRow("and onto the lookouts, stopping at the edge")
            << false << QStringList{"Left", "Left", "Up"} << QPoint(0, 8) << 1 << mirrors;
        QTest::newRow("Space places the selected person")
            << false << QStringList{"Down", "Space"} << QPoint(1, 7) << 1 << with(mirrors, 1, 7, "Ａ");
        QTest::newRow("a letter selects, Enter places, moves")
            << false << QStringList{"C", "Return", "Down", "Enter"} << QPoint(1, 7) << 3
            << with(mirrors, 1, 7, "Ｃ");
        QTest::newRow("shift and a letter select too")
            << false << QStringList{"Shift+D", "Return"} << QPoint(1, 8) << 4 << with(mirrors, 1, 8, "Ｄ");
        QTest::newRow("a hidden mirror's key does nothing")
            << false << QStringList{"/", "\\", "Return"} << QPoint(1, 8) << 1 << with(mirrors, 1, 8, "Ａ");
        QTest::newRow("make: mirrors by their keys, Delete removes")
            << true << QStringList{"/", "Return", "Right", "\\", "Space", "Left", "Delete"}
            << QPoint(1, 8) << 7 << with(empty, 2, 8, "＼");
        QTest::newRow("make: Backspace removes a mirror")
            << true << QStringList{"/", "Space", "Backspace"} << QPoint(1, 8) << 6 << empty;
    }
    void keys()
    {
        QFETCH(bool, making);
        QFETCH(QStringList, keys);
        QFETCH(QPoint, focused);
        QFETCH(int, selected);
        QFETCH(QStringList, squares);

        Shown s(making);
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        s.type(keys);
        QCOMPARE(QApplication::focusWidget(), s.cell(focused.x(), focused.y()));
        QCOMPARE(int(s.window.game().selected()), selected);
        QCOMPARE(testing::squareRows(s.window.game().board()), testing::rows(squares));
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                QCOMPARE(s.cell(x, y)->text(),
                         QString::fromUtf8(glyphs[s.window.game().board()(x, y)].data()));
    }

    void theFrameShowsOnlyAfterAKey()
    {
        Shown s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        for (int index = 0; index < 100; ++index)
            if (BoardCell *cell = s.window.cell(index); cell && !cell->isHidden())
                QVERIFY(!framed(cell));
        s.type({"Right"});
        QVERIFY(framed(s.cell(2, 8)));  // a mirror
        s.type({"Up"});
        QVERIFY(framed(s.cell(2, 9)));  // a lookout
        QVERIFY(!framed(s.cell(2, 8)));
        QTest::mouseClick(s.cell(4, 4), Qt::LeftButton);
        QVERIFY(!framed(s.cell(4, 4)));
        QVERIFY(!framed(s.cell(2, 9)));
        QCOMPARE(QApplication::focusWidget(), s.cell(4, 4));
        s.type({"Down"});
        QVERIFY(framed(s.cell(4, 3)));
    }

    // A mouse-only player sees what a mouse-only player always saw: a click
    // on the board leaves the focus on the button last clicked.
    void aClickOnTheBoardTakesNoFocus()
    {
        Shown s;
        QVERIFY(s.ok);
        QTest::mouseClick(s.window.symbolButton(2), Qt::LeftButton);
        QTest::mouseClick(s.cell(1, 7), Qt::LeftButton);
        QCOMPARE(s.cell(1, 7)->text(), QStringLiteral("Ｃ"));
        QCOMPARE(QApplication::focusWidget(), s.window.symbolButton(2));
        QVERIFY(!framed(s.cell(1, 7)));
    }

    void anInputMethodLeavesTheBoardItsKeys()
    {
        Shown s;
        for (int index = 0; index < 100; ++index)
            if (BoardCell *cell = s.window.cell(index))
                QVERIFY(!cell->testAttribute(Qt::WA_InputMethodEnabled));
    }

    // A box is answered with Enter or Space, and the keyboard is back on the board.
    void messageBoxesAnsweredByKeyGiveTheFocusBack_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Enter") << "Return";
        QTest::newRow("Space") << "Space";
    }
    void messageBoxesAnsweredByKeyGiveTheFocusBack()
    {
        QFETCH(QString, answer);
        Shown s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        s.type({"Down", "Return"});
        QString seen;
        QTimer answering;
        answering.setInterval(5);
        connect(&answering, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen = box->text();
            // The box opens on its OK button, which takes the key.
            QWidget *to = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(to, Qt::Key(QKeySequence(answer)[0].key()));
        });
        answering.start();
        s.type({"Ctrl+K"});
        answering.stop();
        QVERIFY(seen.startsWith("残念です！"));
        QCOMPARE(s.window.game().wrongAnswers(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(QApplication::focusWidget(), s.cell(1, 7));
    }

    void helpOpensWithF1AndClosesWithEscape()
    {
        Shown s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        s.type({"Right", "F1"});
        HelpWindow *help = s.window.helpWindow();
        QVERIFY(help && help->isVisible());
        // The help window takes the keyboard, also where no window manager gives it.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), help->backButton());
        // Tab reads the paragraphs one by one.
        for (int i = 0; i < HelpWindow::paragraphCount; ++i) {
            s.type({"Tab"});
            QCOMPARE(QApplication::focusWidget(), help->paragraph(i));
        }
        s.type({"Escape"});
        QVERIFY(help->isHidden());
        QTRY_VERIFY(s.window.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), s.cell(2, 8));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
