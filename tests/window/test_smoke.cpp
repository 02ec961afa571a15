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
        // Qt would act on these if it saw them; the window must still appear.
        QTest::newRow("lumikado with arguments")
            << first << QStringList{"-platform", "offscreen", "-stylesheet", "/nonexistent.qss"}
            << QStringList{} << japanese;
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
};

QTEST_GUILESS_MAIN(TestSmoke)
#include "test_smoke.moc"
