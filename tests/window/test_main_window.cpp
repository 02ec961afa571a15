// SPDX-License-Identifier: MIT
// What a user sees of the main window, headless.
#include <QtTest>

#include <QAction>
#include <QTimer>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>

#include <cmath>

#include "companions/help_window.h"
#include "support/board_fixture.h"
#include "support/gothic_face.h"
#include "support/language.h"
#include "support/message_box_watcher.h"
#include "support/scripted_random.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "window/main_window.h"
#include "toolkit/palette.h"

using namespace lumikado;
using testing::inLanguage;
using testing::ScriptedRandom;

namespace {

// Reads the palette, which tells the colour a widget was given, not what reached the screen. Tests
// that care about the paint pair it with seenAt(), which reads the pixels.
QColor background(const QWidget *w) { return w->palette().color(QPalette::Window); }
QColor foreground(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

// The colour a user sees at a point of the window's client area.
QColor seenAt(MainWindow &window, QPoint p)
{
    // Grabbing the client paints its children too, so the point is in the same coordinates as the
    // geometry() of the client's own children. The image is in device pixels, hence the scaling:
    // at a ratio of 2 the point (10, 20) is read at pixel (20, 40).
    const QImage image = window.client()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPointF(p * ratio).toPoint());
}

bool fontCovers(const QFont &font, const QString &text)
{
    // A raw font is one physical face with no fallback to others, so a character that Qt would
    // borrow from another font counts as absent here. Going through UCS-4 keeps a character
    // outside the basic plane as one value instead of two surrogates. An empty text counts as
    // covered.
    const QRawFont raw = QRawFont::fromFont(font);
    for (char32_t ch : text.toUcs4())
        if (ch != ' ' && !raw.supportsCharacter(ch))
            return false;
    return true;
}

bool isJapaneseGothic(const QFont &font)
{
    return testing::isGothicFace(font);
}

// The window on its scripted draws, shown for the length of one test. The order of the members
// matters: they are built in the order they are declared, and the window's constructor takes
// random.source(), so `random` has to come first; it also outlives the window when the two are
// destroyed.
struct OpenWindow {
    explicit OpenWindow(Build build = firstBuild)
        : random(testing::samplePuzzleDraws()), window(build, random.source())
    {
        window.show();
        // Kept rather than checked here, because QVERIFY only returns from the function it stands
        // in: within a constructor it would not end the test. Each test decides for itself whether
        // to ask for `ok`.
        ok = QTest::qWaitForWindowExposed(&window);
    }
    ScriptedRandom random;
    MainWindow window;
    bool ok;
};

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Rows added in initTestCase_data are global: Qt Test runs every test function once for each
    // of them. A test with rows of its own, such as everyControlIsWhole, runs once for each
    // pairing of a language with its own row.
    void initTestCase_data() { testing::addLanguageColumn(); }
    // Qt Test calls init() before each run of a test function, data rows included, so the row's
    // language is set before the test builds its window. inLanguage() then picks the expected
    // text, Japanese first and English second.
    void init() { testing::speakRowLanguage(); }

    void captionAndMenus()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        QCOMPARE(s.window.windowTitle(), inLanguage("ルミカド", "Lumikado"));
        QStringList menus;
        for (QAction *a : s.window.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, inLanguage("ゲーム 編集 評価 表示 ヘルプ", "&Game &Edit &Check &View &Help").split(' '));
        QStringList game;
        // Separators are written as "-", so their place in the menu is compared along with the
        // texts.
        for (QAction *a : s.window.menuBar()->actions()[0]->menu()->actions())
            game << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(game, inLanguage("問題を解く|今日の問題|作って解かせる|作るのをやめる|最初から|難易度|練習|問題コードをコピー|結果をコピー|問題コードを入力…|記録|-|終わり",
                                  "&New Puzzle|Puzzle of the Da&y|&Make a Puzzle|&Stop Making|&Restart|&Difficulty|&Practise|&Copy Puzzle Code|Copy Res&ult|&Enter Puzzle Code…|S&tatistics|-|&Quit")
                           .split('|'));
        QStringList practice;
        // Submenus are reached by position, counted from 0 with separators included: 6 is the
        // practice menu, 5 the difficulty and, in the view menu, 5 the colours. An entry put in
        // above them shifts these numbers, which then have to change with the lists compared here.
        for (QAction *a : s.window.menuBar()->actions()[0]->menu()->actions()[6]->menu()->actions())
            practice << a->text();
        QCOMPARE(practice, inLanguage("誰も見えない視線|視線の交わり|最初に見える人|見えない人|もし～なら",
                                      "&Lines That See Nobody|&Crossings|&First on the Line|&Unseen People|&Suppositions")
                               .split('|'));
        QStringList levels;
        // The star marks the checked entry, so one comparison covers the texts, their order and
        // which choice holds at the start.
        for (QAction *a : s.window.menuBar()->actions()[0]->menu()->actions()[5]->menu()->actions())
            levels << a->text() + (a->isChecked() ? "*" : "");
        QCOMPARE(levels, inLanguage("クラシック*|やさしい|ふつう|むずかしい", "&Classic*|&Easy|&Medium|Ha&rd").split('|'));
        QStringList edit;
        // First and last shortcut of each entry: an entry with a single one shows it twice, as in
        // "Ctrl+Z Ctrl+Z". constFirst() needs a list that is not empty, so every entry of this
        // menu must have a shortcut. Portable text keeps the key names the same in each language
        // and on each platform.
        for (QAction *a : s.window.menuBar()->actions()[1]->menu()->actions())
            edit << a->text() + " " + a->shortcuts().constFirst().toString(QKeySequence::PortableText) + " " +
                        a->shortcuts().constLast().toString(QKeySequence::PortableText);
        QCOMPARE(edit, inLanguage("元に戻す Ctrl+Z Ctrl+Z|やり直し Ctrl+Shift+Z Ctrl+Y", "&Undo Ctrl+Z Ctrl+Z|&Redo Ctrl+Shift+Z Ctrl+Y")
                           .split('|'));
        QStringList check;
        for (QAction *a : s.window.menuBar()->actions()[2]->menu()->actions())
            check << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(check, inLanguage("答え合わせ|ヒント|答えを見る|間違いの前まで戻す|-|解き方を見る…",
                                   "Check &Answer|&Hint|&Show Solution|Undo &Mistakes|-|&Explain the Solution…")
                            .split('|'));
        QCOMPARE(s.window.checkAction()->text(), inLanguage("答え合わせ", "Check &Answer"));
        QCOMPARE(s.window.helpAction()->text(), inLanguage("説明", "&How to Play"));
        QStringList view;
        // Text, a space, then the shortcut. An entry without a shortcut therefore ends in a space,
        // and the separator, having neither, becomes a single space; the expected strings carry
        // those spaces on purpose.
        for (QAction *a : s.window.menuBar()->actions()[3]->menu()->actions())
            view << a->text() + " " + a->shortcut().toString(QKeySequence::PortableText);
        QCOMPARE(view, inLanguage("拡大 Ctrl++|縮小 Ctrl+-|元の大きさ Ctrl+0| |時間を表示 |配色 ", "Zoom &In Ctrl++|Zoom &Out Ctrl+-|&Normal Size Ctrl+0| |Show &Clock |&Colours ")
                           .split('|'));
        QStringList looks;
        for (QAction *a : s.window.menuBar()->actions()[3]->menu()->actions()[5]->menu()->actions())
            looks << a->text() + (a->isChecked() ? "*" : "");
        QCOMPARE(looks, inLanguage("デスクトップに合わせる*|いつもの色|ダーク|ハイコントラスト",
                                   "&Follow the Desktop*|C&lassic|&Dark|&High Contrast").split('|'));
        QStringList help;
        for (QAction *a : s.window.menuBar()->actions()[4]->menu()->actions())
            help << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(help, inLanguage("説明|遊び方|解き方の手筋|-|ルミカドについて", "&How to Play|Rules and &Keys|Solving &Techniques|-|&About Lumikado")
                           .split('|'));
        // Keys beside the texts, which stay as they are.
        QCOMPARE(s.window.newPuzzleAction()->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(s.window.makePuzzleAction()->shortcut(), QKeySequence("Ctrl+M"));
        // The standard key for quitting is empty on platforms that define none; there the window
        // must offer Ctrl+Q instead.
        const QKeySequence quit(QKeySequence::Quit);
        QCOMPARE(s.window.quitAction()->shortcut(), quit.isEmpty() ? QKeySequence("Ctrl+Q") : quit);
        QCOMPARE(s.window.checkAction()->shortcut(), QKeySequence("Ctrl+K"));
        QCOMPARE(s.window.helpAction()->shortcut(), QKeySequence(QKeySequence::HelpContents));
    }

    void paletteColours()
    {
        // The numbers are spelt out here once. The other tests compare with qColour() and would
        // not notice if a palette entry itself changed.
        QCOMPARE(qColour(Colour::blue), QColor(0, 0, 128));
        QCOMPARE(qColour(Colour::green), QColor(0, 128, 0));
        QCOMPARE(qColour(Colour::lightBlue), QColor(0, 0, 255));
        QCOMPARE(qColour(Colour::lightGreen), QColor(0, 255, 0));
        QCOMPARE(qColour(Colour::lightCyan), QColor(0, 255, 255));
        QCOMPARE(qColour(Colour::lightMagenta), QColor(255, 0, 255));
        QCOMPARE(qColour(Colour::yellow), QColor(255, 255, 0));
        QCOMPARE(qColour(Colour::brightWhite), QColor(255, 255, 255));
    }

    // The time on the puzzle at the menu bar's right, ticking once a second
    // only while it is shown, a puzzle is open and the window is active.
    void theClockTicksOnlyWhereItIsSeen()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        // Being exposed is not enough: the timer runs only in the active window, so the test has
        // to wait for activation before it expects a tick.
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QVERIFY(!s.window.clock()->isVisible());
        QVERIFY(!s.window.clockTimer()->isActive());
        s.window.newPuzzleAction()->trigger();
        QVERIFY(s.window.clock()->isVisible());
        // Only the start of the text is compared, so a slow run does not fail: "0:0" matches
        // everything from 0:00 to 0:09.
        QVERIFY(s.window.clock()->text().startsWith(inLanguage("0分", "0:0")));
        QVERIFY(s.window.clockTimer()->isActive());
        QCOMPARE(s.window.clockTimer()->interval(), 1000);
        // View → Show Clock off: hidden and still; on again.
        QAction *shown = s.window.action(Command::showClock);
        // The action is checkable, so each trigger() flips it. The test relies on it starting
        // checked: the first trigger hides the clock, the second brings it back.
        QVERIFY(shown->isCheckable() && shown->isChecked());
        shown->trigger();
        QVERIFY(!shown->isChecked());
        QVERIFY(!s.window.clock()->isVisible());
        QVERIFY(!s.window.clockTimer()->isActive());
        QCOMPARE(s.window.note()->text(), inLanguage("時間を隠します。", "Clock hidden."));
        shown->trigger();
        QVERIFY(s.window.clockTimer()->isActive());
        // Another window active: no tick until this one is again.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        // The change of active window arrives through the event loop, so the state is polled
        // instead of read at once. The same holds on the way back.
        QTRY_VERIFY(!s.window.clockTimer()->isActive());
        QApplication::setActiveWindow(&s.window);
        QTRY_VERIFY(s.window.clockTimer()->isActive());
        // Solved: the time stays, and stands still.
        for (int p = 0; p < personCount; ++p) {
            // The scripted draws give a known puzzle and samplePersons its solution, so putting
            // each person on their square leads to a right answer.
            QTest::mouseClick(s.window.symbolButton(p), Qt::LeftButton);
            QTest::mouseClick(s.window.cell(cellIndex(testing::samplePersons[std::size_t(p)])), Qt::LeftButton);
        }
        {
            // The result box comes up inside trigger(), so the watcher has to exist before the
            // check is asked for.
            testing::MessageBoxWatcher boxes;
            s.window.checkAction()->trigger();
        }
        QVERIFY(s.window.state().position.is(Phase::solved));
        QVERIFY(s.window.clock()->isVisible());
        QVERIFY(!s.window.clockTimer()->isActive());
    }

    // The window keeps its design size: it can be neither resized nor maximized.
    void theWindowHasAFixedSize()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        const QSize size = s.window.size();
        QCOMPARE(s.window.minimumSize(), size);
        QCOMPARE(s.window.maximumSize(), size);
        // The menu bar and the client make up the whole height. The status line lies within the
        // client, so it adds nothing of its own.
        QCOMPARE(size, QSize(s.window.client()->width(),
                             s.window.client()->height() + s.window.menuBar()->height()));
        // (Desktops read the fixed size as min and max hints and offer no maximize;
        // the offscreen platform maximizes whatever the hints say.)
        s.window.resize(size * 2);
        // Qt holds a resize() within the minimum and maximum size, so asking for double the size
        // has to leave the window as it was.
        QCOMPARE(s.window.size(), size);
    }

    void boardCellsAfterStartUp()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        int cells = 0;
        for (int index = 0; index < 100; ++index) {
            // An index is 10 * x + y on a grid of ten by ten, with y growing upwards: index 45 is
            // (4, 5). The squares have x and y from 1 to 8; the lookouts lie round them at 0 and
            // 9.
            const auto [x, y] = cellAt(index);
            BoardCell *cell = s.window.cell(index);
            if (isCorner(x, y)) {
                // The four corners hold no cell and cell() gives null for them, so a loop over all
                // the indices has to test for that before using the pointer.
                QCOMPARE(cell, nullptr);
                continue;
            }
            ++cells;
            QVERIFY(cell && cell->isVisible());
            QVERIFY(cell->text().isEmpty());
            const QColor expected =
                qColour(isInterior(x, y) ? Colour::lightCyan : Colour::lightMagenta);
            // The colour is checked twice, as set in the palette and as painted. The cell is still
            // empty, so its centre shows the ground and not a glyph.
            QCOMPARE(background(cell), expected);
            QCOMPARE(seenAt(s.window, cell->geometry().center()), expected);
            QCOMPARE(cell->font().pointSizeF(), 25.0);
        }
        // 100 places less the 4 corners: 64 squares and 32 lookouts.
        QCOMPARE(cells, 96);
    }

    void cellsKeepOnePixelGapsAndNeverMerge()
    {
        OpenWindow s;
        for (int x = 0; x < 9; ++x) {
            // With one coordinate kept from 1 to 8 the pairs never touch a corner, so no pointer
            // is null. Swapping the roles of x and y lets the same loop cover the vertical
            // neighbours.
            for (int y = 1; y < 9; ++y) {
                const QRect a = s.window.cell(cellIndex(x, y))->geometry();
                const QRect b = s.window.cell(cellIndex(x + 1, y))->geometry();
                // The edge is worked out as left + width because QRect::right() is one less than
                // that. A cell at 10 with a width of 40 ends at 50; its neighbour has to start at
                // 51, leaving one pixel between them.
                QCOMPARE(b.left() - (a.left() + a.width()), 1);
                QCOMPARE(a.top(), b.top());
                const QRect c = s.window.cell(cellIndex(y, x))->geometry();
                const QRect d = s.window.cell(cellIndex(y, x + 1))->geometry();
                // y grows upwards while pixels grow downwards, so the cell at x + 1 is the upper
                // one, and its lower edge is subtracted from the top of `c`.
                QCOMPARE(c.top() - (d.top() + d.height()), 1);
            }
        }
        // Between the cells the window's green shows.
        const QRect a = s.window.cell(cellIndex(4, 4))->geometry();
        // left + width is the first pixel past the cell, which is the gap itself.
        QCOMPARE(seenAt(s.window, QPoint(a.left() + a.width(), a.center().y())),
                 qColour(Colour::green));
    }

    void rulersFrameTheBoard()
    {
        OpenWindow s;
        for (int i = 0; i < 8; ++i) {
            const QString number = QString(" %1").arg(i + 1);
            QLabel *row = s.window.rowNumber(i);
            QLabel *column = s.window.columnNumber(i);
            QCOMPARE(row->text(), number);
            QCOMPARE(column->text(), number);
            QVERIFY(row->isVisible() && column->isVisible());
            for (QLabel *ruler : {row, column}) {
                QCOMPARE(background(ruler), qColour(Colour::lightBlue));
                QCOMPARE(foreground(ruler), qColour(Colour::brightWhite));
                QCOMPARE(ruler->font().pointSizeF(), 17.0);
            }
            // Row numbers beside their row, column numbers under their column.
            const QRect square = s.window.cell(cellIndex(i + 1, i + 1))->geometry();
            QVERIFY(row->geometry().center().y() >= square.top() &&
                    row->geometry().center().y() <= square.bottom());
            QVERIFY(column->geometry().center().x() >= square.left() &&
                    column->geometry().center().x() <= square.right());
        }
        // Square (1, 1) is above " 1" and right of " 1", past the lookouts
        // (1, 0) and (0, 1).
        const QRect square = s.window.cell(11)->geometry();
        const QRect below = s.window.cell(10)->geometry();
        const QRect left = s.window.cell(1)->geometry();
        QVERIFY(square.bottom() < below.top() &&
                below.bottom() < s.window.columnNumber(0)->geometry().top());
        QVERIFY(square.left() > left.right() &&
                left.left() > s.window.rowNumber(0)->geometry().right());
    }

    void sideColumnAndStatusLine()
    {
        OpenWindow s;
        const QStringList glyphTexts = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "／", "＼", inLanguage("終", "✓")};
        for (int k = 0; k < 8; ++k) {
            // The first five buttons are the people. The two mirrors and the button that ends the
            // making exist from the start but stay hidden until a puzzle is being made.
            QCOMPARE(s.window.symbolButton(k)->text(), glyphTexts[k]);
            QCOMPARE(s.window.symbolButton(k)->isVisible(), k < 5);
            QCOMPARE(s.window.placedColumn(k)->isVisible(), k < 5);
            QCOMPARE(s.window.placedRow(k)->isVisible(), k < 5);
            QCOMPARE(s.window.symbolButton(k)->font(), s.window.symbolButton(0)->font());
            QCOMPARE(s.window.symbolButton(k)->font().pointSizeF(), 15.0);
            QCOMPARE(s.window.placedColumn(k)->font().pointSizeF(), 15.0);
            // Hidden labels are checked as well: text and palette can be read without anything
            // being painted. Only a visible label is compared by its pixels further down.
            for (QLabel *label : {s.window.placedColumn(k), s.window.placedRow(k)}) {
                QVERIFY(label->text().isEmpty());
                QCOMPARE(background(label), qColour(Colour::yellow));
            }
            if (k > 0) {
                // 50 is the distance in the first build, which OpenWindow takes by default.
                // everyControlIsWhole checks the last two buttons against each build's own
                // sidePitch.
                QCOMPARE(s.window.symbolButton(k)->y() - s.window.symbolButton(k - 1)->y(), 50);
                QCOMPARE(s.window.placedColumn(k)->y(), s.window.symbolButton(k)->y());
            }
        }
        QCOMPARE(seenAt(s.window, s.window.placedColumn(2)->geometry().center()),
                 qColour(Colour::yellow));
        QCOMPARE(s.window.columnHeading()->text(), inLanguage("横", " X"));
        QCOMPARE(s.window.rowHeading()->text(), inLanguage("縦", " Y"));
        QCOMPARE(s.window.columnHeading()->font().pointSizeF(), 12.0);
        QCOMPARE(s.window.statusLine()->text(),
                 inLanguage(" 0問目(0) 0問正答 0問誤答", "No. 0, try 0: 0 right, 0 wrong"));
        QCOMPARE(background(s.window.statusLine()), qColour(Colour::blue));
        QCOMPARE(foreground(s.window.statusLine()), qColour(Colour::brightWhite));
        // One pixel in from the corner, to read the ground and not the text.
        QCOMPARE(seenAt(s.window, s.window.statusLine()->geometry().topLeft() + QPoint(1, 1)),
                 qColour(Colour::blue));
        QCOMPARE(background(s.window.client()), qColour(Colour::green));
    }

    void textsHaveGlyphs()
    {
        OpenWindow s;
        // The board and its side column in the gothic in every language;
        // the status line and the menus too in Japanese only.
        QList<QWidget *> widgets = {s.window.columnHeading(), s.window.rowHeading()};
        for (int k = 0; k < 8; ++k)
            widgets << s.window.symbolButton(k) << s.window.placedColumn(k);
        widgets << s.window.cell(45) << s.window.rowNumber(3);
        for (QWidget *w : widgets)
            QVERIFY2(isJapaneseGothic(w->font()), qPrintable(QFontInfo(w->font()).family()));
        // The inequality of two booleans means exactly one of them holds: the gothic when Japanese
        // is spoken, another face when English is. The casts give the label and the menu bar one
        // type, which the list in the loop needs.
        for (QWidget *w : {static_cast<QWidget *>(s.window.statusLine()), static_cast<QWidget *>(s.window.menuBar())})
            QVERIFY2(isJapaneseGothic(w->font()) != testing::englishSpoken(), qPrintable(QFontInfo(w->font()).family()));
        const QString all = inLanguage("ルミカドＡＢＣＤＥ／＼終横縦問目回正答誤"
                                       "ゲーム評価ヘルプ問題を解く作って解かせる終わり答え合わせ説明",
                                       "LumikadoXYNo.trywrongGameCheckHelpQuitRules…“”©");
        // Both signs for the finishing button, ✓ and 終, are asked of this font in either language,
        // since the font does not change with the language.
        QVERIFY(fontCovers(s.window.symbolButton(0)->font(), "ＡＢＣＤＥ／＼✓終"));
        QVERIFY(fontCovers(s.window.statusLine()->font(), all));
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
        // The row carries a plain number, which is turned into the build here: 1 is the first,
        // anything else the second.
        const Build variant = build == 1 ? firstBuild : secondBuild;
        OpenWindow s(variant);
        const QRect client = s.window.client()->rect();
        // findChildren() returns hidden widgets too, so the buttons that appear only while a
        // puzzle is made also have to fit, even though nobody sees them yet.
        for (QWidget *child : s.window.client()->findChildren<QWidget *>())
            QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
        QVERIFY(client.contains(s.window.symbolButton(7)->geometry()));
        // The last two buttons are enough to show which build's spacing was used. The client's
        // width, on the other hand, must be the same in both builds.
        QCOMPARE(s.window.symbolButton(7)->y() - s.window.symbolButton(6)->y(), variant.sidePitch);
        QCOMPARE(client.width(), 507);
    }

    void newPuzzleShowsAPuzzle()
    {
        OpenWindow s;
        s.window.newPuzzleAction()->trigger();
        int mirrorTexts = 0;
        for (int index = 0; index < 100; ++index) {
            BoardCell *cell = s.window.cell(index);
            if (!cell)
                continue;
            const auto [x, y] = cellAt(index);
            const QString text = cell->text();
            if (isInterior(x, y)) {
                QVERIFY(text.isEmpty() || text == "／" || text == "＼");
                // A boolean adds 0 or 1, so this counts the squares that show a mirror. People are
                // not on the board yet, so any other text in a square fails the line above.
                mirrorTexts += !text.isEmpty();
            } else {
                // The lookouts are compared with the puzzle in the state, not with fixed letters.
                // The glyph's length is passed on with its bytes, so the conversion does not look
                // for a terminating zero.
                const Symbol seen = s.window.state().puzzle.seen[lookoutNumber({x, y})];
                QCOMPARE(text,
                         QString::fromUtf8(glyphs[seen].data(), qsizetype(glyphs[seen].size())));
            }
        }
        // The number and the two mirrors below belong to the scripted draws; other draws in
        // samplePuzzleDraws() would need other values here.
        QCOMPARE(mirrorTexts, 8);
        QCOMPARE(s.window.cell(cellIndex(1, 1))->text(), QString("／"));
        QCOMPARE(s.window.cell(cellIndex(2, 8))->text(), QString("＼"));
        QCOMPARE(s.window.statusLine()->text(),
                 inLanguage(" 1問目(1) 0回正答 0回誤答", "No. 1, try 1: 0 right, 0 wrong"));
        // A new puzzle starts with the first person selected, told by the green on both of that
        // row's labels. The loop below makes sure no other row shares it.
        QCOMPARE(background(s.window.placedColumn(0)), qColour(Colour::lightGreen));
        QCOMPARE(background(s.window.placedRow(0)), qColour(Colour::lightGreen));
        QCOMPARE(seenAt(s.window, s.window.placedRow(0)->geometry().center()),
                 qColour(Colour::lightGreen));
        for (int k = 1; k < 5; ++k)
            QCOMPARE(background(s.window.placedColumn(k)), qColour(Colour::yellow));
    }

    // The selected row is told by more than its green labels: a dark frame
    // round its button, and the keyboard's button by a white ring, each at
    // least 3 : 1 against the window's green, read from what is painted.
    void theSelectionAndTheFocusBeyondColour()
    {
        OpenWindow s;
        QVERIFY(s.ok);
        s.window.newPuzzleAction()->trigger();
        s.window.symbolButton(1)->click();
        const SideCues &cues = *s.window.sideCues();
        QVERIFY(cues.selectedFrame().contains(s.window.symbolButton(1)->geometry()));
        // click() presses the button without moving the keyboard focus to it, so there may be no
        // ring yet; if there is one, it has to be round this button.
        QVERIFY(cues.focusRing().isEmpty() || cues.focusRing().contains(s.window.symbolButton(1)->geometry()));
        // The focus moves to a button other than the selected one, so that frame and ring are both
        // on show in different places. The picture is taken only after this, since it has to hold
        // the two.
        s.window.symbolButton(3)->setFocus(Qt::TabFocusReason);
        QVERIFY(cues.focusRing().contains(s.window.symbolButton(3)->geometry()));
        QVERIFY(!cues.focusRing().intersects(s.window.symbolButton(2)->geometry()));
        QVERIFY(!cues.focusRing().intersects(s.window.placedColumn(3)->geometry()));
        const QImage shot = s.window.client()->grab().toImage();
        // The relative luminance of the accessibility guidelines: each channel is made linear,
        // then weighted, green most of all. It runs from 0 for black to 1 for white.
        const auto luminance = [](QColor c) {
            const auto channel = [](double v) { v /= 255; return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
        };
        // The ratio runs from 1 for equal colours to 21 for black on white, whichever comes first.
        // The window's green, (0, 128, 0), has a luminance of about 0.154: white on it gives 1.05
        // / 0.204, about 5.1, and black 0.204 / 0.05, about 4.1. Both pass the 3 asked for below.
        const auto contrast = [&](QColor a, QColor b) {
            const double la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        const qreal ratio = shot.devicePixelRatio();
        const auto pixel = [&](QPoint at) { return shot.pixelColor((QPointF(at) * ratio).toPoint()); };
        // The window's ground, read between the ring and the next button.
        const QColor green = pixel({cues.focusRing().center().x(), cues.focusRing().bottom() + 4});
        // Should the layout move something else under this point, the test stops here instead of
        // measuring the contrasts against the wrong ground.
        QCOMPARE(green, qColour(Colour::green));
        // Along the top edge of each: the frame is one line, the ring broken
        // into dots with the green between them, so they differ in shape.
        const auto topEdge = [&](const QRect &r) {
            QSet<QRgb> seen;
            // Three pixels are left out at each end, so that what is painted at the corners does
            // not count as part of the edge.
            for (int x = r.left() + 3; x < r.right() - 3; ++x)
                seen << pixel({x, r.top()}).rgb();
            return seen;
        };
        const QSet<QRgb> frameEdge = topEdge(cues.selectedFrame());
        const QSet<QRgb> ringEdge = topEdge(cues.focusRing());
        QCOMPARE(frameEdge.size(), 1);
        QVERIFY(ringEdge.contains(green.rgb()));
        QVERIFY(ringEdge.size() >= 2);
        // The set is known to hold exactly one colour by now, as the comparison above would have
        // ended the test otherwise, so begin() may be dereferenced.
        const QColor frame = QColor(*frameEdge.begin());
        // Starting from the ground itself, whose contrast with itself is 1, the loop keeps the
        // colour that stands out most. A pixel blended between dot and ground thus loses to the
        // core of the dot.
        QColor ring = green;
        for (const QRgb c : ringEdge)
            if (contrast(QColor(c), green) > contrast(ring, green))
                ring = QColor(c);
        QVERIFY2(contrast(frame, green) >= 3, qPrintable(frame.name() + " on " + green.name()));
        QVERIFY2(contrast(ring, green) >= 3, qPrintable(ring.name() + " on " + green.name()));
        QVERIFY(frame != ring);
        // Where nothing is selected (at start-up), no frame.
        MainWindow fresh;
        QVERIFY(fresh.sideCues()->selectedFrame().isEmpty());
    }

    void clicksPlaceAndSelect()
    {
        OpenWindow s;
        s.window.newPuzzleAction()->trigger();
        // The new puzzle has Ａ selected, so the click needs no button first. The labels then give
        // the place as x under the column heading and y under the row heading: 3 and 5.
        QTest::mouseClick(s.window.cell(cellIndex(3, 5)), Qt::LeftButton);
        QCOMPARE(s.window.cell(cellIndex(3, 5))->text(), QString("Ａ"));
        QCOMPARE(s.window.placedColumn(0)->text(), QString("3"));
        QCOMPARE(s.window.placedRow(0)->text(), QString("5"));
        QTest::mouseClick(s.window.symbolButton(1), Qt::LeftButton);
        QCOMPARE(background(s.window.placedColumn(1)), qColour(Colour::lightGreen));
        QCOMPARE(background(s.window.placedColumn(0)), qColour(Colour::yellow));
        // A right click places a person just as a left click does. The middle click goes to a
        // taken square and must change nothing: had it moved Ｂ there, (4, 5) would be empty or Ａ
        // overwritten, and both are compared below.
        QTest::mouseClick(s.window.cell(cellIndex(4, 5)), Qt::RightButton);
        QTest::mouseClick(s.window.cell(cellIndex(3, 5)), Qt::MiddleButton);  // Ａ is there
        QCOMPARE(s.window.cell(cellIndex(4, 5))->text(), QString("Ｂ"));
        QCOMPARE(s.window.cell(cellIndex(3, 5))->text(), QString("Ａ"));
    }

    void messageBoxes()
    {
        OpenWindow s;
        bool mirrorsShownWhileAsked = false;
        QString statusWhileOpen;
        // The function runs while a box is open, which is the only time to see what the player
        // sees behind it. Both variables are overwritten by each further box, so they have to be
        // read before the next one comes.
        testing::MessageBoxWatcher boxes([&] {
            mirrorsShownWhileAsked = s.window.symbolButton(5)->isVisible();
            statusWhileOpen = s.window.statusLine()->text();
        });

        s.window.makePuzzleAction()->trigger();
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.last().text,
                 inLanguage("アルファベットや鏡をセットしましょう。\nできたら「終」をクリックしてください。",
                            "Place the five people and any number of mirrors,\nthen click ✓ (Done)."));
        const QString making = inLanguage("作成", "Make a Puzzle");
        QCOMPARE(boxes.last().title, making);
        QCOMPARE(boxes.last().icon, QMessageBox::Question);
        QVERIFY(mirrorsShownWhileAsked);
        for (int k = 5; k < 8; ++k)
            QVERIFY(s.window.symbolButton(k)->isVisible());
        QVERIFY(!s.window.placedColumn(7)->isVisible());

        // Only Ａ is placed, so finishing has to be refused, and the making goes on: the next steps
        // carry on from this board.
        QTest::mouseClick(s.window.cell(cellIndex(2, 2)), Qt::LeftButton);
        QTest::mouseClick(s.window.symbolButton(7), Qt::LeftButton);
        QCOMPARE(boxes.last().text,
                 inLanguage("アルファベットをすべてセットしてください。", "Place all five people, A to E, before clicking ✓."));
        QCOMPARE(boxes.last().title, making);

        // No mirrors, so each lookout sees straight along its row or column, and no two people
        // share either. Ａ already stands on the first of these squares; clicking it again must
        // leave Ａ there, or the five would not be complete.
        const std::vector<Cell> at = {{2, 2}, {3, 4}, {5, 6}, {7, 8}, {8, 1}};
        for (int k = 0; k < 5; ++k) {
            QTest::mouseClick(s.window.symbolButton(k), Qt::LeftButton);
            QTest::mouseClick(s.window.cell(cellIndex(at[k].x, at[k].y)), Qt::LeftButton);
        }
        QTest::mouseClick(s.window.symbolButton(7), Qt::LeftButton);
        QCOMPARE(boxes.last().text, inLanguage("[OK]をクリックして，誰かに解かせましょう。",
                                               "Your puzzle is ready. Click OK, then let somebody solve it."));
        QCOMPARE(boxes.last().title, making);
        // The Japanese line pads the try with a space, "( 1)", for a puzzle somebody made, where a
        // drawn one shows "(1)". The two expected strings differ for that reason and should not be
        // made alike.
        QCOMPARE(s.window.statusLine()->text(),
                 inLanguage(" 1問目( 1) 0回正答 0回誤答", "No. 1, try 1: 0 right, 0 wrong"));
        QVERIFY(!s.window.symbolButton(5)->isVisible());

        // Counting down leaves Ａ selected at the end, so the later click on (2, 2) moves Ａ to the
        // right square without choosing a button again.
        for (int k = 4; k >= 0; --k) {  // Ａ last, on a wrong square
            QTest::mouseClick(s.window.symbolButton(k), Qt::LeftButton);
            QTest::mouseClick(s.window.cell(cellIndex(k == 0 ? 1 : at[k].x, k == 0 ? 1 : at[k].y)),
                              Qt::LeftButton);
        }
        s.window.checkAction()->trigger();
        // Two lookouts each for row 2, column 2 and column 1 and one for row 1 make the 7 below.
        // The right end of row 1 does not count: it sees Ｅ on (8, 1) whether Ａ is in that row or
        // not.
        QCOMPARE(boxes.last().title, inLanguage("わるい", "Not Yet"));
        // Ａ on (1, 1) instead of (2, 2): both ends of row 2 and column 2 see
        // nobody, both ends of column 1 and the left of row 1 see Ａ.
        QCOMPARE(boxes.last().text,
                 inLanguage("残念です！ 7ヵ所間違っています。", "Sorry! 7 lookouts do not match."));
        // The counts have already moved on while the box is open: a wrong answer raises both the
        // try and the number of wrong ones. A right answer, further down, leaves the try at 2.
        QCOMPARE(statusWhileOpen,
                 inLanguage(" 1問目(2) 0回正答 1回誤答", "No. 1, try 2: 0 right, 1 wrong"));

        QTest::mouseClick(s.window.cell(cellIndex(2, 2)), Qt::LeftButton);
        s.window.checkAction()->trigger();
        QCOMPARE(boxes.last().text,
                 inLanguage("おめでとう！　正解です。", "Congratulations! That's right."));
        QCOMPARE(boxes.last().title, inLanguage("いい", "Solved"));
        QCOMPARE(statusWhileOpen,
                 inLanguage(" 1問目(2) 1回正答 1回誤答", "No. 1, try 2: 1 right, 1 wrong"));

        // The five boxes in order: the invitation to make a puzzle, the refusal, the puzzle being
        // ready, the wrong answer and the right one. Only the first is a question; even the
        // congratulations carry the warning icon.
        QCOMPARE(boxes.seen().size(), 5);
        for (qsizetype i = 0; i < boxes.seen().size(); ++i) {
            const testing::SeenBox &box = boxes.seen()[i];
            QCOMPARE(box.buttons.size(), 1);
            QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QVERIFY(box.modal);
            QCOMPARE(box.icon, i == 0 ? QMessageBox::Question : QMessageBox::Warning);
        }
    }

    // Help's last item says what the game is, its version, licence and
    // Qt, and its languages with their translators.
    void aboutTheGame()
    {
        OpenWindow s;
        // Set when the window already exists, so the box must read the version at the moment it is
        // asked for, not when the window is built. The value belongs to the whole application and
        // stays after this test.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
        QMenu *help = s.window.menuBar()->actions().last()->menu();
        QCOMPARE(help->actions().last(), s.window.aboutAction());
        QCOMPARE(s.window.aboutAction()->text(), inLanguage("ルミカドについて", "&About Lumikado"));
        testing::MessageBoxWatcher boxes;
        s.window.aboutAction()->trigger();
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.last().title, inLanguage("ルミカドについて", "About Lumikado"));
        const QString expected =
            inLanguage("ルミカド 1.2.3\n\n鏡の国に隠れた５人を，のぞき窓から見える人を手がかりに探す論理パズルです。"
                       "\n\nMITライセンス　© 2026 ルミカド工房\nQt %1 を使用しています。\n\n"
                       "言語：日本語（原文），英語（翻訳：ルミカド工房）",
                       "Lumikado 1.2.3\n\nA logic puzzle: five people hide in a land of mirrors; find "
                       "them from what the lookouts see.\n\nMIT License, © 2026 Lumikado Workshop\n"
                       "Running on Qt %1.\n\nLanguages: Japanese (the original), English (translated "
                       "by Lumikado Workshop)")
                .arg(QString::fromLatin1(qVersion()));
        // The %1 is filled with qVersion(), the Qt in use at run time, so the expected text
        // follows whichever Qt runs the test.
        QCOMPARE(boxes.last().text, expected);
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
        OpenWindow s;
        // With the help window open as well, closing the main window must end the program all the
        // same, not wait for the second window to be closed.
        s.window.helpAction()->trigger();
        QVERIFY(s.window.helpWindow()->isVisible());
        // Deferred until exec() is running: a request to quit made before the event loop starts
        // would be lost, and the loop would then go on.
        QTimer::singleShot(0, &s.window, [&] {
            if (fromMenu)
                s.window.quitAction()->trigger();
            else
                s.window.close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        bool timedOut = false;
        // If the program does not end, this stops the loop after five seconds with code 1, so that
        // the test fails instead of hanging. The flag tells that case apart from an ending of the
        // program's own.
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

// Supplies main() with a QApplication, since widgets are in use. The moc output is included below
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
