// SPDX-License-Identifier: MIT
// Starts the real programs on a virtual X display and looks for their windows.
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
        QTest::newRow("lumikado") << QString(LUMIKADO_BINARY) << QStringList{};
        // Qt would act on these if it saw them; the window must still appear.
        QTest::newRow("lumikado with arguments")
            << QString(LUMIKADO_BINARY)
            << QStringList{"-platform", "offscreen", "-stylesheet", "/nonexistent.qss"};
        QTest::newRow("lumikado2") << QString(LUMIKADO2_BINARY) << QStringList{};
    }
    void programShowsItsWindow()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");

        QProcess app;
        app.setProcessEnvironment(display.environment());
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
            window = display.windowGeometry("ルミカド");
            if (startUp < 0 && !window.isEmpty())
                startUp = started.elapsed();
        }
        QVERIFY2(!window.isEmpty(), qPrintable(QString::fromUtf8(app.readAllStandardError())));
        const QString ended = display.endThroughWindow(app, "ルミカド");
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
        QCOMPARE(window.width(), 507);
        qInfo("window %dx%d shown after %lld ms", window.width(), window.height(), startUp);
        QVERIFY(startUp < 10000);
    }
};

QTEST_GUILESS_MAIN(TestSmoke)
#include "test_smoke.moc"
