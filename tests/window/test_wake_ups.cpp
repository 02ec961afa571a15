// SPDX-License-Identifier: MIT
// What the game costs while nobody plays, counted by the kernel: the times
// the window's thread woke, and the CPU it took, over a minute in all. At
// rest nothing; with the clock shown once a second; nothing while the
// window is inactive, minimised or the clock hidden.
#include <QtTest>

#include <QAction>
#include <QEventLoop>
#include <QLabel>
#include <QPixmapCache>
#include <QTimer>

#include <fstream>
#include <string>

#include <time.h>
#include <unistd.h>

#include "support/scripted_random.h"
#include "toolkit/note.h"
#include "window/main_window.h"

using namespace lumikado;

namespace {

// The main thread's own counters: its id is the process's.
struct Counters {
    long wakeUps = 0;  // voluntary context switches: each a sleep ended
    // The CPU it used, to the nanosecond: the clock ticks of /proc fall to
    // whoever runs when the tick comes, and the counting itself runs.
    double cpuMs = 0;
};

Counters countersNow()
{
    Counters c;
    std::ifstream status("/proc/self/task/" + std::to_string(getpid()) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            c.wakeUps = std::stol(line.substr(line.find(':') + 1));
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    c.cpuMs = double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
    return c;
}

// A clock tick of CPU, in milliseconds.
double tickMs() { return 1000.0 / double(sysconf(_SC_CLK_TCK)); }

// Leaves the thread to the event loop for `ms`: the one timer of its own
// ends it, where QTest::qWait would wake every few milliseconds. That
// timer's wake is not counted.
Counters idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    const Counters before = countersNow();
    loop.exec();
    const Counters after = countersNow();
    return {after.wakeUps - before.wakeUps - 1, after.cpuMs - before.cpuMs};
}

// Until a second passes with no wake-up: what showing the window, or the
// last change, left to do is done (on a busy machine it comes late). Qt's
// pixmap cache, which the style fills as it paints, empties itself 30 s
// after: Qt's wake, not the game's, and emptied here so that it is not
// counted.
bool settled()
{
    QPixmapCache::clear();
    for (int tries = 0; tries < 20; ++tries)
        if (idleFor(1000).wakeUps == 0)
            return true;
    return false;
}

}  // namespace

class TestWakeUps : public QObject {
    Q_OBJECT

private slots:
    void nothingButTheClockWakesTheGame()
    {
        testing::ScriptedRandom random(testing::samplePuzzleDraws());
        MainWindow window(firstBuild, random.source());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(settled());

        // At rest: no puzzle, 30 s.
        Counters rest = idleFor(30000);
        QCOMPARE(rest.wakeUps, 0L);
        // Less than a tick: what waking at the end and counting take.
        QVERIFY2(rest.cpuMs < tickMs(), qPrintable(QString::number(rest.cpuMs)));
        qInfo("at rest for 30 s: %.3f ms of CPU", rest.cpuMs);

        // A puzzle with the clock shown, the window active: a tick a second.
        window.newPuzzleAction()->trigger();
        window.note()->dismiss();
        QTest::qWait(1100);
        QPixmapCache::clear();
        const Counters ticking = idleFor(10000);
        QVERIFY2(ticking.wakeUps >= 8 && ticking.wakeUps <= 11, qPrintable(QString::number(ticking.wakeUps)));

        // The window inactive: the clock stands still, and so does the game.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!window.isActiveWindow());
        QVERIFY(settled());
        QCOMPARE(idleFor(8000).wakeUps, 0L);

        // Minimised, though active.
        QApplication::setActiveWindow(&window);
        QTRY_VERIFY(window.isActiveWindow());
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        QVERIFY(settled());
        QCOMPARE(idleFor(6000).wakeUps, 0L);

        // The clock hidden.
        window.showNormal();
        QApplication::setActiveWindow(&window);
        QTRY_VERIFY(window.isActiveWindow() && !window.isMinimized());
        window.action(Command::showClock)->trigger();
        QVERIFY(!window.clock()->isVisible());
        window.note()->dismiss();
        QVERIFY(settled());
        QCOMPARE(idleFor(6000).wakeUps, 0L);
    }
};

QTEST_MAIN(TestWakeUps)
#include "test_wake_ups.moc"
