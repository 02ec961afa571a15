// SPDX-License-Identifier: MIT
// The main window: passes every click and key to the game and shows the
// screen the game derives from its state.
#pragma once

#include <QMainWindow>

#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "game/rules/commands.h"
#include "game/presentation/play.h"
#include "game/words/keeping_texts.h"
#include "toolkit/active_time.h"
#include "toolkit/announcer.h"
#include "toolkit/companion_window.h"
#include "companions/looks.h"
#include "toolkit/control_array.h"
#include "toolkit/desktop_style.h"
#include "toolkit/note.h"
#include "window/board_cell.h"
#include "window/builds.h"
#include "window/keeper.h"
#include "window/side_cues.h"
#include "window/sight_line.h"

class QAction;
class QTimer;
class QLabel;
class QPushButton;

namespace lumikado {

class HelpWindow;
class RulesAndKeysWindow;
class TechniquesWindow;
class StatisticsWindow;
class ExplanationWindow;

class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The date the puzzle of the day is for.
    using Calendar = std::function<std::chrono::year_month_day()>;

    // Without a random source the window seeds a real one from the clock;
    // without a clock, time counts while the window is active; without a
    // calendar, the local date. With a keeper the kept run comes back, and
    // every event is kept.
    explicit MainWindow(Build build = firstBuild, RandomSource random = {}, std::unique_ptr<Keeper> keeper = {},
                        ActiveClock clock = {}, Calendar calendar = {});
    ~MainWindow() override;

    const Play &play() const { return m_play; }
    const State &state() const { return m_play.state(); }
    const View &view() const { return m_play.rules().view(); }

    // The controls, by the index the game uses; nullptr where none exists.
    QPushButton *symbolButton(int k) const { return m_symbolButtons[k]; }  // 0 <= k <= 7
    QLabel *placedColumn(int k) const { return m_placedColumns[k]; }
    QLabel *placedRow(int k) const { return m_placedRows[k]; }
    // index = 10 x + y, 0 <= index < 100; nullptr for the corners.
    BoardCell *cell(int index) const { return m_cells[static_cast<std::size_t>(index)]; }
    QLabel *rowNumber(int i) const { return m_rowNumbers[i]; }   // 0 <= i <= 7, " 1" first
    QLabel *columnNumber(int i) const { return m_columnNumbers[i]; }
    QLabel *columnHeading() const { return m_columnHeading; }
    QLabel *rowHeading() const { return m_rowHeading; }
    QLabel *statusLine() const { return m_statusLine; }
    QLabel *levelLabel() const { return m_levelLabel; }
    // The time on the puzzle, at the menu bar's right; its second hand.
    QLabel *clock() const { return m_clock; }
    const QTimer *clockTimer() const { return m_clockTimer; }
    // The Game menu's choice of the next puzzles' level.
    QAction *levelAction(Level level) const { return m_levelActions[static_cast<std::size_t>(level)]; }
    QAction *lookAction(Look look) const { return m_lookActions[static_cast<std::size_t>(look)]; }
    // Where the look is the desktop's, the desktop's style decides it.
    void followDesktop(toolkit::DesktopStyle &style);
    QWidget *client() const { return m_client; }
    toolkit::Announcer *announcer() const { return m_announcer; }
    // Why a press did nothing, for the eyes, in the strip under the board
    // kept for it.
    toolkit::Note *note() const { return m_note; }
    QRect noteStrip() const { return m_noteStrip; }
    // The line of sight drawn over the board.
    SightLine *sightLine() const { return m_sightLine; }
    // The selected button's frame and the keyboard's ring in the side column.
    SideCues *sideCues() const { return m_sideCues; }

    // The menu item of a command; nullptr for one that has none.
    QAction *action(Command command) const { return m_actions[static_cast<std::size_t>(command)]; }
    QAction *newPuzzleAction() const { return action(Command::newPuzzle); }
    QAction *makePuzzleAction() const { return action(Command::startMaking); }
    QAction *quitAction() const { return action(Command::quit); }
    QAction *checkAction() const { return action(Command::check); }
    QAction *copyCodeAction() const { return action(Command::copyCode); }
    QAction *openCodeAction() const { return action(Command::openCode); }
    QAction *showSolutionAction() const { return action(Command::showSolution); }
    QAction *helpAction() const { return action(Command::howToPlay); }
    QAction *howToPlayAction() const { return action(Command::rulesAndKeys); }
    QAction *aboutAction() const { return action(Command::about); }

    // Opens the puzzle of a code, as "問題コードを入力…" does once its
    // dialog is answered; a code that cannot be opened changes nothing.
    void openCode(const QString &typed);
    // Game → Puzzle of the Day, as `--daily` asks.
    void openPuzzleOfTheDay();

    // Says once how the run started: resumed, a kept file set aside, no
    // saving. A code given on the command line follows: it replaces the run.
    void tellHowItStarted(bool codeFollows = false);
    const StartNews &startNews() const { return m_startNews; }
    const Keeper *keeper() const { return m_keeper.get(); }

    // nullptr until "説明" is first chosen.
    HelpWindow *helpWindow() const { return m_helpWindow.get(); }
    // nullptr until "遊び方" is first chosen.
    RulesAndKeysWindow *rulesAndKeysWindow() const { return m_rulesAndKeysWindow.get(); }
    TechniquesWindow *techniquesWindow() const { return m_techniquesWindow.get(); }
    // nullptr until "記録" is first chosen.
    StatisticsWindow *statisticsWindow() const { return m_statisticsWindow.get(); }
    ExplanationWindow *explanationWindow() const { return m_explanationWindow.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void buildSideColumn();
    void buildRulers();
    void buildBoard();
    void buildMenus();
    void sizeToContent();
    // The client area and the notes' strip at the window's zoom.
    void fitClient();
    // Draws the whole window at `percent` of its own size, on the screen.
    void applyZoom(int percent);
    // The largest zoom whose window the screen holds.
    int zoomRoom() const;
    // A command of the window's own, as the table of commands says.
    void doItself(Command command);
    void showHowToPlay();   // "説明"
    void showRulesAndKeys();  // "遊び方"
    void showTechniques();
    std::chrono::year_month_day today() const;
    void askForCode();     // "問題コードを入力…"
    void showAbout();  // "ルミカドについて"
    void showStatistics();  // "記録"
    void makeRulesAndKeys();
    void makeTechniques();
    void makeStatistics();
    // The steps of the puzzle on the board beside it; those of another
    // puzzle go when it goes.
    void showExplanation(const std::vector<std::string> &steps);
    void makeExplanation();
    std::pair<std::string, int> explainedNow() const;
    // The windows beside the main one, at its zoom and in its look.
    void companionsFollowTheView();
    // Writes what the event changed; the first failure is told with its news.
    void keep(Presentation &presentation);
    // Shows a window of the game's own beside the main window, with the keyboard.
    void showBeside(QWidget &window, QWidget &keyboard);
    void quit();      // "終わり"
    // Does what the game composed for one event: its box over the screen
    // behind it, then its screen, then its sentence.
    void present(const Presentation &presentation);
    // Copies a screen onto the controls; the keyboard goes to the cursor's
    // cell where `keyboardOnBoard`.
    void render(const Screen &screen, bool keyboardOnBoard);
    void drawSightLine(const Screen &screen);
    // Whether the window's keyboard is on the board (also while another
    // window has the keyboard): it goes with every input.
    bool keyboardOnBoard() const;
    // What the player did: the window's own commands it does itself, the
    // rest the game does and the window shows; `toTheBoard`, the keyboard
    // goes to the board's cursor with it.
    void perform(const Input &input, bool toTheBoard = false);
    // The help windows close on the table's keys.
    void closesLikeTheTableSays(toolkit::CompanionWindow &window);

    Build m_build;
    Calendar m_calendar;
    toolkit::ActiveTime *m_activeTime;
    Play m_play;
    std::unique_ptr<Keeper> m_keeper;
    StartNews m_startNews;
    QWidget *m_client;
    QLabel *m_columnHeading;
    QLabel *m_rowHeading;
    QLabel *m_statusLine;
    QLabel *m_levelLabel;
    QLabel *m_clock = nullptr;
    QTimer *m_clockTimer = nullptr;
    toolkit::ControlArray<QPushButton> m_symbolButtons;
    toolkit::ControlArray<QLabel> m_placedColumns;
    toolkit::ControlArray<QLabel> m_placedRows;
    toolkit::ControlArray<QLabel> m_rowNumbers;
    toolkit::ControlArray<QLabel> m_columnNumbers;
    std::array<BoardCell *, cellCount> m_cells{};  // by cell index
    toolkit::Announcer *m_announcer;
    toolkit::Note *m_note;
    QRect m_noteStrip;
    SightLine *m_sightLine;
    SideCues *m_sideCues;
    std::optional<int> m_highlightedRow;
    QMetaObject::Connection m_focusFollowed;
    void drawSideCues();
    ShownLook lookFor(Look chosen) const;
    // The clock ticks only where it is seen and the time counts: shown, a
    // puzzle open, the window active and not minimised.
    void windClock();
    void applyLook(Look chosen);
    // Every part of the window in the look shown now.
    void paintParts();
    std::array<QAction *, std::size_t(Command::closeWindow) + 1> m_actions{};  // by command
    std::array<QAction *, 4> m_levelActions{};                                 // by level
    std::array<QAction *, lookCount> m_lookActions{};                          // by look
    toolkit::DesktopStyle *m_desktop = nullptr;
    std::unique_ptr<HelpWindow> m_helpWindow;
    std::unique_ptr<RulesAndKeysWindow> m_rulesAndKeysWindow;
    std::unique_ptr<TechniquesWindow> m_techniquesWindow;
    std::unique_ptr<StatisticsWindow> m_statisticsWindow;
    std::unique_ptr<ExplanationWindow> m_explanationWindow;
    // Told at start before the window was active, when no reader hears it:
    // said again once it is.
    QString m_toSayWhenActive;
    // The puzzle it explains: its code and its number in the run.
    std::pair<std::string, int> m_explained;
};

}  // namespace lumikado
