// SPDX-License-Identifier: MIT
// The main window: shows the game's screen and passes it every click.
#pragma once

#include <QMainWindow>

#include <memory>

#include "accessible_texts.h"
#include "announcer.h"
#include "board_cell.h"
#include "builds.h"
#include "control_array.h"
#include "game.h"
#include "look.h"

class QAction;
class QLabel;
class QPushButton;

namespace lumikado {

class HelpWindow;

class MainWindow final : public QMainWindow, private MessageBoxes {
    Q_OBJECT

public:
    // Without a random source the window seeds a real one from the clock.
    explicit MainWindow(Build build = firstBuild, RandomSource random = {});
    ~MainWindow() override;

    const Game &game() const { return m_game; }

    // The controls, by the index the game uses; nullptr where none exists.
    QPushButton *symbolButton(int k) const { return m_symbolButtons[k]; }  // 0 <= k <= 7
    QLabel *placedColumn(int k) const { return m_placedColumns[k]; }
    QLabel *placedRow(int k) const { return m_placedRows[k]; }
    BoardCell *cell(int index) const { return m_cells[index]; }  // index = 10 x + y
    QLabel *rowNumber(int i) const { return m_rowNumbers[i]; }   // 0 <= i <= 7, " 1" first
    QLabel *columnNumber(int i) const { return m_columnNumbers[i]; }
    QLabel *columnHeading() const { return m_columnHeading; }
    QLabel *rowHeading() const { return m_rowHeading; }
    QLabel *statusLine() const { return m_statusLine; }
    QWidget *client() const { return m_client; }
    toolkit::Announcer *announcer() const { return m_announcer; }

    QAction *newPuzzleAction() const { return m_newPuzzleAction; }
    QAction *makePuzzleAction() const { return m_makePuzzleAction; }
    QAction *quitAction() const { return m_quitAction; }
    QAction *checkAction() const { return m_checkAction; }
    QAction *helpAction() const { return m_helpAction; }

    // nullptr until "説明" is first chosen.
    HelpWindow *helpWindow() const { return m_helpWindow.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showMessage(const Message &message) override;
    void load();
    void buildSideColumn();
    // Cell size plus a one-pixel gap; fractional, from the template cell.
    double columnPitch() const { return m_cells.box(0).width + 1; }
    double rowPitch() const { return m_cells.box(0).height + 1; }
    void buildRulers();
    void buildBoard();
    void buildMenus();
    void sizeToContent();
    void showHelp();
    // Shows the game's screen on the controls.
    void render();
    template <class Handler>
    void handle(Handler &&handler)
    {
        handler();
        render();
    }
    // The same, and tells a screen reader what the handler put on or took
    // off the squares.
    template <class Handler>
    void announceChange(Handler &&handler)
    {
        const Grid before = m_game.board();
        handle(std::forward<Handler>(handler));
        m_announcer->announce(toolkit::qText(changeAnnouncement(before, m_game.board())));
    }
    // A key pressed on the board; false when it is not one of the board's.
    bool boardKey(const QKeyEvent &event);

    Build m_build;
    Game m_game;
    QWidget *m_client;
    QLabel *m_columnHeading;
    QLabel *m_rowHeading;
    QLabel *m_statusLine;
    toolkit::ControlArray<QPushButton> m_symbolButtons;
    toolkit::ControlArray<QLabel> m_placedColumns;
    toolkit::ControlArray<QLabel> m_placedRows;
    toolkit::ControlArray<QLabel> m_rowNumbers;
    toolkit::ControlArray<QLabel> m_columnNumbers;
    toolkit::ControlArray<BoardCell> m_cells;
    toolkit::Announcer *m_announcer;
    QAction *m_newPuzzleAction = nullptr;
    QAction *m_makePuzzleAction = nullptr;
    QAction *m_quitAction = nullptr;
    QAction *m_checkAction = nullptr;
    QAction *m_helpAction = nullptr;
    std::unique_ptr<HelpWindow> m_helpWindow;
};

}  // namespace lumikado
