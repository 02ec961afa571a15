// SPDX-License-Identifier: MIT
// Puzzle codes through the real window: copied to the clipboard by one
// window, opened by another through its dialog; a bad code keeps the dialog
// open with its reason, said and shown, and the board as it was.
#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "support/language.h"
#include "support/scripted_random.h"
#include "companions/code_dialog.h"
#include "window/main_window.h"

using namespace lumikado;
using testing::inLanguage;

namespace {

// Holds a window together with the scripted draws that feed it. The constructor stores the outcome
// of the activation wait in `ok`, because a QVERIFY failing in there would return from the
// constructor alone; each test therefore checks `ok` before using the window.
struct Shown {
    Shown() : random(testing::samplePuzzleDraws()), window(firstBuild, random.source())
    {
        window.show();
        window.activateWindow();
        ok = QTest::qWaitForWindowActive(&window);
    }
    // Declared before `window`: members are built in this order, so `random.source()` is ready
    // when the window takes it, and the draws are destroyed after the window.
    testing::ScriptedRandom random;
    MainWindow window;
    bool ok = false;
};

// Reads what a screen reader would get as the widget's name. The cast is there because Qt's query
// takes a non-const object; the widget is not changed.
QString said(const QWidget *announcer)
{
    return QAccessible::queryAccessibleInterface(const_cast<QWidget *>(announcer))->text(QAccessible::Name);
}

// Runs `act` on the code dialog once it is open, while its window waits.
void withDialog(std::function<void(CodeDialog &)> act)
{
    // Call this before triggering the action: the trigger returns only once the dialog closes, so
    // the timer has to be queued already and fires from the dialog's own event loop. `act` is
    // copied into the timer, as this function returns first, and it must close the dialog or the
    // test hangs in the trigger.
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(qobject_cast<CodeDialog *>(QApplication::activeModalWidget()));
        act(*qobject_cast<CodeDialog *>(QApplication::activeModalWidget()));
    });
}

}  // namespace

class TestSharingWindow : public QObject {
    Q_OBJECT

private slots:
    // Global data: Qt Test runs every test function once for each row added here, and functions
    // with rows of their own run for each combination.
    void initTestCase_data() { testing::addLanguageColumn(); }
    // The clipboard outlives a single test, so a code left by an earlier one would fill in the
    // next dialog; the bad-code test relies on finding its line empty.
    void init()
    {
        testing::speakRowLanguage();
        QGuiApplication::clipboard()->clear();
    }

    void aCodeCopiedInOneWindowOpensInAnother()
    {
        Shown first;
        QVERIFY(first.ok);
        first.window.newPuzzleAction()->trigger();
        first.window.copyCodeAction()->trigger();
        const QString code = QGuiApplication::clipboard()->text();
        QVERIFY(code.startsWith("LK1-"));
        QCOMPARE(QString::fromStdString(first.window.play().puzzleCode()), code);
        QVERIFY(first.window.note()->isVisible());
        QVERIFY(first.window.note()->text().contains(code));

        // Never given a new puzzle itself, so the board compared below can only have come through
        // the code.
        Shown second;
        QVERIFY(second.ok);
        // Filled inside the dialog and checked after the trigger returns. A QVERIFY failing inside
        // the lambda would leave only the lambda, before the click that closes the dialog.
        bool filledIn = false;
        QString answers;
        withDialog([&](CodeDialog &dialog) {
            filledIn = dialog.line()->text() == code;
            answers = dialog.verdict()->text();
            dialog.openButton()->click();
        });
        second.window.openCodeAction()->trigger();
        QVERIFY(filledIn);
        QCOMPARE(answers, inLanguage("答えは1通りだけです。", "This puzzle has exactly one solution."));
        QCOMPARE(second.window.state().puzzle.seen, first.window.state().puzzle.seen);
        QCOMPARE(second.window.state().position.board, first.window.state().position.board);
        // As a new puzzle: the keyboard on the board's cursor.
        QTRY_VERIFY(qobject_cast<BoardCell *>(QApplication::focusWidget()));
        // The opened code counts as one puzzle, just as a newly made one does in the tests below.
        QCOMPARE(second.window.state().record.puzzles, 1);
    }

    void aBadCodeKeepsTheDialogOpenWithItsReason()
    {
        Shown shown;
        QVERIFY(shown.ok);
        shown.window.newPuzzleAction()->trigger();
        const Grid board = shown.window.state().position.board;
        bool stayedOpen = false;
        QString reason, heard, whileTyping;
        // Both start at the failing value, so the check after the dialog also fails if the lambda
        // never ran.
        bool offeredEmpty = true, offeredTyped = false;
        withDialog([&](CodeDialog &dialog) {
            QVERIFY(dialog.line()->text().isEmpty());  // the clipboard holds no code
            // Open asks for a code: with none typed it is not offered.
            offeredEmpty = dialog.openButton()->isEnabled();
            QTest::keyClicks(dialog.line(), "   ");
            // Keeps a true from the empty line as well, so being offered in either case, nothing
            // typed or three spaces, fails the test.
            offeredEmpty = offeredEmpty || dialog.openButton()->isEnabled();
            dialog.line()->clear();
            QTest::keyClicks(dialog.line(), "LK1-ABCD");
            offeredTyped = dialog.openButton()->isEnabled();
            // Read before Open is clicked: the verdict stays empty while a code is incomplete, and
            // the reason appears only on the click.
            whileTyping = dialog.verdict()->text();
            dialog.openButton()->click();
            stayedOpen = dialog.isVisible();
            reason = dialog.verdict()->text();
            heard = said(dialog.announcer());
            // The refused code leaves the dialog open, so it has to be closed here for the trigger
            // to return.
            dialog.reject();
        });
        shown.window.openCodeAction()->trigger();
        QVERIFY(!offeredEmpty && offeredTyped);
        QVERIFY(whileTyping.isEmpty());  // not yet a whole code
        QVERIFY(stayedOpen);
        QCOMPARE(reason, inLanguage("コードが短すぎます。", "The code is too short."));
        QCOMPARE(heard, reason);
        QCOMPARE(shown.window.state().position.board, board);
        // The one puzzle is the one made above; the refused code adds none.
        QCOMPARE(shown.window.state().record.puzzles, 1);
    }

    // Whatever the clipboard holds round a code, the dialog opens at once
    // with the code alone; the line takes no more than a code typed loosely.
    void theDialogTakesTheCodeOutOfTheClipboard_data()
    {
        QTest::addColumn<QString>("around");
        QTest::newRow("a sentence's full stop") << "%1.";
        QTest::newRow("Japanese brackets") << "「%1」。";
        // `%1` is where the test puts the code; 1 << 20 is 1,048,576 spaces after it, and the next
        // row has 5,242,880 newlines.
        QTest::newRow("a megabyte of spaces") << "%1" + QString(1 << 20, ' ');
        QTest::newRow("five megabytes of newlines") << "%1" + QString(5 << 20, '\n');
    }
    void theDialogTakesTheCodeOutOfTheClipboard()
    {
        QFETCH(QString, around);
        Shown shown;
        QVERIFY(shown.ok);
        shown.window.newPuzzleAction()->trigger();
        shown.window.copyCodeAction()->trigger();
        const QString code = QGuiApplication::clipboard()->text();
        QGuiApplication::clipboard()->setText(around.arg(code));
        QString filledIn, verdict;
        qsizetype pastedLength = -1;
        withDialog([&](CodeDialog &dialog) {
            filledIn = dialog.line()->text();
            verdict = dialog.verdict()->text();
            // Selecting first makes the paste replace the filled-in code, so the length measured
            // is that of the raw clipboard text after the line's limit.
            dialog.line()->selectAll();
            dialog.line()->paste();
            pastedLength = dialog.line()->text().size();
            dialog.reject();
        });
        // Spans the whole life of the dialog, from filling in through the paste to closing, since
        // the trigger returns only after `reject()`.
        QElapsedTimer timer;
        timer.start();
        shown.window.openCodeAction()->trigger();
        QCOMPARE(filledIn, code);
        QCOMPARE(verdict, inLanguage("答えは1通りだけです。", "This puzzle has exactly one solution."));
        QVERIFY(pastedLength <= CodeDialog::maxTyped);
        // Laying out what QLineEdit was given took 27 s for a megabyte.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }

    // Filled in, then left: Cancel and Esc open nothing.
    void leavingAFilledInDialogOpensNothing_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }
    void leavingAFilledInDialogOpensNothing()
    {
        QFETCH(bool, byEscape);
        // Another puzzle's code on the clipboard.
        {
            // This window goes at the end of the block while its code stays on the clipboard. It
            // is built without the scripted draws that `Shown` uses.
            MainWindow other;
            other.newPuzzleAction()->trigger();
            other.copyCodeAction()->trigger();
        }
        const QString code = QGuiApplication::clipboard()->text();
        QVERIFY(code.startsWith("LK1-"));
        Shown shown;
        QVERIFY(shown.ok);
        shown.window.newPuzzleAction()->trigger();
        // Were the two codes equal, the checks at the end could not tell an opened code from an
        // untouched board.
        QVERIFY(QString::fromStdString(shown.window.play().puzzleCode()) != code);
        const Grid board = shown.window.state().position.board;
        const std::string shownCode = shown.window.play().puzzleCode();
        QString filledIn;
        withDialog([&](CodeDialog &dialog) {
            filledIn = dialog.line()->text();
            if (byEscape) {
                QTest::keyClick(dialog.line(), Qt::Key_Escape);
            } else {
                // Cancel is found by exclusion: each push button other than Open is clicked.
                for (QPushButton *b : dialog.findChildren<QPushButton *>())
                    if (b != dialog.openButton())
                        b->click();
            }
        });
        shown.window.openCodeAction()->trigger();
        QCOMPARE(filledIn, code);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(shown.window.state().position.board, board);
        QCOMPARE(shown.window.play().puzzleCode(), shownCode);
        QCOMPARE(shown.window.state().record.puzzles, 1);
    }

    void theSolutionIsShownOnTheBoard()
    {
        Shown shown;
        QVERIFY(shown.ok);
        shown.window.newPuzzleAction()->trigger();
        shown.window.showSolutionAction()->trigger();
        // The sample puzzle's Ａ stands on (2, 2).
        QCOMPARE(shown.window.cell(cellIndex(2, 2))->text(), QString("Ａ"));
        QCOMPARE(shown.window.placedColumn(0)->text(), QString("2"));
        // Only the start of the announcement is compared, up to the first piece's place.
        QVERIFY(said(shown.window.announcer())
                    .startsWith(inLanguage("答え：Ａ（横2，縦2）", "The solution: A at column 2, row 2")));
        QCOMPARE(shown.window.showSolutionAction()->text(), inLanguage("答えを見る", "&Show Solution"));
    }
};

// Creates the QApplication that widgets need; the moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestSharingWindow)
#include "test_sharing.moc"
