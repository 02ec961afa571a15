// SPDX-License-Identifier: MIT
// Starts the built program on a virtual X display, takes a screenshot of the
// whole screen and checks the colours a user sees, at scale 1 and 2.
//
// The screenshot is taken by this same binary, started again with
// "--grab-root FILE" as a small X client of the display.
#include <QtTest>

#include <cstdio>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QDir>
#include <QTemporaryDir>

#include "engine/board.h"
#include "support/desktop_entry.h"
#include "support/virtual_display.h"
#include "toolkit/look.h"
#include "window/design.h"
#include "toolkit/palette.h"

using lumikado::testing::VirtualDisplay;
namespace design = lumikado::design;
using lumikado::toolkit::Box;

namespace {

using lumikado::Colour;
using lumikado::qColour;
const QColor green = qColour(Colour::green);
const QColor blue = qColour(Colour::blue);
const QColor lightBlue = qColour(Colour::lightBlue);
const QColor lightCyan = qColour(Colour::lightCyan);
const QColor lightMagenta = qColour(Colour::lightMagenta);
const QColor yellow = qColour(Colour::yellow);
const QColor white = qColour(Colour::brightWhite);

int grabRoot(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    return app.primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

// What the display's clipboard holds, as another program would paste it.
int printClipboard(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::fputs(QGuiApplication::clipboard()->text().toUtf8().constData(), stdout);
    return 0;
}

// The program's client area on the screenshot, in screen pixels per logical one.
struct Client {
    const QImage &shot;
    QPointF origin;
    double scale;

    QPoint at(double x, double y) const
    {
        return (origin + QPointF(x, y) * scale).toPoint();
    }
    QColor colourAt(double x, double y) const { return shot.pixelColor(at(x, y)); }
    QColor centreOf(const Box &b) const
    {
        return colourAt(b.left + b.width / 2, b.top + b.height / 2);
    }
    // How many pixels inside a box are (or are not) near that colour.
    int count(const Box &b, const QColor &c, bool near = true) const
    {
        const QRect r(at(b.left, b.top), at(b.left + b.width, b.top + b.height));
        int n = 0;
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                const int distance = qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) +
                                     qAbs(p.blue() - c.blue());
                n += (distance < 48) == near;
            }
        return n;
    }
    // Pixels of letters drawn on a background.
    int ink(const Box &b, const QColor &background) const
    {
        return count(b, background, false);
    }
};

Box shifted(Box b, double dx, double dy)
{
    b.left += dx;
    b.top += dy;
    return b;
}

// The program's shown windows, waited for until there are `count` of them
// (with their icons set, where `withIcons`); fewer after 15 s.
QList<lumikado::testing::TopWindow> shownWindows(const lumikado::testing::XWindows &x,
                                                 qsizetype count, bool withIcons)
{
    QList<lumikado::testing::TopWindow> windows;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 15000) {
        windows.clear();
        // The main window and the help window, then How to Play.
        for (const QString &title : {QStringLiteral("ルミカド"), QStringLiteral("ルミカドの遊び方")})
            for (const auto &w : x.withTitle(title))
                if (w.viewable && (!withIcons || !w.icons.isEmpty()))
                    windows << w;
        if (windows.size() == count)
            break;
        QTest::qWait(50);
    }
    return windows;
}

// Until `window` has the keyboard, as long as a slow machine takes.
bool waitForKeyboard(const lumikado::testing::XWindows &x, std::uint32_t window)
{
    QElapsedTimer waited;
    waited.start();
    while (x.focused() != window) {
        if (waited.elapsed() > 60000)
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool giveKeyboard(const lumikado::testing::XWindows &x, std::uint32_t window)
{
    x.focus(window);
    return waitForKeyboard(x, window);
}

}  // namespace

class TestRealWindow : public QObject {
    Q_OBJECT

private slots:
    void startScreenLooksRight_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 1.25") << 1.25;
        QTest::newRow("scale 1.5") << 1.5;
        QTest::newRow("scale 2") << 2.0;
    }
    void startScreenLooksRight()
    {
        QFETCH(double, scale);
        VirtualDisplay display(QStringLiteral("1600x1400x24"));
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");

        QProcess app;
        QProcessEnvironment env = display.environment();
        env.insert("QT_SCALE_FACTOR", QString::number(scale));
        app.setProcessEnvironment(env);
        app.start(LUMIKADO_BINARY, {});
        QVERIFY2(app.waitForStarted(5000), qPrintable(app.errorString()));

        // The window takes its final size a moment after it is listed.
        const auto fullWidth = [scale](const QRect &w) {
            return qAbs(w.width() - 507 * scale) <= 1;
        };
        QRect window;
        QElapsedTimer waited;
        waited.start();
        while (!fullWidth(window) && waited.elapsed() < 15000 && app.state() == QProcess::Running) {
            QTest::qWait(50);
            window = display.windowGeometry("ルミカド");
        }
        QVERIFY2(fullWidth(window), qPrintable(QString::number(window.width())));

        // The first paint follows the map: shoot until the status line is there.
        QTemporaryDir dir;
        const QString file = dir.filePath("shot.png");
        QImage shot;
        const auto painted = [&] {
            for (int y = window.top(); y < window.top() + 60 * scale; ++y)
                if (shot.pixelColor(window.left() + int(150 * scale), y) == blue)
                    return true;
            return false;
        };
        waited.restart();
        do {
            QProcess grabber;
            grabber.setProcessEnvironment(display.environment());
            grabber.start(QCoreApplication::applicationFilePath(), {"--grab-root", file});
            QVERIFY(grabber.waitForFinished(10000));
            QCOMPARE(grabber.exitCode(), 0);
            shot = QImage(file).convertToFormat(QImage::Format_RGB32);
            QVERIFY(!shot.isNull());
        } while (!painted() && waited.elapsed() < 10000);
        QVERIFY2(painted(), "the window was never painted");
        const QString ended = display.endThroughWindow(app, "ルミカド");
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
        if (qEnvironmentVariableIsSet("LUMIKADO_KEEP_SHOT"))
            shot.copy(window).save(qEnvironmentVariable("LUMIKADO_KEEP_SHOT") +
                                   QString("-%1.png").arg(scale));

        // The client area starts below the menu bar, where the green begins.
        int top = window.top();
        const int probe = window.left() + qRound(4 * scale);
        while (top < window.bottom() && shot.pixelColor(probe, top) != green)
            ++top;
        QVERIFY2(top < window.top() + 60 * scale, "no green client area below the menu bar");
        const Client client{shot, QPointF(window.left(), top), scale};

        // 64 light-cyan squares in a light-magenta frame; nothing at the corners.
        const double pitch = design::cell0.width + 1;
        for (int x = 0; x <= 9; ++x) {
            for (int y = 0; y <= 9; ++y) {
                const Box cell = shifted(design::cell0, x * pitch, -y * pitch);
                const QColor expected = lumikado::isCorner(x, y)       ? green
                                        : lumikado::isInterior(x, y) ? lightCyan
                                                                     : lightMagenta;
                QVERIFY2(client.centreOf(cell) == expected,
                         qPrintable(QString("cell (%1, %2) is %3").arg(x).arg(y).arg(
                             client.centreOf(cell).name())));
            }
        }

        // The status line: white letters on blue.
        QVERIFY(client.count(design::statusLine, blue) > 0);
        QVERIFY2(client.ink(design::statusLine, blue) > 100 * scale * scale,
                 "no letters on the status line");
        QVERIFY(client.count(design::statusLine, white) > 0);

        // Rulers: white numbers on light blue.
        for (int i = 0; i < 8; ++i) {
            const Box row = shifted(design::rowNumber0, 0, -i * pitch);
            const Box column = shifted(design::columnNumber0, i * pitch, 0);
            for (const Box &b : {row, column}) {
                QVERIFY(client.count(b, lightBlue) > 0);
                QVERIFY(client.ink(b, lightBlue) > 10 * scale * scale);
                QVERIFY(client.count(b, white) > 0);
            }
        }

        // The side column: five buttons with empty yellow labels; below them,
        // where the mirror and finish buttons wait hidden, the green background.
        for (int k = 0; k < 8; ++k) {
            const double down = k * 50;
            const bool shown = k < 5;
            const QColor button = client.centreOf(shifted(design::symbolButton0, 0, down));
            QVERIFY2((button == green) != shown, qPrintable(QString("button %1").arg(k)));
            for (const Box &label : {design::placedColumn0, design::placedRow0})
                QCOMPARE(client.centreOf(shifted(label, 0, down)), shown ? yellow : green);
        }
    }

    // Both windows on the screen at every scale: whole where they fit, and
    // else with their top-left corner (and the menu bar) on it.
    void windowsStayOnTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<double>("scale");
        for (const char *screen : {"1280x800", "1920x1080"})
            for (double scale : {1.0, 1.25, 1.5, 2.0})
                QTest::addRow("%s at %g", screen, scale) << QString(screen) << scale;
    }
    void windowsStayOnTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(double, scale);
        VirtualDisplay display(screen + "x24");
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        const QRect area(0, 0, screen.section('x', 0, 0).toInt(), screen.section('x', 1, 1).toInt());
        QProcess app;
        QProcessEnvironment env = display.environment();
        env.insert("QT_SCALE_FACTOR", QString::number(scale));
        app.setProcessEnvironment(env);
        app.start(LUMIKADO_BINARY, {});
        QVERIFY2(app.waitForStarted(5000), qPrintable(app.errorString()));
        const lumikado::testing::XWindows x(display.name());

        // The main window, then the help window by F1 and How to Play by Ctrl+?.
        const auto main = shownWindows(x, 1, false);
        QCOMPARE(main.size(), 1);
        QVERIFY(giveKeyboard(x, main[0].id));
        QVERIFY(display.sendKeys(main[0].id, {"F1"}));
        const auto two = shownWindows(x, 2, false);
        QCOMPARE(two.size(), 2);
        // The program gives the help window the keyboard once it is mapped,
        // which may be after the test sees it: the keyboard is taken back
        // only then, or the next key finds the help window active and its
        // shortcut in the main window does nothing.
        const std::uint32_t help = two[0].id == main[0].id ? two[1].id : two[0].id;
        QVERIFY(waitForKeyboard(x, help));
        QVERIFY(giveKeyboard(x, main[0].id));
        QVERIFY(display.sendKeys(main[0].id, {"ctrl+shift+question"}));
        const auto all = shownWindows(x, 3, false);
        QCOMPARE(all.size(), 3);
        for (const auto &w : all) {
            const QRect frame = w.geometry;
            const bool fits = frame.width() <= area.width() && frame.height() <= area.height();
            if (fits)
                QVERIFY2(area.contains(frame), qPrintable(QString("%1,%2 %3x%4").arg(frame.x())
                                                              .arg(frame.y()).arg(frame.width())
                                                              .arg(frame.height())));
            else
                QVERIFY2(area.contains(frame.topLeft()) && frame.top() == area.top(),
                         qPrintable(QString("%1,%2").arg(frame.x()).arg(frame.y())));
            // On the larger screen all fit, at every scale up to 2.
            if (area.width() >= 1920)
                QVERIFY(fits);
        }
        // Where the screen has room beside the main window, the others open
        // there, never over it, though no window manager places them.
        QRect mainFrame;
        for (const auto &w : all)
            if (w.id == main[0].id)
                mainFrame = w.geometry;
        for (const auto &w : all)
            if (w.id != main[0].id && area.width() >= 1920 && scale <= 1.25)
                QVERIFY2(!w.geometry.intersects(mainFrame),
                         qPrintable(QString("%1,%2 %3x%4 over the main window")
                                        .arg(w.geometry.x()).arg(w.geometry.y())
                                        .arg(w.geometry.width()).arg(w.geometry.height())));
        const QString ended = display.endThroughWindow(app, "ルミカド");
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
    }

    // Copied in one running program, pasted into another's Open Puzzle
    // Code: the second has the same puzzle, and copies the same code back.
    void aCodeTravelsBetweenTwoPrograms()
    {
        VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        const lumikado::testing::XWindows x(display.name());
        const auto clipboard = [&](const QString &unlike) {
            QString text;
            QElapsedTimer waited;
            waited.start();
            do {
                QProcess reader;
                reader.setProcessEnvironment(display.environment());
                reader.start(QCoreApplication::applicationFilePath(), {"--print-clipboard"});
                reader.waitForFinished(10000);
                text = QString::fromUtf8(reader.readAllStandardOutput());
            } while ((!text.startsWith("LK1-") || text == unlike) && waited.elapsed() < 30000);
            return text;
        };
        QProcess first, second;
        for (QProcess *app : {&first, &second})
            app->setProcessEnvironment(display.environment());
        first.start(LUMIKADO_BINARY, {});
        QVERIFY2(first.waitForStarted(5000), qPrintable(first.errorString()));
        const auto one = shownWindows(x, 1, false);
        QCOMPARE(one.size(), 1);
        QVERIFY(giveKeyboard(x, one[0].id));
        QVERIFY(display.sendKeys(one[0].id, {"ctrl+n", "ctrl+c"}));
        const QString code = clipboard({});
        QVERIFY2(code.startsWith("LK1-"), qPrintable(code));

        second.start(LUMIKADO_BINARY, {});
        QVERIFY2(second.waitForStarted(5000), qPrintable(second.errorString()));
        const auto two = shownWindows(x, 2, false);
        QCOMPARE(two.size(), 2);
        const std::uint32_t other = two[0].id == one[0].id ? two[1].id : two[0].id;
        QVERIFY(giveKeyboard(x, other));
        QVERIFY(display.sendKeys(other, {"ctrl+o"}));
        // Its dialog, once it is on the screen.
        const auto dialogShown = [&] {
            QList<lumikado::testing::TopWindow> shown;
            for (const auto &w : x.withTitle("問題コードを入力"))
                if (w.viewable)
                    shown << w;
            return shown;
        };
        QElapsedTimer waited;
        waited.start();
        while (dialogShown().isEmpty() && waited.elapsed() < 10000)
            QTest::qWait(50);
        QCOMPARE(dialogShown().size(), 1);
        // Pasted over what it was filled in with, then opened by Enter. Qt
        // may give the dialog a new X window as it settles, and on a busy
        // machine the first program can answer the paste too late: the
        // keys go to the dialog shown at the moment, until it has closed.
        waited.restart();
        for (QList<lumikado::testing::TopWindow> dialog; !(dialog = dialogShown()).isEmpty() &&
                                                         waited.elapsed() < 30000;) {
            x.focus(dialog[0].id);
            display.sendKeys(dialog[0].id, {"ctrl+a", "ctrl+v", "Return"});
            QTest::qWait(300);
        }
        QVERIFY(dialogShown().isEmpty());

        // The first moves on to another puzzle; the second copies the one it
        // opened. The second gives its window the keyboard back once the
        // dialog is gone, which the first must not lose its keys to.
        QVERIFY(waitForKeyboard(x, other));
        QVERIFY(giveKeyboard(x, one[0].id));
        QVERIFY(display.sendKeys(one[0].id, {"ctrl+n", "ctrl+c"}));
        const QString next = clipboard(code);
        QVERIFY(next.startsWith("LK1-") && next != code);
        QVERIFY(giveKeyboard(x, other));
        QVERIFY(display.sendKeys(other, {"ctrl+c"}));
        QCOMPARE(clipboard(next), code);

        for (QProcess *app : {&first, &second}) {
            app->terminate();
            QVERIFY(app->waitForFinished(5000));
        }
    }

    // A taskbar and a dock tie both windows to the desktop entry and show its icon.
    void windowsSayWhichApplicationTheyAre()
    {
        VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        QProcess app;
        app.setProcessEnvironment(display.environment());
        app.start(LUMIKADO_BINARY, {});
        QVERIFY2(app.waitForStarted(5000), qPrintable(app.errorString()));
        const lumikado::testing::XWindows x(display.name());
        QVERIFY(x.connected());

        const auto main = shownWindows(x, 1, true);
        QCOMPARE(main.size(), 1);
        x.focus(main[0].id);
        QVERIFY(display.sendKeys(main[0].id, {"F1"}));
        const auto both = shownWindows(x, 2, true);
        QCOMPARE(both.size(), 2);

        const auto entry = lumikado::testing::desktopKeys(LUMIKADO_DESKTOP_ENTRY);
        for (const auto &w : both) {
            QCOMPARE(w.wmClass, QStringList({"lumikado", entry.value("StartupWMClass")}));
            const auto large = std::find_if(w.icons.begin(), w.icons.end(), [](const QImage &i) {
                return i.width() >= 32 && i.height() >= 32;
            });
            QVERIFY2(large != w.icons.end(), "no icon of 32 x 32 or more");
            QSet<QRgb> colours;
            int opaque = 0;
            for (int y = 0; y < large->height(); ++y)
                for (int x = 0; x < large->width(); ++x) {
                    colours << large->pixel(x, y);
                    opaque += qAlpha(large->pixel(x, y)) > 128;
                }
            QVERIFY2(colours.size() > 4, "the icon is blank");
            QVERIFY(opaque > large->width() * large->height() / 2);
        }

        const QString ended = display.endThroughWindow(app, "ルミカド");
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
    }

    // Started where no session bus is named and the user runs none, the
    // program starts no bus of its own (libdbus would run dbus-launch, and
    // its bus outlive the game): it starts no program at all.
    void startsNoBusOfItsOwn()
    {
        VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        QTemporaryDir root;
        QProcessEnvironment env = display.environment();
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        QVERIFY(QDir().mkpath(root.path() + "/runtime"));
        QFile::setPermissions(root.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");
        env.insert("XDG_STATE_HOME", root.path() + "/state");
        // LeakSanitizer cannot work under ptrace: in the sanitizer build it is off here.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + (env.contains("ASAN_OPTIONS") ? ":" : "") + "detect_leaks=0");
        const QString log = root.path() + "/exec.log";
        QProcess traced;
        traced.setProcessEnvironment(env);
        traced.start("strace", {"-f", "-qq", "-e", "trace=execve,execveat", "-o", log, "--", LUMIKADO_BINARY});
        QVERIFY2(traced.waitForStarted(5000), qPrintable(traced.errorString()));
        const lumikado::testing::XWindows x(display.name());
        QCOMPARE(shownWindows(x, 1, false).size(), 1);
        // Long enough for the accessibility bridge and the theme to ask for the bus.
        QTest::qWait(1000);
        const QString ended = display.endThroughWindow(traced, "ルミカド");
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList calls = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!calls.isEmpty());
        for (const QString &call : calls)
            QVERIFY2(call.contains("execve(\"" LUMIKADO_BINARY "\""), qPrintable(call));
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--grab-root") == 0)
        return grabRoot(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--print-clipboard") == 0)
        return printClipboard(argc, argv);
    QCoreApplication app(argc, argv);
    TestRealWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_real_window.moc"
