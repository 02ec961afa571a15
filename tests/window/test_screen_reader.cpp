// SPDX-License-Identifier: MIT
// A real accessibility session: the built program on a virtual display with
// the AT-SPI bus, played by keyboard alone (keys sent as typed), and what a
// screen reader is told read back through libatspi.
//
// Run inside its own D-Bus session (CTest starts it with dbus-run-session).
#include <QtTest>

#include <QRegularExpression>

#include <signal.h>
#include <unistd.h>

#include <array>
#include <optional>

#include "engine/trace.h"
#include "support/reference_tracer.h"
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

using namespace lumikado;

// "上：横1 Ｅ，横5 Ｂ。下：なし。左：…。右：…。" as what each lookout sees.
std::optional<LookoutsSeen> lookoutsHeard(const QString &said)
{
    const QStringList persons = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"};
    // Where each side starts in `lookouts`: left, right, bottom, top.
    const QList<QPair<QString, int>> sides = {{"左", 0}, {"右", 8}, {"下", 16}, {"上", 24}};
    LookoutsSeen seen{};
    int sidesHeard = 0;
    for (const QString &part : said.split("。", Qt::SkipEmptyParts)) {
        const QString side = part.section("：", 0, 0);
        const QString list = part.section("：", 1);
        for (const auto &[name, first] : sides) {
            if (side != name)
                continue;
            ++sidesHeard;
            if (list == "なし")
                continue;
            for (const QString &item : list.split("，")) {
                static const QRegularExpression one("^[横縦](\\d) (.)$");
                const QRegularExpressionMatch m = one.match(item);
                if (!m.hasMatch() || !persons.contains(m.captured(2)))
                    return std::nullopt;
                seen[first + m.captured(1).toInt() - 1] =
                    Code(persons.indexOf(m.captured(2)) + code::personA);
            }
        }
    }
    return sidesHeard == 4 ? std::optional(seen) : std::nullopt;
}

// "鏡は8枚：＼（横2，縦8），／（横7，縦7），…。" as the squares.
Grid mirrorsHeard(const QString &said)
{
    Grid squares;
    static const QRegularExpression mirror("([／＼])（横(\\d)，縦(\\d)）");
    for (const QRegularExpressionMatch &m : mirror.globalMatch(said))
        squares(m.captured(2).toInt(), m.captured(3).toInt()) =
            m.captured(1) == "／" ? code::slash : code::backslash;
    return squares;
}

// Where the five can stand so that every lookout sees what it was heard to
// see: each person on a square from which, alone, it would be seen by every
// lookout that sees it; then the five together checked against all 32.
std::optional<std::array<Cell, 5>> deduce(const Grid &mirrors, const LookoutsSeen &seen)
{
    std::array<std::vector<Cell>, 5> candidates;
    for (Code p = code::personA; p <= code::personE; ++p)
        for (int x = 1; x <= squaresPerSide; ++x)
            for (int y = 1; y <= squaresPerSide; ++y) {
                if (mirrors(x, y) != code::empty)
                    continue;
                Grid alone = mirrors;
                alone(x, y) = p;
                const LookoutsSeen from = testing::referenceLookouts(alone);
                bool fits = true;
                for (int n = 0; n < lookoutCount; ++n)
                    fits = fits && (seen[n] != p || from[n] == p);
                if (fits)
                    candidates[p - 1].push_back({x, y});
            }
    std::array<Cell, 5> at{};
    Grid board = mirrors;
    const std::function<bool(int)> place = [&](int k) {
        if (k == 5)
            return testing::referenceLookouts(board) == seen;
        for (const Cell &c : candidates[k]) {
            if (board(c.x, c.y) != code::empty)
                continue;
            board(c.x, c.y) = Code(k + 1);
            at[k] = c;
            if (place(k + 1))
                return true;
            board(c.x, c.y) = code::empty;
        }
        return false;
    };
    return place(0) ? std::optional(at) : std::nullopt;
}

// Ends a process and all it started, whatever happens to the test: the bus
// launcher starts a bus of its own, which would outlive a plain kill.
class ProcessGroup {
public:
    explicit ProcessGroup(QProcess &process) : m_process(process)
    {
        process.setChildProcessModifier([] { ::setsid(); });
    }
    ~ProcessGroup()
    {
        const qint64 pid = m_process.processId();
        if (pid <= 0)
            return;
        ::kill(-pid_t(pid), SIGTERM);
        if (!m_process.waitForFinished(3000))
            ::kill(-pid_t(pid), SIGKILL);
        m_process.waitForFinished(1000);
    }
    ProcessGroup(const ProcessGroup &) = delete;
    ProcessGroup &operator=(const ProcessGroup &) = delete;

private:
    QProcess &m_process;
};

QString squareName(QPoint at) { return QString("横%1，縦%2：").arg(at.x()).arg(at.y()); }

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

    // A computer puzzle solved by someone who knows the board only from what
    // the reader says: the lookouts and the mirrors at a glance, then each
    // person put on its square by its two digits and Shift with its letter.
    void computerPuzzleSolvedBlind()
    {
        m_keys = 0;
        press({"ctrl+n"});
        // Where the keyboard is, then what happened, read as one.
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::focus && text(h.name).startsWith("横1，縦8：") &&
                   text(h.description) == "ます目　新しい問題です。鏡は8枚です。";
        }));

        press({"F4"});
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::notification && text(h.name).startsWith("上：");
        }));
        const std::optional<LookoutsSeen> seen = lookoutsHeard(lastHeard());
        QVERIFY2(seen, qPrintable(lastHeard()));
        press({"F5"});
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::notification && text(h.name).startsWith("鏡は8枚：");
        }));
        const Grid mirrors = mirrorsHeard(lastHeard());

        const std::optional<std::array<Cell, 5>> at = deduce(mirrors, *seen);
        QVERIFY2(at, "no placement fits what was heard");
        const QStringList letters = {"a", "b", "c", "d", "e"};
        const QStringList persons = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"};
        for (int k = 0; k < 5; ++k) {
            const QPoint square((*at)[k].x, (*at)[k].y);
            press({QString::number(square.x())});
            QVERIFY(heard(Heard::notification, QString("横%1，次は縦の数字").arg(square.x())));
            press({QString::number(square.y())});
            QVERIFY(waitFor([&](const Heard &h) {
                return h.kind == Heard::focus && text(h.name) == squareName(square) + "空き";
            }));
            press({"shift+" + letters[k]});
            const QString placed = persons[k] + QString("を置きました（横%1，縦%2）")
                                                    .arg(square.x())
                                                    .arg(square.y());
            QVERIFY2(waitFor([&](const Heard &h) {
                         return h.kind == Heard::notification && text(h.name).endsWith(placed) &&
                                (k == 0 || text(h.name).startsWith(persons[k] + "を選びました"));
                     }),
                     qPrintable(placed));
        }
        press({"F3"});
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::notification && text(h.name).endsWith("Ｅを選んでいます。");
        }));
        press({"ctrl+k"});
        QVERIFY(heardBox("おめでとう！　正解です。"));
        press({"Return"});
        // The square under the cursor, read again from the reader's cache.
        QVERIFY(waitFor([&](const Heard &h) {
            return h.kind == Heard::focus &&
                   text(h.name) == squareName({(*at)[4].x, (*at)[4].y}) + "Ｅ";
        }));
        QVERIFY2(m_keys <= 30, qPrintable(QString("%1 keys").arg(m_keys)));
        qInfo("solved blind in %d keys", m_keys);
    }

    // The answer check's example puzzle, made and solved with keys only.
    void examplePuzzlePlayedByKeyboard()
    {
        press({"ctrl+m"});
        QVERIFY(heardBox("アルファベットや鏡をセットしましょう。"));
        press({"Return"});
        // The keyboard is on the board's cursor, where the last puzzle left it.
        QVERIFY(focusOnBoard());
        // The board is the stop before the first button.
        press({"Tab"});
        QVERIFY(heard(Heard::focus, "Ａ"));
        press({"shift+Tab"});
        QVERIFY(focusOnBoard());
        press({"1", "8"});
        // Said as the focus moves there, or at once where the cursor already was.
        QVERIFY(waitFor([](const Heard &h) { return text(h.name) == "横1，縦8：空き"; }));
        press({"Page_Up"});
        QVERIFY(heardCell("上ののぞき窓（横1）：なし"));
        press({"Down"});
        QVERIFY(heardCell("横1，縦8：空き"));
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
        QVERIFY(heard(Heard::focus, "横7，縦8：Ｅ"));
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
        QVERIFY(heard(Heard::focus, "横7，縦8：Ｅ"));

        place("c", {8, 2}, "Ｃを動かしました（横8，縦2）");
        press({"ctrl+k"});
        QVERIFY(heardBox("おめでとう！　正解です。"));
        press({"Return"});
        press({"F2"});
        QVERIFY(heard(Heard::notification, "成績， 2問目(2) 2回正答 1回誤答。Ｃを選んでいます。"));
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
        QVERIFY(heard(Heard::focus, "横8，縦2：Ｃ"));
    }

    void cleanupTestCase()
    {
        const QString ended = m_display.endThroughWindow(m_app, "ルミカド");
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
        // The bus and the registry end with their groups, also after a failure.
    }

private:
    void press(const QStringList &keys)
    {
        for (const QString &k : keys) {
            QProcess xdotool;
            xdotool.setProcessEnvironment(m_display.environment());
            xdotool.start("xdotool", {"key", "--clearmodifiers", k});
            xdotool.waitForFinished(5000);
            ++m_keys;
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
    bool heardCell(const QString &name)
    {
        return waitFor([&](const Heard &h) {
            return h.kind == Heard::focus && h.role == "push button" && text(h.name) == name;
        });
    }
    QString lastHeard() const
    {
        return m_seen > 0 ? text(m_log.heard()[m_seen - 1].name) : QString();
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
                   (text(h.description) == "ます目" || text(h.description).startsWith("のぞき窓"));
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
                                text(h.name).startsWith(squareName(m_cursor));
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
    // Destroyed before the processes they end, and before the display.
    ProcessGroup m_busGroup{m_bus};
    ProcessGroup m_registryGroup{m_registry};
    ProcessGroup m_appGroup{m_app};
    ScreenReaderLog m_log;
    std::size_t m_seen = 0;
    std::uint32_t m_window = 0;
    QPoint m_cursor;
    int m_keys = 0;
};

QTEST_GUILESS_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
