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
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // the start of standard output
        QTest::addColumn<QString>("error");  // all of standard error
        QTest::newRow("--version") << QStringList{"--version"} << "ja" << 0 << "lumikado 1.0.0\n" << "";
        QTest::newRow("--help") << QStringList{"--help"} << "en" << 0 << "Usage: lumikado [options] [CODE]"
                                << "";
        // Qt would act on these if it saw them.
        QTest::newRow("Qt's options")
            << QStringList{"-platform", "offscreen", "-stylesheet", "/nonexistent.qss"} << "en" << 2 << ""
            << "lumikado: Unknown options: platform, stylesheet.\n";
        QTest::newRow("an unknown option") << QStringList{"--solve"} << "en" << 2 << ""
                                           << "lumikado: Unknown option 'solve'.\n";
        QTest::newRow("not a code") << QStringList{"hello"} << "ja" << 2 << ""
                                    << "lumikado: ルミカドの問題のコードではありません。\n";
        QTest::newRow("a mistyped code") << QStringList{"LK1-20344-KS4CM-02BE3-71Y7W-5MBZ6-8CH"} << "en" << 2
                                         << "" << "lumikado: Something seems mistyped; please check the code.\n";
        QTest::newRow("a short code") << QStringList{"LK1-20344"} << "ja" << 2 << ""
                                      << "lumikado: コードが短すぎます。\n";
    }
    void commandLineAnswersWithoutAWindow()
    {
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
        app.start(LUMIKADO_BINARY, arguments);
        QVERIFY(app.waitForFinished(10000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), status);
        const QString printed = QString::fromUtf8(app.readAllStandardOutput());
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
        QCOMPARE(QString::fromUtf8(app.readAllStandardError()), error);
    }
};

QTEST_GUILESS_MAIN(TestSmoke)
#include "test_smoke.moc"
