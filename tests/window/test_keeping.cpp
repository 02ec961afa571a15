// SPDX-License-Identifier: MIT
// The real window with its files, in each language: a run comes back as it
// was left and says so; every kind of bad file starts a fresh run with the
// file kept aside and the reason said; a failed write is said once; a
// second run saves nothing; stepping back out of making by Esc and by the
// menu; the statistics window by keyboard, with a Reset that asks; and time
// that counts only while the window is active.
#include <QtTest>
#include <QListWidget>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <unistd.h>

#include "support/language.h"
#include "support/message_box_watcher.h"
#include "support/scripted_random.h"
#include "toolkit/active_time.h"
#include "toolkit/note.h"
#include "window/main_window.h"
#include "companions/statistics_window.h"

using namespace lumikado;
using namespace lumikado::testing;

namespace {

// A window that keeps its files in `path`.
struct Kept {
    explicit Kept(const QString &path)
        : window(firstBuild, random.source(), std::make_unique<Keeper>(path), [this] { return clock; },
                 [] { return std::chrono::year{2027} / std::chrono::January / 3; })
    {
        window.show();
        window.activateWindow();
        ok = QTest::qWaitForWindowActive(&window);
        window.tellHowItStarted();
    }
    // Its words, whichever lines they are shown on.
    QString note() const { return window.note()->isVisible() ? window.note()->text().remove('\n') : QString(); }
    QString heard() const { return window.announcer()->accessibleName(); }
    void click(Cell at) { QTest::mouseClick(window.cell(cellIndex(at)), Qt::LeftButton); }
    void escape()
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, Qt::Key_Escape);
    }

    std::int64_t clock = 0;
    ScriptedRandom random{samplePuzzleDraws(4)};
    MainWindow window;
    bool ok = false;
};

QByteArray fileIn(const QString &dir, const QString &name)
{
    QFile file(dir + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
void writeIn(const QString &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir + "/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
QStringList setAside(const QString &dir, const QString &name)
{
    return QDir(dir).entryList({name + ".bad-*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// Root reads every file; a file is unreadable only to somebody else.
struct AsNobody {
    explicit AsNobody(bool wanted)
    {
        if (wanted && ::geteuid() == 0)
            active = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~AsNobody() { back(); }
    void back()
    {
        if (active && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot be root again");
        active = false;
    }
    bool active = false;
};

}  // namespace

class TestKeeping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { addLanguageColumn(); }
    void init() { speakRowLanguage(); }

    // Solving, after a check, after a shown solution and while making: the
    // run comes back as it was, the cursor with it, and says so once.
    void theRunComesBackAsItWasLeft_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        QTest::newRow("solving") << 0 << "前回の続きから：1問目の1回目，5人のうち1人を置いてあります。" << "Welcome back: puzzle 1, try 1, 1 of 5 people placed.";
        QTest::newRow("after a check") << 1 << "前回の続きから：1問目の2回目，5人のうち1人を置いてあります。" << "Welcome back: puzzle 1, try 2, 1 of 5 people placed.";
        QTest::newRow("solution shown") << 2 << "前回の続きから：1問目，答えを見ました。" << "Welcome back: puzzle 1 (solution shown).";
        QTest::newRow("making") << 3 << "前回の続きから：問題を作っています。5人のうち1人を置いてあります。" << "Welcome back: making a puzzle, 1 of 5 people placed.";
    }
    void theRunComesBackAsItWasLeft()
    {
        QFETCH(int, stage);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        const QString said = inLanguage(japanese, english);
        QTemporaryDir home;
        const QString dir = home.path() + "/lumikado";
        State left;
        Cursor cursor;
        {
            Kept k(dir);
            QVERIFY(k.ok);
            // A fresh start says how to begin, to the eye and to a screen reader.
            const QString wayIn = inLanguage("「ゲーム → 問題を解く」（Ctrl+N）で始めてください。問題の種類は「ゲーム → 難易度」で選べます。",
                                             "To begin, choose Game → New Puzzle (Ctrl+N). Game → Difficulty chooses the kind of puzzle.");
            QCOMPARE(k.note(), wayIn);
            QCOMPARE(k.heard(), wayIn);
            MessageBoxWatcher boxes;
            k.window.newPuzzleAction()->trigger();
            k.click({3, 4});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            if (stage == 1)
                k.window.checkAction()->trigger();
            if (stage == 2)
                k.window.showSolutionAction()->trigger();
            if (stage == 3) {
                k.window.makePuzzleAction()->trigger();
                k.click({5, 6});
            }
            left = k.window.state();
            cursor = k.window.play().rules().cursor();
            QVERIFY(fileIn(dir, Keeper::runFile).startsWith("lumikado state 2\n"));
        }
        Kept again(dir);
        QVERIFY(again.ok);
        QVERIFY(again.window.state() == left);
        QCOMPARE(again.window.play().rules().cursor().cell, cursor.cell);
        QCOMPARE(again.note(), said);
        QCOMPARE(again.heard(), said);
        QCOMPARE(again.window.statusLine()->text().isEmpty(), false);
        // Stepping back out of making works after the restart too.
        if (stage == 3) {
            again.escape();
            QVERIFY(!again.window.state().position.is(Phase::making));
            QCOMPARE(again.window.state().position.placed[0], std::optional<Cell>(Cell{3, 4}));
        }
    }

    // A run killed while it wrote leaves a half "state.new": the next run
    // neither reads it nor leaves it, and its own file is whole.
    void aHalfWrittenFileIsNotLeft()
    {
        QTemporaryDir home;
        const QString dir = home.path() + "/lumikado";
        QVERIFY(QDir().mkpath(dir));
        writeIn(dir, QString(Keeper::runFile) + ".new", "lumikado state 2\nboard ....");
        {
            Kept k(dir);
            QVERIFY(k.ok);
            QVERIFY(k.window.state() == State{});
            MessageBoxWatcher boxes;
            k.window.newPuzzleAction()->trigger();
        }
        QVERIFY(!QFileInfo::exists(dir + "/" + Keeper::runFile + ".new"));
        QVERIFY(fileIn(dir, Keeper::runFile).contains("\npuzzles 1\n"));
        QVERIFY(fileIn(dir, Keeper::runFile).endsWith("end\n"));

        // A write whose rename fails (a folder has taken the file's name)
        // takes its half file away too.
        Kept k(dir);
        QVERIFY(QFile::remove(dir + "/" + Keeper::runFile));
        QVERIFY(QDir().mkpath(dir + "/" + Keeper::runFile + "/inside"));
        MessageBoxWatcher boxes;
        k.window.newPuzzleAction()->trigger();
        QVERIFY(k.note().contains(inLanguage("保存できません", "Cannot save")));
        QVERIFY(!QFileInfo::exists(dir + "/" + Keeper::runFile + ".new"));
    }

    // A code given on the command line replaces the kept run as a new
    // puzzle would, and the counts go on.
    void aCodeReplacesTheKeptRun()
    {
        QTemporaryDir home;
        const QString dir = home.path() + "/lumikado";
        {
            Kept k(dir);
            MessageBoxWatcher boxes;
            k.window.newPuzzleAction()->trigger();
            k.click({3, 4});
            k.window.checkAction()->trigger();
        }
        MessageBoxWatcher boxes;
        Kept k(dir);
        QCOMPARE(k.window.state().record.wrongAnswers, Record::Counter{1});
        k.window.openCode("LK1-22G15-SA06M-H87H0-KGCH3-4545S-TGW");
        QCOMPARE(k.window.state().record.puzzles, Record::Counter{2});
        QCOMPARE(k.window.state().record.wrongAnswers, Record::Counter{1});
        QCOMPARE(k.window.state().position.placed[0], std::optional<Cell>());
        QVERIFY(fileIn(dir, Keeper::runFile).contains("\npuzzles 2\n"));
    }

    // Each kind of file that cannot be read: a fresh run, the file kept
    // beside the new one under its bad name, and why, said once.
    void aBadFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");  // 0 a file, 1 a directory, 2 unreadable
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        QTest::newRow("cut short") << QByteArray("lumikado state 2\nboard ....") << 0
                                   << "壊れていた" << "was damaged";
        QTest::newRow("corrupted") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10) << 0
                                   << "壊れていた" << "was damaged";
        QTest::newRow("newer") << QByteArray("lumikado state 7\nend\n") << 0
                               << "新しい版のルミカドが書いたものだった" << "was saved by a newer Lumikado";
        QTest::newRow("not a file") << QByteArray() << 1 << "ファイルではなかった" << "was not a file";
        QTest::newRow("unreadable") << QByteArray("lumikado state 2\nend\n") << 2
                                    << "読めなかった" << "could not be read";
    }
    void aBadFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        const QString why = inLanguage(japanese, english);
        QTemporaryDir home;
        const QString dir = home.path() + "/lumikado";
        QVERIFY(QDir().mkpath(dir));
        if (kind == 1) {
            QVERIFY(QDir().mkpath(dir + "/state/inside"));
        } else {
            writeIn(dir, Keeper::runFile, content);
            if (kind == 2) {
                QVERIFY(QFile::setPermissions(dir + "/state", {}));
                for (const QString &open : {home.path(), dir})
                    QVERIFY(QFile::setPermissions(open, QFileDevice::Permissions(0x7777)));
            }
        }
        AsNobody nobody(kind == 2);
        Kept k(dir);
        QVERIFY(k.ok);
        QVERIFY(k.window.state() == State{});
        const QStringList aside = setAside(dir, Keeper::runFile);
        QCOMPARE(aside.size(), 1);
        if (kind != 1) {
            nobody.back();
            QCOMPARE(fileIn(dir, aside.front()), content);
        }
        QCOMPARE(k.note(), inLanguage("保存していた続きは%1ので，最初から始めます。そのファイルは %2 として残しました。",
                                      "The saved game %1, so this is a fresh start. The file is kept as %2.")
                               .arg(why, aside.front()));
        QCOMPARE(k.heard(), k.note());
        // The new run is kept beside it.
        MessageBoxWatcher boxes;
        k.window.newPuzzleAction()->trigger();
        QVERIFY(fileIn(dir, Keeper::runFile).contains("\npuzzles 1\n"));
    }

    void theStatisticsFileToo()
    {
        QTemporaryDir home;
        const QString dir = home.path() + "/lumikado";
        QVERIFY(QDir().mkpath(dir));
        writeIn(dir, Keeper::statisticsFile, "lumikado statistics 1\nstreak 3\n");
        Kept k(dir);
        QCOMPARE(setAside(dir, Keeper::statisticsFile).size(), 1);
        QVERIFY(k.note().startsWith(inLanguage("記録のファイルは壊れていたので，記録は0から始めます。",
                                               "The statistics file was damaged, so the statistics start again from zero.")));
        QVERIFY(k.window.play().statistics() == Statistics{});
    }

    // Where no directory can be made, or a write fails, the run plays on
    // and says once that it cannot save.
    void whatCannotBeSavedIsSaidOnce()
    {
        const QString cannot = inLanguage("保存できません。このまま遊べますが，続きは残りません。",
                                          "Cannot save: play on, but this game will not be kept.");
        QTemporaryDir home;
        writeIn(home.path(), "file", "a file where a directory should be");
        {
            Kept k(home.path() + "/file/lumikado");
            QCOMPARE(k.note(), cannot);
            MessageBoxWatcher boxes;
            k.window.newPuzzleAction()->trigger();
            QCOMPARE(k.window.state().record.puzzles, Record::Counter{1});
            QVERIFY(!k.note().contains(cannot));
        }
        const QString dir = home.path() + "/lumikado";
        Kept k(dir);
        MessageBoxWatcher boxes;
        k.window.newPuzzleAction()->trigger();
        QVERIFY(k.note().isEmpty() || !k.note().contains(cannot));
        // The disk gives out: the file cannot be replaced.
        QVERIFY(QFile::remove(dir + "/state"));
        QVERIFY(QDir().mkpath(dir + "/state/full"));
        k.click({3, 4});
        QVERIFY(k.note().endsWith(cannot));
        QVERIFY(k.heard().endsWith(cannot));
        k.click({4, 5});
        QVERIFY(!k.note().contains(cannot));
        QCOMPARE(k.window.state().position.placed[0], std::optional<Cell>(Cell{4, 5}));
    }

    // A second run while the first holds the directory plays on its own,
    // from the start, says so, and leaves the first one's files alone.
    void aSecondRunSavesNothing()
    {
        QTemporaryDir home;
        const QString dir = home.path() + "/lumikado";
        auto first = std::make_unique<Kept>(dir);
        MessageBoxWatcher boxes;
        first->window.newPuzzleAction()->trigger();
        first->click({3, 4});
        const QByteArray kept = fileIn(dir, Keeper::runFile);
        {
            Kept second(dir);
            QVERIFY(second.window.state() == State{});
            QCOMPARE(second.note(), inLanguage("別のルミカドが起動中なので，こちらでは続きを保存しません。",
                                               "Lumikado is already open in another window, so this window will not save your game."));
            second.window.newPuzzleAction()->trigger();
            second.click({4, 5});
            second.window.close();
        }
        QCOMPARE(fileIn(dir, Keeper::runFile), kept);
        first.reset();
        Kept third(dir);
        QCOMPARE(third.window.state().position.placed[0], std::optional<Cell>(Cell{3, 4}));
    }

    // Esc and Game → Stop Making, offered only while making, bring back the
    // puzzle before exactly as it was.
    void stoppingBringsBackThePuzzle()
    {
        QTemporaryDir home;
        Kept k(home.path() + "/lumikado");
        MessageBoxWatcher boxes;
        k.window.newPuzzleAction()->trigger();
        k.click({3, 4});
        k.window.checkAction()->trigger();
        const State before = k.window.state();
        // The puzzle and where it stands; its history gains the stop.
        const auto same = [&](const State &now) {
            return now.puzzle == before.puzzle && now.position == before.position && now.record == before.record;
        };
        QAction *stop = k.window.action(Command::stopMaking);
        QVERIFY(stop && !stop->isEnabled());
        k.escape();
        QVERIFY(same(k.window.state()));
        for (const bool byMenu : {false, true}) {
            k.window.makePuzzleAction()->trigger();
            QVERIFY(QTest::qWaitForWindowActive(&k.window));
            QVERIFY(stop->isEnabled());
            k.click({5, 6});
            if (byMenu)
                stop->trigger();
            else
                k.escape();
            QVERIFY(same(k.window.state()));
            QVERIFY(!stop->isEnabled());
            QVERIFY(qobject_cast<BoardCell *>(QApplication::focusWidget()));
        }
    }

    // By keyboard: the window opens on its first line, Tab reads each
    // line as a sentence and reaches Reset; Reset asks, and only yes resets.
    void theStatisticsWindow()
    {
        QTemporaryDir home;
        const QString dir = home.path() + "/lumikado";
        Kept k(dir);
        {
            MessageBoxWatcher boxes;
            k.window.newPuzzleAction()->trigger();
            for (int p = 0; p < personCount; ++p) {
                QTest::mouseClick(k.window.symbolButton(p), Qt::LeftButton);
                k.click(samplePersons[std::size_t(p)]);
            }
            k.clock = 83000;
            k.window.checkAction()->trigger();
        }
        QVERIFY(k.window.state().position.is(Phase::solved));
        k.window.action(Command::statistics)->trigger();
        StatisticsWindow *w = k.window.statisticsWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->lines().front());
        const Level level = Level::classic;  // the sample comes from the classic draw
        const QString solvedLine = w->lines()[std::size_t(level)]->accessibleName();
        QVERIFY2(solvedLine.contains(inLanguage("1問解きました。最速1分23秒", "1 solved; best time 1:23")),
                 qPrintable(solvedLine));
        for (std::size_t i = 1; i < w->lines().size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w->lines()[i]);
            QVERIFY(!w->lines()[i]->accessibleName().isEmpty());
        }
        for (QWidget *next : {static_cast<QWidget *>(w->days()), static_cast<QWidget *>(w->playButton()),
                              static_cast<QWidget *>(w->resetButton())}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }

        const auto answer = [](const QString &button) {
            QTimer::singleShot(50, [button] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                QVERIFY(box->text() == inLanguage("これまでの記録をすべて消しますか？　元には戻せません。", "Reset all statistics? This cannot be undone."));
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == button)
                        b->click();
            });
        };
        answer(inLanguage("消さない", "&Keep"));
        // Enter on the button with the keyboard presses it, as Space does.
        QTest::keyClick(w->resetButton(), Qt::Key_Return);
        QCOMPARE(k.window.play().statistics().solved[std::size_t(level)].count, 1);
        // Enter and Esc, the keys a hurried player presses, keep them too.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QTimer::singleShot(50, [key] {
                QWidget *box = QApplication::activeModalWidget();
                QVERIFY(qobject_cast<QMessageBox *>(box));
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, key);
            });
            w->resetButton()->click();
            QCOMPARE(k.window.play().statistics().solved[std::size_t(level)].count, 1);
        }
        answer(inLanguage("消す", "&Reset"));
        w->resetButton()->click();
        QVERIFY(k.window.play().statistics() == Statistics{});
        QVERIFY(fileIn(dir, Keeper::statisticsFile) == QByteArray::fromStdString(statisticsText({})));
        QVERIFY(w->lines()[std::size_t(level)]->accessibleName().contains(
            inLanguage("まだ解いていません", "none solved yet")));
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->lines().front());
        QTest::keyClick(w->lines().front(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // Enter on Close closes it.
        k.window.action(Command::statistics)->trigger();
        QVERIFY(w->isVisible());
        w->closeButton()->setFocus();
        QTest::keyClick(w->closeButton(), Qt::Key_Enter);
        QVERIFY(!w->isVisible());

        // The last 30 days, today first; Enter on one plays it.
        k.window.action(Command::statistics)->trigger();
        QCOMPARE(w->days()->count(), 30);
        QCOMPARE(w->days()->accessibleName(), inLanguage("最近30日の今日の問題", "Puzzles of the Day, Last 30 Days"));
        QCOMPARE(w->days()->item(0)->text(), inLanguage("1月3日（日）：ふつう，未挑戦", "Sun, Jan 3: Medium, not played"));
        w->days()->setFocus();
        QTest::keyClick(w->days(), Qt::Key_Down);
        QTest::keyClick(w->days(), Qt::Key_Return);
        using namespace std::chrono;
        QCOMPARE(k.window.state().record.day, (Record::Day{year{2027} / January / 2, false}));
        QCOMPARE(k.window.state().record.drawnAt, Level::hard);
        QVERIFY(QTest::qWaitForWindowActive(&k.window));
        // The open window follows what came of it.
        QCOMPARE(w->days()->item(1)->text(), inLanguage("1月2日（土）：むずかしい，途中", "Sat, Jan 2: Hard, unfinished"));
        QCOMPARE(w->days()->currentRow(), 1);
        // A reader on the list hears the chosen day with it.
        QCOMPARE(w->days()->accessibleDescription(), w->days()->item(1)->text());
        w->days()->setCurrentRow(0);
        w->playButton()->click();
        QCOMPARE(k.window.state().record.day, (Record::Day{year{2027} / January / 3, true}));
        QVERIFY(fileIn(dir, Keeper::statisticsFile).contains("\nday-2027-01-02 unsolved later solution-unseen 0 0\n"));
    }

    void timeCountsOnlyWhileActive()
    {
        QWidget window;
        toolkit::ActiveTime time(window);
        QEvent activate(QEvent::WindowActivate), deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &activate);
        QTest::qSleep(60);
        QCoreApplication::sendEvent(&window, &deactivate);
        const std::int64_t active = time.ms();
        QVERIFY(active >= 50);
        QTest::qSleep(100);
        QCOMPARE(time.ms(), active);
        QCoreApplication::sendEvent(&window, &activate);
        QTest::qSleep(30);
        QVERIFY(time.ms() >= active + 25);
    }
};

QTEST_MAIN(TestKeeping)
#include "test_keeping.moc"
