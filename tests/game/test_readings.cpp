// SPDX-License-Identifier: MIT
// What a screen reader says on request, on the example puzzle: made, then
// solved.
#include <QtTest>

#include "game/game.h"
#include "game/readings.h"
#include "support/scripted_random.h"

using namespace lumikado;

namespace {

QString said(const std::string &s) { return QString::fromStdString(s); }

// The example puzzle: "＼" on (5, 2) and (8, 6); Ａ (1, 1), Ｂ (2, 4),
// Ｃ (5, 6), Ｄ (4, 6), Ｅ (7, 8).
struct Example {
    Example() : random(testing::samplePuzzleDraws()), game(random.source())
    {
        game.startMaking();
        game.selectSymbol(sideRowOf(code::backslash));
        game.pressCell(cellIndex(5, 2), Press::primary);
        game.pressCell(cellIndex(8, 6), Press::primary);
        const Cell persons[] = {{1, 1}, {2, 4}, {5, 6}, {4, 6}, {7, 8}};
        for (Code p = code::personA; p <= code::personE; ++p) {
            game.selectSymbol(sideRowOf(p));
            game.pressCell(cellIndex(persons[sideRowOf(p)]), Press::primary);
        }
    }
    void finish() { game.selectSymbol(sideRowOf(code::finish)); }
    // The cursor there, by its two digits.
    Screen at(Cell cell)
    {
        game.typeDigit(cell.x);
        game.typeDigit(cell.y);
        return game.screen();
    }

    testing::ScriptedRandom random;
    Game game;
};

}  // namespace

class TestReadings : public QObject {
    Q_OBJECT

private slots:
    void lookoutsSideBySide()
    {
        Example e;
        QCOMPARE(said(lookoutsReading(e.game.screen())),
                 QString("上：なし。下：なし。左：なし。右：なし。"));
        e.finish();
        QCOMPARE(said(lookoutsReading(e.game.screen())),
                 QString("上：横1 Ａ，横2 Ｂ，横4 Ｄ，横5 Ｃ，横7 Ｅ。"
                         "下：横1 Ａ，横2 Ｂ，横4 Ｄ，横7 Ｅ，横8 Ｃ。"
                         "左：縦1 Ａ，縦4 Ｂ，縦6 Ｄ，縦8 Ｅ。"
                         "右：縦1 Ａ，縦2 Ｃ，縦4 Ｂ，縦8 Ｅ。"));
    }

    void mirrorsFromTheTopRowDown()
    {
        Example e;
        e.finish();
        QCOMPARE(said(mirrorsReading(e.game.screen())),
                 QString("鏡は2枚：＼（横8，縦6），＼（横5，縦2）。"));
        QCOMPARE(said(mirrorsReading(Game(testing::ScriptedRandom({}).source()).screen())),
                 QString("鏡はありません。"));
    }

    void theCursorsRowAndColumn_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QString>("reading");
        QTest::newRow("a square: its row, then its column")
            << QPoint(5, 6) << "縦6：左 Ｄ，横8 ＼，右 なし。横5：下 なし，縦2 ＼，上 Ｃ。";
        QTest::newRow("a left lookout: its row only")
            << QPoint(0, 6) << "縦6：左 Ｄ，横8 ＼，右 なし。";
        QTest::newRow("a top lookout: its column only")
            << QPoint(8, 9) << "横8：下 Ｃ，縦6 ＼，上 なし。";
        QTest::newRow("empty lines")
            << QPoint(3, 3) << "縦3：左 なし，ます目は空き，右 なし。横3：下 なし，ます目は空き，上 なし。";
    }
    void theCursorsRowAndColumn()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QString, reading);
        Example e;
        e.finish();
        QCOMPARE(said(crossReading(e.at({cursor.x(), cursor.y()}))), reading);
    }

    void aLineOfSight_data()
    {
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QString>("reading");
        QTest::newRow("solving: the persons are hidden, the line runs on")
            << true << QPoint(9, 2)
            << "右ののぞき窓（縦2）から：＼（横5，縦2）で曲がり，上ののぞき窓（横5）へ出ます。";
        QTest::newRow("making: it stops at the first person")
            << false << QPoint(9, 2)
            << "右ののぞき窓（縦2）から：＼（横5，縦2）で曲がり，（横5，縦6）のＣに当たります。";
        QTest::newRow("straight across")
            << true << QPoint(0, 3) << "左ののぞき窓（縦3）から：まっすぐ右ののぞき窓（縦3）へ出ます。";
        QTest::newRow("making, straight to a person")
            << false << QPoint(0, 1) << "左ののぞき窓（縦1）から：まっすぐ（横1，縦1）のＡに当たります。";
        QTest::newRow("from the top, one turn")
            << true << QPoint(8, 9)
            << "上ののぞき窓（横8）から：＼（横8，縦6）で曲がり，右ののぞき窓（縦6）へ出ます。";
        QTest::newRow("not on a lookout") << true << QPoint(4, 4) << "視線はのぞき窓からたどります。";
    }
    void aLineOfSight()
    {
        QFETCH(bool, finished);
        QFETCH(QPoint, cursor);
        QFETCH(QString, reading);
        Example e;
        if (finished)
            e.finish();
        QCOMPARE(said(lineReading(e.at({cursor.x(), cursor.y()}))), reading);
    }

    void statusAndPlacementsSayTheSelection()
    {
        Example e;
        QCOMPARE(said(placementsReading(e.game.screen())),
                 QString("Ａ（横1，縦1），Ｂ（横2，縦4），Ｃ（横5，縦6），Ｄ（横4，縦6），Ｅ（横7，縦8）。"
                         "鏡は2枚：＼（横8，縦6），＼（横5，縦2）。Ｅを選んでいます。"));
        e.finish();
        QCOMPARE(said(statusReading(e.game.screen())),
                 QString("成績， 1問目( 1) 0回正答 0回誤答。Ａを選んでいます。"));
        QCOMPARE(said(placementsReading(e.game.screen())),
                 QString("Ａ（なし），Ｂ（なし），Ｃ（なし），Ｄ（なし），Ｅ（なし）。Ａを選んでいます。"));
    }

    void notices_data()
    {
        QTest::addColumn<int>("notice");
        QTest::addColumn<QString>("said");
        QTest::newRow("a new puzzle") << int(Notice::newPuzzle) << "新しい問題です。鏡は2枚です。";
        QTest::newRow("edge") << int(Notice::atEdge) << "端です。";
        QTest::newRow("corner") << int(Notice::atCorner) << "角です。";
        QTest::newRow("nobody placed") << int(Notice::nobodyPlaced)
                                       << "Ａを置いてから答え合わせをしてください。";
        QTest::newRow("taken") << int(Notice::squareTaken) << "そこには＼があります。";
        QTest::newRow("selected") << int(Notice::alreadySelected) << "Ａを選んでいます。";
    }
    void notices()
    {
        QFETCH(int, notice);
        QFETCH(QString, said);
        Example e;
        e.finish();
        QCOMPARE(QString::fromStdString(noticeAnnouncement(Notice(notice), e.at({5, 2}))), said);
    }

    void theKeysAreListed()
    {
        const QString keys = said(keysReading());
        for (const char *key : {"矢印", "Home", "PageUp", "数字", "Shift", "Enter", "Delete", "L",
                                "F2", "F3", "F4", "F5", "F6", "Ctrl+N", "Ctrl+K", "F1"})
            QVERIFY2(keys.contains(QString::fromUtf8(key)), key);
    }
};

QTEST_APPLESS_MAIN(TestReadings)
#include "test_readings.moc"
