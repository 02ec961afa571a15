// SPDX-License-Identifier: MIT
// What the tests run in: a session bus of their own that starts nothing on
// demand, and a reaper that ends what a crashed test started (the display,
// the buses, the registry and the program).
#include <QtTest>

#include <QDir>
#include <QRandomGenerator>

#include <signal.h>

namespace {

bool carries(const QString &pid, const QByteArray &mark)
{
    QFile environ("/proc/" + pid + "/environ");
    return environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(mark);
}

// The processes whose environment holds `mark`.
QStringList marked(const QByteArray &mark)
{
    QStringList found;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        entry.toInt(&number);
        if (!number)
            continue;
        if (!carries(entry, mark))
            continue;
        QFile command("/proc/" + entry + "/cmdline");
        command.open(QIODevice::ReadOnly);
        found << entry + " " + QString::fromLocal8Bit(command.readAll().replace('\0', ' '));
    }
    return found;
}

// A mark of this run alone, for the environment of everything it starts.
QByteArray newMark(const char *kind)
{
    return "LUMIKADO_TEST_RUN=" + QByteArray(kind) + "-" +
           QByteArray::number(QRandomGenerator::global()->generate64());
}
// With `temporary` as the temporary directory, where the reaper makes the test's.
QProcessEnvironment markedWith(const QByteArray &mark, const QString &temporary)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUMIKADO_TEST_RUN", QString::fromLatin1(mark.mid(mark.indexOf('=') + 1)));
    env.insert("TMPDIR", temporary);
    return env;
}

// What is left in a directory.
QStringList leftIn(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestCleanup : public QObject {
    Q_OBJECT

private slots:
    // Asked for before the test's own launcher owns it, the accessibility
    // bus must not be started from the desktop's service file, which starts
    // it with assistive technologies off.
    void theTestsBusStartsNothingOnDemand()
    {
        QVERIFY(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
        QProcess ask;
        ask.start("gdbus", {"call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                            "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"});
        QVERIFY(ask.waitForFinished(30000));
        QVERIFY(ask.exitCode() != 0);
        QVERIFY2(ask.readAllStandardError().contains("ServiceUnknown"), "the bus started a service");
    }

    void aCrashedTestLeavesNothingRunning()
    {
        const QByteArray mark = newMark("crash");
        QTemporaryDir dir;
        const QString pids = dir.filePath("pids");
        const QString temporary = dir.filePath("tmp");
        QVERIFY(QDir().mkpath(temporary));
        QProcess test;
        test.setProcessEnvironment(markedWith(mark, temporary));
        test.start(LUMIKADO_REAPER, {"dbus-run-session", "--config-file=" LUMIKADO_SESSION_BUS, "--",
                                     LUMIKADO_CRASH_MID_TEST, pids});
        QVERIFY(test.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(test.readAllStandardError());
        QVERIFY2(test.exitCode() != 0, qPrintable(said));

        // It got as far as the crash, with all four running.
        QFile written(pids);
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(said));
        const QList<QByteArray> started = written.readAll().split('\n');
        QCOMPARE(started.size(), 5);  // four and the end of the last line
        // Gone, or its number is another process's now: on a busy machine
        // process numbers come round again within the minute.
        for (const QByteArray &pid : started.first(4)) {
            QVERIFY(pid.toInt() > 0);
            QVERIFY2(::kill(pid.toInt(), 0) != 0 || !carries(QString::fromLatin1(pid), mark), pid.constData());
        }
        const QStringList left = marked(mark);
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
        // Its state and the temporary folders of the programs it started go with it.
        QVERIFY2(leftIn(temporary).isEmpty(), qPrintable(leftIn(temporary).join(' ')));
    }

    // A person stops the whole run (CTest) while a test is running: CTest
    // says nothing to its tests, and its end of their stderr closes.
    void aStoppedRunLeavesNothingRunning_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("TERM") << int(SIGTERM);
        QTest::newRow("KILL") << int(SIGKILL);
    }
    void aStoppedRunLeavesNothingRunning()
    {
        QFETCH(int, signal);
        const QByteArray mark = newMark("stop");
        QTemporaryDir dir;
        const QString pids = dir.filePath("pids");
        const QString temporary = dir.filePath("tmp");
        QVERIFY(QDir().mkpath(temporary));
        QProcess run;
        run.setProcessEnvironment(markedWith(mark, temporary));
        // The runner stands in for CTest: it waits for the reaper, whose
        // stderr is the runner's.
        run.start("bash", {"-c", "\"$@\"; :", "runner", LUMIKADO_REAPER, "dbus-run-session",
                           "--config-file=" LUMIKADO_SESSION_BUS, "--", LUMIKADO_CRASH_MID_TEST, pids,
                           "hang"});
        QVERIFY(run.waitForStarted());
        const auto startedAll = [&pids] {
            QFile written(pids);
            return written.open(QIODevice::ReadOnly) && written.readAll().count('\n') == 4;
        };
        QTRY_VERIFY_WITH_TIMEOUT(startedAll(), 60000);
        QVERIFY(!marked(mark).isEmpty());
        ::kill(static_cast<pid_t>(run.processId()), signal);
        QVERIFY(run.waitForFinished(10000));
        run.close();  // and nobody reads what the reaper says
        QTRY_VERIFY_WITH_TIMEOUT(marked(mark).isEmpty(), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(leftIn(temporary).isEmpty(), qPrintable(leftIn(temporary).join(' ')), 10000);
    }
};

QTEST_GUILESS_MAIN(TestCleanup)
#include "test_cleanup.moc"
