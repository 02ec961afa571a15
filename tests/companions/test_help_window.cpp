// SPDX-License-Identifier: MIT
#include <QtTest>

#include "support/phrase_layout.h"

#include <QPushButton>
#include <QRawFont>

#include "companions/help_window.h"
#include "support/language.h"
#include "toolkit/look.h"
#include "window/main_window.h"

using namespace lumikado;

namespace {

// Checks the help window in each language row: its wording, fonts, colours and fit, then how the
// main window opens, hides and reuses it. init() sets the row's language before a test runs, and
// the windows are built after that, from helpTexts() or by the main window's help action. The
// expected paragraphs are written out here in full, so a change of wording in the game must be
// made here too.
const QStringList japaneseParagraphs = {
    "  水色の８×８ますの鏡の国です。その中にＡさんからＥさんの５人と両面鏡が８枚置いてあります。紫色のところには，そこからのぞくと見える人が書いてあります。これをヒントに，どこにその人がいるか当てるパズルです。",
    "　メニューのゲームをクリックすると，「問題を解く」「作って解かせる」「終わり」が出ます。コンピュータの作った問題を解く場合は「問題を解く」を，自分で作って誰かに解かせる場合は「作って解かせる」を，終了する場合は「終わり」をクリックします。「作って解かせる」場合は，鏡の枚数の制限はありません。画面上部には，何問め（この問題を解いた回数）正答の回数，誤答の回数が表示されます。",
    "　人の位置を決めるのは，横のアルファベットのボタンをクリックし，その横を緑にして，水色のます目をクリックします。間違えた場合は，正しいところをクリックすればいいです。５人とも位置を決めたら，メニューの「評価」をクリックし，出た「答え合わせ」をまたクリックします。周りの紫色から見える人が，問題と同じ場合は「正解」で，違う場合は「何ヶ所違うか」が表示されます。直してもう１度「答え合わせ」をしましょう。",
    "　作成の仕方は，５人の居場所を，上記の人の位置の決め方でセットします。鏡はクリックするとその場所に次々セットされます。鏡の取り消しは，その場所で右クリックです。人と鏡のセットが終わったら「終」をクリックしてください。紫色のところはコンピュータが調べて表示します。さあ誰かに解かせましょう。",
};

const QStringList englishParagraphs = {
    "These 8 × 8 cyan squares hold eight two-sided mirrors and five people, A to E. Each magenta lookout shows who can be seen from it. Find where each person stands.",
    "The Game menu holds New Puzzle, Make a Puzzle and Quit, among others: solve a puzzle the computer makes, make one for somebody else, or quit. A puzzle you make may have any number of mirrors. The top line shows the puzzle number, your tries at it, and your right and wrong answers.",
    "To place a person, click their button on the right (the X and Y boxes beside it turn green), then a cyan square; to move that person, click another square. With all five placed, choose Check Answer in the Check menu: it says you are right, or how many lookouts do not match. Move people and check again.",
    "To make a puzzle, place the five people as above. Choose a mirror button (/ or \\) and click squares to place mirrors; right-click one to remove it. When everything is in place, click ✓ (Done): the computer fills in the lookouts. Now let somebody solve it.",
};

using testing::inLanguage;

// Hidden windows count as well, since topLevelWidgets() lists them. Each match adds true, that is
// 1.
int helpWindows()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += dynamic_cast<HelpWindow *>(w) != nullptr;
    return n;
}

}  // namespace

// The title, the heading, the four paragraphs and the credit line.
QList<QLabel *> allLabels(const HelpWindow &help)
{
    // The line pointing to more help is in the list too, so the colour, glyph and position checks
    // in textsAndLook() cover it.
    QList<QLabel *> labels = {help.title(), help.heading()};
    for (int n = 0; n < HelpWindow::paragraphCount; ++n)
        labels << help.paragraph(n);
    return labels << help.moreHelp() << help.credit();
}

// QtTest runs the private slots as tests, except initTestCase_data() and init(), which it knows by
// name as set-up. A failed QVERIFY or QCOMPARE returns from its slot, so the checks after it do
// not run.
class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    // This is the global data table: every test runs once for each of its rows.
    void initTestCase_data() { testing::addLanguageColumn(); }
    // Runs before each test and again for each row, so a language left behind by one test does not
    // reach the next.
    void init() { testing::speakRowLanguage(); }

    void textsAndLook()
    {
        HelpWindow help(helpTexts());
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(help.windowTitle(), inLanguage("ルミカド", "How to Play — Lumikado"));
        // A screen reader names the window for what it is.
        QCOMPARE(help.accessibleName(), inLanguage("ルミカド　ゲームの説明", "How to Play — Lumikado"));
        // The design's 388 × 441, and a row for the line that points onwards.
        QCOMPARE(help.size(), QSize(388, 477));
        QCOMPARE(help.palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(help.title()->text(), inLanguage("ルミカド", "Lumikado"));
        QCOMPARE(help.title()->font().pointSizeF(), 20.0);
        QCOMPARE(help.heading()->text(), inLanguage("ゲームの説明", "How to Play"));
        QCOMPARE(help.heading()->font().pointSizeF(), 15.0);
        QCOMPARE(help.credit()->font().pointSizeF(), 12.0);
        QCOMPARE(help.credit()->text(), inLanguage("制作　ルミカド工房", "By Lumikado Workshop"));
        QCOMPARE(help.backButton()->text(), inLanguage("戻る", "Close"));
        // Lengths in UTF-16 units, with line breaks taken out. They catch a character lost or
        // added even when the expected text above was changed in the same way.
        const QList<int> lengths = {104, 187, 200, 144};
        for (int p = 0; p < 4; ++p) {
            // As written, whatever lines it is shown on; read so too.
            QCOMPARE(help.paragraph(p)->text().remove('\n'),
                     testing::englishSpoken() ? englishParagraphs[p] : japaneseParagraphs[p]);
            QCOMPARE(help.paragraph(p)->accessibleName(), help.text(p));
            if (!testing::englishSpoken())
                QCOMPARE(help.paragraph(p)->text().remove('\n').size(), lengths[p]);
            // Japanese has no blanks between words, so a line could break in the middle of a
            // phrase. The failure message lists the lines that do.
            if (!testing::englishSpoken())
                QVERIFY2(testing::linesEndingInsidePhrases(*help.paragraph(p)).isEmpty(),
                         qPrintable(testing::linesEndingInsidePhrases(*help.paragraph(p)).join(" | ")));
        }
        QCOMPARE(help.moreHelp()->text().remove('\n'),
                 inLanguage("ヒント，印，元に戻す，難易度，問題コード，拡大については「ヘルプ → 遊び方」（Ctrl+?）を見てください。",
                            "Hints, marks, undo, difficulty, puzzle codes and zoom are in Help → Rules and Keys (Ctrl+?)."));
        // heightForWidth() gives the height the wrapped text needs at the label's present width.
        // If it were more than the label's height, the last line would be cut off.
        QVERIFY(help.moreHelp()->heightForWidth(help.moreHelp()->width()) <= help.moreHelp()->height());

        const QImage image = help.grab().toImage();
        for (QLabel *label : allLabels(help)) {
            QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 0, 128));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
            QVERIFY(!label->text().isEmpty());
            // Every character has a glyph in the face used.
            const QRawFont raw = QRawFont::fromFont(label->font());
            // The raw font is a single face without the usual fallback to other fonts, so a
            // character that would be borrowed from another face fails here. toUcs4() gives whole
            // code points, where a QString would give halves of a surrogate pair.
            for (char32_t ch : label->text().toUcs4())
                QVERIFY2(ch == ' ' || ch == '\n' || raw.supportsCharacter(ch),
                         qPrintable(QString::number(ch, 16)));
            QVERIFY(help.rect().contains(label->geometry()));
            // The image is in device pixels and the geometry is not: at a ratio of 2, a label at
            // (10, 20) starts at pixel (20, 40). The corner pixel shows that the background is
            // really painted, which the palette alone does not.
            QCOMPARE(image.pixelColor(label->geometry().topLeft() * image.devicePixelRatio()),
                     QColor(0, 0, 128));
        }
        // Yellow text shows.
        bool yellow = false;
        // Looks for a single pixel of pure yellow. Smoothed edges are blends of yellow and blue
        // and do not match, so the search uses the title, whose 20 point strokes are the thickest
        // in the window. Both loops stop at the first match.
        const QRect title = help.title()->geometry();
        for (int x = title.left(); x < title.right() && !yellow; ++x)
            for (int y = title.top(); y < title.bottom() && !yellow; ++y)
                yellow = image.pixelColor(QPoint(x, y) * image.devicePixelRatio()) ==
                         QColor(255, 255, 0);
        QVERIFY(yellow);
    }

    void paragraphsAreWhollyVisible()
    {
        HelpWindow help(helpTexts());
        for (int n = 0; n < HelpWindow::paragraphCount; ++n) {
            QLabel *label = help.paragraph(n);
            // Wrapping has to be on for the height check that follows to mean anything: an
            // unwrapped line needs little height and could still run out at the side.
            QVERIFY(label->wordWrap());
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(QString("paragraph %1").arg(n + 1)));
            // A tiny font would pass the height check with a text of any length, so the size has a
            // floor as well.
            QVERIFY(label->font().pointSizeF() >= 6.0);
        }
        const QFontMetrics credit(help.credit()->font());
        // The credit stays on one line, so its width is what has to fit, measured in its own font.
        QVERIFY(credit.horizontalAdvance(help.credit()->text()) <= help.credit()->width());
        QVERIFY(!help.credit()->wordWrap());
    }

    // The translation fits the boxes drawn for the Japanese as well as they do.
    void paragraphsAreNoSmallerThanTheJapanese()
    {
        if (!testing::englishSpoken())
            QSKIP("compares another language with Japanese");
        const HelpWindow translated(helpTexts());
        // The language is switched for the whole program, so the order matters: the translated
        // window is built before the switch, the Japanese one after it, and then the row's
        // language is put back. Neither window needs to be shown, as only font sizes are compared.
        speak(sourceLanguage);
        const HelpWindow japanese(helpTexts());
        testing::speakRowLanguage();
        for (int n = 0; n < HelpWindow::paragraphCount; ++n)
            QVERIFY2(translated.paragraph(n)->font().pointSizeF() >=
                         japanese.paragraph(n)->font().pointSizeF(),
                     qPrintable(QString("paragraph %1: %2 pt")
                                    .arg(n + 1)
                                    .arg(translated.paragraph(n)->font().pointSizeF())));
    }

    void backHidesTheWindow()
    {
        HelpWindow help(helpTexts());
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTest::mouseClick(help.backButton(), Qt::LeftButton);
        QVERIFY(help.isHidden());
    }

    void oneHelpWindowPerRun()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The help window is not made with the main window but when it is first asked for.
        QCOMPARE(window.helpWindow(), nullptr);
        window.helpAction()->trigger();
        HelpWindow *help = window.helpWindow();
        QVERIFY(help && help->isVisible());
        // It belongs to the main window, so that the desktop keeps them together.
        QCOMPARE(help->windowHandle()->transientParent(), window.windowHandle());
        // The "x" marks this very window. If opening it again filled in the texts anew, the mark
        // would be gone at the check below.
        help->paragraph(0)->setText("x");  // start-up would set it again
        QTest::mouseClick(help->backButton(), Qt::LeftButton);
        QVERIFY(!help->isVisible());
        window.helpAction()->trigger();
        // The second trigger comes while the window is already showing: it must neither hide it
        // nor make another.
        window.helpAction()->trigger();
        QCOMPARE(window.helpWindow(), help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->paragraph(0)->text(), QString("x"));
        // Counts over the whole application, so it would also find a second window that
        // helpWindow() does not return.
        QCOMPARE(helpWindows(), 1);

        help->close();  // from its frame: hidden, kept
        QVERIFY(!help->isVisible());
        QCOMPARE(window.helpWindow(), help);
        // Closing the help window must not take the main window with it.
        QVERIFY(window.isVisible());
    }

    void mainWindowTakesClicksWhileHelpIsShown()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.helpAction()->trigger();
        QVERIFY(window.helpWindow()->isVisible());
        window.newPuzzleAction()->trigger();
        // Cells are numbered 10 * x + y, from 11 to 88, so x = 3 and y = 5 is cell 35. The search
        // takes the first square without text, as one with text already holds something.
        BoardCell *square = nullptr;
        for (int x = 1; x <= 8 && !square; ++x)
            for (int y = 1; y <= 8 && !square; ++y)
                if (window.cell(10 * x + y)->text().isEmpty())
                    square = window.cell(10 * x + y);
        QTest::mouseClick(square, Qt::LeftButton);
        // No symbol button is pressed in this test, so it relies on Ａ being the one selected at
        // the start. The full-width letter is expected in every language, because the board keeps
        // its glyphs.
        QCOMPARE(square->text(), QString("Ａ"));
        QVERIFY(window.helpWindow()->isVisible());
    }
};

// The class has Q_OBJECT and stands in a .cpp file, so moc's output has to be included here, after
// the class is defined.
QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
