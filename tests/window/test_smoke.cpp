// SPDX-License-Identifier: MIT
// Starts the real programs on a virtual X display and looks for their windows,
// titled in the language the environment asks for.
#include <QtTest>

#include "support/virtual_display.h"

using lumikado::testing::VirtualDisplay;

class TestSmoke : public QObject {
    Q_OBJECT

private slots:
    void programShowsItsWindow_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // "NAME=value" set, "NAME" unset, over the tests' own LANGUAGE=ja.
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("title");
        const QString first = LUMIKADO_BINARY;
        const QString japanese = "ルミカド";
        const QString english = "Lumikado";
        QTest::newRow("lumikado") << first << QStringList{} << QStringList{} << japanese;
        // A puzzle code to start with, in two words as it may be read aloud.
        QTest::newRow("lumikado CODE")
            << first << QStringList{"lk1-20344-KS4CM-02BE3", "71Y7W-5MBZ6-8CG"} << QStringList{} << japanese;
        QTest::newRow("lumikado --daily") << first << QStringList{"--daily"} << QStringList{} << japanese;
        QTest::newRow("lumikado2") << QString(LUMIKADO2_BINARY) << QStringList{}
                                   << QStringList{"LANGUAGE=en"} << english;
        QTest::newRow("LANGUAGE=en") << first << QStringList{} << QStringList{"LANGUAGE=en"}
                                     << english;
        QTest::newRow("LANGUAGE=fr:en") << first << QStringList{} << QStringList{"LANGUAGE=fr:en"}
                                        << english;
        QTest::newRow("LANG=en_US.UTF-8")
            << first << QStringList{} << QStringList{"LANGUAGE", "LC_ALL", "LANG=en_US.UTF-8"} << english;
        QTest::newRow("LANG=C.UTF-8") << first << QStringList{}
                                      << QStringList{"LANGUAGE", "LC_ALL", "LANG=C.UTF-8"} << japanese;
        QTest::newRow("LC_ALL=POSIX") << first << QStringList{}
                                      << QStringList{"LANGUAGE", "LC_ALL=POSIX"} << japanese;
        // A language without a catalogue: English serves far more players.
        QTest::newRow("LANG=de_DE.UTF-8 (no catalogue)")
            << first << QStringList{} << QStringList{"LANGUAGE", "LC_ALL", "LANG=de_DE.UTF-8"}
            << english;
        QTest::newRow("LANG=ja_JP.UTF-8") << first << QStringList{}
                                          << QStringList{"LANGUAGE", "LC_ALL", "LANG=ja_JP.UTF-8"}
                                          << japanese;
    }
    void programShowsItsWindow()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, title);
        VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");

        QProcess app;
        QProcessEnvironment env = display.environment();
        for (const QString &setting : environment) {
            if (setting.contains('='))
                env.insert(setting.section('=', 0, 0), setting.section('=', 1));
            else
                env.remove(setting);
        }
        app.setProcessEnvironment(env);
        QElapsedTimer started;
        started.start();
        app.start(program, arguments);
        QVERIFY2(app.waitForStarted(5000), qPrintable(app.errorString()));

        // The window may be listed for a moment before it takes its final size.
        QRect window;
        qint64 startUp = -1;
        while (window.width() != 507 && started.elapsed() < 15000 &&
               app.state() == QProcess::Running) {
            QTest::qWait(50);
            window = display.windowGeometry(title);
            if (startUp < 0 && !window.isEmpty())
                startUp = started.elapsed();
        }
        QVERIFY2(!window.isEmpty(), qPrintable(QString::fromUtf8(app.readAllStandardError())));
        const QString ended = display.endThroughWindow(app, title);
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
        QCOMPARE(window.width(), 507);
        qInfo("window %dx%d shown after %lld ms", window.width(), window.height(), startUp);
        QVERIFY(startUp < 10000);
    }

    // Answered in a terminal, without a display: the window never opens.
    void commandLineAnswersWithoutAWindow_data()
    {
        QTest::addColumn<QString>("binary");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");    // all of standard output
        QTest::addColumn<QString>("error");  // all of standard error
        const QString one = LUMIKADO_BINARY, two = LUMIKADO2_BINARY;
        const QString code = "LK1-20344-KS4CM-02BE3-71Y7W-5MBZ6-8CG";
        QTest::newRow("--version") << one << QStringList{"--version"} << "ja" << 0 << "lumikado 1.0.0\n" << "";
        QTest::newRow("lumikado2 --version")
            << two << QStringList{"--version"} << "en" << 0 << "lumikado2 1.0.0\n" << "";
        QTest::newRow("--help") << one << QStringList{"--help"} << "en" << 0
                                << "Usage: lumikado [options] [CODE]\n"
                                   "A logic puzzle of mirrors and lookouts.\n\n"
                                   "Options:\n"
                                   "  -h, --help     Show this help and exit.\n"
                                   "  -v, --version  Show the version and exit.\n"
                                   "  --daily        Start on the puzzle of the day.\n\n"
                                   "Arguments:\n"
                                   "  CODE           A puzzle code to start with; spaces and hyphens may be left\n"
                                   "                 out.\n"
                                << "";
        // Qt's own lines come from Qt's catalogue, the rest from the program's.
        QTest::newRow("--help in Japanese")
            << two << QStringList{"-h"} << "ja" << 0
            << "使い方: lumikado2 [オプション] [CODE]\n"
               "鏡とのぞき窓の論理パズルです。\n\n"
               "オプション:\n"
               "  -h, --help     この説明を表示して終わります。\n"
               "  -v, --version  バージョンを表示して終わります。\n"
               "  --daily        今日の問題で始めます。\n\n"
               "引数:\n"
               "  CODE           起動時に開く問題コード（スペースとハイフンは省略可）\n"
            << "";
        QTest::newRow("--daily with a code") << one << QStringList{"--daily", code} << "en" << 2 << ""
                                             << "lumikado: --daily and a puzzle code cannot be used together.\n";
        // Qt's --help-all lists options that never reach Qt.
        QTest::newRow("--help-all") << one << QStringList{"--help-all"} << "en" << 2 << ""
                                    << "lumikado: Unknown option 'help-all'.\n";
        // Qt would act on these if it saw them.
        QTest::newRow("Qt's options")
            << one << QStringList{"-platform", "offscreen", "-stylesheet", "/nonexistent.qss"} << "en" << 2 << ""
            << "lumikado: Unknown options: platform, stylesheet.\n";
        QTest::newRow("an unknown option") << one << QStringList{"--solve"} << "en" << 2 << ""
                                           << "lumikado: Unknown option 'solve'.\n";
        // An option with no name between its dashes and "=" is named as typed.
        QTest::newRow("an option with no name") << one << QStringList{"--=x"} << "en" << 2 << ""
                                                << "lumikado: Unknown option '--=x'.\n";
        QTest::newRow("an option of one dash with no name") << one << QStringList{"-=x"} << "ja" << 2 << ""
                                                            << "lumikado: '-=x' は未知のオプションです。\n";
        QTest::newRow("not a code") << one << QStringList{"hello"} << "ja" << 2 << ""
                                    << "lumikado: ルミカドの問題コードではありません。\n";
        QTest::newRow("a mistyped code") << one << QStringList{"LK1-20344-KS4CM-02BE3-71Y7W-5MBZ6-8CH"} << "en" << 2
                                         << "" << "lumikado: The code seems to be mistyped; please check it.\n";
        QTest::newRow("a short code") << one << QStringList{"LK1-20344"} << "ja" << 2 << ""
                                      << "lumikado: コードが短すぎます。\n";
        // A terminal is never sent what would act on it.
        QTest::newRow("an escape in a code") << one << QStringList{"LK1-\x1b]0;x\a"} << "ja" << 2 << ""
                                             << "lumikado: 「U+001B」はコードに使えない文字です。\n";
        QTest::newRow("an escape in an option") << one << QStringList{"--\x1b[31m"} << "en" << 2 << ""
                                                << "lumikado: Unknown option 'U+001B[31m'.\n";
        // Where the window cannot open, one line says why, not Qt's advice and an abort.
        const QString noDisplayJa =
            ": ゲームを表示する画面がありません。X11かWaylandのデスクトップで起動してください。\n";
        const QString noDisplayEn =
            ": There is no display to show the game on; start it on an X11 or Wayland desktop.\n";
        QTest::newRow("no display") << one << QStringList{} << "ja" << 2 << "" << "lumikado" + noDisplayJa;
        QTest::newRow("no display, in English")
            << one << QStringList{} << "en" << 2 << "" << "lumikado" + noDisplayEn;
        QTest::newRow("a good code, no display")
            << one << QStringList{code} << "en" << 2 << "" << "lumikado" + noDisplayEn;
        QTest::newRow("lumikado2, no display") << two << QStringList{} << "ja" << 2 << "" << "lumikado2" + noDisplayJa;
    }
    void commandLineAnswersWithoutAWindow()
    {
        QFETCH(QString, binary);
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, error);
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        // A window would need a display, and there is none.
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LANGUAGE", language);
        env.insert("LC_ALL", "C.UTF-8");
        app.setProcessEnvironment(env);
        app.start(binary, arguments);
        QVERIFY(app.waitForFinished(10000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), status);
        QCOMPARE(QString::fromUtf8(app.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(app.readAllStandardError()), error);
    }

    // An X display named but not there is no display either.
    void aDisplayThatIsNotThereIsSaidInOneLine()
    {
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("WAYLAND_DISPLAY");
        // A display number with no server expected behind it. The variable is set, so looking only
        // at whether DISPLAY exists would not be enough; the connection itself has to be tried.
        env.insert("DISPLAY", ":65000");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LANGUAGE", "en");
        app.setProcessEnvironment(env);
        app.start(LUMIKADO_BINARY, {});
        QVERIFY(app.waitForFinished(10000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        // The same status and sentence as with no DISPLAY at all, so a caller need not tell the
        // two cases apart.
        QCOMPARE(app.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(app.readAllStandardError()),
                 "lumikado: There is no display to show the game on; start it on an X11 or Wayland desktop.\n");
    }

    // `lumikado --daily` in fresh homes and time zones: where the local date
    // is the same, the same puzzle; where it is not, another. Each zone is a
    // plain offset, which needs no time zone data, and its local date is
    // worked out here from the UTC clock.
    void theDailyPuzzleFollowsTheLocalDate()
    {
        // Offsets 24 hours apart have the same time of day and dates a day
        // apart; of the three such pairs, the one furthest from midnight.
        const QDateTime utc = QDateTime::currentDateTimeUtc();
        const auto localAt = [&utc](int hours) { return utc.addSecs(hours * 3600); };
        const auto fromMidnight = [&](int hours) {
            const int s = localAt(hours).time().msecsSinceStartOfDay() / 1000;
            return std::min(s, 86400 - s);
        };
        int west = -12;
        for (int o : {-11, -10})
            if (fromMidnight(o) > fromMidnight(west))
                west = o;
        const int east = west + 24;
        // An hour beside the east, on its side of midnight: the same date.
        const int beside = localAt(east).time().hour() < 12 ? east + (east < 14 ? 1 : -1) : east - 1;
        QCOMPARE(localAt(beside).date(), localAt(east).date());
        QCOMPARE(localAt(west).date().addDays(1), localAt(east).date());

        VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        // What the program keeps of the day's puzzle: its answer and its date.
        const auto dailyIn = [&display](int hours) -> QStringList {
            QTemporaryDir home;
            QProcess app;
            QProcessEnvironment env = display.environment();
            env.insert("XDG_STATE_HOME", home.path());
            // POSIX writes the offset west of Greenwich.
            env.insert("TZ", QString("LKT%1%2").arg(hours > 0 ? "-" : "+").arg(std::abs(hours)));
            app.setProcessEnvironment(env);
            app.start(LUMIKADO_BINARY, {"--daily"});
            if (!app.waitForStarted(5000))
                return {};
            QStringList kept;
            QElapsedTimer started;
            started.start();
            while (kept.size() < 2 && started.elapsed() < 15000 && app.state() == QProcess::Running) {
                QTest::qWait(50);
                QFile state(home.path() + "/lumikado/state");
                if (!state.open(QIODevice::ReadOnly))
                    continue;
                kept.clear();
                for (const QString &line : QString::fromUtf8(state.readAll()).split('\n'))
                    if (line.startsWith("answer ") || (line.startsWith("day ") && line != "day none"))
                        kept << line;
            }
            const QString ended = display.endThroughWindow(app, "ルミカド");
            if (!ended.isEmpty())
                return {ended};
            return kept;
        };
        const QString day = localAt(east).date().toString(Qt::ISODate);
        const QStringList first = dailyIn(east);
        QCOMPARE(first.size(), 2);
        QCOMPARE(first[1], "day " + day + " on-its-date");
        QCOMPARE(dailyIn(beside), first);
        const QStringList dayBefore = dailyIn(west);
        QCOMPARE(dayBefore.size(), 2);
        QCOMPARE(dayBefore[1], "day " + localAt(west).date().toString(Qt::ISODate) + " on-its-date");
        QVERIFY(dayBefore[0] != first[0]);
    }
};

// The test itself opens no window, so it runs with a QCoreApplication and needs no display of its
// own.
QTEST_GUILESS_MAIN(TestSmoke)
#include "test_smoke.moc"
