// SPDX-License-Identifier: MIT
// The run kept through kills: the main window with its files is played at
// random and killed with SIGKILL at random points, 50 times and more, and
// each time it starts again exactly as after its last completed event; two
// real programs at once leave the first one's run alone.
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <random>

#include "game/rules/commands.h"
#include "support/test_seed.h"

using namespace lumikado;

namespace {

// The driver, started with its files under `stateHome`.
class Driver {
public:
    explicit Driver(const QString &stateHome)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_STATE_HOME", stateHome);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(LUMIKADO_DRIVER, QStringList());
    }
    ~Driver()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // The run it says after `word` ("ready", "done"), or "" where it says none.
    QByteArray said(const char *word)
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(20000))
                return {};
        const QByteArray line = m_process.readLine().trimmed();
        const QByteArray prefix = QByteArray(word) + ' ';
        return line.startsWith(prefix) ? QByteArray::fromBase64(line.mid(prefix.size())) : QByteArray();
    }
    void send(const QByteArray &line)
    {
        m_process.write(line + '\n');
        // Out of QProcess's buffer now: the kill may come while it is read.
        m_process.waitForBytesWritten(5000);
    }
    void kill()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

// One event as the driver reads it, drawn at random: the board's keys
// most, the commands that play, the side buttons and clicks on cells.
QByteArray randomEvent(std::mt19937_64 &draw, int clock)
{
    static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                               Qt::Key_A,    Qt::Key_B,     Qt::Key_C,  Qt::Key_D,    Qt::Key_E,    Qt::Key_Space,
                               Qt::Key_Delete, Qt::Key_X,   Qt::Key_Slash, Qt::Key_3, Qt::Key_5,    Qt::Key_Escape};
    // Undo and Redo often, so that a kill falls among them.
    static const Command commands[] = {Command::newPuzzle, Command::startMaking, Command::stopMaking,
                                       Command::check,     Command::hint,        Command::showSolution,
                                       Command::undo,      Command::redo,        Command::undo,
                                       Command::restart};
    const auto below = [&draw](std::size_t n) { return static_cast<int>(draw() % n); };
    QByteArray line = QByteArray::number(static_cast<qulonglong>(draw())) + ' ' + QByteArray::number(clock) + ' ';
    switch (below(8)) {
    case 0:
    case 1: return line + "menu " + QByteArray::number(static_cast<int>(commands[below(std::size(commands))]));
    case 2: return line + "side " + QByteArray::number(below(8));
    case 3:
    case 4:
        return line + "click " + QByteArray::number(below(100)) + ' ' +
               QByteArray::number(below(2) ? Qt::LeftButton : Qt::RightButton);
    default:
        return line + "key " + QByteArray::number(keys[below(std::size(keys))]) + ' ' +
               QByteArray::number(below(4) == 0 ? int(Qt::ShiftModifier) : 0);
    }
}

// The lines where two runs differ, for a failure's message.
QByteArray differences(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> left = a.split('\n'), right = b.split('\n');
    QByteArray out;
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i)
        if (left.value(i) != right.value(i))
            out += left.value(i) + "  |  " + right.value(i) + '\n';
    return out;
}

// A run without its time played: how much of the in-flight event's time
// counted depends on when the killed driver last ticked, which no line says.
QByteArray untimed(const QByteArray &run)
{
    QByteArray out;
    for (const QByteArray &line : run.split('\n'))
        if (!line.startsWith("time ") && !line.startsWith("before-time "))
            out += line + '\n';
    return out;
}

QByteArray fileIn(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestKilled : public QObject {
    Q_OBJECT

private slots:
    void eachKillComesBackAsTheLastEventLeftIt()
    {
        const testing::RandomRun run = testing::startRandomRun("LUMIKADO_KILLS", 50, "kills");
        std::mt19937_64 draw(run.seed);
        QTemporaryDir home, scratch;
        QByteArray expected;
        int clock = 0, completedInFlight = 0, events = 0;
        bool making = false, solving = false;
        for (long long kill = 0; kill < run.length; ++kill) {
            QByteArray inFlight;
            {
                Driver driver(home.path());
                const QByteArray ready = driver.said("ready");
                QVERIFY2(!ready.isEmpty(), "the driver did not start");
                if (!expected.isEmpty())
                    QVERIFY2(ready == expected, differences(ready, expected).constData());
                expected = ready;
                // The run reaches both a puzzle to solve and one being made
                // at once, whatever the draws; the kills then fall anywhere.
                if (kill == 0)
                    for (const Command c : {Command::newPuzzle, Command::startMaking, Command::stopMaking}) {
                        driver.send(QByteArray::number(static_cast<qulonglong>(draw())) + ' ' +
                                    QByteArray::number(clock += 1000) + " menu " +
                                    QByteArray::number(static_cast<int>(c)));
                        expected = driver.said("done");
                        making |= expected.contains("\nphase making\n");
                        solving |= expected.contains("\nphase solving\n");
                    }
                const int burst = 1 + static_cast<int>(draw() % 12);
                for (int e = 0; e < burst; ++e) {
                    const QByteArray line = randomEvent(draw, clock += 1000);
                    driver.send(line);
                    ++events;
                    if (e == burst - 1 && draw() % 2 == 0) {
                        // Killed while the event may be under way: a few
                        // milliseconds, about the time one takes.
                        QTest::qSleep(static_cast<int>(draw() % 30));
                        inFlight = line;
                        break;
                    }
                    expected = driver.said("done");
                    QVERIFY2(!expected.isEmpty(), line.constData());
                    making |= expected.contains("\nphase making\n");
                    solving |= expected.contains("\nphase solving\n");
                }
                driver.kill();
            }
            if (inFlight.isEmpty())
                continue;
            // The event under way finished or never happened: the run is as
            // before it, or as the same event from there makes it.
            Driver restarted(home.path());
            const QByteArray after = restarted.said("ready");
            if (after == expected)
                continue;
            QFile kept(scratch.path() + "/lumikado/state");
            QVERIFY(QDir().mkpath(scratch.path() + "/lumikado"));
            QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
            kept.write(expected);
            kept.close();
            Driver replay(scratch.path());
            QCOMPARE(replay.said("ready"), expected);
            replay.send(inFlight);
            const QByteArray replayed = replay.said("done");
            QVERIFY2(untimed(after) == untimed(replayed), differences(after, replayed).constData());
            expected = after;
            ++completedInFlight;
        }
        qInfo("%d events; %d killed events had finished", events, completedInFlight);
        QVERIFY(making && solving);
        // Nothing but the two files: no leftover of a write cut short.
        QCOMPARE(QDir(home.path() + "/lumikado").entryList(QDir::Files | QDir::NoDotAndDotDot),
                 (QStringList{"state", "statistics"}));
    }

    // A second program while the first runs: it plays on its own and leaves
    // the first one's run as the first one kept it.
    void twoProgramsAtOnce()
    {
        QTemporaryDir home;
        const QString state = home.path() + "/lumikado/state";
        const auto program = [&home](const QString &code) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_STATE_HOME", home.path());
            p->setProcessEnvironment(env);
            p->start(LUMIKADO_BINARY, code.isEmpty() ? QStringList() : QStringList{code});
            return p;
        };
        const auto keptPuzzle = [&state] {
            const QList<QByteArray> lines = fileIn(state).split('\n');
            for (const QByteArray &line : lines)
                if (line.startsWith("seen "))
                    return line;
            return QByteArray();
        };
        // Two codes that a player may have been sent.
        const QString first = "LK1-22G15-SA06M-H87H0-KGCH3-4545S-TGW";
        const QString second = "LK1-20HGR-9CE2G-0J7W0-6DW2D-J1SRZ-6W4";
        auto one = program(first);
        QTRY_VERIFY_WITH_TIMEOUT(!keptPuzzle().isEmpty(), 20000);
        const QByteArray firstPuzzle = keptPuzzle();
        auto two = program(second);
        QVERIFY(two->waitForStarted());
        QTest::qWait(3000);
        QCOMPARE(two->state(), QProcess::Running);
        QCOMPARE(keptPuzzle(), firstPuzzle);
        two->kill();
        two->waitForFinished();
        QCOMPARE(keptPuzzle(), firstPuzzle);
        // Once the first has ended, a new one holds the files again.
        one->kill();
        one->waitForFinished();
        auto three = program(second);
        QTRY_VERIFY_WITH_TIMEOUT(keptPuzzle() != firstPuzzle, 20000);
        three->kill();
        three->waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestKilled)
#include "test_killed.moc"
