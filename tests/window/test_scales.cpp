// SPDX-License-Identifier: MIT
// Every text of both windows, their menus and the message boxes is whole and
// set in a Japanese gothic face, in every language, and the board stays
// square. CTest runs this
// once for each scale (QT_SCALE_FACTOR) and once with the application font
// one point larger (LUMIKADO_FONT_STEP=1), as a desktop setting would make it.
#include <QtTest>

#include <functional>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QDir>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextLayout>

#include "engine/board.h"
#include "companions/help_window.h"
#include "support/gothic_face.h"
#include "support/language.h"
#include "support/message_box_watcher.h"
#include "support/phrase_layout.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/note.h"
#include "toolkit/phrases.h"
#include "game/words/code_texts.h"
#include "game/words/keeping_texts.h"
#include "game/words/notices.h"
#include "window/builds.h"
#include "companions/code_dialog.h"
#include "window/design.h"
#include "window/main_window.h"
#include "companions/statistics_window.h"

using namespace lumikado;

namespace {

// "" when the font is the one the text is set in: the gothic, drawing
// every character, for the board and for Japanese; for English outside
// the board, the desktop's face, never the gothic.
QString wrongFace(const QFont &font, const QString &text, bool board = false)
{
    if (!board && testing::englishSpoken())
        return testing::isGothicFace(font) ? "English set in the gothic " + QFontInfo(font).family() : QString();
    // On a system with none of the gothic faces, texts need only be whole.
    if (qEnvironmentVariableIsSet("LUMIKADO_NO_GOTHIC_FACE"))
        return {};
    const QFontInfo info(font);
    if (!testing::isGothicFace(font))
        return "set in " + info.family();
    const QFontMetrics metrics(font);
    for (char32_t c : text.toUcs4())
        if (c > ' ' && !metrics.inFontUcs4(c))
            return QString("no glyph for U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    return {};
}

// "" when the label shows all of its text.
QString clipped(const QLabel &label)
{
    const QString text = label.text();
    if (text.isEmpty())
        return {};
    const QRect room = label.contentsRect();
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(room.width());
        return needed <= room.height()
                   ? QString()
                   : QString("needs %1 px of %2").arg(needed).arg(room.height());
    }
    const QFontMetrics metrics(label.font());
    if (const QStringList lines = text.split('\n'); lines.size() > 1) {
        int widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const int high = metrics.lineSpacing() * int(lines.size() - 1) + metrics.height();
        if (widest > room.width() || high > room.height())
            return QString("%1 x %2 px of text in %3 x %4").arg(widest).arg(high).arg(
                room.width()).arg(room.height());
        return {};
    }
    // Where the letters' pixels fall in a left-aligned, vertically centred
    // line; the line box itself may be taller than the label.
    const int baseline = (room.height() - metrics.height()) / 2 + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text).translated(0, baseline);
    // A letter may lean a pixel into the label's margin (T, W, y in a
    // proportional face), where nothing else is drawn.
    const int slack = label.margin();
    if (ink.left() < -slack || ink.right() >= room.width() + slack)
        return QString("letters from %1 to %2 px in %3").arg(ink.left()).arg(ink.right()).arg(
            room.width());
    if (ink.top() < 0 || ink.bottom() >= room.height())
        return QString("letters from %1 to %2 px in %3").arg(ink.top()).arg(ink.bottom()).arg(
            room.height());
    return {};
}

QString clipped(const QPushButton &button)
{
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const QRect room = button.rect().adjusted(frame, frame, -frame, -frame);
    const QFontMetrics metrics(button.font());
    if (metrics.horizontalAdvance(button.text()) > room.width() ||
        metrics.tightBoundingRect(button.text()).height() > room.height())
        return "text larger than the button";
    return {};
}

// Every fault found among the shown labels and buttons below a widget;
// `board` tells the board's own (cells, rulers, the side column) apart.
QStringList faults(const QWidget &top, const std::function<bool(const QWidget *)> &board = {})
{
    QStringList found;
    const auto note = [&found](const QWidget &w, const QString &text, const QString &fault) {
        if (!fault.isEmpty())
            found << QString("%1 \"%2\": %3").arg(w.metaObject()->className(), text, fault);
    };
    for (const QLabel *label : top.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&top) || label->text().isEmpty())
            continue;
        note(*label, label->text(), clipped(*label));
        note(*label, label->text(), wrongFace(label->font(), label->text(), board && board(label)));
    }
    for (const QPushButton *button : top.findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(&top))
            continue;
        note(*button, button->text(), clipped(*button));
        note(*button, button->text(), wrongFace(button->font(), button->text(), board && board(button)));
    }
    return found;
}



}  // namespace

class TestScales : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addLanguageColumn(); }
    void init() { testing::speakRowLanguage(); }

    void initTestCase()
    {
        const int step = qEnvironmentVariableIntValue("LUMIKADO_FONT_STEP");
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() + step);
        QApplication::setFont(font);
        qInfo("scale %s, application font %.1f pt",
                qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")), font.pointSizeF());
    }

    void mainWindowTextsAreWhole_data()
    {
        QTest::addColumn<bool>("second");
        QTest::newRow("lumikado") << false;
        QTest::newRow("lumikado2") << true;
    }
    void mainWindowTextsAreWhole()
    {
        QFETCH(bool, second);
        testing::MessageBoxWatcher boxes;
        MainWindow window(second ? secondBuild : firstBuild);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Creation mode shows every button; a made puzzle fills the
        // coordinates, the board and, once finished, the lookouts.
        window.makePuzzleAction()->trigger();
        const int squares[7][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {1, 8}, {8, 1}};
        for (int k = 0; k < 7; ++k) {
            window.symbolButton(k)->click();
            QTest::mouseClick(window.cell(cellIndex(squares[k][0], squares[k][1])), Qt::LeftButton);
        }
        // The status line keeps the width it was drawn with while its counts are small.
        const int statusWidth = toolkit::snapEdges(design::statusLine).width();
        const auto faultsAndWidth = [&] {
            QStringList shown = faults(window, [&window](const QWidget *w) {
                return w->parentWidget() == window.client() && w != window.statusLine() &&
                       w != window.levelLabel() && w != window.note();
            });
            if (window.statusLine()->width() != statusWidth)
                shown << QString("status line \"%1\" widened to %2 px")
                             .arg(window.statusLine()->text())
                             .arg(window.statusLine()->width());
            return shown;
        };
        QStringList found = faultsAndWidth();
        window.symbolButton(7)->click();
        QVERIFY(!window.state().position.is(Phase::making));
        found << faultsAndWidth();
        window.newPuzzleAction()->trigger();
        found << faultsAndWidth();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));

        for (QAction *menu : window.menuBar()->actions()) {
            const QString fault = wrongFace(window.menuBar()->font(), menu->text());
            QVERIFY2(fault.isEmpty(), qPrintable(menu->text() + ": " + fault));
            QVERIFY(window.menuBar()->actionGeometry(menu).width() >=
                    QFontMetrics(window.menuBar()->font()).horizontalAdvance(QString(menu->text()).remove('&')));
            for (QAction *item : menu->menu()->actions()) {
                const QString itemFault = wrongFace(menu->menu()->font(), item->text());
                QVERIFY2(item->isSeparator() || itemFault.isEmpty(),
                         qPrintable(item->text() + ": " + itemFault));
            }
        }
    }

    // Every kind of note, the longest first (the solution, a code copied,
    // a bad file set aside with no saving): shown whole in its strip, it
    // covers no control of the window.
    void notesCoverNothing()
    {
        testing::MessageBoxWatcher boxes;
        QStringList found;
        const auto look = [&found](const MainWindow &window, const QString &what) {
            const toolkit::Note &note = *window.note();
            if (!note.isVisible()) {
                found << what + ": no note";
                return;
            }
            const QRect at = note.geometry();
            if (!window.client()->rect().contains(at) || !window.noteStrip().contains(at))
                found << QString("%1: the note at %2,%3 %4 x %5 leaves its strip").arg(what).arg(at.x()).arg(at.y())
                             .arg(at.width()).arg(at.height());
            if (note.wordWrap() && note.heightForWidth(note.width()) > note.height())
                found << what + ": the note is cut short";
            for (const QWidget *w : window.client()->findChildren<QWidget *>())
                if (w != &note && w->isVisible() && w->parentWidget() == window.client() &&
                    w != window.sightLine() && w != window.announcer() &&
                    w->geometry().intersects(at))
                    found << QString("%1: the note covers %2 \"%3\"")
                                 .arg(what, w->metaObject()->className(), w->accessibleName());
        };
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.newPuzzleAction()->trigger();
        window.showSolutionAction()->trigger();
        look(window, "the solution");
        window.copyCodeAction()->trigger();
        look(window, "a code copied");
        QTest::mouseClick(window.cell(cellIndex(3, 3)), Qt::LeftButton);
        look(window, "a cell's notice");
        window.symbolButton(0)->click();
        window.symbolButton(0)->click();
        look(window, "a side button's notice");

        // A bad file set aside, with its new name.
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.path() + "/lumikado"));
        QFile bad(home.path() + "/lumikado/state");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("lumikado state 99\nend\n");
        bad.close();
        MainWindow kept(firstBuild, {}, std::make_unique<Keeper>(home.path() + "/lumikado"));
        kept.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kept));
        kept.tellHowItStarted();
        look(kept, "a file set aside");
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Every Japanese note, verdict of the code dialog and box ends its lines
    // where a phrase ends, at the width it is shown at.
    void japaneseLinesEndWherePhrasesEnd()
    {
        if (testing::englishSpoken())
            QSKIP("English wraps at its spaces");
        QStringList found;
        testing::MessageBoxWatcher boxes([&found] {
            for (const QLabel *label : QApplication::activeModalWidget()->findChildren<QLabel *>())
                found << testing::linesEndingInsidePhrases(*label);
        });
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.newPuzzleAction()->trigger();
        const auto look = [&](const QString &shown) {
            window.note()->showIn(shown, window.noteStrip());
            const QStringList faults = testing::linesEndingInsidePhrases(*window.note());
            for (const QString &fault : faults)
                found << "note: " + fault;
        };
        // Each notice, the longest hints, a code copied and the solution,
        // and the start's news with a long name kept aside.
        const Screen screen = window.play().now().screen;
        for (int n = 0; n <= int(Notice::zoomSmallest); ++n)
            look(toolkit::qText(noticeAnnouncement(Notice(n), screen, window.play().puzzleCode())));
        for (int k = 0; k < 6; ++k) {
            window.action(Command::hint)->trigger();
            look(window.note()->text());
        }
        window.copyCodeAction()->trigger();
        look(window.note()->text());
        window.showSolutionAction()->trigger();
        look(window.note()->text());
        StartNews news;
        news.run = StartNews::SetAside{KeptTrouble::damaged,
                                       "/home/somebody/.local/state/lumikado/state.bad-2026-12-21-134528"};
        news.statistics = StartNews::SetAside{KeptTrouble::newer, ""};
        news.cannotSave = true;
        look(toolkit::qText(startSentence(news, window.state())));
        news = {};
        news.anotherRunning = true;
        look(toolkit::qText(startSentence(news, window.state())));

        // The code dialog's verdicts, at its own width.
        CodeDialog dialog(codeDialogTexts(), [&window](std::string_view typed) { return window.play().readCode(typed); },
                          QString(), &window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const QString &typed : {QString(" "), QString("LK1-?"), QString("LK9-20344-KS4CM-02BE3-71Y7W-5MBZ6-8CG"),
                                     QString("LK1-2"), QString("LK1-20344-KS4CM-02BE3-71Y7W-5MBZ6-8CH"),
                                     QString("LK1-00000-00000-00000-00000-00000-000")}) {
            dialog.findChild<QLineEdit *>()->setText(typed);
            QMetaObject::invokeMethod(dialog.findChild<QDialogButtonBox *>(), "accepted");
            QCoreApplication::processEvents();
            for (const QString &fault : testing::linesEndingInsidePhrases(*dialog.verdict()))
                found << "code dialog: " + fault;
        }
        dialog.reject();

        // The statistics window's lines.
        window.action(Command::statistics)->trigger();
        QVERIFY(window.statisticsWindow());
        for (const QLabel *line : window.statisticsWindow()->lines())
            for (const QString &fault : testing::linesEndingInsidePhrases(*line))
                found << "statistics: " + fault;
        window.statisticsWindow()->hide();

        // The boxes: about, making, and a made puzzle refused.
        window.aboutAction()->trigger();
        window.makePuzzleAction()->trigger();
        window.symbolButton(7)->click();
        QCOMPARE(boxes.seen().size(), 3);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Cells sit on a pitch of 33.8 px and their edges are rounded to whole
    // pixels, so a cell may be a pixel wider or higher than its neighbour,
    // but never more, and the gaps stay one pixel.
    void boardStaysSquare()
    {
        MainWindow window;
        const double pitch = 33.8;
        const QPoint origin = window.cell(cellIndex(0, 1))->pos();
        for (int x = 0; x < gridSize; ++x)
            for (int y = 0; y < gridSize; ++y) {
                if (isCorner(x, y))
                    continue;
                const QRect cell = window.cell(cellIndex(x, y))->geometry();
                QVERIFY(qAbs(cell.width() - cell.height()) <= 1);
                QVERIFY(qAbs(cell.width() - 32.8) < 1);
                QVERIFY(qAbs(cell.x() - (origin.x() + x * pitch)) <= 1);
                QVERIFY(qAbs(cell.y() - (origin.y() - (y - 1) * pitch)) <= 1);
                if (x > 0 && !isCorner(x - 1, y))
                    QCOMPARE(cell.left() - window.cell(cellIndex(x - 1, y))->geometry().right(), 2);
            }
    }

    void messageBoxTextsAreWhole()
    {
        QStringList found;
        testing::MessageBoxWatcher boxes([&found] {
            found << faults(*QApplication::activeModalWidget());
        });
        MainWindow window;
        window.show();
        window.makePuzzleAction()->trigger();   // the question box with its two lines
        window.symbolButton(7)->click();  // "please set all the letters"
        QCOMPARE(boxes.seen().size(), 2);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void helpWindowTextsAreWhole()
    {
        HelpWindow help(helpTexts());
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QStringList found = faults(help);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

QTEST_MAIN(TestScales)
#include "test_scales.moc"
