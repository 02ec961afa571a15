// SPDX-License-Identifier: MIT
// What a screen reader learns from the windows, read through Qt's
// accessibility interface as an assistive tool would.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <set>

#include "board.h"
#include "help_window.h"
#include "main_window.h"
#include "message_box_watcher.h"
#include "scripted_random.h"

using namespace lumikado;

namespace {

QString name(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}
QString description(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// Every text anywhere below an accessible object, as a reader walks it.
void collectTexts(QAccessibleInterface *node, QStringList &texts)
{
    if (!node)
        return;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (const QString s = node->text(t); !s.isEmpty())
            texts << s;
    for (int i = 0; i < node->childCount(); ++i)
        collectTexts(node->child(i), texts);
}

QStringList textsUnder(QObject *object)
{
    QStringList texts;
    collectTexts(QAccessible::queryAccessibleInterface(object), texts);
    return texts;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void cellsSayWhichSquareOrLookoutTheyAre_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("said");
        QTest::newRow("square (1, 1)") << 1 << 1 << "ます目（横1，縦1）";
        QTest::newRow("square (3, 5)") << 3 << 5 << "ます目（横3，縦5）";
        QTest::newRow("square (8, 8)") << 8 << 8 << "ます目（横8，縦8）";
        QTest::newRow("left lookout") << 0 << 5 << "左ののぞき窓（縦5）";
        QTest::newRow("right lookout") << 9 << 1 << "右ののぞき窓（縦1）";
        QTest::newRow("bottom lookout") << 4 << 0 << "下ののぞき窓（横4）";
        QTest::newRow("top lookout") << 8 << 9 << "上ののぞき窓（横8）";
    }
    void cellsSayWhichSquareOrLookoutTheyAre()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, said);
        Form1 form;
        QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(form.bo(cellIndex(x, y)));
        QCOMPARE(cell->role(), QAccessible::StaticText);
        QCOMPARE(cell->text(QAccessible::Description), said);
    }

    void everyCellHasItsOwnDescription()
    {
        Form1 form;
        std::set<QString> seen;
        for (int index = 0; index < gridSize * gridSize; ++index)
            if (BoardCell *cell = form.bo(index); cell && !cell->isHidden())
                seen.insert(description(cell));
        QCOMPARE(seen.size(), std::size_t(96));
        QVERIFY(!seen.count(QString()));
    }

    // A cell's name is what it shows, also after it changed.
    void cellNamesFollowTheirTexts()
    {
        testing::MessageBoxWatcher boxes;
        Form1 form(firstBuild, testing::ScriptedRandom(testing::samplePuzzleDraws()).source());
        form.m1a()->trigger();
        int named = 0;
        for (int index = 0; index < gridSize * gridSize; ++index)
            if (BoardCell *cell = form.bo(index); cell && !cell->isHidden()) {
                QCOMPARE(name(cell), cell->text());
                named += !cell->text().isEmpty();
            }
        QVERIFY(named > 8);  // the mirrors and the lookout letters

        int free = -1;
        for (int x = 1; x <= squaresPerSide && free < 0; ++x)
            for (int y = 1; y <= squaresPerSide && free < 0; ++y)
                if (form.game().board()(x, y) == code::empty)
                    free = cellIndex(x, y);
        QTest::mouseClick(form.bo(free), Qt::LeftButton);
        QCOMPARE(name(form.bo(free)), QStringLiteral("Ａ"));
        QCOMPARE(name(form.kix(0)), form.kix(0)->text());
        QVERIFY(!name(form.kix(0)).isEmpty());
    }

    void sideColumnSaysSymbolAndAxis()
    {
        Form1 form;
        const QStringList symbols = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "／", "＼", "終"};
        for (int k = 0; k < 8; ++k) {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form.kigou(k));
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), symbols[k]);
            QCOMPARE(description(form.kix(k)), symbols[k] + "の横");
            QCOMPARE(description(form.kiy(k)), symbols[k] + "の縦");
        }
    }

    void rulersAndStatusLineAreRead()
    {
        Form1 form;
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(name(form.tsu(i)), QString::asprintf(" %d", i + 1));
            QCOMPARE(description(form.tsu(i)), QStringLiteral("縦の番号"));
            QCOMPARE(name(form.ysu(i)), QString::asprintf(" %d", i + 1));
            QCOMPARE(description(form.ysu(i)), QStringLiteral("横の番号"));
        }
        QCOMPARE(name(form.label8()), QStringLiteral(" 0問目(0) 0問正答 0問誤答"));
        QCOMPARE(description(form.label8()), QStringLiteral("成績"));
        QCOMPARE(name(form.label1()), QStringLiteral("横"));
        QCOMPARE(name(form.label2()), QStringLiteral("縦"));
    }

    void messageBoxesAreReadWithTheirPrompt()
    {
        QStringList read;
        testing::MessageBoxWatcher boxes([&read] { read = textsUnder(QApplication::activeModalWidget()); });
        Form1 form;
        form.m1b()->trigger();
        QVERIFY2(read.contains("アルファベットや鏡をセットしましょう。\nできたら「終」をクリックしてください。"),
                 qPrintable(read.join(" | ")));
        QVERIFY(read.contains("作成"));
        QVERIFY(read.contains("OK") || read.contains("&OK"));
    }

    void helpWindowIsReadInFull()
    {
        Form1 form;
        form.m3a()->trigger();
        Form2 *help = form.helpWindow();
        QVERIFY(help);
        const QStringList read = textsUnder(help);
        for (int n = 1; n <= 7; ++n)
            QVERIFY2(read.contains(help->label(n)->text()), qPrintable(help->label(n)->text()));
        QVERIFY(read.contains("戻る"));
        QVERIFY(read.contains("ルミカド"));
    }

    // Nothing the main window shows is silent to a reader.
    void everyShownControlOfTheMainWindowSaysSomething()
    {
        Form1 form;
        int controls = 0;
        for (QWidget *w : form.client()->findChildren<QWidget *>()) {
            if (w->isHidden())
                continue;
            ++controls;
            QVERIFY2(!(name(w) + description(w)).isEmpty(), qPrintable(w->metaObject()->className()));
        }
        // 96 cells, 16 ruler numbers, 5 buttons with 10 labels, 2 headings, the status line
        QCOMPARE(controls, 96 + 16 + 15 + 2 + 1);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
