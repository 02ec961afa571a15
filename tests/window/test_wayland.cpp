// SPDX-License-Identifier: MIT
// The program on Wayland natively: a headless weston of its own, the window
// seen by its app id, and a screenshot checked as the X11 ones are.
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/board.h"
#include "window/design.h"
#include "toolkit/palette.h"

using namespace lumikado;

namespace {

// Starts one compositor for all rows, then runs the built program once per language as its client.
// The protocol log on the program's error output shows the toplevel, app id and title; a picture
// taken by a second client shows the drawing, where the centre of each board position is compared
// with its expected colour. Both sorts of client take their environment from m_env, which
// initTestCase fills and which names the socket only once it exists.
const QColor green = qColour(Colour::green);

// Where the green client area starts on a screenshot: the first row with a
// long run of green, and where that run begins.
std::optional<QPoint> clientOrigin(const QImage &shot)
{
    for (int y = 0; y < shot.height(); ++y) {
        int run = 0;
        for (int x = 0; x < shot.width(); ++x) {
            run = shot.pixelColor(x, y) == green ? run + 1 : 0;
            // Shorter stretches of green do not count. A run that begins at x = 12 gets here at x
            // = 311, and 311 - 300 + 1 is 12 again.
            if (run == 300)
                return QPoint(x - run + 1, y);
        }
    }
    // A null image has no rows and ends here too, so a picture that fails to load counts as not
    // drawn yet.
    return std::nullopt;
}

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // m_env starts empty, so the child processes see only what is put in here, and no display
        // of the desktop that runs the test.
        m_env.insert("PATH", qEnvironmentVariable("PATH"));
        m_env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        for (const char *kept : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "XDG_STATE_HOME"})
            if (qEnvironmentVariableIsSet(kept))
                m_env.insert(kept, qEnvironmentVariable(kept));
        m_weston.setProcessEnvironment(m_env);
        m_weston.setWorkingDirectory(m_runtime.path());
        // --debug lets weston-screenshooter take a picture.
        m_weston.start("weston", {"--backend=headless-backend.so", "--use-pixman", "--socket=" + socket,
                                  "--width=1024", "--height=768", "--idle-time=0", "--debug"});
        QVERIFY2(m_weston.waitForStarted(5000), qPrintable(m_weston.errorString()));
        // A started process need not be listening yet; the socket file shows when it is.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_runtime.filePath(socket)), 10000);
        m_env.insert("WAYLAND_DISPLAY", socket);
    }

    void startsNativelyWithItsAppId_data()
    {
        QTest::addColumn<QString>("language");  // LANGUAGE, over LC_ALL=C.UTF-8
        QTest::addColumn<QString>("title");
        QTest::newRow("ja") << QString() << "ルミカド";
        QTest::newRow("en") << "en" << "Lumikado";
    }
    void startsNativelyWithItsAppId()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QProcessEnvironment env = m_env;
        if (!language.isEmpty())
            env.insert("LANGUAGE", language);
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.insert("WAYLAND_DEBUG", "1");  // the requests the program sends, on its error output
        env.insert("LC_ALL", "C.UTF-8");
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(LUMIKADO_BINARY, {});
        QVERIFY2(app.waitForStarted(5000), qPrintable(app.errorString()));
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (!said.contains("set_app_id(\"" LUMIKADO_APP_ID "\")") && waited.elapsed() < 15000 &&
               app.state() == QProcess::Running) {
            // qWait runs the event loop, which lets QProcess collect output and notice an exit.
            // Output is appended because a request may arrive split over two reads.
            QTest::qWait(50);
            said += app.readAllStandardError();
        }
        QVERIFY2(said.contains("xdg_toplevel@"), "no toplevel window");
        QVERIFY2(said.contains("set_app_id(\"" LUMIKADO_APP_ID "\")"), "no app id");
        QVERIFY(said.contains("set_title(\"" + title.toUtf8() + "\")"));

        // Shoot until the board is drawn.
        std::optional<QPoint> origin;
        QImage shot;
        waited.restart();
        while (!origin && waited.elapsed() < 15000) {
            QTest::qWait(200);
            // The first picture found is the one examined, so one from an earlier round must not
            // be left to be read again.
            for (const QString &old : QDir(m_runtime.path()).entryList({"*.png"}))
                QFile::remove(m_runtime.filePath(old));
            QProcess shooter;
            shooter.setProcessEnvironment(m_env);
            shooter.setWorkingDirectory(m_runtime.path());
            shooter.start("weston-screenshooter", {});
            shooter.waitForFinished(5000);
            const QStringList shots = QDir(m_runtime.path()).entryList({"*.png"});
            if (shots.isEmpty())
                continue;
            shot = QImage(m_runtime.filePath(shots.first()));
            origin = clientOrigin(shot);
        }
        QVERIFY2(origin, "no client area on the screenshot");
        // 64 light-cyan squares in a light-magenta frame; nothing at the corners.
        const double pitch = design::cell0.width + 1;
        for (int x = 0; x <= 9; ++x)
            for (int y = 0; y <= 9; ++y) {
                const QPointF centre(design::cell0.left + x * pitch + design::cell0.width / 2,
                                     design::cell0.top - y * pitch + design::cell0.height / 2);
                const QColor seen = shot.pixelColor((QPointF(*origin) + centre).toPoint());
                // Of the 100 positions 64 are squares, which leaves 36 with the 4 corners among
                // them. Corners are tested first, or they would be expected in the frame's colour.
                const QColor expected = isCorner(x, y)     ? green
                                        : isInterior(x, y) ? qColour(Colour::lightCyan)
                                                           : qColour(Colour::lightMagenta);
                QVERIFY2(seen == expected,
                         qPrintable(QString("cell (%1, %2) is %3").arg(x).arg(y).arg(seen.name())));
            }

        // Nothing a player would see on a terminal, such as a missing plugin.
        app.terminate();
        QVERIFY(app.waitForFinished(5000));
        said += app.readAllStandardError();
        // Lines of the protocol log begin with a bracketed time; any other text fails the row and
        // is shown as the reason.
        for (const QByteArray &line : said.split('\n'))
            QVERIFY2(line.isEmpty() || line.startsWith('['), line.constData());
    }

    void cleanupTestCase()
    {
        m_weston.terminate();
        m_weston.waitForFinished(5000);
    }

private:
    const QString socket = QStringLiteral("lumikado-test");
    // Declared before m_weston and so destroyed after it: the process is gone before its directory
    // is removed.
    QTemporaryDir m_runtime;
    QProcessEnvironment m_env;
    QProcess m_weston;
};

QTEST_GUILESS_MAIN(TestWayland)
#include "test_wayland.moc"
