// SPDX-License-Identifier: MIT
// What a screen reader learns from the windows, read through Qt's
// accessibility interface as an assistive tool would.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <set>

#include "engine/board.h"
#include "game/words/accessible_texts.h"
#include "companions/help_window.h"
#include "support/language.h"
#include "support/message_box_watcher.h"
#include "support/reader_texts.h"
#include "support/scripted_random.h"
#include "toolkit/look.h"
#include "window/main_window.h"

using namespace lumikado;
using testing::inLanguage;
using testing::textsUnder;

namespace {

// Goes through Qt's accessibility interface, not the widget's own getters, so it returns what an
// assistive tool would be given, including any text Qt falls back on. The result is dereferenced
// at once: pass a live object that Qt can make an interface for.
QString name(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}
// The companion of name() for the second text a reader may speak; the same precondition holds.
QString description(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

}  // namespace

// Expected texts come in pairs, and inLanguage picks the one for the language of the current row.
// The slots build their own MainWindow, so no board state passes from one test to the next.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Columns added here are global data in Qt Test: the test functions run again for each global
    // row, on top of their own rows. The seven rows of the cell test therefore run seven times per
    // language.
    void initTestCase_data() { testing::addLanguageColumn(); }
    // No assistive tool is connected in a test run, so accessibility is switched on by hand; Qt
    // can skip such work while it is inactive.
    void initTestCase() { QAccessible::setActive(true); }
    // Qt Test calls init before each row of a test function, so the language is set before the
    // slot builds its window.
    void init() { testing::speakRowLanguage(); }

    void cellsSayWhichSquareOrLookoutTheyAre_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("saidJa");
        QTest::addColumn<QString>("saidEn");
        QTest::addColumn<bool>("square");
        QTest::newRow("square (1, 1)") << 1 << 1 << "横1，縦1：空き" << "Column 1, row 1: empty" << true;
        QTest::newRow("square (3, 5)") << 3 << 5 << "横3，縦5：空き" << "Column 3, row 5: empty" << true;
        QTest::newRow("square (8, 8)") << 8 << 8 << "横8，縦8：空き" << "Column 8, row 8: empty" << true;
        // For a lookout one coordinate only picks the side and the other is spoken: (0, 5) is the
        // left side at row 5, so x is not said.
        QTest::newRow("left lookout") << 0 << 5 << "左ののぞき窓（縦5）：なし"
                                      << "left lookout, row 5: nobody" << false;
        QTest::newRow("right lookout") << 9 << 1 << "右ののぞき窓（縦1）：なし"
                                       << "right lookout, row 1: nobody" << false;
        QTest::newRow("bottom lookout") << 4 << 0 << "下ののぞき窓（横4）：なし"
                                        << "bottom lookout, column 4: nobody" << false;
        // y = 9 is the top side and y = 0 the bottom one, so rows count upwards from the bottom of
        // the board.
        QTest::newRow("top lookout") << 8 << 9 << "上ののぞき窓（横8）：なし"
                                     << "top lookout, column 8: nobody" << false;
    }
    void cellsSayWhichSquareOrLookoutTheyAre()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, saidJa);
        QFETCH(QString, saidEn);
        QFETCH(bool, square);
        const QString said = inLanguage(saidJa, saidEn);
        // The lookout text also tells the key that works there, L, which placementsAreAnnounced
        // presses.
        const QString kind = square ? inLanguage("ます目", "square")
                                    : inLanguage("のぞき窓　Lで視線", "lookout; press L to follow its line of sight");
        MainWindow window;
        QAccessibleInterface *cell =
            QAccessible::queryAccessibleInterface(window.cell(cellIndex(x, y)));
        // A button: readers say a label's text, but not its description, on focus.
        QCOMPARE(cell->role(), QAccessible::Button);
        QCOMPARE(cell->text(QAccessible::Name), said);
        QCOMPARE(cell->text(QAccessible::Description), kind);
    }

    // On a fresh board the squares say "empty" and the lookouts "nobody", so only the place in the
    // name can tell two cells of a kind apart.
    void everyCellHasItsOwnName()
    {
        MainWindow window;
        std::set<QString> seen;
        for (int index = 0; index < gridSize * gridSize; ++index)
            if (BoardCell *cell = window.cell(index); cell && !cell->isHidden())
                seen.insert(name(cell));
        // 8 × 8 squares and 4 × 8 lookouts make 96. A set drops duplicates, so two cells sharing a
        // name would leave 95.
        QCOMPARE(seen.size(), std::size_t(96));
        // A single nameless cell would still count as one distinct entry above, so the empty name
        // is ruled out separately.
        QVERIFY(!seen.count(QString()));
    }

    // A cell's name says what it shows, also after it changed; never the bare
    // letter a side button says.
    void cellNamesFollowTheirTexts()
    {
        testing::MessageBoxWatcher boxes;
        // Scripted draws give the same puzzle on each run, so the checks below can rely on its
        // mirrors and lookouts.
        MainWindow window(firstBuild,
                          testing::ScriptedRandom(testing::samplePuzzleDraws()).source());
        window.newPuzzleAction()->trigger();
        int named = 0;
        const Screen screen = window.play().now().screen;
        for (int index = 0; index < gridSize * gridSize; ++index)
            if (BoardCell *cell = window.cell(index); cell && !cell->isHidden()) {
                const auto [x, y] = cellAt(index);
                // The screen is indexed like the window's cells, so what play holds and what the
                // widget shows can be compared cell by cell.
                const ShownCell &shown = screen.cells[index];
                QCOMPARE(cell->text(), QString::fromStdString(shown.glyph));
                QCOMPARE(name(cell), QString::fromStdString(cellName(shown.held, x, y)));
                QVERIFY(name(cell) != cell->text());
                // Adds 1 for a cell that shows a glyph, as the bool converts to int.
                named += !cell->text().isEmpty();
            }
        // The sample puzzle has eight mirrors, so a count above 8 needs lookout letters too. It
        // also keeps the loop from passing on a blank board.
        QVERIFY(named > 8);  // the mirrors and the lookout letters

        // Takes the first empty square, column by column; free < 0 in both conditions ends both
        // loops once it is found. Eight mirrors on 64 squares leave one to find, so the index is
        // set before it is used.
        int free = -1;
        for (int x = 1; x <= squaresPerSide && free < 0; ++x)
            for (int y = 1; y <= squaresPerSide && free < 0; ++y)
                if (window.state().position.board(x, y) == symbol::empty)
                    free = cellIndex(x, y);
        const QString empty = name(window.cell(free));
        const QString nothing = inLanguage("：空き", ": empty");
        // The chop below removes exactly this ending, so it must be there first.
        QVERIFY(empty.endsWith(nothing));
        QTest::mouseClick(window.cell(free), Qt::LeftButton);
        // The place stays and only the state changes: "Column 1, row 1: empty" loses ": empty" and
        // gains ": A". The click places A because that is the person selected at the start.
        QCOMPARE(name(window.cell(free)),
                 empty.chopped(nothing.size()) + inLanguage("：Ａ", ": A"));
        QCOMPARE(name(window.placedColumn(0)), window.placedColumn(0)->text());
        // Two empty strings would pass the comparison above, so the label must also have a text.
        QVERIFY(!name(window.placedColumn(0)).isEmpty());
    }

    void sideColumnSaysSymbolAndAxis()
    {
        MainWindow window;
        // The buttons show the board's glyphs and are named as a voice says them.
        const QStringList symbols = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "／", "＼", inLanguage("終", "✓")};
        // Two word lists are needed: a button is named in full, "Slash mirror", while its labels
        // use the short word, as in "column of slash".
        const QStringList names =
            inLanguage("Ａ|Ｂ|Ｃ|Ｄ|Ｅ|／|＼|終", "Person A|Person B|Person C|Person D|Person E|"
                                            "Slash mirror|Backslash mirror|Done")
                .split('|');
        const QStringList spoken =
            inLanguage("Ａ|Ｂ|Ｃ|Ｄ|Ｅ|／|＼|終", "A|B|C|D|E|slash|backslash|Done").split('|');
        // One index serves a button and its two labels: 0 to 4 are the people, 5 and 6 the
        // mirrors, 7 is Done.
        for (int k = 0; k < 8; ++k) {
            QAccessibleInterface *button =
                QAccessible::queryAccessibleInterface(window.symbolButton(k));
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(window.symbolButton(k)->text(), symbols[k]);
            QCOMPARE(button->text(QAccessible::Name), names[k]);
            QCOMPARE(description(window.placedColumn(k)),
                     inLanguage("%1の横", "column of %1").arg(spoken[k]));
            QCOMPARE(description(window.placedRow(k)), inLanguage("%1の縦", "row of %1").arg(spoken[k]));
        }
    }

    void rulersAndStatusLineAreRead()
    {
        MainWindow window;
        for (int i = 0; i < 8; ++i) {
            // The ruler texts carry a leading space, and the comparison is exact: index 0 must
            // read " 1", index 7 " 8".
            QCOMPARE(name(window.rowNumber(i)), QString::asprintf(" %d", i + 1));
            QCOMPARE(description(window.rowNumber(i)), inLanguage("縦の番号", "row number"));
            QCOMPARE(name(window.columnNumber(i)), QString::asprintf(" %d", i + 1));
            QCOMPARE(description(window.columnNumber(i)), inLanguage("横の番号", "column number"));
        }
        QCOMPARE(name(window.statusLine()),
                 inLanguage(" 0問目(0) 0問正答 0問誤答", "No. 0, try 0: 0 right, 0 wrong"));
        QCOMPARE(description(window.statusLine()), inLanguage("成績", "score"));
        QCOMPARE(name(window.columnHeading()), inLanguage("横", " X"));
        QCOMPARE(name(window.rowHeading()), inLanguage("縦", " Y"));
    }

    void messageBoxesAreReadWithTheirPrompt()
    {
        // Declared before the watcher, whose callback writes to it by reference, so that it
        // outlives the callback.
        QStringList read;
        testing::MessageBoxWatcher boxes(
            [&read] { read = textsUnder(QApplication::activeModalWidget()); });
        MainWindow window;
        // The checks that follow need the callback to have run by the time trigger() returns;
        // otherwise the list is still empty.
        window.makePuzzleAction()->trigger();
        QVERIFY2(read.contains(inLanguage(
                     "アルファベットや鏡をセットしましょう。\nできたら「終」をクリックしてください。",
                     "Place the five people and any number of mirrors,\nthen click ✓ (Done).")),
                 qPrintable(read.join(" | ")));
        QVERIFY(read.contains(inLanguage("作成", "Make a Puzzle")));
        // The button text may come with or without its mnemonic mark, so either form will do.
        QVERIFY(read.contains("OK") || read.contains("&OK"));
    }

    void helpWindowIsReadInFull()
    {
        MainWindow window;
        window.helpAction()->trigger();
        HelpWindow *help = window.helpWindow();
        QVERIFY(help);
        const QStringList read = textsUnder(help);
        // Each label whole, not as the lines it is shown on.
        for (const QLabel *label : help->findChildren<QLabel *>()) {
            QVERIFY(!label->text().isEmpty());
            // The reader's text has the line breaks taken out with nothing put in their place, so
            // the label's text is treated the same way before the search.
            QVERIFY2(read.contains(QString(label->text()).remove('\n')), qPrintable(label->text()));
        }
        // The loop above says nothing about labels that are not there; the fixed count does.
        QCOMPARE(help->findChildren<QLabel *>().size(), 4 + HelpWindow::paragraphCount);
        QVERIFY(read.contains(inLanguage("戻る", "Close")));
        QVERIFY(read.contains(inLanguage("ルミカド", "Lumikado")));
    }

    // Orca 43 speaks a notification when it is shown: each sentence is one.
    void placementsAreAnnounced()
    {
        MainWindow window(firstBuild,
                          testing::ScriptedRandom(testing::samplePuzzleDraws()).source());
        window.show();
        // The window has to be on screen before mouse and key events are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.newPuzzleAction()->trigger();
        toolkit::Announcer *announcer = window.announcer();
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(),
                 QAccessible::Notification);
        QVERIFY(announcer->isHidden());

        // (Shown to a reader only where one listens: the screen reader session sees that.)
        QTest::mouseClick(window.cell(cellIndex(1, 2)), Qt::LeftButton);
        QCOMPARE(name(announcer), inLanguage("Ａを置きました（横1，縦2）", "A placed at column 1, row 2"));
        // A is still selected, so a second click on another square moves it, and the sentence says
        // "moved" rather than "placed".
        QTest::mouseClick(window.cell(cellIndex(2, 1)), Qt::LeftButton);
        QCOMPARE(name(announcer), inLanguage("Ａを動かしました（横2，縦1）", "A moved to column 2, row 1"));
        // The announcer is there for the ear only, so it may take up no more than one pixel each
        // way.
        QVERIFY(announcer->width() <= 1 && announcer->height() <= 1);

        QTest::keyClick(&window, Qt::Key_F2);
        // Then what solving it takes: seven lines that see nobody clear the
        // board and five crossings place the five people, hardest first; and
        // the clock, which runs while the window is active.
        const QString f2 = name(announcer);
        QVERIFY2(f2.startsWith(inLanguage("成績， 1問目(1) 0回正答 0回誤答。Ａを選んでいます。答えは1通りだけです。難易度：やさしい。"
                                          "解き方の内訳：視線の交わり5回と誰も見えない視線7回。時間は",
                                          "score: No. 1, try 1: 0 right, 0 wrong. A is selected. "
                                          "This puzzle has exactly one solution. Level: Easy. "
                                          "Solving it takes 5 crossings and 7 lines that see nobody. Time: ")),
                 qPrintable(f2));
        // The time between the two checked parts differs from run to run, so only the start and
        // the end are compared.
        QVERIFY2(f2.endsWith(inLanguage("秒です。", ".")), qPrintable(f2));
        QTest::keyClick(&window, Qt::Key_F3);
        QCOMPARE(name(announcer),
                 inLanguage("Ａ（横2，縦1），Ｂ（なし），Ｃ（なし），Ｄ（なし），Ｅ（なし）。Ａを選んでいます。",
                            "A at column 2, row 1; B not placed; C not placed; D not placed; "
                            "E not placed. A is selected."));
        QTest::keyClick(&window, Qt::Key_F5);
        QVERIFY(name(announcer).startsWith(
            inLanguage("鏡は8枚：＼（横2，縦8），", "8 mirrors: backslash at column 2, row 8; ")));
        QTest::keyClick(&window, Qt::Key_F4);
        QVERIFY(name(announcer).startsWith(inLanguage("上：", "Top: ")));
        QTest::keyClick(&window, Qt::Key_F6);
        QVERIFY(name(announcer).startsWith(inLanguage("縦1：左 ", "Row 1: left ")));
        // Keys the board alone takes, on the cursor's cell.
        BoardCell *cursor = window.cell(cellIndex(2, 1));
        QTest::keyClick(cursor, Qt::Key_H);
        QVERIFY(name(announcer).startsWith(inLanguage("盤のキー：", "Board keys: ")));
        // The cursor walks from (2, 1) to (1, 1) and on to (0, 1), the left lookout of row 1. The
        // keys go to the cell where the cursor stands at that step, as the board's cells handle
        // them, not the window.
        QTest::keyClick(cursor, Qt::Key_Left);
        QTest::keyClick(window.cell(cellIndex(1, 1)), Qt::Key_Left);
        QTest::keyClick(window.cell(cellIndex(0, 1)), Qt::Key_L);
        QVERIFY2(name(announcer).startsWith(
                     inLanguage("左ののぞき窓（縦1）から：／（横1，縦1）で曲がり，",
                                "From the left lookout, row 1: turns at the slash at column 1, row 1, ")),
                 qPrintable(name(announcer)));
        // x is already 0, so there is no cell further left and the edge is announced instead of a
        // move.
        QTest::keyClick(window.cell(cellIndex(0, 1)), Qt::Key_Left);
        QCOMPARE(name(announcer), inLanguage("盤の端です。", "The cursor is at the edge of the board."));
    }

    // Nothing the main window shows is silent to a reader.
    void everyShownControlOfTheMainWindowSaysSomething()
    {
        MainWindow window;
        int controls = 0;
        for (QWidget *w : window.client()->findChildren<QWidget *>()) {
            // The window is never shown here, so isVisible() would be false throughout. isHidden()
            // is true just for widgets hidden on their own account, those that would stay away
            // once the window appeared.
            if (w->isHidden())
                continue;
            ++controls;
            // Either text is enough; a control fails only when both are empty.
            QVERIFY2(!(name(w) + description(w)).isEmpty(),
                     qPrintable(w->metaObject()->className()));
        }
        // 96 cells, 16 ruler numbers, 5 buttons with 10 labels, 2 headings, the status line
        QCOMPARE(controls, 96 + 16 + 15 + 2 + 1);
    }

    // The menus as a reader hears them: a level is one of a choice, a radio
    // button checked or not; an item that opens a menu says so; the rest
    // are plain items.
    void menusSayWhatTheirItemsAre()
    {
        MainWindow window;
        // The menus are reached from their actions: the first object an action is associated with
        // is the menu holding it. value(0) gives null for an empty list, which the check below
        // catches.
        QMenu *levels = qobject_cast<QMenu *>(window.levelAction(Level::easy)->associatedObjects().value(0));
        QVERIFY(levels);
        // The same step one level up: the submenu is itself an action in the game menu.
        QMenu *game = qobject_cast<QMenu *>(levels->menuAction()->associatedObjects().value(0));
        QVERIFY(game);
        QAccessibleInterface *gameMenu = QAccessible::queryAccessibleInterface(game);
        QVERIFY(gameMenu);
        QCOMPARE(gameMenu->childCount(), int(game->actions().size()));
        // Finds an item by the identity of its action, not by its text, so it works in both
        // languages; null if the menu has no such child.
        const auto itemOf = [](QAccessibleInterface *menu, QAction *action) -> QAccessibleInterface * {
            for (int i = 0; i < menu->childCount(); ++i)
                if (menu->child(i)->object() == action)
                    return menu->child(i);
            return nullptr;
        };
        QAccessibleInterface *difficulty = itemOf(gameMenu, levels->menuAction());
        QVERIFY(difficulty);
        QCOMPARE(difficulty->role(), QAccessible::MenuItem);
        QCOMPARE(difficulty->text(QAccessible::Name), inLanguage("難易度，サブメニュー", "Difficulty, submenu"));
        QVERIFY(difficulty->state().hasPopup);
        QCOMPARE(difficulty->parent()->object(), game);
        // Parent and index must lead back to where the item was found, or a reader stepping
        // through the menu would lose its place.
        QCOMPARE(gameMenu->indexOfChild(difficulty), int(game->actions().indexOf(levels->menuAction())));
        QAccessibleInterface *newPuzzle = itemOf(gameMenu, window.newPuzzleAction());
        QVERIFY(newPuzzle);
        QCOMPARE(newPuzzle->role(), QAccessible::MenuItem);
        QCOMPARE(newPuzzle->text(QAccessible::Name), inLanguage("問題を解く", "New Puzzle"));
        QCOMPARE(newPuzzle->text(QAccessible::Accelerator), QString("Ctrl+N"));
        // The same item each time it is asked for, as the bus keeps it.
        QCOMPARE(itemOf(gameMenu, window.newPuzzleAction()), newPuzzle);
        QAccessibleInterface *levelMenu = difficulty->child(0);
        QVERIFY(levelMenu);
        QCOMPARE(levelMenu->object(), levels);
        for (int l = 0; l < levelCount; ++l) {
            QAccessibleInterface *level = itemOf(levelMenu, window.levelAction(Level(l)));
            QVERIFY(level);
            QCOMPARE(level->role(), QAccessible::RadioButton);
            QVERIFY(level->state().checkable);
            // A new window starts at the classic level, so exactly that one is checked. The state
            // is a bit field, hence the cast to give QCOMPARE two bools.
            QCOMPARE(bool(level->state().checked), l == int(Level::classic));
        }
        // Chosen by the bus's action, as a reader's "activate" does.
        itemOf(levelMenu, window.levelAction(Level::hard))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(window.levelAction(Level::hard)->isChecked());
        // Asked for anew, because state() returns a snapshot; the line before checks the action,
        // this one what a reader is told.
        QVERIFY(itemOf(levelMenu, window.levelAction(Level::hard))->state().checked);
    }
};

// Supplies main() with the application object widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
