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
#include "window/code_dialog.h"
#include "window/main_window.h"

using namespace lumikado;
using testing::inLanguage;

namespace {

struct Shown {
    Shown() : random(testing::samplePuzzleDraws()), window(firstBuild, random.source())
    {
        window.show();
        window.activateWindow();
        ok = QTest::qWaitForWindowActive(&window);
    }
    testing::ScriptedRandom random;
    MainWindow window;
    bool ok = false;
};

QString said(const QWidget *announcer)
{
    return QAccessible::queryAccessibleInterface(const_cast<QWidget *>(announcer))->text(QAccessible::Name);
}

// Runs `act` on the code dialog once it is open, while its window waits.
void withDialog(std::function<void(CodeDialog &)> act)
{
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(qobject_cast<CodeDialog *>(QApplication::activeModalWidget()));
        act(*qobject_cast<CodeDialog *>(QApplication::activeModalWidget()));
    });
}

}  // namespace

class TestSharingWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addLanguageColumn(); }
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
        QCOMPARE(QString::fromStdString(first.window.game().screen().code), code);
        QVERIFY(first.window.note()->isVisible());
        QVERIFY(first.window.note()->text().contains(code));

        Shown second;
        QVERIFY(second.ok);
        bool filledIn = false;
        QString answers;
        withDialog([&](CodeDialog &dialog) {
            filledIn = dialog.line()->text() == code;
            answers = dialog.verdict()->text();
            dialog.openButton()->click();
        });
        second.window.openCodeAction()->trigger();
        QVERIFY(filledIn);
        QCOMPARE(answers, inLanguage("答えはちょうど１つです。", "It has exactly one answer."));
        QCOMPARE(second.window.game().answer().seen, first.window.game().answer().seen);
        QCOMPARE(second.window.game().board(), first.window.game().board());
        // As a new puzzle: the keyboard on the board's cursor.
        QTRY_VERIFY(qobject_cast<BoardCell *>(QApplication::focusWidget()));
        QCOMPARE(second.window.game().puzzles(), 1);
    }

    void aBadCodeKeepsTheDialogOpenWithItsReason()
    {
        Shown shown;
        QVERIFY(shown.ok);
        shown.window.newPuzzleAction()->trigger();
        const Grid board = shown.window.game().board();
        bool stayedOpen = false;
        QString reason, heard, whileTyping;
        withDialog([&](CodeDialog &dialog) {
            QVERIFY(dialog.line()->text().isEmpty());  // the clipboard holds no code
            QTest::keyClicks(dialog.line(), "LK1-ABCD");
            whileTyping = dialog.verdict()->text();
            dialog.openButton()->click();
            stayedOpen = dialog.isVisible();
            reason = dialog.verdict()->text();
            heard = said(dialog.announcer());
            dialog.reject();
        });
        shown.window.openCodeAction()->trigger();
        QVERIFY(whileTyping.isEmpty());  // not yet a whole code
        QVERIFY(stayedOpen);
        QCOMPARE(reason, inLanguage("コードが短すぎます。", "The code is too short."));
        QCOMPARE(heard, reason);
        QCOMPARE(shown.window.game().board(), board);
        QCOMPARE(shown.window.game().puzzles(), 1);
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
        QVERIFY(said(shown.window.announcer())
                    .startsWith(inLanguage("答えです：Ａ（横2，縦2）", "The solution: A at column 2, row 2")));
        QCOMPARE(shown.window.showSolutionAction()->text(), inLanguage("答えを見る", "&Show the Solution"));
    }
};

QTEST_MAIN(TestSharingWindow)
#include "test_sharing.moc"
