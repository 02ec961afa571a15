// SPDX-License-Identifier: MIT
// Playing the real window with the keyboard alone.
#include <QtTest>

#include <bit>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>

#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>

#include "companions/explanation_window.h"
#include "companions/help_window.h"
#include "companions/rules_and_keys_window.h"
#include "companions/techniques_window.h"
#include "support/board_fixture.h"
#include "support/language.h"
#include "support/message_box_watcher.h"
#include "support/scripted_random.h"
#include "window/main_window.h"

using namespace lumikado;
using testing::inLanguage;

namespace {

// A real MainWindow on screen, played through type(), which sends each key to the widget that has
// the focus at that moment. The draws given here feed the window's random source, so a test knows
// which puzzle comes up. A window that does not become active is only recorded in ok: a
// constructor cannot end the test, so the test has to check ok before it relies on the focus.
struct OpenWindow {
    // fresh stops before any action is triggered, so the window has no puzzle yet; solving
    // triggers the new puzzle action and making the make puzzle action.
    enum Start { fresh, solving, making };
    explicit OpenWindow(Start start = solving,
                   std::vector<double> draws = testing::samplePuzzleDraws())
        : random(std::move(draws)), window(firstBuild, random.source())
    {
        window.show();
        window.activateWindow();
        // Qt reports a focus widget only while a window of the program is active. Before that,
        // type() would fall back to the window itself and the keys would miss the cells.
        ok = QTest::qWaitForWindowActive(&window);
        if (start == fresh)
            return;
        if (start == making) {
            // In place before the trigger, because a modal box opened by the action would hold
            // trigger() until something answered it.
            testing::MessageBoxWatcher boxes;
            window.makePuzzleAction()->trigger();
            // Waited for again, as a box takes the activation from the window while it is open.
            // The && keeps an earlier failure from being overwritten.
            ok = ok && QTest::qWaitForWindowActive(&window);
        } else {
            window.newPuzzleAction()->trigger();
        }
    }

    BoardCell *cell(int x, int y) const { return window.cell(cellIndex(x, y)); }
    // Keys in a short script: "Left", "A", "/", "Return", "Delete", "Tab" …;
    // "Num+Enter" on the keypad, "Right*" held down so that it repeats.
    void type(const QStringList &keys)
    {
        for (QString k : keys) {
            // Looked up anew for each key, because the key before may have moved the focus or
            // opened another window. In {"Right", "F1"} the F1 goes to the cell that Right has
            // just reached.
            QWidget *to = QApplication::focusWidget();
            if (!to)
                to = &window;
            // The star is taken off before the name is parsed: "Right*" becomes the key Right with
            // repeated set. The loop copies k so that the caller's list keeps its star.
            const bool repeated = k.endsWith('*');
            if (repeated)
                k.chop(1);
            const QKeySequence seq(k);
            const auto key = Qt::Key(seq[0].key());
            if (repeated) {
                // keyClick has no way to mark a press as a repeat, so the event is built by hand
                // with its autorepeat flag set. It carries no text and no release follows, as with
                // a key still held down; the receiver must go by the key code.
                QKeyEvent press(QEvent::KeyPress, key, seq[0].keyboardModifiers(), QString(), true);
                QApplication::sendEvent(to, &press);
            } else {
                QTest::keyClick(to, key, seq[0].keyboardModifiers());
            }
        }
    }

    // Declared before window, because members are built in this order: random.source() needs a
    // finished object, and the window is destroyed before the source it was given.
    testing::ScriptedRandom random;
    MainWindow window;
    bool ok = false;
};

// Whether the cursor's frame is on screen on a cell: its corner pixel is
// black where the window was last painted (not a fresh paint of the cell).
bool framed(BoardCell *cell)
{
    // Lets waiting paint events run first, so that the picture taken below shows the result of the
    // last key or click.
    QApplication::processEvents();
    QWidget *window = cell->window();
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    // The grabbed image is in device pixels, while mapTo gives logical ones. At a ratio of 2, a
    // cell at (100, 60) has its corner point at (101, 61), which is pixel (202, 122) of the image.
    const QPoint corner = cell->mapTo(window, QPoint(1, 1)) * shown.devicePixelRatio();
    return shown.pixelColor(corner) == QColor(Qt::black);
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addLanguageColumn(); }
    // Runs before each data row, so the language is set before the test builds its window and the
    // window's texts are made.
    void init() { testing::speakRowLanguage(); }

    // The board is one stop of the Tab key, after the shown symbol buttons.
    void tabReachesTheBoardOnce()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        s.window.symbolButton(0)->setFocus();
        QList<QWidget *> stops;
        // The focus is noted before each Tab. There are six stops, five buttons and the board, so
        // the seventh note shows that Tab wraps round to the first button instead of going on to a
        // second cell.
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
        QTest::newRow("shift and a letter select and place")
            << false << QStringList{"Shift+D", "Down", "Shift+D"} << QPoint(1, 7) << 4
            << with(mirrors, 1, 7, "Ｄ");
        QTest::newRow("up on the top row reaches the lookout, then stops")
            << false << QStringList{"Up", "Up"} << QPoint(1, 9) << 1 << mirrors;
        QTest::newRow("an arrow held down moves on")
            << false << QStringList{"Right*", "Right*", "Right*"} << QPoint(4, 8) << 1 << mirrors;
        QTest::newRow("Ctrl or Alt with a letter is not the board's")
            << false << QStringList{"Ctrl+B", "Alt+D", "Return"} << QPoint(1, 8) << 1
            << with(mirrors, 1, 8, "Ａ");
        QTest::newRow("Home, End, Page Up and Page Down")
            << false << QStringList{"Down", "End", "PgUp", "Home"} << QPoint(0, 8) << 1 << mirrors;
        QTest::newRow("two digits: column and row")
            << false << QStringList{"3", "5", "Space"} << QPoint(3, 5) << 1 << with(mirrors, 3, 5, "Ａ");
        QTest::newRow("make: keypad Enter places")
            << true << QStringList{"Down", "Num+Enter"} << QPoint(1, 7) << 1 << with(empty, 1, 7, "Ａ");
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

        OpenWindow s(making ? OpenWindow::making : OpenWindow::solving);
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        s.type(keys);
        QCOMPARE(QApplication::focusWidget(), s.cell(focused.x(), focused.y()));
        QCOMPARE(int(s.window.state().position.selected), selected);
        QCOMPARE(testing::squareRows(s.window.state().position.board), testing::rows(squares));
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                QCOMPARE(s.cell(x, y)->text(),
                         QString::fromUtf8(glyphs[s.window.state().position.board(x, y)].data()));
    }

    void theFrameShowsWhenTheKeyboardArrives()
    {
        OpenWindow s(OpenWindow::fresh);
        QVERIFY(s.ok);
        // The last symbol button is the stop just before the board, so a single Tab reaches the
        // cursor's cell.
        s.window.symbolButton(4)->setFocus();
        // Some indexes have no cell and some cells may be hidden; neither has a pixel on screen to
        // look at.
        for (int index = 0; index < 100; ++index)
            if (BoardCell *cell = s.window.cell(index); cell && !cell->isHidden())
                QVERIFY(!framed(cell));
        s.type({"Tab"});
        QCOMPARE(QApplication::focusWidget(), s.cell(1, 8));
        QVERIFY(framed(s.cell(1, 8)));
        s.type({"Right"});
        QVERIFY(framed(s.cell(2, 8)));
        QVERIFY(!framed(s.cell(1, 8)));
        s.type({"Up"});
        QVERIFY(framed(s.cell(2, 9)));  // a lookout
        QVERIFY(!framed(s.cell(2, 8)));
        // The keyboard is on the board here, so the focus follows the click to (4, 4), but a mouse
        // click draws no frame. The next arrow starts from the clicked cell and brings the frame
        // back, on (4, 3).
        QTest::mouseClick(s.cell(4, 4), Qt::LeftButton);
        QVERIFY(!framed(s.cell(4, 4)));
        QVERIFY(!framed(s.cell(2, 9)));
        QCOMPARE(QApplication::focusWidget(), s.cell(4, 4));
        s.type({"Down"});
        QVERIFY(framed(s.cell(4, 3)));
    }

    // A click hides the frame without moving the keyboard: the cell it
    // leaves must be painted again by itself, no focus change does it.
    void theFrameGoesWithoutAFocusChange_data()
    {
        QTest::addColumn<QPoint>("clicked");
        QTest::newRow("a click elsewhere") << QPoint(4, 4);
        QTest::newRow("a click on the framed lookout") << QPoint(1, 9);
    }
    void theFrameGoesWithoutAFocusChange()
    {
        QFETCH(QPoint, clicked);
        OpenWindow s;
        QVERIFY(s.ok);
        s.window.symbolButton(4)->setFocus();
        s.type({"Tab", "Up"});
        QVERIFY(framed(s.cell(1, 9)));
        // Moves the focus off the board while the frame stays on the lookout. The click that
        // follows then causes no focus change, and the frame can vanish only if the click itself
        // has the cell repainted.
        s.window.symbolButton(0)->setFocus();
        QVERIFY(framed(s.cell(1, 9)));
        QTest::mouseClick(s.cell(clicked.x(), clicked.y()), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), s.window.symbolButton(0));
        QVERIFY(!framed(s.cell(1, 9)));
        QVERIFY(!framed(s.cell(clicked.x(), clicked.y())));
    }

    // H and ? (Shift+/ on most keyboards) read the board's keys.
    void theKeyListIsRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("H") << "H";
        QTest::newRow("?") << "Shift+?";
    }
    void theKeyListIsRead()
    {
        QFETCH(QString, key);
        OpenWindow s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        s.window.announcer()->setAccessibleName(QString());
        s.type({key});
        QCOMPARE(s.window.announcer()->accessibleName(),
                 inLanguage("盤のキー：矢印で移動，HomeとEndで行の端，PageUpとPageDownで列の端，"
                            "数字を2つで横と縦の場所へ，AからEで人を選ぶ，ShiftとAからEで選んで置く，"
                            "スラッシュと円記号で鏡を選ぶ，EnterかSpaceで置く，"
                            "DeleteかBackspaceで右クリック（解くときは置く，作るときは鏡を取り除く），Xで印，"
                            "のぞき窓でLを押すと視線，Hか?でこの一覧，F2で成績，F3で置いた場所，"
                            "F4でのぞき窓，F5で鏡，F6でカーソルの行と列。Ctrl+Nで問題を解く，"
                            "Ctrl+Mで作って解かせる，Escで作るのをやめる，Ctrl+Cで問題コードをコピー，Ctrl+Oで問題コードを入力，"
                            "Ctrl+Zで元に戻す，Ctrl+Shift+ZかCtrl+Yでやり直し，Ctrl+Kで答え合わせ，Ctrl+Hでヒント，F1で説明，Ctrl+?で遊び方とキーの表，"
                            "Ctrlとプラスで拡大，Ctrlとマイナスで縮小，Ctrlとゼロで元の大きさ，F10でメニュー，"
                            "Ctrl+Qで終わり。",
                            "Board keys: arrows move; Home and End go to the ends of a row; Page Up and "
                            "Page Down go to the ends of a column; two digits go to a column and a row; A to "
                            "E select a person; Shift+A to Shift+E select and place; slash and backslash "
                            "select a mirror; Enter or Space places; Delete or Backspace acts as a right click "
                            "(placing while solving, removing a mirror while making); X marks a square "
                            "nobody here; L on a lookout follows its line of sight; H or ? repeats this list; "
                            "F2 reads the score; F3 reads where each person stands; F4 reads the lookouts; "
                            "F5 reads the mirrors; F6 reads the cursor's row and column. "
                            "Ctrl+N starts a new puzzle, Ctrl+M makes a puzzle, Esc stops making, Ctrl+C copies "
                            "the puzzle code, Ctrl+O enters a puzzle code, Ctrl+Z undoes the last move, Ctrl+Shift+Z or Ctrl+Y "
                            "redoes it, Ctrl+K checks the answer, Ctrl+H gives "
                            "a hint, F1 shows how to play, Ctrl+? shows the rules and keys, Ctrl+Plus zooms in, "
                            "Ctrl+Minus zooms out, Ctrl+0 returns to normal size, F10 opens the menus, Ctrl+Q quits."));
    }

    // A click on the board while the help window has the keyboard: when
    // the keyboard comes back, it is on the clicked cell, where the keys act.
    void theKeyboardComesBackWhereTheKeysAct()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        // Right puts the cursor on (2, 8) before help opens, so a return to the cell left behind
        // would differ from the clicked (5, 5).
        s.type({"Right", "F1"});
        QVERIFY(QTest::qWaitForWindowActive(s.window.helpWindow()));
        QTest::mouseClick(s.cell(5, 5), Qt::LeftButton);
        // As a window manager does on the click.
        s.window.activateWindow();
        QApplication::setActiveWindow(&s.window);
        QTRY_COMPARE(QApplication::focusWidget(), s.cell(5, 5));
        s.type({"PgDown"});
        QCOMPARE(QApplication::focusWidget(), s.cell(5, 0));
        // The focus and the game's own cursor have to name the same cell, or keys would act on a
        // square other than the one that has the keyboard.
        QCOMPARE(s.window.play().now().screen.cursor.cell, cellIndex(5, 0));
    }

    // Ctrl+N leaves the keyboard on the board's cursor, drawn.
    void newPuzzleByItsKeyPutsTheKeyboardOnTheBoard()
    {
        const std::vector<double> one = testing::samplePuzzleDraws();
        std::vector<double> twoPuzzles = one;
        twoPuzzles.insert(twoPuzzles.end(), one.begin(), one.end());
        OpenWindow s(OpenWindow::fresh, twoPuzzles);
        QVERIFY(s.ok);
        s.window.symbolButton(2)->setFocus();
        s.type({"Ctrl+N"});
        QCOMPARE(s.window.state().record.puzzles, 1);
        QCOMPARE(QApplication::focusWidget(), s.cell(1, 8));
        QVERIFY(framed(s.cell(1, 8)));
        // What happened is heard with the cell, once.
        const QString square = inLanguage("ます目", "square");
        QCOMPARE(s.cell(1, 8)->accessibleDescription(),
                 inLanguage("ます目　新しい問題です。鏡は8枚です。難易度：やさしい。", "square. New puzzle. 8 mirrors. Level: Easy."));
        s.type({"Right"});
        QCOMPARE(s.cell(1, 8)->accessibleDescription(), square);
        // With the keyboard on the board already, no focus change reads the cell: it is said.
        s.type({"Ctrl+N"});
        QCOMPARE(s.window.announcer()->accessibleName(),
                 inLanguage("横2，縦8：＼。新しい問題です。鏡は8枚です。難易度：やさしい。",
                            "Column 2, row 8: backslash. New puzzle. 8 mirrors. Level: Easy."));
        QCOMPARE(s.cell(2, 8)->accessibleDescription(), square);
    }

    void quitByItsKey()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        s.type({"Ctrl+Q"});
        // The window belongs to s and outlives the key, so it can still be asked whether it is
        // visible. The quit action must close it without deleting it.
        QVERIFY(!s.window.isVisible());
    }

    void f10OpensTheMenuBar()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        s.type({"F10"});
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->title(), inLanguage("ゲーム", "&Game"));
        // Left and Right go to the menu beside, on its first item.
        QTest::keyClick(menu, Qt::Key_Left);
        QTRY_VERIFY(QApplication::activePopupWidget() && QApplication::activePopupWidget() != menu);
        auto *help = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(help->title(), inLanguage("ヘルプ", "&Help"));
        QTRY_COMPARE(help->activeAction(), help->actions().constFirst());
        QTest::keyClick(help, Qt::Key_Right);
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        QTRY_COMPARE(menu->activeAction(), s.window.newPuzzleAction());
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    // Alt alone takes the keyboard to the menu bar; Down opens the first menu.
    void altTakesTheKeyboardToTheMenuBar()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        // A press and release of Alt with no other key between them, which is what the menu bar
        // takes as a call for the keyboard.
        QTest::keyClick(s.cell(1, 8), Qt::Key_Alt);
        QMenuBar *bar = s.window.menuBar();
        QTRY_VERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->text(), inLanguage("ゲーム", "&Game"));
        QTest::keyClick(bar, Qt::Key_Down);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }

    // A mouse-only player sees what a mouse-only player always saw: no
    // cursor's frame after clicks. The keyboard waits on the board.
    void aClickDrawsNoFrame()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        QTest::mouseClick(s.window.symbolButton(2), Qt::LeftButton);
        QTest::mouseClick(s.cell(1, 7), Qt::LeftButton);
        QCOMPARE(s.cell(1, 7)->text(), QStringLiteral("Ｃ"));
        QCOMPARE(QApplication::focusWidget(), s.cell(1, 7));
        QVERIFY(!framed(s.cell(1, 7)));
    }

    // Wherever the keyboard was left, by a click on a side button or ✓, on a
    // button by Tab, or after the menus were opened and closed, the next key
    // of the board acts on the board.
    void theBoardsKeysAlwaysReachTheBoard_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("squares");
        const QStringList mirrors = testing::sampleMirrorRows();
        const QStringList empty = testing::emptyRows();
        const auto with = testing::withGlyph;
        QTest::newRow("after a click on a side button")
            << int(OpenWindow::solving) << "click B" << QStringList{"3", "5", "Space"} << with(mirrors, 3, 5, "Ｂ");
        QTest::newRow("after a click on a side button, the keyboard on another")
            << int(OpenWindow::solving) << "click B from D" << QStringList{"3", "5", "Space"} << with(mirrors, 3, 5, "Ｂ");
        QTest::newRow("Shift and a letter after a click on a side button")
            << int(OpenWindow::solving) << "click B" << QStringList{"3", "5", "Shift+C"} << with(mirrors, 3, 5, "Ｃ");
        QTest::newRow("after a click on ✓ and its box")
            << int(OpenWindow::making) << "click finish" << QStringList{"4", "4", "Shift+B"} << with(empty, 4, 4, "Ｂ");
        QTest::newRow("on a side button reached by Tab")
            << int(OpenWindow::solving) << "focus D" << QStringList{"2", "3", "Space"} << with(mirrors, 2, 3, "Ａ");
        QTest::newRow("Shift and a letter on a side button reached by Tab")
            << int(OpenWindow::solving) << "focus D" << QStringList{"2", "3", "Shift+E"} << with(mirrors, 2, 3, "Ｅ");
        QTest::newRow("after the menus opened and closed")
            << int(OpenWindow::solving) << "menus" << QStringList{"2", "3", "Space"} << with(mirrors, 2, 3, "Ａ");
    }
    void theBoardsKeysAlwaysReachTheBoard()
    {
        QFETCH(int, start);
        QFETCH(QString, before);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, squares);
        OpenWindow s{OpenWindow::Start(start)};
        QVERIFY(s.ok);
        testing::MessageBoxWatcher boxes;
        if (before == "click B from D")
            s.window.symbolButton(3)->setFocus(Qt::TabFocusReason);
        if (before.startsWith("click B")) {
            QTest::mouseClick(s.window.symbolButton(1), Qt::LeftButton);
        } else if (before == "click finish") {
            QTest::mouseClick(s.window.symbolButton(finishRow), Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowActive(&s.window));
        } else if (before == "focus D") {
            s.window.symbolButton(3)->setFocus(Qt::TabFocusReason);
        } else if (before == "menus") {
            s.cell(1, 8)->setFocus();
            QTest::keyClick(s.cell(1, 8), Qt::Key_Alt);
            QTRY_VERIFY(s.window.menuBar()->activeAction());
            QTest::keyClick(s.window.menuBar(), Qt::Key_Down);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QTest::keyClick(s.window.menuBar(), Qt::Key_Escape);
            QTRY_VERIFY(!s.window.menuBar()->activeAction());
        }
        // A click leaves no ring on a button it did not press.
        if (before.startsWith("click"))
            QVERIFY(qobject_cast<BoardCell *>(QApplication::focusWidget()));
        s.type(keys);
        QCOMPARE(testing::squareRows(s.window.state().position.board), testing::rows(squares));
        QVERIFY(qobject_cast<BoardCell *>(QApplication::focusWidget()));
    }

    // Space on a button reached by Tab presses that button: the keyboard stays.
    void spaceOnASideButtonPressesIt()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        s.window.symbolButton(3)->setFocus(Qt::TabFocusReason);
        s.type({"Space"});
        QCOMPARE(s.window.state().position.selected, symbol::personD);
        QCOMPARE(QApplication::focusWidget(), s.window.symbolButton(3));
    }

    void anInputMethodLeavesTheBoardItsKeys()
    {
        OpenWindow s;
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
        OpenWindow s;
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
        QVERIFY(seen.startsWith(inLanguage("残念です！", "Sorry!")));
        QCOMPARE(s.window.state().record.wrongAnswers, 1);
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(QApplication::focusWidget(), s.cell(1, 7));
    }

    void helpOpensWithF1AndClosesWithEscape()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        // Moving to (2, 8) first shows that closing help returns the keyboard to the cursor and
        // not to the starting cell.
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
        // Hidden, not destroyed: the same help pointer is used again for the second opening. That
        // time the focus was last on the final paragraph, so opening must set it to the button
        // anew.
        QVERIFY(help->isHidden());
        QTRY_VERIFY(s.window.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), s.cell(2, 8));

        // A second time it opens on "戻る" again.
        s.type({"F1"});
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), help->backButton());
        s.type({"Escape"});
    }

    void howToPlayOpensWithCtrlQuestionMark_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Ctrl+?") << "Ctrl+?";
        // Where the platform keeps the Shift that typing ? takes.
        QTest::newRow("Ctrl+Shift+?") << "Ctrl+Shift+?";
    }
    void howToPlayOpensWithCtrlQuestionMark()
    {
        QFETCH(QString, key);
        OpenWindow s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        s.type({key});
        RulesAndKeysWindow *how = s.window.rulesAndKeysWindow();
        QVERIFY(how && how->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(how));
        // The rules first, then each group of keys, then the button.
        QCOMPARE(QApplication::focusWidget(), how->rules());
        for (QLabel *group : how->keyGroups()) {
            s.type({"Tab"});
            QCOMPARE(QApplication::focusWidget(), group);
        }
        s.type({"Tab"});
        QCOMPARE(QApplication::focusWidget(), how->closeButton());
        s.type({"Escape"});
        QVERIFY(how->isHidden());
        QTRY_VERIFY(s.window.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), s.cell(1, 8));

        // Its button closes it too, and it opens on the rules again.
        s.type({key});
        QVERIFY(QTest::qWaitForWindowActive(how));
        QCOMPARE(QApplication::focusWidget(), how->rules());
        how->closeButton()->click();
        QVERIFY(how->isHidden());
        QTRY_VERIFY(s.window.isActiveWindow());
    }

    // Ctrl+H from the board, three times: framed cells, then the rule, then
    // what follows as marks, each seen in the note and heard; X marks the
    // cursor's square by hand, drawn on its cell.
    void hintsAndMarksByKeys()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        s.cell(1, 8)->setFocus();
        s.type({"X"});
        QVERIFY(s.cell(1, 8)->marked());
        QCOMPARE(s.cell(1, 8)->spokenName(), inLanguage("横1，縦8：誰もいない", "Column 1, row 8: nobody here"));
        s.type({"X"});
        QVERIFY(!s.cell(1, 8)->marked());

        s.type({"Ctrl+H"});
        QCOMPARE(s.window.note()->text(), inLanguage("ヒント：左ののぞき窓（縦3）と，その視線が通るます目を見てください。",
                                                     "Hint: look at the left lookout of row 3 and the squares its line crosses."));
        // A framed cell says so to a screen reader.
        QVERIFY(s.cell(0, 3)->framed());
        QVERIFY(s.cell(0, 3)->accessibleDescription().endsWith(inLanguage("枠で囲んであります", "framed")));
        QCOMPARE(s.window.announcer()->accessibleName(), s.window.note()->text());
        int framed = 0;
        for (int i = 0; i < cellCount; ++i)
            framed += s.window.cell(i) && s.window.cell(i)->framed();
        QVERIFY(framed > 1);
        s.type({"Ctrl+H"});
        QVERIFY(s.window.note()->text().startsWith(inLanguage("", "The ")));
        s.type({"Ctrl+H"});
        QVERIFY(s.window.note()->text().startsWith(inLanguage("つまり，横3の縦4～8と", "So nobody can be on rows 4 to 8 of column 3")));
        int marked = 0;
        for (int i = 0; i < cellCount; ++i)
            marked += s.window.cell(i) && s.window.cell(i)->marked();
        QCOMPARE(marked, std::popcount(s.window.state().position.marks));
        QVERIFY(marked > 0);
        // The keyboard stays on the board throughout.
        QCOMPARE(QApplication::focusWidget(), s.window.cell(s.window.play().rules().cursor().cell));
        // The cursor on a lookout draws its line; off it, the line goes.
        s.type({"Left"});
        QVERIFY(s.window.sightLine()->isVisible());
        QCOMPARE(s.window.sightLine()->points().constFirst(), s.cell(0, 8)->geometry().center());
        // Drawn clear of the letters at its ends.
        const QPolygonF drawn = s.window.sightLine()->drawn();
        const QPolygon through = s.window.sightLine()->points();
        const int side = s.cell(0, 8)->width();
        QVERIFY(QLineF(drawn.first(), QPointF(through.first())).length() >= side / 3.0);
        QVERIFY(QLineF(drawn.last(), QPointF(through.last())).length() >= side / 3.0);
        s.type({"Right"});
        QVERIFY(!s.window.sightLine()->isVisible());
    }

    // Check → Explain the Solution: the steps in a window beside the board,
    // the arrows walking them, each shown on the board; Esc closes it.
    void theExplanationWalksTheSteps()
    {
        OpenWindow s(OpenWindow::solving, testing::samplePuzzleDraws(2));
        QVERIFY(s.ok);
        s.window.action(Command::explain)->trigger();
        ExplanationWindow *w = s.window.explanationWindow();
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
        QListWidget *list = w->steps();
        QVERIFY(list->count() > 3);
        // The sample's first step, as worked out by hand in the hints' tests.
        QCOMPARE(list->item(0)->text(),
                 inLanguage("1．左ののぞき窓（縦3）からは誰も見えません。つまり，横3の縦4～8と縦3の横1～2には誰もいません。",
                            "1. The left lookout of row 3 sees nobody. So nobody can be on rows 4 to 8 of column 3 and "
                            "columns 1 to 2 of row 3."));
        // The keyboard comes to the first step, which the board shows.
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->currentRow(), 0);
        // A reader coming to the list hears the step with it.
        QCOMPARE(list->accessibleDescription(), list->item(0)->text());
        QVERIFY(s.cell(0, 3)->framed());
        // Its line of sight is drawn, from the left lookout of row 3.
        QVERIFY(s.window.sightLine()->isVisible());
        QCOMPARE(s.window.sightLine()->points().constFirst(), s.cell(0, 3)->geometry().center());
        QVERIFY(s.cell(3, 8)->framed());
        s.type({"Down"});
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(!s.cell(0, 3)->framed());
        // Showing a step is no move: Undo has nothing to take back.
        QVERIFY(s.window.state().history.undo.empty());
        s.type({"Up"});
        QVERIFY(s.cell(0, 3)->framed());
        s.type({"Escape"});
        QVERIFY(!w->isVisible());
        // Another puzzle takes the explanation of this one away.
        s.window.action(Command::explain)->trigger();
        QVERIFY(w->isVisible());
        s.window.newPuzzleAction()->trigger();
        QVERIFY(!w->isVisible());
    }

    // Help → Solving Techniques: the rules in a list, each read whole by a
    // screen reader as its item; the arrows choose one, and its board and
    // text come beside the list; Esc closes it.
    void theTechniquesWindowTeachesEachRule()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        s.window.action(Command::techniques)->trigger();
        TechniquesWindow *w = s.window.techniquesWindow();
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->windowTitle(), inLanguage("ルミカドの解き方", "How to Solve Lumikado"));
        QListWidget *list = w->rules();
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->item(0)->text(), inLanguage("誰も見えない視線", "Lines That See Nobody"));
        QCOMPARE(list->item(4)->text(), inLanguage("もし～なら", "Suppositions"));
        QVERIFY(list->item(0)->data(Qt::AccessibleTextRole).toString().startsWith(
            inLanguage("誰も見えない視線：何も見えないのぞき窓の視線の上には，誰もいません。例：",
                       "Lines That See Nobody. Nobody stands anywhere on the line of sight of a lookout that sees "
                       "nobody. For example: ")));
        // A reader coming to the list hears it and its chosen rule, whole.
        QCOMPARE(list->accessibleDescription(), list->item(0)->data(Qt::AccessibleTextRole).toString());
        const auto board = w->board();
        const QString first = w->text()->text();
        s.type({"Down"});
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->accessibleDescription(), list->item(1)->data(Qt::AccessibleTextRole).toString());
        QVERIFY(w->board() != board);
        QVERIFY(w->text()->text() != first);
        // Crossings: the person a lookout sees is on its line.
        QVERIFY(w->text()->text().remove('\n').startsWith(inLanguage("のぞき窓から見える人は，", "A person a lookout sees")));
        s.type({"Escape"});
        QVERIFY(!w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
    }

    // The level beside the status line tells, as its tooltip, what solving
    // the puzzle takes; F2 says the same.
    void theLevelSaysWhatSolvingTakes()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        QLabel *level = s.window.levelLabel();
        QHelpEvent asked(QEvent::ToolTip, QPoint(1, 1), level->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(level, &asked);
        QCOMPARE(level->toolTip(), inLanguage("解き方の内訳：視線の交わり5回と誰も見えない視線7回。",
                                              "Solving it takes 5 crossings and 7 lines that see nobody."));
    }
};

// Creates the QApplication that widgets need and runs the tests. The moc file is included after it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
