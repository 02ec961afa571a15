// SPDX-License-Identifier: MIT
#include <QtTest>

#include "game/accessible_texts.h"
#include "game/number_text.h"
#include "game/status_line.h"
#include "support/board_fixture.h"
#include "support/read_number.h"

using namespace lumikado;

class TestTexts : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(QString::fromStdString(signedBlank(n)), blank);
    }

    // Random play reads the side column's numbers back as a player would.
    void readsLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("digit") << "5" << 5;
        QTest::newRow("plain text") << QString::fromStdString(plainText(12)) << 12;
        QTest::newRow("signed blank") << QString::fromStdString(signedBlank(7)) << 7;
        QTest::newRow("negative") << QString::fromStdString(plainText(-3)) << -3;
        QTest::newRow("leading number only") << "12ab3" << 12;
        QTest::newRow("no number") << "Ａ" << 0;
        QTest::newRow("blank only") << " " << 0;
        QTest::newRow("too long") << "99999999999999" << 2147483647;
    }
    void readsLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QCOMPARE(testing::readNumber(text.toStdString()), n);
    }

    void statusForms_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QList<int>>("counts");  // puzzles, attempt, rights, wrongs
        QTest::addColumn<QString>("text");
        const int start = int(StatusForm::start), count = int(StatusForm::count),
                  creation = int(StatusForm::creation);
        QTest::newRow("start") << start << QList<int>{0, 0, 0, 0} << " 0問目(0) 0問正答 0問誤答";
        QTest::newRow("first puzzle") << count << QList<int>{1, 1, 0, 0} << " 1問目(1) 0回正答 0回誤答";
        QTest::newRow("one wrong") << count << QList<int>{1, 2, 0, 1} << " 1問目(2) 0回正答 1回誤答";
        QTest::newRow("made third") << creation << QList<int>{3, 1, 1, 1}
                                    << " 3問目( 1) 1回正答 1回誤答";
        QTest::newRow("made fourth") << creation << QList<int>{4, 1, 1, 2}
                                     << " 4問目( 1) 1回正答 2回誤答";
        QTest::newRow("two digits") << count << QList<int>{12, 10, 11, 9}
                                    << " 12問目(10) 11回正答 9回誤答";
    }
    void statusForms()
    {
        QFETCH(int, form);
        QFETCH(QList<int>, counts);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(
                     statusLine(StatusForm(form), counts[0], counts[1], counts[2], counts[3])),
                 text);
    }

    // What a screen reader is told after a press changed the squares.
    void placementAnnouncements_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QPoint>("square");
        QTest::addColumn<QString>("said");
        using Kind = Placement::Kind;
        QTest::newRow("placed") << int(Kind::placed) << int(code::personC) << QPoint(1, 2)
                                << "Ｃを置きました（横1，縦2）";
        QTest::newRow("moved") << int(Kind::moved) << int(code::personC) << QPoint(4, 4)
                               << "Ｃを動かしました（横4，縦4）";
        QTest::newRow("mirror added") << int(Kind::placed) << int(code::slash) << QPoint(2, 6)
                                      << "／を置きました（横2，縦6）";
        QTest::newRow("mirror removed") << int(Kind::removed) << int(code::backslash)
                                        << QPoint(2, 6) << "＼を取り除きました（横2，縦6）";
    }
    void placementAnnouncements()
    {
        QFETCH(int, kind);
        QFETCH(int, symbol);
        QFETCH(QPoint, square);
        QFETCH(QString, said);
        const Placement placement{Placement::Kind(kind), Code(symbol), {square.x(), square.y()}};
        QCOMPARE(QString::fromStdString(placementAnnouncement(placement)), said);
    }

    // A cell says where it is first, then what is there.
    void cellNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty square") << "" << QPoint(1, 8) << "横1，縦8：空き";
        QTest::newRow("a person") << "Ｃ" << QPoint(3, 5) << "横3，縦5：Ｃ";
        QTest::newRow("a lettered lookout") << "Ｄ" << QPoint(0, 5) << "左ののぞき窓（縦5）：Ｄ";
        QTest::newRow("a lookout that sees nobody") << "" << QPoint(4, 9) << "上ののぞき窓（横4）：なし";
        QTest::newRow("right") << "Ａ" << QPoint(9, 2) << "右ののぞき窓（縦2）：Ａ";
        QTest::newRow("bottom") << "" << QPoint(8, 0) << "下ののぞき窓（横8）：なし";
    }
    void cellNames()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, cell);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(cellName(text.toStdString(), cell.x(), cell.y())), name);
        // Never the bare letter that the side button of that person says.
        QVERIFY(name.size() > 1);
    }

    void cellHints()
    {
        QCOMPARE(QString::fromStdString(cellHint(4, 4)), QString("ます目"));
        QCOMPARE(QString::fromStdString(cellHint(0, 4)), QString("のぞき窓　Lで視線"));
        QCOMPARE(QString::fromStdString(selectionAnnouncement(code::backslash)), QString("＼を選びました"));
    }
};

QTEST_APPLESS_MAIN(TestTexts)
#include "test_texts.moc"
