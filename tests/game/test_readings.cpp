// SPDX-License-Identifier: MIT
// What a screen reader says on request, on the example puzzle: made, then
// solved; in each language, through the catalogues the window speaks with.
#include <QtTest>

#include "game/words/notices.h"
#include "game/rules/rules.h"
#include "game/rules/commands.h"
#include "game/words/readings.h"
#include "support/language.h"
#include "support/board_fixture.h"
#include "support/inputs.h"
#include "support/scripted_random.h"

using namespace lumikado;
using testing::inLanguage;

namespace {

// Builds one fixed puzzle through the real rules and compares the sentences made from its screen
// with the exact wording expected in Japanese and English. Example feeds inputs to Rules, screen()
// turns the resulting state, cursor and view into a Screen, and the reading functions turn that
// into words. Tests that need a board make their own Example, so nothing done to one board reaches
// another test. The order of calls matters: before finish() the persons stand on the board, and
// afterwards they are hidden and the lookouts are filled in.
QString said(const std::string &s) { return QString::fromStdString(s); }

// The worked example, being made (support/board_fixture.h).
struct Example {
    // Leaves the puzzle still in the making, since finish() is a separate step. Everything goes
    // through rules.apply, as a player's input would, so making must be started before anything is
    // selected or pressed.
    Example() : random(testing::samplePuzzleDraws()), rules(random.source())
    {
        using namespace testing;
        rules.apply(chosen(Command::startMaking));
        // One selection serves all the presses that follow: the backslash stays selected until
        // another button is chosen.
        rules.apply(selectButton(symbol::backslash));
        for (const Cell &at : exampleBackslashes)
            rules.apply(press(at));
        // A person has to be selected before the press that places it. sideRowOf(p) doubles as the
        // index into examplePersons, so that array must keep the order of the side rows. E comes
        // last and is therefore still selected afterwards, which the placements test expects.
        for (Symbol p = symbol::personA; p <= symbol::personE; ++p) {
            rules.apply(selectButton(p));
            rules.apply(press(examplePersons[sideRowOf(p)]));
        }
    }
    void finish() { rules.apply(testing::finishButton()); }
    Screen screen() const { return screenOf(rules.state(), rules.cursor(), rules.view()); }
    // The cursor there, by its two digits.
    Screen at(Cell cell)
    {
        // Column first, then row: the cell (9, 2) is typed as 9 and 2. This moves the cursor in
        // rules itself, so a later screen() shows it there too.
        rules.apply(testing::digit(cell.x));
        rules.apply(testing::digit(cell.y));
        return screen();
    }

    // Must stay above rules: members are built in the order they are declared, and rules is built
    // from random.source().
    testing::ScriptedRandom random;
    Rules rules;
};

}  // namespace

class TestReadings : public QObject {
    Q_OBJECT

private slots:
    // A data table for initTestCase is global in QtTest: the test functions run once for each
    // language, multiplied by their own rows where they have some.
    void initTestCase_data() { testing::addLanguageColumn(); }
    // Runs before each of those passes, so the language is set before a reading is made.
    void init() { testing::speakRowLanguage(); }

    void lookoutsSideBySide()
    {
        Example e;
        // While making, before the computer fills them in.
        QCOMPARE(said(lookoutsReading(e.screen())),
                 inLanguage("のぞき窓は，問題ができあがると表示されます。",
                            "The lookouts are filled in once the puzzle is finished."));
        e.finish();
        // C stands on row 6 but is seen from the right on row 2: that line turns up at the mirror
        // in column 5, row 2, and meets C at row 6. In the same way the line from below column 8
        // turns left at row 6 and meets C.
        QCOMPARE(said(lookoutsReading(e.screen())),
                 inLanguage("上：横1 Ａ，横2 Ｂ，横4 Ｄ，横5 Ｃ，横7 Ｅ。"
                            "下：横1 Ａ，横2 Ｂ，横4 Ｄ，横7 Ｅ，横8 Ｃ。"
                            "左：縦1 Ａ，縦4 Ｂ，縦6 Ｄ，縦8 Ｅ。"
                            "右：縦1 Ａ，縦2 Ｃ，縦4 Ｂ，縦8 Ｅ。",
                            "Top: column 1 A; column 2 B; column 4 D; column 5 C; column 7 E. "
                            "Bottom: column 1 A; column 2 B; column 4 D; column 7 E; column 8 C. "
                            "Left: row 1 A; row 4 B; row 6 D; row 8 E. "
                            "Right: row 1 A; row 2 C; row 4 B; row 8 E."));
    }

    void mirrorsFromTheTopRowDown()
    {
        Example e;
        e.finish();
        // Rows are numbered from the bottom, so the top row comes first when row 6 is read before
        // row 2.
        QCOMPARE(said(mirrorsReading(e.screen())),
                 inLanguage("鏡は2枚：＼（横8，縦6），＼（横5，縦2）。",
                            "2 mirrors: backslash at column 8, row 6; backslash at column 5, row 2."));
        // A default State has no mirrors, and the reading then has a sentence of its own instead
        // of a count of zero.
        QCOMPARE(said(mirrorsReading(screenOf(State{}, Cursor{}, View{}))),
                 inLanguage("鏡はありません。", "No mirrors."));
    }

    // Squares have coordinates 1 to 8. A 0 or 9 in one coordinate puts the cursor on a lookout: x
    // = 0 is the left side, y = 9 the top.
    void theCursorsRowAndColumn_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QString>("readingJa");
        QTest::addColumn<QString>("readingEn");
        // The row is read from left to right and the column from bottom to top. C and D stand on
        // row 6 in the example but are not read, because the puzzle is finished and they are
        // hidden.
        QTest::newRow("a square: its row, then its column")
            << QPoint(5, 6) << "縦6：左 Ｄ，横8 ＼，右 なし。横5：下 なし，縦2 ＼，上 Ｃ。"
            << "Row 6: left D; column 8 backslash; right nobody. "
               "Column 5: bottom nobody; row 2 backslash; top C.";
        QTest::newRow("a left lookout: its row only")
            << QPoint(0, 6) << "縦6：左 Ｄ，横8 ＼，右 なし。"
            << "Row 6: left D; column 8 backslash; right nobody.";
        // Nobody is seen from the top although the column has a mirror: the line down column 8
        // turns right at row 6 and leaves the board at once.
        QTest::newRow("a top lookout: its column only")
            << QPoint(8, 9) << "横8：下 Ｃ，縦6 ＼，上 なし。"
            << "Column 8: bottom C; row 6 backslash; top nobody.";
        QTest::newRow("empty lines")
            << QPoint(3, 3) << "縦3：左 なし，ます目は空き，右 なし。横3：下 なし，ます目は空き，上 なし。"
            << "Row 3: left nobody; all squares empty; right nobody. "
               "Column 3: bottom nobody; all squares empty; top nobody.";
    }
    void theCursorsRowAndColumn()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QString, readingJa);
        QFETCH(QString, readingEn);
        Example e;
        e.finish();
        QCOMPARE(said(crossReading(e.at({cursor.x(), cursor.y()}))), inLanguage(readingJa, readingEn));
    }

    void aLineOfSight_data()
    {
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QString>("readingJa");
        QTest::addColumn<QString>("readingEn");
        // Coming from the right, the line turns up at the backslash. With C hidden nothing stops
        // it in column 5, so it runs to the top.
        QTest::newRow("solving: the persons are hidden, the line runs on")
            << true << QPoint(9, 2)
            << "右ののぞき窓（縦2）から：＼（横5，縦2）で曲がり，上ののぞき窓（横5）へ出ます。"
            << "From the right lookout, row 2: turns at the backslash at column 5, row 2, "
               "comes out at the top lookout, column 5.";
        // Same cursor as the row above, but the persons are still on the board, so the line ends
        // at C on row 6.
        QTest::newRow("making: it stops at the first person")
            << false << QPoint(9, 2)
            << "右ののぞき窓（縦2）から：＼（横5，縦2）で曲がり，（横5，縦6）のＣに当たります。"
            << "From the right lookout, row 2: turns at the backslash at column 5, row 2, "
               "meets C at column 5, row 6.";
        QTest::newRow("straight across")
            << true << QPoint(0, 3) << "左ののぞき窓（縦3）から：まっすぐ右ののぞき窓（縦3）へ出ます。"
            << "From the left lookout, row 3: straight on, comes out at the right lookout, row 3.";
        QTest::newRow("making, straight to a person")
            << false << QPoint(0, 1) << "左ののぞき窓（縦1）から：まっすぐ（横1，縦1）のＡに当たります。"
            << "From the left lookout, row 1: straight on, meets A at column 1, row 1.";
        QTest::newRow("from the top, one turn")
            << true << QPoint(8, 9)
            << "上ののぞき窓（横8）から：＼（横8，縦6）で曲がり，右ののぞき窓（縦6）へ出ます。"
            << "From the top lookout, column 8: turns at the backslash at column 8, row 6, "
               "comes out at the right lookout, row 6.";
        // Square (4, 4) is inside the board, where no line of sight begins, so the reading
        // explains the key instead.
        QTest::newRow("not on a lookout") << true << QPoint(4, 4) << "のぞき窓でLを押すと視線をたどれます。"
                                          << "Press L on a lookout to follow its line of sight.";
    }
    void aLineOfSight()
    {
        QFETCH(bool, finished);
        QFETCH(QPoint, cursor);
        QFETCH(QString, readingJa);
        QFETCH(QString, readingEn);
        Example e;
        // This alone decides whether the line can meet a person, since finishing takes the persons
        // off the board.
        if (finished)
            e.finish();
        QCOMPARE(said(lineReading(e.at({cursor.x(), cursor.y()}))), inLanguage(readingJa, readingEn));
    }

    void statusAndPlacementsSayTheSelection()
    {
        Example e;
        QCOMPARE(said(placementsReading(e.screen())),
                 inLanguage("Ａ（横1，縦1），Ｂ（横2，縦4），Ｃ（横5，縦6），Ｄ（横4，縦6），Ｅ（横7，縦8）。"
                            "鏡は2枚：＼（横8，縦6），＼（横5，縦2）。Ｅを選んでいます。",
                            "A at column 1, row 1; B at column 2, row 4; C at column 5, row 6; "
                            "D at column 4, row 6; E at column 7, row 8. 2 mirrors: backslash at "
                            "column 8, row 6; backslash at column 5, row 2. E is selected."));
        // Finishing clears the placements and moves the selection from E to A, as the next two
        // readings show.
        e.finish();
        QCOMPARE(said(statusReading(e.screen())),
                 inLanguage("成績， 1問目( 1) 0回正答 0回誤答。Ａを選んでいます。答えは2通りです。",
                            "score: No. 1, try 1: 0 right, 0 wrong. A is selected. This puzzle has 2 solutions."));
        QCOMPARE(said(placementsReading(e.screen())),
                 inLanguage("Ａ（なし），Ｂ（なし），Ｃ（なし），Ｄ（なし），Ｅ（なし）。Ａを選んでいます。",
                            "A not placed; B not placed; C not placed; D not placed; E not placed. "
                            "A is selected."));
    }

    void notices_data()
    {
        QTest::addColumn<int>("notice");
        QTest::addColumn<QString>("saidJa");
        QTest::addColumn<QString>("saidEn");
        QTest::newRow("a new puzzle") << int(Notice::newPuzzle) << "新しい問題です。鏡は2枚です。答えは複数。"
                                      << "New puzzle. 2 mirrors. Several solutions.";
        QTest::newRow("edge") << int(Notice::atEdge) << "盤の端です。" << "The cursor is at the edge of the board.";
        QTest::newRow("corner") << int(Notice::atCorner) << "盤の角です。" << "Corner of the board.";
        QTest::newRow("nobody placed") << int(Notice::nobodyPlaced)
                                       << "Ａを置いてから答え合わせをしてください。"
                                       << "Place A before checking the answer.";
        // The test puts the cursor on column 5, row 2, where a backslash stands, so the notice can
        // name that mirror.
        QTest::newRow("taken by a mirror") << int(Notice::squareTaken) << "そこにはもう＼があります。"
                                           << "There is already a backslash mirror there.";
        QTest::newRow("selected") << int(Notice::alreadySelected) << "もうＡを選んでいます。"
                                  << "A is already selected.";
        QTest::newRow("a column typed") << int(Notice::columnTyped) << "横5。次に縦の数字を押してください。"
                                        << "Column 5; now type the row.";
    }
    void notices()
    {
        QFETCH(int, notice);
        QFETCH(QString, saidJa);
        QFETCH(QString, saidEn);
        Example e;
        e.finish();
        Screen screen = e.at({5, 2});
        // at() has already typed both digits, so the typed column is set by hand on this copy for
        // the notice that names it.
        screen.cursor.typedColumn = 5;
        QCOMPARE(QString::fromStdString(noticeAnnouncement(Notice(notice), screen)),
                 inLanguage(saidJa, saidEn));
    }

    // One mirror and more than one: each language says it in its own way.
    void mirrorsAreCounted()
    {
        Example e;
        e.finish();
        Screen screen = e.screen();
        // Takes the mirror out of this copy of the screen only. The rules are not asked again, so
        // the notice still speaks of several solutions while the count of mirrors drops to one.
        screen.cells[cellIndex(8, 6)].held = symbol::empty;
        QCOMPARE(said(noticeAnnouncement(Notice::newPuzzle, screen)),
                 inLanguage("新しい問題です。鏡は1枚です。答えは複数。", "New puzzle. 1 mirror. Several solutions."));
        QCOMPARE(said(mirrorsReading(screen)),
                 inLanguage("鏡は1枚：＼（横5，縦2）。", "1 mirror: backslash at column 5, row 2."));
    }

    void theKeysAreListed()
    {
        const QString keys = said(keysReading());
        for (const char *key : {"Home", "Shift", "Enter", "Delete", "L", "F2", "F3", "F4", "F5",
                                "F6", "Ctrl+N", "Ctrl+K", "F1"})
            QVERIFY2(keys.contains(QString::fromUtf8(key)), key);
        // The key names that differ by language travel as one string, split at the bars, so that
        // inLanguage can choose the whole list in one call.
        for (const QString &key : inLanguage("矢印|PageUp|数字", "arrows|Page Up|two digits").split('|'))
            QVERIFY2(keys.contains(key), qPrintable(key));
    }
};

// Starts the tests without a GUI application, as they only compare text. The moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestReadings)
#include "test_readings.moc"
