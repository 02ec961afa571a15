// SPDX-License-Identifier: MIT
// A real accessibility session: the built program on a virtual display with
// the AT-SPI bus, played by keyboard alone (keys sent as typed), and what a
// screen reader is told read back through libatspi.
//
// Run inside its own D-Bus session (CTest starts it with dbus-run-session).
#include <QtTest>

#include "support/screen_reader_log.h"
#include "support/virtual_display.h"

using lumikado::testing::Heard;
using lumikado::testing::ScreenReaderLog;
using lumikado::testing::VirtualDisplay;

namespace {

QString text(const std::string &s) { return QString::fromStdString(s); }

QString describe(const Heard &h)
{
    QString s = QString(h.kind == Heard::focus ? "focus " : "notification ") + text(h.role) +
                " [" + text(h.name) + "] " + text(h.description);
    for (const std::string &b : h.box)
        s += " | " + text(b);
    return s;
}

}  // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "no D-Bus session");
        QVERIFY2(!m_display.name().isEmpty(), "Xvfb did not start");
        QProcessEnvironment env = m_display.environment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));

        m_bus.setProcessEnvironment(env);
        m_bus.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately", "--a11y=1"});
        QVERIFY2(m_bus.waitForStarted(5000), qPrintable(m_bus.errorString()));
        QString address;
        QElapsedTimer waited;
        waited.start();
        while (address.isEmpty() && waited.elapsed() < 10000) {
            QProcess ask;
            ask.setProcessEnvironment(env);
            ask.start("gdbus", {"call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                                "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"});
            ask.waitForFinished(5000);
            // ('unix:path=…',)
            const QString reply = QString::fromUtf8(ask.readAllStandardOutput()).trimmed();
            if (ask.exitCode() == 0 && reply.startsWith("('"))
                address = reply.mid(2, reply.lastIndexOf('\'') - 2);
            else
                QTest::qWait(100);
        }
        QVERIFY2(!address.isEmpty(), "the accessibility bus did not start");

        QProcessEnvironment registry = env;
        registry.insert("AT_SPI_BUS_ADDRESS", address);
        m_registry.setProcessEnvironment(registry);
        m_registry.start("/usr/libexec/at-spi2-registryd", {});
        QVERIFY(m_registry.waitForStarted(5000));
        qputenv("AT_SPI_BUS_ADDRESS", address.toUtf8());
        QVERIFY2(m_log.start(), "cannot listen on the accessibility bus");

        // Qt's bridge finds the bus itself; it does not start when told the address.
        m_app.setProcessEnvironment(env);
        m_app.start(LUMIKADO_BINARY, {});
        QVERIFY2(m_app.waitForStarted(5000), qPrintable(m_app.errorString()));
        const lumikado::testing::XWindows x(m_display.name());
        waited.restart();
        while (m_window == 0 && waited.elapsed() < 15000) {
            for (const auto &w : x.withTitle("ルミカド"))
                if (w.viewable)
                    m_window = w.id;
            QTest::qWait(50);
        }
        QVERIFY2(m_window != 0, "no window");
        x.focus(m_window);
        QVERIFY2(heard(Heard::focus, "Ａ"), "the first button never took focus");
    }

    // The answer check's example puzzle, made and solved with keys only.
    void examplePuzzlePlayedByKeyboard()
    {
        press({"ctrl+m"});
        QVERIFY(heardBox("アルファベットや鏡をセットしましょう。"));
        press({"Return"});
        QVERIFY(heard(Heard::focus, "Ａ"));

        // The board is the stop before the first button.
        press({"shift+Tab"});
        QVERIFY(heardCell("空き，ます目（横1，縦8）"));
        m_cursor = {1, 8};

        place("a", {1, 1}, "Ａを置きました（横1，縦1）");
        place("b", {2, 4}, "Ｂを置きました（横2，縦4）");
        place("c", {5, 6}, "Ｃを置きました（横5，縦6）");
        place("d", {4, 6}, "Ｄを置きました（横4，縦6）");
        place("e", {7, 8}, "Ｅを置きました（横7，縦8）");
        place("backslash", {5, 2}, "＼を置きました（横5，縦2）");
        place("", {8, 6}, "＼を置きました（横8，縦6）");
        // What was placed is read on the way back over it.
        walkTo({8, 8});
        press({"Left"});
        QVERIFY(heard(Heard::focus, "Ｅ", "ます目（横7，縦8）"));
        m_cursor = {7, 8};

        press({"shift+Tab"});
        QVERIFY(heard(Heard::focus, "終"));
        press({"space"});
        QVERIFY(heardBox("[OK]をクリックして，誰かに解かせましょう。"));
        press({"Return"});

        // The persons are hidden now: the solver places them again, Ｃ wrongly.
        QVERIFY(focusOnBoard());
        place("a", {1, 1}, "Ａを置きました（横1，縦1）");
        place("b", {2, 4}, "Ｂを置きました（横2，縦4）");
        place("c", {8, 3}, "Ｃを置きました（横8，縦3）");
        place("d", {4, 6}, "Ｄを置きました（横4，縦6）");
        place("e", {7, 8}, "Ｅを置きました（横7，縦8）");
        press({"ctrl+k"});
        QVERIFY(heardBox("残念です！ 4ヵ所間違っています。"));
        press({"Return"});
        QVERIFY(heard(Heard::focus, "Ｅ", "ます目（横7，縦8）"));

        place("c", {8, 2}, "Ｃを動かしました（横8，縦2）");
        press({"ctrl+k"});
        QVERIFY(heardBox("おめでとう！　正解です。"));
        press({"Return"});
        press({"F2"});
        QVERIFY(heard(Heard::notification, "成績， 1問目(2) 1回正答 1回誤答"));
    }

    // The help window takes the keyboard; Tab reads its paragraphs, Esc gives the keyboard back.
    void helpReadByKeyboard()
    {
        press({"F1"});
        QVERIFY(heard(Heard::focus, "戻る"));
        press({"Tab"});
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::focus && text(h.name).startsWith("  水色の８×８ますの鏡の国です。");
        }));
        press({"Tab", "Tab", "Tab"});
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::focus && text(h.name).startsWith("　作成の仕方は");
        }));
        press({"Escape"});
        QVERIFY(heard(Heard::focus, "Ｃ", "ます目（横8，縦2）"));
    }

    void cleanupTestCase()
    {
        const QString ended = m_display.endThroughWindow(m_app, "ルミカド");
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
        for (QProcess *p : {&m_registry, &m_bus}) {
            p->terminate();
            p->waitForFinished(3000);
        }
    }

private:
    void press(const QStringList &keys)
    {
        for (const QString &k : keys) {
            QProcess xdotool;
            xdotool.setProcessEnvironment(m_display.environment());
            xdotool.start("xdotool", {"key", "--clearmodifiers", k});
            xdotool.waitForFinished(5000);
            QTest::qWait(30);
        }
    }

    // Waits until the reader was told this, after what it had already been told.
    bool heard(Heard::Kind kind, const QString &name, const QString &description = {})
    {
        return waitFor([&](const Heard &h) {
            return h.kind == kind && text(h.name) == name &&
                   (description.isEmpty() || text(h.description) == description);
        });
    }
    bool heardCell(const QString &description)
    {
        return waitFor([&](const Heard &h) {
            return h.kind == Heard::focus && h.role == "push button" &&
                   text(h.description) == description;
        });
    }
    // A box read when it opens: the focus is on its OK button, among its texts.
    bool heardBox(const QString &prompt)
    {
        return waitFor([&](const Heard &h) {
            if (h.kind != Heard::focus || h.box.empty())
                return false;
            for (const std::string &t : h.box)
                if (text(t).startsWith(prompt))
                    return true;
            return false;
        });
    }
    bool focusOnBoard()
    {
        return waitFor([](const Heard &h) {
            return h.kind == Heard::focus && h.role == "push button" &&
                   (text(h.description).contains("ます目") || text(h.description).contains("のぞき窓"));
        });
    }

    template <class Match>
    bool waitFor(Match match)
    {
        if (QTest::currentTestFailed())
            return false;  // one failure is enough: no more waiting
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            const auto &all = m_log.heard();
            for (std::size_t i = m_seen; i < all.size(); ++i)
                if (match(all[i])) {
                    m_seen = i + 1;
                    return true;
                }
            QTest::qWait(20);
        }
        QStringList said;
        for (std::size_t i = m_seen; i < m_log.heard().size(); ++i)
            said << describe(m_log.heard()[i]);
        qWarning("heard instead:\n  %s", qPrintable(said.join("\n  ")));
        return false;
    }

    // Arrows from the cursor to a square, each step heard as a focus change.
    void walkTo(QPoint to)
    {
        while (m_cursor != to) {
            const QString key = m_cursor.x() < to.x()   ? "Right"
                                : m_cursor.x() > to.x() ? "Left"
                                : m_cursor.y() < to.y() ? "Up"
                                                        : "Down";
            m_cursor += key == "Right" ? QPoint(1, 0)
                        : key == "Left" ? QPoint(-1, 0)
                        : key == "Up"   ? QPoint(0, 1)
                                        : QPoint(0, -1);
            press({key});
            QVERIFY2(waitFor([&](const Heard &h) {
                         return h.kind == Heard::focus &&
                                text(h.description).contains(
                                    QString("横%1，縦%2）").arg(m_cursor.x()).arg(m_cursor.y()));
                     }),
                     qPrintable(
                         QString("no focus on (%1, %2)").arg(m_cursor.x()).arg(m_cursor.y())));
        }
    }

    void place(const QString &symbolKey, QPoint at, const QString &announced)
    {
        if (!symbolKey.isEmpty())
            press({symbolKey});
        walkTo(at);
        press({"Return"});
        QVERIFY2(heard(Heard::notification, announced), qPrintable(announced));
    }

    VirtualDisplay m_display;
    QProcess m_bus;
    QProcess m_registry;
    QProcess m_app;
    ScreenReaderLog m_log;
    std::size_t m_seen = 0;
    std::uint32_t m_window = 0;
    QPoint m_cursor;
};

QTEST_GUILESS_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
