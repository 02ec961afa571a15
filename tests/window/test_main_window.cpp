// SPDX-License-Identifier: MIT
// What a user sees of the main window, headless.
#include <QtTest>

#include <QAction>
#include <QMenuBar>
#include <QRawFont>

#include "board_fixture.h"
#include "help_window.h"
#include "main_window.h"
#include "message_box_watcher.h"
#include "scripted_random.h"

using namespace lumikado;
using testing::Placed;
using testing::ScriptedRandom;

namespace {

using toolkit::qColour;

QColor background(const QWidget *w) { return w->palette().color(QPalette::Window); }
QColor foreground(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

// The colour a user sees at a point of the window's client area.
QColor seenAt(Form1 &window, QPoint p)
{
    const QImage image = window.client()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPointF(p * ratio).toPoint());
}

bool fontCovers(const QFont &font, const QString &text)
{
    const QRawFont raw = QRawFont::fromFont(font);
    for (char32_t ch : text.toUcs4())
        if (ch != ' ' && !raw.supportsCharacter(ch))
            return false;
    return true;
}

bool isJapaneseGothic(const QFont &font)
{
    static const QStringList faces = {"ＭＳ ゴシック", "MS Gothic", "IPAGothic",
                                      "Noto Sans Mono CJK JP", "VL Gothic", "TakaoGothic"};
    return faces.contains(QFontInfo(font).family());
}

struct Shown {
    explicit Shown(Variant variant = firstBuild)
        : random(testing::samplePuzzleDraws()), window(variant, random.source())
    {
        window.show();
        ok = QTest::qWaitForWindowExposed(&window);
    }
    ScriptedRandom random;
    Form1 window;
    bool ok;
};

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void captionAndMenus()
    {
        Shown s;
        QVERIFY(s.ok);
        QCOMPARE(s.window.windowTitle(), QString("ルミカド"));
        QStringList menus;
        for (QAction *a : s.window.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"ゲーム", "評価", "ヘルプ"}));
        QStringList game;
        for (QAction *a : s.window.menuBar()->actions()[0]->menu()->actions())
            game << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(game, (QStringList{"問題を解く", "作って解かせる", "-", "終わり"}));
        QCOMPARE(s.window.m2a()->text(), QString("答え合わせ"));
        QCOMPARE(s.window.m3a()->text(), QString("説明"));
        for (QAction *a : {s.window.m1a(), s.window.m1b(), s.window.m1c(), s.window.m2a(),
                           s.window.m3a()})
            QVERIFY(a->shortcut().isEmpty());
    }

    void boardCellsAfterStartUp()
    {
        Shown s;
        QVERIFY(s.ok);
        int cells = 0;
        for (int index = 0; index < 100; ++index) {
            const auto [x, y] = cellAt(index);
            BoardCell *cell = s.window.bo(index);
            if (isCorner(x, y)) {
                QCOMPARE(cell == nullptr, index != 0);
                continue;
            }
            ++cells;
            QVERIFY(cell && cell->isVisible());
            QVERIFY(cell->text().isEmpty());
            const QColor expected = qColour(isInterior(x, y) ? Colour::lightCyan : Colour::lightMagenta);
            QCOMPARE(background(cell), expected);
            QCOMPARE(seenAt(s.window, cell->geometry().center()), expected);
            QCOMPARE(cell->font().pointSizeF(), 25.0);
        }
        QCOMPARE(cells, 96);
        QVERIFY(!s.window.bo(0)->isVisible());
    }

    void cellsKeepOnePixelGapsAndNeverMerge()
    {
        Shown s;
        for (int x = 0; x < 9; ++x) {
            for (int y = 1; y < 9; ++y) {
                const QRect a = s.window.bo(cellIndex(x, y))->geometry();
                const QRect b = s.window.bo(cellIndex(x + 1, y))->geometry();
                QCOMPARE(b.left() - (a.left() + a.width()), 1);
                QCOMPARE(a.top(), b.top());
                const QRect c = s.window.bo(cellIndex(y, x))->geometry();
                const QRect d = s.window.bo(cellIndex(y, x + 1))->geometry();
                QCOMPARE(c.top() - (d.top() + d.height()), 1);
            }
        }
        // Between the cells the window's green shows.
        const QRect a = s.window.bo(cellIndex(4, 4))->geometry();
        QCOMPARE(seenAt(s.window, QPoint(a.left() + a.width(), a.center().y())), qColour(Colour::green));
    }

    void rulersFrameTheBoard()
    {
        Shown s;
        for (int i = 0; i < 8; ++i) {
            const QString number = QString(" %1").arg(i + 1);
            QLabel *row = s.window.tsu(i);
            QLabel *column = s.window.ysu(i);
            QCOMPARE(row->text(), number);
            QCOMPARE(column->text(), number);
            QVERIFY(row->isVisible() && column->isVisible());
            for (QLabel *ruler : {row, column}) {
                QCOMPARE(background(ruler), qColour(Colour::lightBlue));
                QCOMPARE(foreground(ruler), qColour(Colour::brightWhite));
                QCOMPARE(ruler->font().pointSizeF(), 17.0);
            }
            // Row numbers beside their row, column numbers under their column.
            const QRect square = s.window.bo(cellIndex(i + 1, i + 1))->geometry();
            QVERIFY(row->geometry().center().y() >= square.top() &&
                    row->geometry().center().y() <= square.bottom());
            QVERIFY(column->geometry().center().x() >= square.left() &&
                    column->geometry().center().x() <= square.right());
        }
        // Square (1, 1) is above " 1" and right of " 1", past the lookouts
        // (1, 0) and (0, 1).
        const QRect square = s.window.bo(11)->geometry();
        const QRect below = s.window.bo(10)->geometry();
        const QRect left = s.window.bo(1)->geometry();
        QVERIFY(square.bottom() < below.top() && below.bottom() < s.window.ysu(0)->geometry().top());
        QVERIFY(square.left() > left.right() && left.left() > s.window.tsu(0)->geometry().right());
    }

    void sideColumnAndStatusLine()
    {
        Shown s;
        const QStringList glyphTexts = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "／", "＼", "終"};
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(s.window.kigou(k)->text(), glyphTexts[k]);
            QCOMPARE(s.window.kigou(k)->isVisible(), k < 5);
            QCOMPARE(s.window.kix(k)->isVisible(), k < 5);
            QCOMPARE(s.window.kiy(k)->isVisible(), k < 5);
            QCOMPARE(s.window.kigou(k)->font(), s.window.kigou(0)->font());
            QCOMPARE(s.window.kigou(k)->font().pointSizeF(), 15.0);
            QCOMPARE(s.window.kix(k)->font().pointSizeF(), 15.0);
            for (QLabel *label : {s.window.kix(k), s.window.kiy(k)}) {
                QVERIFY(label->text().isEmpty());
                QCOMPARE(background(label), qColour(Colour::yellow));
            }
            if (k > 0) {
                QCOMPARE(s.window.kigou(k)->y() - s.window.kigou(k - 1)->y(), 50);
                QCOMPARE(s.window.kix(k)->y(), s.window.kigou(k)->y());
            }
        }
        QCOMPARE(seenAt(s.window, s.window.kix(2)->geometry().center()), qColour(Colour::yellow));
        QCOMPARE(s.window.label1()->text(), QString("横"));
        QCOMPARE(s.window.label2()->text(), QString("縦"));
        QCOMPARE(s.window.label1()->font().pointSizeF(), 12.0);
        QCOMPARE(s.window.label8()->text(), QString(" 0問目(0) 0問正答 0問誤答"));
        QCOMPARE(background(s.window.label8()), qColour(Colour::blue));
        QCOMPARE(foreground(s.window.label8()), qColour(Colour::brightWhite));
        QCOMPARE(seenAt(s.window, s.window.label8()->geometry().topLeft() + QPoint(1, 1)),
                 qColour(Colour::blue));
        QCOMPARE(background(s.window.client()), qColour(Colour::green));
    }

    void japaneseTextsHaveGlyphs()
    {
        Shown s;
        QList<QWidget *> widgets = {s.window.label1(), s.window.label2(), s.window.label8()};
        for (int k = 0; k < 8; ++k)
            widgets << s.window.kigou(k) << s.window.kix(k);
        widgets << s.window.bo(45) << s.window.tsu(3);
        for (QWidget *w : widgets)
            QVERIFY2(isJapaneseGothic(w->font()), qPrintable(QFontInfo(w->font()).family()));
        const QString all = "ルミカドＡＢＣＤＥ／＼終横縦問目回正答誤"
                            "ゲーム評価ヘルプ問題を解く作って解かせる終わり答え合わせ説明";
        QVERIFY(fontCovers(s.window.label8()->font(), all));
        QVERIFY(fontCovers(s.window.menuBar()->font(), all));
    }

    void everyControlIsWhole_data()
    {
        QTest::addColumn<int>("build");
        QTest::newRow("lumikado") << 1;
        QTest::newRow("lumikado2") << 2;
    }
    void everyControlIsWhole()
    {
        QFETCH(int, build);
        const Variant variant = build == 1 ? firstBuild : secondBuild;
        Shown s(variant);
        const QRect client = s.window.client()->rect();
        for (QWidget *child : s.window.client()->findChildren<QWidget *>())
            QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
        QVERIFY(client.contains(s.window.kigou(7)->geometry()));
        QCOMPARE(s.window.kigou(7)->y() - s.window.kigou(6)->y(), variant.sidePitch);
        QCOMPARE(client.width(), 507);
    }

    void solveCommandShowsAPuzzle()
    {
        Shown s;
        s.window.m1a()->trigger();
        int mirrorTexts = 0;
        for (int index = 1; index < 100; ++index) {
            BoardCell *cell = s.window.bo(index);
            if (!cell)
                continue;
            const auto [x, y] = cellAt(index);
            const QString text = cell->text();
            if (isInterior(x, y)) {
                QVERIFY(text.isEmpty() || text == "／" || text == "＼");
                mirrorTexts += !text.isEmpty();
            } else {
                const Code seen = s.window.game().answer()(x, y);
                QCOMPARE(text, QString::fromUtf8(glyphs[seen].data(), qsizetype(glyphs[seen].size())));
            }
        }
        QCOMPARE(mirrorTexts, 8);
        QCOMPARE(s.window.bo(cellIndex(1, 1))->text(), QString("／"));
        QCOMPARE(s.window.bo(cellIndex(2, 8))->text(), QString("＼"));
        QCOMPARE(s.window.label8()->text(), QString(" 1問目(1) 0回正答 0回誤答"));
        QCOMPARE(background(s.window.kix(0)), qColour(Colour::lightGreen));
        QCOMPARE(background(s.window.kiy(0)), qColour(Colour::lightGreen));
        QCOMPARE(seenAt(s.window, s.window.kiy(0)->geometry().center()), qColour(Colour::lightGreen));
        for (int k = 1; k < 5; ++k)
            QCOMPARE(background(s.window.kix(k)), qColour(Colour::yellow));
    }

    void clicksPlaceAndSelect()
    {
        Shown s;
        s.window.m1a()->trigger();
        QTest::mouseClick(s.window.bo(cellIndex(3, 5)), Qt::LeftButton);
        QCOMPARE(s.window.bo(cellIndex(3, 5))->text(), QString("Ａ"));
        QCOMPARE(s.window.kix(0)->text(), QString("3"));
        QCOMPARE(s.window.kiy(0)->text(), QString("5"));
        QTest::mouseClick(s.window.kigou(1), Qt::LeftButton);
        QCOMPARE(background(s.window.kix(1)), qColour(Colour::lightGreen));
        QCOMPARE(background(s.window.kix(0)), qColour(Colour::yellow));
        QTest::mouseClick(s.window.bo(cellIndex(4, 5)), Qt::RightButton);
        QTest::mouseClick(s.window.bo(cellIndex(3, 5)), Qt::MiddleButton);  // Ａ is there
        QCOMPARE(s.window.bo(cellIndex(4, 5))->text(), QString("Ｂ"));
        QCOMPARE(s.window.bo(cellIndex(3, 5))->text(), QString("Ａ"));
    }

    void messageBoxes()
    {
        Shown s;
        bool mirrorsShownWhileAsked = false;
        QString statusWhileOpen;
        testing::MessageBoxWatcher boxes([&] {
            mirrorsShownWhileAsked = s.window.kigou(5)->isVisible();
            statusWhileOpen = s.window.label8()->text();
        });

        s.window.m1b()->trigger();
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.last().text,
                 QString("アルファベットや鏡をセットしましょう。\nできたら「終」をクリックしてください。"));
        QCOMPARE(boxes.last().title, QString("作成"));
        QCOMPARE(boxes.last().icon, QMessageBox::Question);
        QVERIFY(mirrorsShownWhileAsked);
        for (int k = 5; k < 8; ++k)
            QVERIFY(s.window.kigou(k)->isVisible());
        QVERIFY(!s.window.kix(7)->isVisible());

        QTest::mouseClick(s.window.bo(cellIndex(2, 2)), Qt::LeftButton);
        QTest::mouseClick(s.window.kigou(7), Qt::LeftButton);
        QCOMPARE(boxes.last().text, QString("アルファベットをすべてセットしてください。"));
        QCOMPARE(boxes.last().title, QString("作成"));

        const std::vector<Placed> at = {{2, 2, 0}, {3, 4, 0}, {5, 6, 0}, {7, 8, 0}, {8, 1, 0}};
        for (int k = 0; k < 5; ++k) {
            QTest::mouseClick(s.window.kigou(k), Qt::LeftButton);
            QTest::mouseClick(s.window.bo(cellIndex(at[k].x, at[k].y)), Qt::LeftButton);
        }
        QTest::mouseClick(s.window.kigou(7), Qt::LeftButton);
        QCOMPARE(boxes.last().text, QString("[OK]をクリックして，誰かに解かせましょう。"));
        QCOMPARE(s.window.label8()->text(), QString(" 1問目( 1) 0回正答 0回誤答"));
        QVERIFY(!s.window.kigou(5)->isVisible());

        for (int k = 4; k >= 0; --k) {  // Ａ last, on a wrong square
            QTest::mouseClick(s.window.kigou(k), Qt::LeftButton);
            QTest::mouseClick(s.window.bo(cellIndex(k == 0 ? 1 : at[k].x, k == 0 ? 1 : at[k].y)),
                              Qt::LeftButton);
        }
        s.window.m2a()->trigger();
        QCOMPARE(boxes.last().title, QString("わるい"));
        QVERIFY(boxes.last().text.startsWith("残念です！ "));
        QCOMPARE(statusWhileOpen, QString(" 1問目(2) 0回正答 1回誤答"));

        QTest::mouseClick(s.window.bo(cellIndex(2, 2)), Qt::LeftButton);
        s.window.m2a()->trigger();
        QCOMPARE(boxes.last().text, QString("おめでとう！　正解です。"));
        QCOMPARE(boxes.last().title, QString("いい"));
        QCOMPARE(statusWhileOpen, QString(" 1問目(2) 1回正答 1回誤答"));

        QCOMPARE(boxes.seen().size(), 5);
        for (qsizetype i = 0; i < boxes.seen().size(); ++i) {
            const testing::SeenBox &box = boxes.seen()[i];
            QCOMPARE(box.buttons.size(), 1);
            QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY(box.modal);
            QCOMPARE(box.icon, i == 0 ? QMessageBox::Question : QMessageBox::Warning);
        }
    }

    void endingTheProgram_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("終わり") << true;
        QTest::newRow("window frame") << false;
    }
    void endingTheProgram()
    {
        QFETCH(bool, fromMenu);
        Shown s;
        s.window.m3a()->trigger();
        QVERIFY(s.window.helpWindow()->isVisible());
        QTimer::singleShot(0, &s.window, [&] {
            if (fromMenu)
                s.window.m1c()->trigger();
            else
                s.window.close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        bool timedOut = false;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        guard.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
        QVERIFY(!s.window.isVisible());
        QVERIFY(!s.window.helpWindow()->isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
