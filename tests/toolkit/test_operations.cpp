// SPDX-License-Identifier: MIT
#include <QtTest>

#include <cmath>

#include "toolkit/control_array.h"
#include "toolkit/display_guard.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/on_screen.h"
#include "toolkit/phrases.h"
#include "toolkit/translations.h"

using namespace lumikado;
using namespace lumikado::toolkit;

// Checks the toolkit's window placement, twip-to-pixel snapping, control copies, Japanese line
// breaking, fonts, colours, message holding and catalogue lookup against results worked out by
// hand. Qt Test runs the private slots in order; one whose name ends in _data fills a table, and
// the slot of the same name then runs once for each row. Most cases build their own widgets and
// share nothing. The font and message cases change state of the whole process, namely the
// application font, the choice of text face and the message handler, so they put it back for the
// slots after them.
class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    // A window that fits stays where it is; one past an edge is moved, not
    // resized; one larger than the screen shows its top-left corner.
    void windowsAreKeptOnTheScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("to");
        const QRect screen(0, 0, 1280, 800);
        QTest::newRow("fits") << QRect(60, 108, 507, 460) << screen << QPoint(60, 108);
        // The frame would end at 162 + 690 = 852, past 800, so its top moves up to 800 - 690 =
        // 110. The next row does the same sideways: 1280 - 507 = 773.
        QTest::newRow("past the bottom") << QRect(90, 162, 760, 690) << screen << QPoint(90, 110);
        QTest::newRow("past the right") << QRect(900, 100, 507, 460) << screen << QPoint(773, 100);
        QTest::newRow("taller than the screen") << QRect(120, 216, 1014, 920) << screen << QPoint(120, 0);
        QTest::newRow("larger than the screen") << QRect(500, 216, 1400, 920) << screen << QPoint(0, 0);
        // The available area need not start at 0: below a panel 32 pixels high, a top of 10 is
        // pushed down to 32.
        QTest::newRow("a panel at the top") << QRect(60, 10, 507, 460) << QRect(0, 32, 1280, 768)
                                            << QPoint(60, 32);
        QTest::newRow("a second screen") << QRect(1900, 100, 507, 460) << QRect(1280, 0, 1920, 1080)
                                         << QPoint(1900, 100);
    }
    void windowsAreKeptOnTheScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, to);
        QCOMPARE(keptOnScreen(frame, available), to);
    }

    // At the board's fractional pitch every cell keeps a one-pixel gap.
    // A window beside another: on the first side with room for it, level
    // with the other's top; where none has room, on the roomiest, on the screen.
    void windowsGoBesideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("to");
        const QSize help(400, 450);
        // The expected places include the gap of 8 passed below: 100 + 500 + 8 = 608 on the right.
        // In the next row the right would need 1108 + 400 = 1508 of 1280 pixels, so the left is
        // taken, at 600 - 8 - 400 = 192.
        QTest::newRow("room on the right") << QRect(100, 100, 500, 500) << help << QPoint(608, 100);
        QTest::newRow("the right too narrow: the left") << QRect(600, 100, 500, 500) << help << QPoint(192, 100);
        QTest::newRow("level with its top, kept on the screen")
            << QRect(100, 500, 500, 500) << help << QPoint(608, 350);
        QTest::newRow("neither side: below") << QRect(300, 0, 700, 400) << QSize(600, 300) << QPoint(300, 408);
        // The room is 180 on the right, 200 on the left, 100 above and none below. The left wins,
        // but 200 - 8 - 400 is negative, so the window is held at 0 and overlaps the main one.
        QTest::newRow("nowhere: the roomiest side, on the screen")
            << QRect(200, 100, 900, 700) << help << QPoint(0, 100);
    }
    void windowsGoBesideTheMainWindow()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, size);
        QFETCH(QPoint, to);
        const QRect available(0, 0, 1280, 800);
        const QPoint at = besidePosition(main, size, available, 8);
        QCOMPARE(at, to);
        QVERIFY(available.contains(QRect(at, size)));
    }

    void snappedEdgesKeepTheGap_data()
    {
        // A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips, at 120 dpi 12 and at 144 dpi
        // 10.
        QTest::addColumn<double>("pixelsPerTwip");
        QTest::newRow("96 dpi") << 1 / 15.0;
        QTest::newRow("120 dpi") << 1 / 12.0;
        QTest::newRow("144 dpi") << 1 / 10.0;
        QTest::newRow("odd scale") << 1.37 / 15.0;
    }
    void snappedEdgesKeepTheGap()
    {
        QFETCH(double, pixelsPerTwip);
        const double size = 492 * pixelsPerTwip;
        const double pitch = size + 1;
        const double origin = 720 * pixelsPerTwip;
        // Edges are rounded, not widths. At 96 dpi a cell is 32.8 wide and the pitch 33.8: cell 0
        // ends at 80.8, cell 1 starts at 81.8, and these round to 81 and 82. Two edges exactly one
        // apart round alike, so the gap holds while widths vary between 32 and 33.
        for (int i = 0; i < 9; ++i) {
            const QRect a = snapEdges({origin + i * pitch, 10, size, size});
            const QRect b = snapEdges({origin + (i + 1) * pitch, 10, size, size});
            // left() + width() is the edge just past the cell; QRect::right() would be one less.
            QCOMPARE(b.left() - (a.left() + a.width()), 1);
            QVERIFY(std::abs(a.width() - size) <= 1);
        }
    }

    void designUnits()
    {
        const Box b = fromTwips(720, 5160, 492, 492);
        QCOMPARE(b.left, 48.0);
        QCOMPARE(b.top, 344.0);
        QVERIFY(std::abs(b.width - 32.8) < 1e-9);
        // The right edge, 48 + 32.8 = 80.8, rounds to 81 and the bottom, 376.8, to 377, which
        // makes both sides 33.
        QCOMPARE(snapEdges(b), QRect(48, 344, 33, 33));
    }

    void copiesKeepTheTemplatesLook()
    {
        QWidget parent;
        auto *template0 = new QLabel(&parent);
        makePlain(*template0);
        setGothicFont(*template0, 17);
        setBackground(*template0, QColor(0, 0, 255));
        setForeground(*template0, QColor(255, 255, 255));
        template0->setText(" 1");
        ControlArray<QLabel> array(template0, fromTwips(120, 4680, 372, 372), 8);
        QLabel *copy = array.create(3);
        QCOMPARE(copy->font(), template0->font());
        QCOMPARE(copy->palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(copy->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(copy->text(), QString(" 1"));
        QCOMPARE(copy->size(), template0->size());
        // isHidden() and not !isVisible(): the parent is never shown, so the latter would hold
        // even for a copy that had been told to show.
        QVERIFY(copy->isHidden());
        // An index that was not created yet reads as null, so callers can tell it from a copy.
        QCOMPARE(array[2], nullptr);
        // The copy keeps its size of 372 twips, 24.8 pixels. Across, 8 and 32.8 round to 8 and 33,
        // so it is 25 wide, yet only 24 high.
        array.move(3, 8, 100.6);
        QCOMPARE(copy->geometry(), QRect(8, 101, 25, 24));  // edges 100.6 and 125.4
    }

    // A line of Japanese ends after punctuation or a particle outside
    // brackets; "/" marks each place a line may end, and only those.
    void japanesePhrasesEnd_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::newRow("inside a word or before its ending") << "コードを/入力してください。";
        QTest::newRow("after a comma, never inside brackets") << "答え：/Ａ（横2，縦5），/Ｂ（横4，縦4）。";
        QTest::newRow("a word of okurigana stays whole") << "置き方や，/ます目や，/のぞき窓";
        QTest::newRow("particles after a word") << "このコードののぞき窓と/合う５人の/置き方がありません。";
        QTest::newRow("never before a full stop") << "開けません。";
        QTest::newRow("a space, as before a code") << "問題コード /LK1-2 /を/コピーしました。/答えは1通りだけです。";
    }
    void japanesePhrasesEnd()
    {
        QFETCH(QString, marked);
        const QString text = QString(marked).remove('/');
        QString found;
        // Putting the marks back at each reported place rebuilds the whole row, so a missing break
        // fails as well as one too many. It also means that a row's text cannot hold a slash of
        // its own.
        for (qsizetype at = 0; at < text.size(); ++at)
            found += QString(toolkit::phraseEndsBefore(text, at) ? "/" : "") + text[at];
        QCOMPARE(found, marked);
    }

    // Lines as full as the width lets them, each ending where a phrase ends.
    void japaneseWrapsByPhrase()
    {
        const QFontMetrics metrics(toolkit::gothicFont(9));
        const QString solution = QStringLiteral("答え：Ａ（横8，縦2），Ｂ（横4，縦2），Ｃ（横8，縦7），Ｄ（横1，縦1），Ｅ（横2，縦4）。");
        // Each line must stay narrower than half the text, so two lines could not hold it all and
        // three are the fewest possible.
        const int width = metrics.horizontalAdvance(solution) / 2;
        const QString wrapped = toolkit::wrappedByPhrase(solution, metrics, width);
        QCOMPARE(QString(wrapped).remove('\n'), solution);
        const QStringList lines = wrapped.split('\n');
        QCOMPARE(lines.size(), 3);
        for (const QString &line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) < width, qPrintable(line));
            QVERIFY2(line.endsWith(QStringLiteral("，")) || line.endsWith(QStringLiteral("。")), qPrintable(line));
        }
        // English is left to the label, which wraps at its spaces.
        const QString english = QStringLiteral("The solution: A at column 8, row 2; B at column 4, row 2.");
        // 40 pixels is far too narrow for this sentence, so only leaving English alone gives it
        // back unchanged.
        QCOMPARE(toolkit::wrappedByPhrase(english, metrics, 40), english);
    }

    // English texts take the desktop's face, as Qt has it from the
    // desktop; the gothic only where the texts are Japanese.
    void textsTakeTheDesktopsFace()
    {
        const QFont before = QGuiApplication::font();
        QFont desktop(QStringLiteral("Droid Sans Fallback"));
        desktop.setPointSizeF(11);
        QGuiApplication::setFont(desktop);
        toolkit::setTextsInDesktopFace(true);
        const QFont text = toolkit::textFont(9);
        toolkit::setTextsInDesktopFace(false);
        const QFont japanese = toolkit::textFont(9);
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once
        // and later tests would then run with the changed font.
        QGuiApplication::setFont(before);
        QCOMPARE(text.families().value(0), QStringLiteral("Droid Sans Fallback"));
        // The size comes from the argument, not from the desktop font's 11 points.
        QCOMPARE(text.pointSizeF(), 9.0);
        QCOMPARE(japanese.families(), toolkit::gothicFaces());
    }

    // What Qt says while the display guard holds its messages is said once
    // the guard goes, unless it is the refusal of a display.
    void theDisplayGuardPassesMessagesOn()
    {
        // Static, because the handler must be a plain function pointer and a lambda that captures
        // cannot become one.
        static QStringList heard;
        heard.clear();
        const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            heard << m;
        });
        {
            // The inner block ends the guard while the recording handler is still installed;
            // otherwise the held message would go to the earlier handler and not be heard.
            DisplayGuard guard("lumikado: no display");
            qWarning("a font could not be loaded");
            QVERIFY(heard.isEmpty());
        }
        qInstallMessageHandler(before);
        QCOMPARE(heard, QStringList{"a font could not be loaded"});
    }

    void longTextsWidenTheirLabel()
    {
        QWidget parent;
        QLabel label(&parent);
        makePlain(label);
        setGothicFont(label, 9);
        const Box design = fromTwips(1680, 120, 2892, 252);
        label.setText(" 1問目(1) 0回正答 0回誤答");
        widenToText(label, design);
        QCOMPARE(label.geometry(), snapEdges(design));
        label.setText(" 1問目(32767) 0回正答 32767回誤答");
        widenToText(label, design);
        QCOMPARE(label.x(), snapEdges(design).x());
        // The needed width depends on the font found, so it is measured here and not given as a
        // number. The left edge stays, and the label grows to the right only.
        QVERIFY(label.width() >= label.fontMetrics().horizontalAdvance(label.text()));
        QVERIFY(label.width() > snapEdges(design).width());
    }

    // A language is offered for each of the program's own catalogues, and
    // for nothing else in the folder.
    void catalogueFilesNameTheLanguages()
    {
        QTemporaryDir folder;
        // The files are left empty, so only their names can count. Those refused have another
        // suffix, no language after the underscore, no underscore, or a name that does not begin
        // with the program's.
        for (const char *name : {"lumikado_en.qm", "lumikado_pt_BR.qm", "lumikado_fr.ts", "lumikado_.qm",
                                 "qtbase_de.qm", "lumikado.qm", "xlumikado_es.qm"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A folder whose name fits is not a catalogue either.
        QVERIFY(QDir().mkdir(folder.filePath("lumikado_it.qm")));
        QCOMPARE(cataloguedLanguages(folder.path(), "lumikado"), (QStringList{"en", "pt_BR"}));
        QCOMPARE(cataloguedLanguages(folder.filePath("none"), "lumikado"), QStringList{});
    }

    // Ground and text set at once leave the colours the two set apart would.
    void bothColoursAtOnce()
    {
        QLabel apart, together;
        setBackground(apart, QColor(0x12, 0x34, 0x56));
        setForeground(apart, QColor(0xfe, 0xdc, 0xba));
        setColours(together, QColor(0x12, 0x34, 0x56), QColor(0xfe, 0xdc, 0xba));
        for (const QLabel *label : {&apart, &together}) {
            QCOMPARE(label->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xfe, 0xdc, 0xba));
            // Without this flag a child label does not paint its own ground, and the Window colour
            // would have no effect.
            QVERIFY(label->autoFillBackground());
        }
    }
};

// The cases create widgets and measure fonts, so they need the application object this macro sets
// up before the slots run.
QTEST_MAIN(TestToolkit)
#include "test_operations.moc"
