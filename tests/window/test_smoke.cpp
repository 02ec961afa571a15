// SPDX-License-Identifier: MIT
// Starts the real programs on a virtual X display and looks for their windows.
#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

namespace {

class VirtualDisplay {
public:
    VirtualDisplay()
    {
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten",
                                "tcp"});
        QElapsedTimer waited;
        waited.start();
        QByteArray out;
        while (!out.contains('\n') && waited.elapsed() < 10000 &&
               m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(100);
            out += m_server.readAllStandardOutput();
        }
        if (out.contains('\n'))
            m_name = ":" + QString::fromLatin1(out).trimmed();
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    // Empty when the server did not start.
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

// The "WIDTHxHEIGHT" of the top-level window with that title, or "".
QString windowSize(const QString &display, const QString &title)
{
    QProcess info;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    info.setProcessEnvironment(env);
    info.start("xwininfo", {"-root", "-tree"});
    info.waitForFinished(5000);
    const QString tree = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpression line("\"" + QRegularExpression::escape(title) +
                                  "\": \\(.*\\)\\s+(\\d+x\\d+)\\+");
    const QRegularExpressionMatch m = line.match(tree);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display.name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        app.setProcessEnvironment(env);
        QElapsedTimer started;
        started.start();
        app.start(program, arguments);
        QVERIFY2(app.waitForStarted(5000), qPrintable(app.errorString()));

        // The window may be listed for a moment before it takes its final size.
        QString size;
        qint64 startUp = -1;
        while (!size.startsWith("507x") && started.elapsed() < 15000 &&
               app.state() == QProcess::Running) {
            QTest::qWait(50);
            size = windowSize(display.name(), "ルミカド");
            if (startUp < 0 && !size.isEmpty())
                startUp = started.elapsed();
        }
        app.terminate();
        app.waitForFinished(3000);

        QVERIFY2(!size.isEmpty(), qPrintable(QString::fromUtf8(app.readAllStandardError())));
        QVERIFY2(size.startsWith("507x"), qPrintable(size));
        qInfo("window %s shown after %lld ms", qPrintable(size), startUp);
        QVERIFY(startUp < 10000);
    }
};

QTEST_GUILESS_MAIN(TestSmoke)
#include "test_smoke.moc"
