// SPDX-License-Identifier: MIT
// The program writes nothing but its state and statistics files and opens
// no socket to a network: a start that opens a code and a start that
// resumes it run under strace, and every call that makes, changes or takes
// away a file, and every socket, is read from its log.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>

namespace {

// The pid of the one child of `parent`, once it has one.
qint64 childOf(qint64 parent)
{
    QFile children(QString("/proc/%1/task/%1/children").arg(parent));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    return children.readAll().trimmed().split(' ').value(0).toLongLong();
}

}  // namespace

class TestOnlyItsFiles : public QObject {
    Q_OBJECT

private slots:
    void onlyTheStateFilesAreWritten()
    {
        QTemporaryDir root;
        const QString state = root.path() + "/state";
        QStringList calls;
        for (const QStringList &arguments : {QStringList{"LK1-22G15-SA06M-H87H0-KGCH3-4545S-TGW"}, QStringList{}}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // A home of its own, as a new user's: whatever a library would
            // write there on the program's behalf shows.
            for (const char *dir : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
                const QString path = root.path() + "/" + dir;
                QVERIFY(QDir().mkpath(path));
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                env.insert(dir, path);
            }
            env.insert("XDG_STATE_HOME", state);
            const QString log = root.path() + "/strace.log";
            QProcess traced;
            traced.setProcessEnvironment(env);
            traced.start("strace", QStringList{"-f", "-qq", "-o", log, "-e",
                                               "trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,"
                                               "renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,"
                                               "truncate,chmod,fchmodat,socket,connect,bind,sendto,fsync,fdatasync",
                                               "--", LUMIKADO_BINARY}
                                       << arguments);
            QVERIFY(traced.waitForStarted());
            // Running until it has kept the code's puzzle, and once more
            // after the restart, which resumes it and writes nothing new.
            const auto kept = [&] {
                QFile file(state + "/lumikado/state");
                return file.open(QIODevice::ReadOnly) && file.readAll().contains("\npuzzles 1\n");
            };
            QTRY_VERIFY_WITH_TIMEOUT(kept(), 20000);
            QTest::qWait(1500);
            const qint64 program = childOf(traced.processId());
            QVERIFY(program > 0);
            ::kill(static_cast<pid_t>(program), SIGTERM);
            QVERIFY(traced.waitForFinished(20000));
            QFile file(log);
            QVERIFY(file.open(QIODevice::ReadOnly));
            calls << QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        }
        QVERIFY(calls.size() > 50);

        static const QRegularExpression call(R"(^\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+))");
        static const QRegularExpression path("\"([^\"]*)\"");
        static const QRegularExpression writes("O_WRONLY|O_RDWR|O_CREAT|O_TRUNC");
        QStringList faults;
        int stateWrites = 0;
        for (const QString &line : calls) {
            const QRegularExpressionMatch m = call.match(line);
            if (!m.hasMatch() || m.captured(3).toLongLong() < 0)
                continue;  // unfinished, or refused: nothing was done
            const QString name = m.captured(1), args = m.captured(2);
            if (name == "socket" || name == "connect" || name == "bind" || name == "sendto") {
                // Only the machine's own sockets (a display, a session bus).
                if (!args.contains("AF_UNIX") && !args.contains("AF_LOCAL") && name != "sendto")
                    faults << line;
                continue;
            }
            const bool opening = name.startsWith("open") || name == "creat";
            if (opening && name != "creat" && !writes.match(args).hasMatch())
                continue;  // read only
            QRegularExpressionMatchIterator paths = path.globalMatch(args);
            while (paths.hasNext()) {
                const QString p = paths.next().captured(1);
                // The state directory, the directories it is made in, and its files.
                if (p.startsWith(state + "/lumikado") || (state + "/lumikado").startsWith(p + "/")) {
                    ++stateWrites;
                    continue;
                }
                // Written to nowhere.
                if (p == "/dev/null")
                    continue;
                faults << line;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY(stateWrites > 0);

        // Each kept file is written beside itself as "<name>.new", synced to
        // the disk, then renamed over the old one; never written in place.
        static const QRegularExpression opened("^(\\d+)\\s+open\\w*\\(.*\"([^\"]*)\".*(O_WRONLY|O_RDWR).*\\)\\s+=\\s+(\\d+)");
        static const QRegularExpression synced("^(\\d+)\\s+f(data)?sync\\((\\d+)\\)\\s+=\\s+0");
        static const QRegularExpression renamed("^(\\d+)\\s+rename\\w*\\(.*\"([^\"]*)\".*\"([^\"]*)\".*\\)\\s+=\\s+0");
        QMap<QString, QString> writing;  // "pid fd" → the file open for writing there
        QSet<QString> syncedFiles;
        int renames = 0;
        for (const QString &line : calls) {
            if (const QRegularExpressionMatch m = opened.match(line); m.hasMatch() && m.captured(2).startsWith(state)) {
                const QString file = m.captured(2);
                QVERIFY2(file.endsWith(".new"), qPrintable("written in place: " + line));
                writing[m.captured(1) + " " + m.captured(4)] = file;
                syncedFiles.remove(file);
            } else if (const QRegularExpressionMatch m = synced.match(line); m.hasMatch()) {
                if (const QString key = m.captured(1) + " " + m.captured(3); writing.contains(key))
                    syncedFiles << writing.take(key);
            } else if (const QRegularExpressionMatch m = renamed.match(line); m.hasMatch() && m.captured(2).startsWith(state)) {
                QVERIFY2(syncedFiles.contains(m.captured(2)), qPrintable("renamed before it was synced: " + line));
                QCOMPARE(m.captured(2), m.captured(3) + ".new");
                ++renames;
            }
        }
        QVERIFY(renames >= 2);
        QCOMPARE(QDir(state + "/lumikado").entryList(QDir::Files | QDir::NoDotAndDotDot),
                 (QStringList{"state", "statistics"}));
    }
};

QTEST_GUILESS_MAIN(TestOnlyItsFiles)
#include "test_only_its_files.moc"
