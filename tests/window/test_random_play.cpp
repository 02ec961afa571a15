// SPDX-License-Identifier: MIT
// Random play through the real widgets: every click a user can make, keys on
// the board and the help window, every message box answered at once by click
// or key, and the rules of the game checked after each
// event. A failure prints the seed and a short event list that replays it.
//
//   LUMIKADO_EVENTS=10000000 ./window_random_play      (the soak run)
//   LUMIKADO_SEED=... ./window_random_play             (a replay)
#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "engine/trace.h"
#include "companions/help_window.h"
#include "support/reference_tracer.h"
#include "support/cursor_model.h"
#include "support/rules_model.h"
#include "support/shrink.h"
#include "support/test_seed.h"
#include "window/main_window.h"
#include "toolkit/palette.h"

using namespace lumikado;

namespace {

enum class Kind {
    symbolButton,
    mouseDown,
    key,
    helpKey,
    solve,
    make,
    check,
    solution,
    copy,
    showHelp,
    hideHelp,
    closeHelp,
    stopMaking,  // Esc on the board while making
};

struct Event {
    Kind kind;
    int index = 0;  // button k or cell 10 x + y
    Qt::MouseButton button = Qt::NoButton;
    Qt::Key key = Qt::Key_unknown;  // pressed on the board's cursor cell, or on the help window
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The board's own keys, more often, and keys that are not the board's.
constexpr Qt::Key boardKeys[] = {
    Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
    Qt::Key_Up, Qt::Key_Down, Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E,
    Qt::Key_Slash, Qt::Key_Backslash, Qt::Key_yen, Qt::Key_Space, Qt::Key_Return,
    Qt::Key_Enter, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Space,
    Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_0, Qt::Key_1,
    Qt::Key_4, Qt::Key_8, Qt::Key_9, Qt::Key_L, Qt::Key_H};
// Ctrl+Q would end the run, and F10 leaves a menu open that takes every key:
// neither is sent. (Both are tried in the keyboard test.)
constexpr Qt::Key otherKeys[] = {Qt::Key_Tab, Qt::Key_Escape, Qt::Key_F1, Qt::Key_F2,
                                 Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6,
                                 Qt::Key_N, Qt::Key_K, Qt::Key_M, Qt::Key_Z, Qt::Key_Q};
constexpr Qt::KeyboardModifiers modifierChoices[] = {
    Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
    Qt::AltModifier};

std::string describe(const Event &e)
{
    switch (e.kind) {
    case Kind::symbolButton: return "symbolButton(" + std::to_string(e.index) + ")";
    case Kind::mouseDown:
        return "cell(" + std::to_string(e.index) + ") button " + std::to_string(int(e.button));
    case Kind::key:
    case Kind::helpKey:
        return std::string(e.kind == Kind::key ? "board" : "help window") + " key " +
               QKeySequence(e.key | e.modifiers).toString().toStdString();
    case Kind::solve: return "問題を解く";
    case Kind::make: return "作って解かせる";
    case Kind::check: return "答え合わせ";
    case Kind::solution: return "答えを見る";
    case Kind::copy: return "問題コードをコピー";
    case Kind::showHelp: return "説明";
    case Kind::hideHelp: return "戻る";
    case Kind::closeHelp: return "close help";
    case Kind::stopMaking: return "Esc";
    }
    return "?";
}

// Clicks OK on every message box as soon as it is shown, noting its text.
class BoxAnswerer final : public QObject {
    Q_OBJECT

public:
    BoxAnswerer() { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }

    QStringList takeShown() { return std::exchange(m_shown, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                m_shown << box->text();
                // Answered by a click, by Enter or by Space, in turn.
                const int how = m_answered++ % 3;
                QMetaObject::invokeMethod(
                    box,
                    [box, how] {
                        QAbstractButton *ok = box->button(QMessageBox::Ok);
                        if (how == 0)
                            ok->click();
                        else
                            QTest::keyClick(how == 1 ? static_cast<QWidget *>(box) : ok,
                                            how == 1 ? Qt::Key_Return : Qt::Key_Space);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QStringList m_shown;
    int m_answered = 0;
};

// What the window shows, in the form the rules model checks.
testing::Shown shownBy(const MainWindow &window)
{
    using Colour = testing::Shown::Colour;
    testing::Shown shown;
    for (int index = 0; index < cellCount; ++index)
        if (const BoardCell *cell = window.cell(index))
            shown.cellText[index] = cell->text().toStdString();
    for (int k = 0; k < sideRows; ++k) {
        shown.placedColumn[k] = window.placedColumn(k)->text().toStdString();
        shown.placedRow[k] = window.placedRow(k)->text().toStdString();
        shown.symbolButtonShown[k] = !window.symbolButton(k)->isHidden();
        shown.coordinatesShown[k] =
            !window.placedColumn(k)->isHidden() && !window.placedRow(k)->isHidden();
        const QColor c = window.placedColumn(k)->palette().color(QPalette::Window);
        shown.coordinateColour[k] = c == qColour(lumikado::Colour::lightGreen) ? Colour::lightGreen
                                    : c == qColour(lumikado::Colour::yellow)   ? Colour::yellow
                                                                               : Colour::other;
    }
    shown.status = window.statusLine()->text().toStdString();
    return shown;
}

// One run of the program, fed events one at a time.
class PlayedWindow {
public:
    // Shown and active, so that the menu commands' keys work as they do for a player.
    explicit PlayedWindow(std::uint64_t seed) : m_window(firstBuild, seededRandom(seed))
    {
        m_window.show();
        m_window.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_window))
            qWarning("the window did not become active: the menu commands' keys will not work");
    }

    // Events a user could make now; a replayed event that is no longer
    // possible (a hidden button, no help window) is skipped.
    bool possible(const Event &e) const
    {
        switch (e.kind) {
        case Kind::symbolButton: return !m_window.symbolButton(e.index)->isHidden();
        case Kind::hideHelp:
        case Kind::closeHelp:
        case Kind::helpKey:
            return m_window.helpWindow() && m_window.helpWindow()->isVisible();
        default: return true;
        }
    }

    Event randomEvent(std::mt19937_64 &random) const
    {
        std::uniform_int_distribution<int> percent(0, 99);
        for (;;) {
            const int p = percent(random);
            Event e{Kind::mouseDown};
            if (p < 60) {
                e.index = existingCell(random);
                static constexpr Qt::MouseButton buttons[] = {
                    Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                    Qt::BackButton, Qt::ForwardButton, Qt::TaskButton};
                // Left and right do different things while making: more of them.
                const int b = std::uniform_int_distribution<int>(0, 10)(random);
                e.button = b < 4 ? Qt::LeftButton : b < 7 ? Qt::RightButton : buttons[b - 5];
            } else if (p < 72) {
                e = {Kind::symbolButton, std::uniform_int_distribution<int>(0, 7)(random)};
            } else if (p < 82) {
                const int k = std::uniform_int_distribution<int>(0, 99)(random);
                e.kind = k < 4 ? Kind::helpKey : Kind::key;
                if (k < 80) {
                    e.key = boardKeys[std::uniform_int_distribution<std::size_t>(
                        0, std::size(boardKeys) - 1)(random)];
                } else {
                    e.key = otherKeys[std::uniform_int_distribution<std::size_t>(
                        0, std::size(otherKeys) - 1)(random)];
                }
                if (k % 5 == 0)
                    e.modifiers = modifierChoices[std::uniform_int_distribution<std::size_t>(
                        0, std::size(modifierChoices) - 1)(random)];
            } else if (p < 86) {
                e.kind = Kind::solve;
            } else if (p < 89) {
                e.kind = Kind::make;
            } else if (p < 95) {
                e.kind = Kind::check;
            } else if (p < 96) {
                e.kind = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? Kind::solution : Kind::copy;
            } else if (p < 98) {
                e.kind = Kind::showHelp;
            } else if (p < 99) {
                e.kind = Kind::hideHelp;
            } else {
                e.kind = Kind::closeHelp;
            }
            // Undo (Ctrl+Z) walks a history the model of these rules does
            // not keep: the game's own random play takes it back and forth.
            const bool quits = e.key == Qt::Key_Q && (e.modifiers & Qt::ControlModifier);
            const bool undoes = e.key == Qt::Key_Z && (e.modifiers & Qt::ControlModifier);
            if (possible(e) && !quits && !undoes)
                return e;
        }
    }

    // Plays the event; returns what rule it broke, or "".
    std::string apply(const Event &e)
    {
        // A player's next press comes after the desktop has acted on the
        // last: a box or the help window closed gives the keyboard back to
        // the main window before the player types on it.
        QCoreApplication::processEvents();
        if (!possible(e))
            return {};
        const State &game = m_window.state();
        const Grid squaresBefore = game.position.board;
        const bool finishing = e.kind == Kind::symbolButton && e.index == 7 && m_rules.making;
        Kind command = e.kind;
        std::string brokenKey;
        switch (e.kind) {
        case Kind::symbolButton:
            m_window.symbolButton(e.index)->click();
            m_selected = true;
            break;
        case Kind::mouseDown: {
            QWidget *cell = m_window.cell(e.index);
            const QPointF at(cell->width() / 2.0, cell->height() / 2.0);
            QMouseEvent press(QEvent::MouseButtonPress, at, cell->mapToGlobal(at), e.button,
                              e.button, Qt::NoModifier);
            QCoreApplication::sendEvent(cell, &press);
            m_cursor.pressed(cellAt(e.index));
            break;
        }
        case Kind::key: brokenKey = pressKey(e, squaresBefore, command); break;
        case Kind::helpKey: {
            // Enter presses the button the keyboard is on, as Space does.
            const bool onButton = qobject_cast<QAbstractButton *>(m_window.helpWindow()->focusWidget()) != nullptr;
            const bool enter = e.key == Qt::Key_Return || e.key == Qt::Key_Enter;
            QTest::keyClick(m_window.helpWindow(), e.key, e.modifiers);
            if ((e.key == Qt::Key_Escape || (enter && onButton)) && e.modifiers == Qt::NoModifier)
                m_helpShown = false;
            break;
        }
        case Kind::solve:
        case Kind::make:
            (e.kind == Kind::solve ? m_window.newPuzzleAction() : m_window.makePuzzleAction())
                ->trigger();
            break;
        case Kind::check: m_window.checkAction()->trigger(); break;
        case Kind::solution: m_window.showSolutionAction()->trigger(); break;
        case Kind::copy: m_window.copyCodeAction()->trigger(); break;
        case Kind::showHelp:
            m_window.helpAction()->trigger();
            m_helpShown = true;
            break;
        case Kind::hideHelp:
            m_window.helpWindow()->backButton()->click();
            m_helpShown = false;
            break;
        case Kind::closeHelp:
            m_window.helpWindow()->close();
            m_helpShown = false;
            break;
        case Kind::stopMaking: break;  // a key, never an event of its own
        }
        // Stopping brings back whether a row was green before making.
        if (command == Kind::make && !m_rules.making)
            m_selectedBeforeMaking = m_selected;
        if (command == Kind::stopMaking) {
            m_selected = m_selectedBeforeMaking;
            m_cursor.arrived();
        }
        // Both commands leave the keyboard on the board, the cursor drawn.
        if (command == Kind::make || (command == Kind::solve && !m_rules.making)) {
            m_selected = true;
            m_cursor.arrived();
        }
        const QString expectedBox =
            QString::fromStdString(follow(command, squaresBefore, finishing));
        const QStringList shown = m_boxes.takeShown();
        if (expectedBox.isEmpty() ? !shown.isEmpty() : shown != QStringList{expectedBox})
            return "the message boxes were \"" + shown.join("\", \"").toStdString() +
                   "\" where the rules show \"" + expectedBox.toStdString() + "\"";
        if (game.record.puzzles != m_rules.puzzles || game.record.attemptNumber != m_rules.attemptNumber ||
            game.record.correctAnswers != m_rules.correctAnswers ||
            game.record.wrongAnswers != m_rules.wrongAnswers || game.position.is(Phase::making) != m_rules.making ||
            game.position.is(Phase::solved) != m_rules.solved || game.position.is(Phase::solutionShown) != m_rules.over)
            return "the counters or flags are not what the rules make them";
        if (std::string broken =
                m_rules.brokenRule(game.position.board, shownBy(m_window), game.position.selected, m_selected);
            !broken.empty())
            return broken;
        if (!brokenKey.empty())
            return brokenKey;
        if (std::string broken = m_cursor.broken(m_window.play().rules().cursor().cell, m_window.play().rules().cursor().shown);
            !broken.empty())
            return broken;
        return brokenWindowRule();
    }

    std::string state() const
    {
        std::ostringstream out;
        const State &game = m_window.state();
        out << "status \"" << m_window.statusLine()->text().toStdString() << "\", making "
            << game.position.is(Phase::making) << ", solved " << game.position.is(Phase::solved) << ", selected " << game.position.selected
            << "; squares:";
        for (int y = squaresPerSide; y >= 1; --y) {
            out << "\n  ";
            for (int x = 1; x <= squaresPerSide; ++x)
                out << (game.position.board(x, y) ? std::string(glyphs[game.position.board(x, y)]) : ".");
        }
        return out.str();
    }

private:
    static int existingCell(std::mt19937_64 &random)
    {
        std::uniform_int_distribution<int> any(0, gridSize * gridSize - 1);
        for (;;) {
            const int index = any(random);
            if (!isCorner(cellAt(index).x, cellAt(index).y))
                return index;
        }
    }

    // A key on the board's cursor cell, and what it must do by the rules: the
    // menu commands' keys (only while the main window is the active one), the
    // cursor's keys, the symbols' keys and the presses. Sets `command` where the
    // key is a menu command's; gives what it broke, or "".
    std::string pressKey(const Event &e, const Grid &squaresBefore, Kind &command)
    {
        const State &game = m_window.state();
        const bool active = QApplication::activeWindow() == &m_window;
        const Symbol selectedBefore = game.position.selected;
        QTest::keyClick(m_window.cell(m_window.play().rules().cursor().cell), e.key, e.modifiers);

        const Qt::KeyboardModifiers mods = e.modifiers;
        if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            if (active && mods == Qt::ControlModifier)
                command = e.key == Qt::Key_N   ? Kind::solve
                          : e.key == Qt::Key_M ? Kind::make
                          : e.key == Qt::Key_K ? Kind::check
                                               : command;
            return squaresBefore == game.position.board || command != Kind::key
                       ? std::string()
                       : "a key held with Ctrl or Alt changed the squares";
        }
        if (e.key == Qt::Key_F1 && mods == Qt::NoModifier && active)
            m_helpShown = true;
        if (e.key == Qt::Key_Escape && mods == Qt::NoModifier) {
            if (active && m_rules.making)
                command = Kind::stopMaking;
            return {};
        }
        if (e.key == Qt::Key_Tab) {
            if (QApplication::focusWidget() == m_window.cell(m_window.play().rules().cursor().cell))
                m_cursor.arrived();
            return {};
        }

        std::optional<Symbol> symbol;
        bool presses = false;
        switch (e.key) {
        case Qt::Key_Left: m_cursor.arrow(-1, 0); break;
        case Qt::Key_Right: m_cursor.arrow(1, 0); break;
        case Qt::Key_Up: m_cursor.arrow(0, 1); break;
        case Qt::Key_Down: m_cursor.arrow(0, -1); break;
        case Qt::Key_Home: m_cursor.rowStart(); break;
        case Qt::Key_End: m_cursor.rowEnd(); break;
        case Qt::Key_PageUp: m_cursor.columnTop(); break;
        case Qt::Key_PageDown: m_cursor.columnBottom(); break;
        case Qt::Key_A: case Qt::Key_B: case Qt::Key_C: case Qt::Key_D: case Qt::Key_E:
            symbol = Symbol(symbol::personA + (e.key - Qt::Key_A));
            presses = mods & Qt::ShiftModifier;
            m_cursor.otherBoardKey();
            break;
        case Qt::Key_Slash: symbol = symbol::slash; m_cursor.otherBoardKey(); break;
        case Qt::Key_Backslash:
        case Qt::Key_yen: symbol = symbol::backslash; m_cursor.otherBoardKey(); break;
        case Qt::Key_Space: case Qt::Key_Return: case Qt::Key_Enter:
        case Qt::Key_Delete: case Qt::Key_Backspace:
            presses = true;
            m_cursor.otherBoardKey();
            break;
        default:
            if (e.key >= Qt::Key_0 && e.key <= Qt::Key_9)
                m_cursor.digit(e.key - Qt::Key_0);
            break;
        }
        const bool offered = symbol && (isPerson(*symbol) || m_rules.making);
        const Symbol selected = offered ? *symbol : selectedBefore;
        if (offered)
            m_selected = true;
        if (game.position.selected != selected)
            return "the key selected " + std::to_string(game.position.selected) + " where the rules select " +
                   std::to_string(selected);
        // A press changes the cursor's square, and the one a person leaves.
        const std::optional<Cell> left = squareOf(squaresBefore, selected);
        for (int x = 1; x <= squaresPerSide; ++x)
            for (int y = 1; y <= squaresPerSide; ++y) {
                const bool mayChange =
                    presses && ((Cell{x, y} == m_cursor.at) || (left && Cell{x, y} == *left));
                if (!mayChange && squaresBefore(x, y) != game.position.board(x, y))
                    return "the key changed square (" + std::to_string(x) + ", " +
                           std::to_string(y) + "), which it does not press";
            }
        return {};
    }

    static std::optional<Cell> squareOf(const Grid &board, Symbol symbol)
    {
        if (!isPerson(symbol))
            return std::nullopt;
        for (int x = 1; x <= squaresPerSide; ++x)
            for (int y = 1; y <= squaresPerSide; ++y)
                if (board(x, y) == symbol)
                    return Cell{x, y};
        return std::nullopt;
    }

    // Moves the rules on by the event, and gives the text of the message box
    // the event must show, or "" for none.
    std::string follow(Kind command, const Grid &squaresBefore, bool finishing)
    {
        switch (command) {
        case Kind::solve: return m_rules.newPuzzle(m_window.state().puzzle.squares);
        case Kind::make: return m_rules.startMaking();
        case Kind::check: return m_rules.check(squaresBefore);
        case Kind::solution: return m_rules.showSolution();
        case Kind::stopMaking: return m_rules.stopMaking();
        default: return finishing ? m_rules.finish(squaresBefore) : std::string();
        }
    }

    // What the rules of the game do not say, but the window must keep.
    std::string brokenWindowRule() const
    {
        // The keyboard's cursor: on a cell, its frame drawn there alone and only
        // after a key, and that cell the board's one Tab stop.
        const Screen screen = m_window.play().now().screen;
        if (isCorner(cellAt(screen.cursor.cell).x, cellAt(screen.cursor.cell).y))
            return "the cursor is on a corner";
        for (int index = 0; index < gridSize * gridSize; ++index) {
            const BoardCell *cell = m_window.cell(index);
            if (!cell)
                continue;
            const bool here = index == screen.cursor.cell;
            if (cell->cursorShown() != (here && screen.cursor.shown))
                return "the cursor's frame is drawn on cell " + std::to_string(index);
            if (cell->focusPolicy() != (here ? Qt::TabFocus : Qt::NoFocus))
                return "cell " + std::to_string(index) + " takes Tab wrongly";
        }

        int helpWindows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            helpWindows += dynamic_cast<HelpWindow *>(w) != nullptr;
        if (helpWindows > 1)
            return "more than one help window";
        const bool helpVisible = m_window.helpWindow() && m_window.helpWindow()->isVisible();
        if (helpVisible != m_helpShown)
            return "the help window is shown or hidden wrongly";
        return {};
    }

    MainWindow m_window;
    BoxAnswerer m_boxes;
    testing::RulesModel m_rules;
    testing::CursorModel m_cursor;
    bool m_selected = false;
    bool m_selectedBeforeMaking = false;
    bool m_helpShown = false;
};

// How long a failure is cut down before it is reported as it stands.
constexpr int shrinkSeconds = 60;
// The usual run's time for playing; with the cutting down, well inside the
// test's timeout.
constexpr int playSeconds = 90;

struct Failure {
    std::size_t at;
    std::string rule;
};

// Plays the events from a fresh start; the first rule broken, if any.
std::optional<Failure> replay(std::uint64_t seed, const std::vector<Event> &events)
{
    PlayedWindow play(seed);
    for (std::size_t n = 0; n < events.size(); ++n)
        if (std::string broken = play.apply(events[n]); !broken.empty())
            return Failure{n, broken};
    return std::nullopt;
}

}  // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The offscreen platform says so each time the help window is raised.
        static const QtMessageHandler next = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
                if (!text.startsWith(QLatin1String("This plugin does not support")))
                    next(type, context, text);
            });
    }

    void randomPlayKeepsTheRules()
    {
        const auto [seed, events] = testing::startRandomRun("LUMIKADO_EVENTS", 100000, "events");
        // A slow machine (two cores, the sanitizers) plays fewer events rather
        // than running out of time; a length asked for is played whole.
        const bool lengthAskedFor = std::getenv("LUMIKADO_EVENTS") != nullptr;
        playAndReport(seed, events, lengthAskedFor ? 0 : playSeconds);
    }

    // Seeds that once found a fault, or a fault in the rules' model.
    void seedsThatFoundAFault_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("events");
        // F1 on the board right after the help window's frame closed it
        // (event 67), and right after a box (event 2978).
        QTest::newRow("F1 as a window closes") << quint64(10727399861234112722ULL) << 3000;
    }
    void seedsThatFoundAFault()
    {
        QFETCH(quint64, seed);
        QFETCH(int, events);
        playAndReport(seed, events);
    }

    void shrinkingKeepsOnlyWhatTheFailureNeeds()
    {
        std::vector<int> events(200);
        std::iota(events.begin(), events.end(), 0);
        // Fails when 31 comes somewhere before 170.
        const auto fails = [](const std::vector<int> &list) {
            const auto first = std::find(list.begin(), list.end(), 31);
            return first != list.end() && std::find(first, list.end(), 170) != list.end();
        };
        QCOMPARE(testing::shrinkFailure<int>(events, fails), (std::vector<int>{31, 170}));
    }

private:
    // Plays `events` random events from `seed`; on a broken rule, fails with
    // the shortest list of events that still breaks it.
    // Stops early after `seconds`, if not 0.
    void playAndReport(std::uint64_t seed, long long events, int seconds = 0)
    {
        QElapsedTimer playing;
        playing.start();
        std::mt19937_64 random(seed);
        std::vector<Event> played;
        std::optional<Failure> failure;
        std::string failureState;
        {
            PlayedWindow play(seed);
            for (long long n = 0; n < events && !failure; ++n) {
                if (seconds > 0 && playing.elapsed() > seconds * 1000) {
                    qInfo("out of time: %lld events played", n);
                    break;
                }
                played.push_back(play.randomEvent(random));
                if (std::string broken = play.apply(played.back()); !broken.empty()) {
                    failure = Failure{played.size() - 1, broken};
                    failureState = play.state();
                }
            }
        }
        if (!failure)
            return;
        // Said at once, before the cutting down, which may take a while.
        qWarning("seed %llu: event %zu (%s) broke a rule: %s\n%s",
                 static_cast<unsigned long long>(seed), failure->at,
                 describe(played[failure->at]).c_str(), failure->rule.c_str(),
                 failureState.c_str());

        QElapsedTimer shrinking;
        shrinking.start();
        std::size_t best = played.size();
        const std::vector<Event> shortest = testing::shrinkFailure<Event>(
            played, [&](const std::vector<Event> &list) {
                if (shrinking.elapsed() > shrinkSeconds * 1000)
                    return false;  // out of time: keep what was found
                const bool fails = replay(seed, list).has_value();
                if (fails && list.size() < best) {
                    best = list.size();
                    qInfo("  still failing with %zu events", best);
                }
                return fails;
            });
        std::ostringstream report;
        report << "event " << failure->at << " (" << describe(played[failure->at])
               << ") broke a rule: " << failure->rule << "\nseed " << seed << "; "
               << shortest.size() << " events replay it:";
        for (const Event &e : shortest)
            report << "\n  " << describe(e);
        if (const auto again = replay(seed, shortest))
            report << "\nand break: " << again->rule;
        QFAIL(report.str().c_str());
    }
};

QTEST_MAIN(TestRandomPlay)
#include "test_random_play.moc"
