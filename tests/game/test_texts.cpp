// SPDX-License-Identifier: MIT
// The numbers, the status line and what a cell says, in each language,
// through the catalogues the window speaks with.
#include <QtTest>

#include "game/words/accessible_texts.h"
#include "game/words/number_text.h"
#include "game/words/status_line.h"
#include "support/board_fixture.h"
#include "support/language.h"
#include "support/read_number.h"

using namespace lumikado;
using testing::inLanguage;

// Compares the wording functions' results with texts written out in the rows. Qt Test plays the
// rows of the global language table against every test, and init() switches the language before a
// test body runs, so what the functions return and what inLanguage() picks as expected follow the
// same setting. Tests that never call inLanguage() expect the same result in both languages. A
// column holds plain ints, strings, lists or points; the test body casts them back to the game's
// types before the call.
class TestTexts : public QObject {
    Q_OBJECT

private slots:
    // A table filled here is global: Qt Test repeats each test function, with all its own rows,
    // once per row of it.
    void initTestCase_data() { testing::addLanguageColumn(); }
    // Runs before each row, not once per function, so a row never inherits the language of the one
    // before.
    void init() { testing::speakRowLanguage(); }

    // The blank stands where a minus sign would: 7 gives " 7", while -3 gives "-3" with nothing
    // added. It is one character, not padding to a width, as 12 and 32767 also get a single blank.
    void numberTexts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("blank");
        QTest::newRow("zero") << 0 << "0" << " 0";
        QTest::newRow("seven") << 7 << "7" << " 7";
        QTest::newRow("twelve") << 12 << "12" << " 12";
        QTest::newRow("negative") << -3 << "-3" << "-3";
        QTest::newRow("largest counter") << 32767 << "32767" << " 32767";
    }
    void numberTexts()
    {
        QFETCH(int, n);
        QFETCH(QString, plain);
        QFETCH(QString, blank);
        QCOMPARE(QString::fromStdString(plainText(n)), plain);
        QCOMPARE(QString::fromStdString(withLeadingBlank(n)), blank);
    }

    // Random play reads the side column's numbers back as a player would.
    void readsLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("digit") << "5" << 5;
        QTest::newRow("plain text") << QString::fromStdString(plainText(12)) << 12;
        // Text made by the game's own function goes back through the reader, so a change to the
        // leading blank that the reader cannot follow fails here.
        QTest::newRow("signed blank") << QString::fromStdString(withLeadingBlank(7)) << 7;
        QTest::newRow("negative") << QString::fromStdString(plainText(-3)) << -3;
        // Reading stops at the first character that is not a digit: "12ab3" gives 12, not 123.
        QTest::newRow("leading number only") << "12ab3" << 12;
        // The full-width letter is no digit, so the result is 0. A caller cannot tell this from a
        // text that really says 0.
        QTest::newRow("no number") << "Ａ" << 0;
        QTest::newRow("blank only") << " " << 0;
        // A value beyond int is held at the largest 32-bit one, 2147483647, instead of wrapping
        // round.
        QTest::newRow("too long") << "99999999999999" << 2147483647;
    }
    void readsLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QCOMPARE(testing::readNumber(text.toStdString()), n);
    }

    // The three forms differ in Japanese alone: start counts rights and wrongs with 問 where the
    // others write 回, and creation puts a blank before the attempt. The English pattern is the
    // same for all three.
    void statusForms_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QList<int>>("counts");  // puzzles, attempt, rights, wrongs
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        const int start = int(StatusForm::start), count = int(StatusForm::count),
                  creation = int(StatusForm::creation);
        QTest::newRow("start") << start << QList<int>{0, 0, 0, 0} << " 0問目(0) 0問正答 0問誤答"
                               << "No. 0, try 0: 0 right, 0 wrong";
        QTest::newRow("first puzzle") << count << QList<int>{1, 1, 0, 0} << " 1問目(1) 0回正答 0回誤答"
                                      << "No. 1, try 1: 0 right, 0 wrong";
        QTest::newRow("one wrong") << count << QList<int>{1, 2, 0, 1} << " 1問目(2) 0回正答 1回誤答"
                                   << "No. 1, try 2: 0 right, 1 wrong";
        // Attempt 1 reads "( 1)" here, where the count form writes "(1)" for the same number.
        QTest::newRow("made third") << creation << QList<int>{3, 1, 1, 1}
                                    << " 3問目( 1) 1回正答 1回誤答" << "No. 3, try 1: 1 right, 1 wrong";
        QTest::newRow("made fourth") << creation << QList<int>{4, 1, 1, 2}
                                     << " 4問目( 1) 1回正答 2回誤答" << "No. 4, try 1: 1 right, 2 wrong";
        // Four different numbers, so that two counts swapped on their way into the line would
        // show; rows with repeated numbers could hide that.
        QTest::newRow("two digits") << count << QList<int>{12, 10, 11, 9}
                                    << " 12問目(10) 11回正答 9回誤答" << "No. 12, try 10: 11 right, 9 wrong";
    }
    void statusForms()
    {
        QFETCH(int, form);
        QFETCH(QList<int>, counts);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        // The counts are passed by position and indexes 0 to 3 are read unconditionally, so a new
        // row needs exactly this order and no fewer than four entries.
        QCOMPARE(QString::fromStdString(
                     statusLine(StatusForm(form), counts[0], counts[1], counts[2], counts[3])),
                 inLanguage(japanese, english));
    }

    // What a screen reader is told after a press changed the squares.
    void placementAnnouncements_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QPoint>("square");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        using Kind = Placement::Kind;
        // The point is column first, then row: (1, 2) is spoken as column 1, row 2.
        QTest::newRow("placed") << int(Kind::placed) << int(symbol::personC) << QPoint(1, 2)
                                << "Ｃを置きました（横1，縦2）" << "C placed at column 1, row 2";
        QTest::newRow("moved") << int(Kind::moved) << int(symbol::personC) << QPoint(4, 4)
                               << "Ｃを動かしました（横4，縦4）" << "C moved to column 4, row 4";
        // Japanese keeps the mirror's glyph, while English names it with a word, "slash" or
        // "backslash".
        QTest::newRow("mirror added") << int(Kind::placed) << int(symbol::slash) << QPoint(2, 6)
                                      << "／を置きました（横2，縦6）" << "slash placed at column 2, row 6";
        // The kind changes more than the verb: English says "at" for placed, "to" for moved and
        // "from" for removed, so each kind needs a whole pattern of its own.
        QTest::newRow("mirror removed") << int(Kind::removed) << int(symbol::backslash)
                                        << QPoint(2, 6) << "＼を取り除きました（横2，縦6）"
                                        << "backslash removed from column 2, row 6";
        QTest::newRow("finish mark") << int(Kind::placed) << int(symbol::finish) << QPoint(3, 3)
                                     << "終を置きました（横3，縦3）" << "Done placed at column 3, row 3";
    }
    void placementAnnouncements()
    {
        QFETCH(int, kind);
        QFETCH(int, symbol);
        QFETCH(QPoint, square);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        const Placement placement{Placement::Kind(kind), Symbol(symbol), {square.x(), square.y()}};
        QCOMPARE(QString::fromStdString(placementAnnouncement(placement)), inLanguage(japanese, english));
    }

    // A cell says where it is first, then what is there.
    void cellNames_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        QTest::newRow("empty square") << int(symbol::empty) << QPoint(1, 8) << "横1，縦8：空き" << "Column 1, row 8: empty";
        QTest::newRow("a person") << int(symbol::personC) << QPoint(3, 5) << "横3，縦5：Ｃ" << "Column 3, row 5: C";
        QTest::newRow("a mirror") << int(symbol::backslash) << QPoint(2, 2) << "横2，縦2：＼" << "Column 2, row 2: backslash";
        // Coordinates run from 0 to 9, and a 0 or 9 marks a lookout. Its name gives the side and
        // only the coordinate that varies along it: (0, 5) is the left side, row 5.
        QTest::newRow("a lettered lookout") << int(symbol::personD) << QPoint(0, 5) << "左ののぞき窓（縦5）：Ｄ"
                                            << "left lookout, row 5: D";
        // The same empty symbol reads "nobody" in a lookout but "empty" on a square. Row 9 is the
        // top and row 0 the bottom, so y grows upwards.
        QTest::newRow("a lookout that sees nobody") << int(symbol::empty) << QPoint(4, 9) << "上ののぞき窓（横4）：なし"
                                                    << "top lookout, column 4: nobody";
        QTest::newRow("right") << int(symbol::personA) << QPoint(9, 2) << "右ののぞき窓（縦2）：Ａ" << "right lookout, row 2: A";
        QTest::newRow("bottom") << int(symbol::empty) << QPoint(8, 0) << "下ののぞき窓（横8）：なし"
                                << "bottom lookout, column 8: nobody";
    }
    void cellNames()
    {
        QFETCH(int, held);
        QFETCH(QPoint, cell);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        const QString name = inLanguage(japanese, english);
        QCOMPARE(QString::fromStdString(cellName(Symbol(held), cell.x(), cell.y())), name);
        // Never the bare letter that the side button of that person says.
        QVERIFY(name.size() > 1);
    }

    // Without a data table this runs once per language. (4, 4) lies inside the board and (0, 4) on
    // its left edge, which is what decides between the two hints.
    void cellHints()
    {
        QCOMPARE(QString::fromStdString(cellHint(4, 4)), inLanguage("ます目", "square"));
        QCOMPARE(QString::fromStdString(cellHint(0, 4)),
                 inLanguage("のぞき窓　Lで視線", "lookout; press L to follow its line of sight"));
        QCOMPARE(QString::fromStdString(selectionAnnouncement(symbol::backslash)),
                 inLanguage("＼を選びました", "backslash selected"));
    }
};

// Gives the tests a QCoreApplication but no GUI application, so they run without a display.
QTEST_GUILESS_MAIN(TestTexts)
#include "test_texts.moc"
