// SPDX-License-Identifier: MIT
// A real accessibility session: the built program on a virtual display with
// the AT-SPI bus, played by keyboard alone (keys sent as typed), and what a
// screen reader is told read back through libatspi.
//
// Run inside its own D-Bus session (CTest starts it with dbus-run-session),
// once for each language in `speeches`, named by LUMIKADO_TEST_LANGUAGE.
#include <QtTest>

#include <QRegularExpression>

#include <array>
#include <optional>

#include "engine/trace.h"
#include "support/accessibility_bus.h"
#include "support/board_fixture.h"
#include "support/reference_tracer.h"
#include "support/screen_reader_log.h"
#include "support/virtual_display.h"

using lumikado::testing::AccessibilityBus;
using lumikado::testing::Heard;
using lumikado::testing::ProcessGroup;
using lumikado::testing::ScreenReaderLog;
using lumikado::testing::VirtualDisplay;

namespace {

QString text(const std::string &s) { return QString::fromStdString(s); }

QString describe(const Heard &h)
{
    QString s = QString(h.kind == Heard::focus          ? "focus "
                        : h.kind == Heard::notification ? "notification "
                                                        : "renamed ") +
                text(h.role) +
                " [" + text(h.name) + "] " + text(h.description);
    for (const std::string &b : h.box)
        s += " | " + text(b);
    return s;
}

using namespace lumikado;

// What a reader hears, in each language; "%1" and the like are filled in.
struct Speech {
    QString language;  // as LANGUAGE gives it to the program
    QString title;
    QStringList persons;
    QString firstButton;  // its accessible name: a voice says "Ａ" in Japanese, not in English
    QString squareName;  // "横%1，縦%2：", before what the square holds
    QString empty;
    QString squareKind;
    QString lookoutKind;  // how a lookout's description starts
    QString topLeftLookout;
    QString newPuzzleKind;  // the cursor's description after Ctrl+N
    // F4: a sentence per side, each "side：item，item" or "side：none".
    QString lookoutsStart;
    QStringList sides;  // left, right, bottom, top
    QString sentenceEnd, sideColon, itemSeparator, none;
    QString lookoutItem;  // a pattern: number, then letter
    // F5
    QString mirrorsStart;
    QString mirrorItem;  // a pattern: the mirror, its column and row
    QString slash;
    QString columnTyped;
    QString placed, moved, selected, selectedNow;
    QString backslash;
    QString finish;
    QString makeStart, finished, right, fourWrong, score;
    QString back, firstParagraph, lastParagraph;
    QString hintLook, lookoutWord;  // how a hint's first rung starts, and the lookout it names
    QString undone, redone;  // Ctrl+Z and Ctrl+Y after a person is placed
};

const Speech speeches[] = {
    {"ja", "ルミカド", {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"}, "Ａ", "横%1，縦%2：", "空き", "ます目", "のぞき窓",
     "上ののぞき窓（横1）：なし", "ます目　新しい問題です。鏡は8枚です。",
     "上：", {"左", "右", "下", "上"}, "。", "：", "，", "なし", "^[横縦](\\d) (.)$",
     "鏡は8枚：", "([／＼])（横(\\d)，縦(\\d)）", "／",
     "横%1。次に縦の数字を押してください。", "%1を置きました（横%2，縦%3）", "%1を動かしました（横%2，縦%3）",
     "%1を選びました", "%1を選んでいます。", "＼", "終",
     "アルファベットや鏡をセットしましょう。", "[OK]をクリックして，誰かに解かせましょう。",
     "おめでとう！　正解です。", "残念です！ 4ヵ所間違っています。",
     "成績， 2問目(2) 2回正答 1回誤答。Ｃを選んでいます。答えは2通りです。解き方の内訳：",
     "戻る", "  水色の８×８ますの鏡の国です。", "　作成の仕方は", "ヒント：", "のぞき窓",
     "元に戻しました：%1を取り除きました（横%2，縦%3）。", "やり直しました：%1を置きました（横%2，縦%3）。"},
    {"en", "Lumikado", {"A", "B", "C", "D", "E"}, "Person A", "Column %1, row %2: ", "empty", "square", "lookout",
     "top lookout, column 1: nobody", "square. New puzzle. 8 mirrors.",
     "Top: ", {"Left", "Right", "Bottom", "Top"}, ". ", ": ", "; ", "nobody",
     "^(?:column|row) (\\d) ([A-E])$",
     "8 mirrors: ", "(backslash|slash) at column (\\d), row (\\d)", "slash",
     "Column %1; now type the row.", "%1 placed at column %2, row %3", "%1 moved to column %2, row %3",
     "%1 selected", "%1 is selected.", "backslash", "Done",
     "Place the five people and any number of mirrors,", "Your puzzle is ready. Click OK, then let somebody solve it.",
     "Congratulations! That's right.", "Sorry! 4 lookouts do not match.",
     "score: No. 2, try 2: 2 right, 1 wrong. C is selected. This puzzle has 2 solutions. Solving it takes ",
     "Close", "These 8 × 8 cyan squares", "To make a puzzle", "Hint: look at the ", "lookout",
     "Undone: %1 taken off column %2, row %3.", "Redone: %1 placed at column %2, row %3."},
};

const Speech &speech()
{
    const QString language = qEnvironmentVariable("LUMIKADO_TEST_LANGUAGE", "ja");
    for (const Speech &s : speeches)
        if (s.language == language)
            return s;
    qFatal("no speech for %s", qPrintable(language));
}

// "上：横1 Ｅ，横5 Ｂ。下：なし。左：…。右：…。" as what each lookout sees.
std::optional<LookoutsSeen> lookoutsHeard(const QString &said)
{
    const Speech &say = speech();
    // Where each side starts in `lookouts`: left, right, bottom, top.
    const int firsts[] = {0, 8, 16, 24};
    LookoutsSeen seen{};
    int sidesHeard = 0;
    QString sentences = said;
    if (sentences.endsWith(say.sentenceEnd.trimmed()))
        sentences.chop(say.sentenceEnd.trimmed().size());
    for (const QString &part : sentences.split(say.sentenceEnd, Qt::SkipEmptyParts)) {
        const QString side = part.section(say.sideColon, 0, 0);
        const QString list = part.section(say.sideColon, 1);
        for (int k = 0; k < 4; ++k) {
            if (side != say.sides[k])
                continue;
            ++sidesHeard;
            if (list == say.none)
                continue;
            for (const QString &item : list.split(say.itemSeparator)) {
                const QRegularExpressionMatch m = QRegularExpression(say.lookoutItem).match(item);
                if (!m.hasMatch() || !say.persons.contains(m.captured(2)))
                    return std::nullopt;
                seen[firsts[k] + m.captured(1).toInt() - 1] =
                    Symbol(say.persons.indexOf(m.captured(2)) + symbol::personA);
            }
        }
    }
    return sidesHeard == 4 ? std::optional(seen) : std::nullopt;
}

// "鏡は8枚：＼（横2，縦8），／（横7，縦7），…。" as the squares.
Grid mirrorsHeard(const QString &said)
{
    Grid squares;
    const QRegularExpression mirror(speech().mirrorItem);
    for (const QRegularExpressionMatch &m : mirror.globalMatch(said))
        squares(m.captured(2).toInt(), m.captured(3).toInt()) =
            m.captured(1) == speech().slash ? symbol::slash : symbol::backslash;
    return squares;
}

// Where the five can stand so that every lookout sees what it was heard to
// see: each person on a square from which, alone, it would be seen by every
// lookout that sees it; then the five together checked against all 32.
std::optional<std::array<Cell, 5>> deduce(const Grid &mirrors, const LookoutsSeen &seen)
{
    std::array<std::vector<Cell>, 5> candidates;
    for (Symbol p = symbol::personA; p <= symbol::personE; ++p)
        for (int x = 1; x <= squaresPerSide; ++x)
            for (int y = 1; y <= squaresPerSide; ++y) {
                if (mirrors(x, y) != symbol::empty)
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
            if (board(c.x, c.y) != symbol::empty)
                continue;
            board(c.x, c.y) = Symbol(k + 1);
            at[k] = c;
            if (place(k + 1))
                return true;
            board(c.x, c.y) = symbol::empty;
        }
        return false;
    };
    return place(0) ? std::optional(at) : std::nullopt;
}

QString squareName(QPoint at) { return speech().squareName.arg(at.x()).arg(at.y()); }
QString placed(int k, QPoint at) { return speech().placed.arg(speech().persons[k]).arg(at.x()).arg(at.y()); }

}  // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!m_display.name().isEmpty(), "Xvfb did not start");
        QProcessEnvironment env = m_display.environment();
        const QString started = m_bus.start(env);
        QVERIFY2(started.isEmpty(), qPrintable(started));
        qputenv("AT_SPI_BUS_ADDRESS", m_bus.address().toUtf8());
        QVERIFY2(m_log.start(), "cannot listen on the accessibility bus");

        // Qt's bridge finds the bus itself; it does not start when told the address.
        // The language is the desktop's.
        env.insert("LANGUAGE", speech().language);
        m_app.setProcessEnvironment(env);
        m_app.start(LUMIKADO_BINARY, {});
        QVERIFY2(m_app.waitForStarted(5000), qPrintable(m_app.errorString()));
        const lumikado::testing::XWindows x(m_display.name());
        QElapsedTimer waited;
        waited.start();
        while (m_window == 0 && waited.elapsed() < 15000) {
            for (const auto &w : x.withTitle(speech().title))
                if (w.viewable)
                    m_window = w.id;
            QTest::qWait(50);
        }
        QVERIFY2(m_window != 0, "no window");
        x.focus(m_window);
        QVERIFY2(heard(Heard::focus, squareName({1, 8}) + speech().empty), "the board never took the keyboard");
        // The way to begin, shown before the window was active, is heard once it is.
        QVERIFY2(heardSinceStart([](const Heard &h) {
                     return h.kind == Heard::notification && text(h.name).contains("Ctrl+N");
                 }),
                 "the way to begin was never heard");
    }

    // A computer puzzle solved by someone who knows the board only from what
    // the reader says: the lookouts and the mirrors at a glance, then each
    // person put on its square by its two digits and Shift with its letter.
    void computerPuzzleSolvedBlind()
    {
        m_keys = 0;
        press({"ctrl+n"});
        // Where the keyboard is, then what happened, read as one: the
        // keyboard is on the board already, so it is said, not focused.
        QString news = speech().newPuzzleKind.mid(speech().squareKind.size());
        while (!news.isEmpty() && (news.front() == QChar(0x3000) || news.front() == '.' || news.front() == ' '))
            news.remove(0, 1);
        QVERIFY(waitFor([&news](const Heard &h) {
            return h.kind == Heard::notification && text(h.name).startsWith(squareName({1, 8})) &&
                   // and then the puzzle's level, which depends on the draw
                   text(h.name).contains(news);
        }));

        press({"F4"});
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::notification && text(h.name).startsWith(speech().lookoutsStart);
        }));
        const std::optional<LookoutsSeen> seen = lookoutsHeard(lastHeard());
        QVERIFY2(seen, qPrintable(lastHeard()));
        press({"F5"});
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::notification && text(h.name).startsWith(speech().mirrorsStart);
        }));
        const Grid mirrors = mirrorsHeard(lastHeard());

        // A hint, heard as soon as its key is pressed.
        QElapsedTimer sinceKey;
        sinceKey.start();
        press({"ctrl+h"});
        // The first rung names the lookout to look at.
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::notification && text(h.name).startsWith(speech().hintLook) &&
                   text(h.name).contains(speech().lookoutWord);
        }));
        qInfo("a hint heard %lld ms after its key (xdotool included)", static_cast<long long>(sinceKey.elapsed()));

        const std::optional<std::array<Cell, 5>> at = deduce(mirrors, *seen);
        QVERIFY2(at, "no placement fits what was heard");
        const QStringList letters = {"a", "b", "c", "d", "e"};
        const QStringList &persons = speech().persons;
        for (int k = 0; k < 5; ++k) {
            const QPoint square((*at)[k].x, (*at)[k].y);
            press({QString::number(square.x())});
            QVERIFY(heard(Heard::notification, speech().columnTyped.arg(square.x())));
            press({QString::number(square.y())});
            // Said as the focus moves there, or at once where the cursor already was.
            QVERIFY(waitFor([&](const Heard &h) {
                return (h.kind == Heard::focus || h.kind == Heard::notification) &&
                       text(h.name) == squareName(square) + speech().empty;
            }));
            press({"shift+" + letters[k]});
            const QString announced = placed(k, square);
            QVERIFY2(waitFor([&](const Heard &h) {
                         return h.kind == Heard::notification && text(h.name).endsWith(announced) &&
                                (k == 0 ||
                                 text(h.name).startsWith(speech().selected.arg(persons[k])));
                     }),
                     qPrintable(announced));
        }
        // The last placement taken back and made again, each heard.
        const Cell last = (*at)[4];
        press({"ctrl+z"});
        QVERIFY(heard(Heard::notification, speech().undone.arg(persons[4]).arg(last.x).arg(last.y)));
        press({"ctrl+y"});
        QVERIFY(heard(Heard::notification, speech().redone.arg(persons[4]).arg(last.x).arg(last.y)));
        press({"F3"});
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::notification &&
                   text(h.name).endsWith(speech().selectedNow.arg(speech().persons[4]));
        }));
        press({"ctrl+k"});
        QVERIFY(heardBox(speech().right));
        press({"Return"});
        // The square under the cursor, read again from the reader's cache.
        QVERIFY(waitFor([&](const Heard &h) {
            return h.kind == Heard::focus &&
                   text(h.name) == squareName({(*at)[4].x, (*at)[4].y}) + persons[4];
        }));
        // Two of them are the undo and the redo.
        QVERIFY2(m_keys <= 32, qPrintable(QString("%1 keys").arg(m_keys)));
        qInfo("solved blind in %d keys", m_keys);
    }

    // The answer check's example puzzle, made and solved with keys only.
    void examplePuzzlePlayedByKeyboard()
    {
        settle();
        const std::size_t asked = m_seen;
        press({"ctrl+m"});
        QVERIFY(heardBox(speech().makeStart));
        // The box comes before the board's changes and the side column's
        // (the mirror and finish buttons shown), which a reader would
        // otherwise handle one by one first: only the cell with the keyboard
        // is told at once.
        const auto &all = m_log.heard();
        QStringList before;
        for (auto h = all.begin() + long(asked); h != all.begin() + long(m_seen) - 1; ++h)
            if ((h->kind == Heard::renamed || h->kind == Heard::shownOrHidden) && !h->inABox)
                before << QString::fromStdString(h->role + " " + h->name);
        QVERIFY2(before.size() <= 1, qPrintable(QString("%1 changes before the box: %2")
                                                    .arg(before.size())
                                                    .arg(before.join(", "))));
        press({"Return"});
        // The keyboard is on the board's cursor, where the last puzzle left it.
        QVERIFY(focusOnBoard());
        // The board is the stop before the first button.
        press({"Tab"});
        QVERIFY(heard(Heard::focus, speech().firstButton));
        press({"shift+Tab"});
        QVERIFY(focusOnBoard());
        press({"1", "8"});
        // Said as the focus moves there, or at once where the cursor already was.
        const QString topLeft = squareName({1, 8}) + speech().empty;
        QVERIFY(waitFor([&](const Heard &h) { return text(h.name) == topLeft; }));
        press({"Page_Up"});
        QVERIFY(heardCell(speech().topLeftLookout));
        press({"Down"});
        QVERIFY(heardCell(topLeft));
        m_cursor = {1, 8};

        std::vector<QPoint> persons;
        for (const Cell &at : lumikado::testing::examplePersons)
            persons.emplace_back(at.x, at.y);
        const QStringList letters = {"a", "b", "c", "d", "e"};
        for (int k = 0; k < 5; ++k)
            place(letters[k], persons[k], placed(k, persons[k]));
        place("backslash", {5, 2}, speech().placed.arg(speech().backslash).arg(5).arg(2));
        place("", {8, 6}, speech().placed.arg(speech().backslash).arg(8).arg(6));
        // What was placed is read on the way back over it.
        walkTo({8, 8});
        press({"Left"});
        const QString lastPlaced = squareName({7, 8}) + speech().persons[4];
        QVERIFY(heard(Heard::focus, lastPlaced));
        m_cursor = {7, 8};

        press({"shift+Tab"});
        QVERIFY(heard(Heard::focus, speech().finish));
        press({"space"});
        QVERIFY(heardBox(speech().finished));
        press({"Return"});

        // The persons are hidden now: the solver places them again, Ｃ wrongly.
        QVERIFY(focusOnBoard());
        const QPoint guessed[] = {{1, 1}, {2, 4}, {8, 3}, {4, 6}, {7, 8}};
        for (int k = 0; k < 5; ++k)
            place(letters[k], guessed[k], placed(k, guessed[k]));
        press({"ctrl+k"});
        QVERIFY(heardBox(speech().fourWrong));
        press({"Return"});
        QVERIFY(heard(Heard::focus, lastPlaced));

        place("c", {8, 2}, speech().moved.arg(speech().persons[2]).arg(8).arg(2));
        press({"ctrl+k"});
        QVERIFY(heardBox(speech().right));
        press({"Return"});
        press({"F2"});
        // The score, then what solving the puzzle takes, rule by rule.
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::notification && text(h.name).startsWith(speech().score);
        }));
    }

    // The help window takes the keyboard; Tab reads its paragraphs, Esc gives the keyboard back.
    void helpReadByKeyboard()
    {
        press({"F1"});
        QVERIFY(heard(Heard::focus, speech().back));
        press({"Tab"});
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::focus && text(h.name).startsWith(speech().firstParagraph);
        }));
        press({"Tab", "Tab", "Tab"});
        QVERIFY(waitFor([](const Heard &h) {
            return h.kind == Heard::focus && text(h.name).startsWith(speech().lastParagraph);
        }));
        press({"Escape"});
        QVERIFY(heard(Heard::focus, squareName({8, 2}) + speech().persons[2]));
    }

    void cleanupTestCase()
    {
        const QString ended = m_display.endThroughWindow(m_app, speech().title);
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

    // Waits until the reader has been told nothing new for a while: the last
    // step's changes told later are all out.
    void settle()
    {
        QElapsedTimer waited;
        waited.start();
        std::size_t count = m_log.heard().size();
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 300 && waited.elapsed() < 10000) {
            QTest::qWait(20);
            if (m_log.heard().size() != count) {
                count = m_log.heard().size();
                quiet.restart();
            }
        }
        m_seen = count;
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
                   (text(h.description) == speech().squareKind ||
                    text(h.description).startsWith(speech().lookoutKind));
        });
    }

    // Whether anything heard since the start matches, before or after what
    // the other checks have passed over.
    template <class Match>
    bool heardSinceStart(Match match)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            for (const Heard &h : m_log.heard())
                if (match(h))
                    return true;
            QTest::qWait(20);
        }
        return false;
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
    AccessibilityBus m_bus;
    QProcess m_app;
    // Destroyed before the process it ends, and before the display.
    ProcessGroup m_appGroup{m_app};
    ScreenReaderLog m_log;
    std::size_t m_seen = 0;
    std::uint32_t m_window = 0;
    QPoint m_cursor;
    int m_keys = 0;
};

QTEST_GUILESS_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
