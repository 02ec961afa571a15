// SPDX-License-Identifier: MIT
// The play of one run: the grids, the flags and counters, and the handlers of
// the menu commands, the symbol buttons and the board cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board.h"
#include "cell_texts.h"
#include "message_boxes.h"
#include "random_source.h"
#include "screen.h"
#include "status_line.h"

namespace lumikado {

// Mouse buttons as the board cells report them; any other value is another button.
namespace mouse {
inline constexpr int left = 1;
inline constexpr int right = 2;
inline constexpr int middle = 4;
}  // namespace mouse

// The keys of the board: the arrows, one per symbol that has a key, a left
// press and a right press on the cursor's cell.
enum class BoardKey {
    left, right, up, down,
    personA, personB, personC, personD, personE, slash, backslash,
    press, clear,
};

class Game final : private CellTexts {
public:
    using Counter = std::int16_t;

    // The game keeps a reference to boxes for the whole run.
    Game(RandomSource random, MessageBoxes &boxes);

    void newPuzzle();    // "問題を解く"
    void startMaking();  // "作って解かせる"
    void check();        // "答え合わせ"
    // 0 <= index <= 7; index 7 ("終") also tries to finish a made puzzle.
    void selectSymbol(int index);
    // A mouse press: index = 10 x + y of the cell pressed. The cursor moves
    // there and is no longer drawn.
    void pressCell(int index, int button);
    // A key on the board: does what the matching click does, on the cursor's
    // cell; a symbol whose button is hidden cannot be selected.
    void pressKey(BoardKey key);

    const Screen &screen() const { return m_screen; }
    const Grid &board() const { return m_board; }
    const Grid &answer() const { return m_answer; }
    bool making() const { return m_making; }
    bool solved() const { return m_solved; }
    Code selected() const { return m_selected; }
    Counter puzzles() const { return m_puzzles; }
    Counter attempt() const { return m_attempt; }
    Counter rights() const { return m_rights; }
    Counter wrongs() const { return m_wrongs; }

private:
    void setCellText(int index, std::string_view text) override;

    void pressAt(int index, int button);
    void moveCursor(int dx, int dy);
    void clearMarks();
    void placeSymbol(int x, int y);
    void finishStep();
    void highlightRow(int k);
    void selectPersonA();
    void setStatus(StatusForm form);
    // Keeps where a symbol was last placed, and shows it beside its button.
    void setPlaced(Code symbol, std::optional<Cell> at);

    RandomSource m_random;
    MessageBoxes &m_boxes;
    Screen m_screen;
    Grid m_board;
    Grid m_answer;

    bool m_making = false;
    bool m_solved = false;
    Code m_selected = code::personA;
    // Where each symbol of the side column was last placed, if it was.
    std::array<std::optional<Cell>, sideRows> m_placed{};
    Counter m_puzzles = 0;
    Counter m_attempt = 0;
    Counter m_rights = 0;
    Counter m_wrongs = 0;
};

}  // namespace lumikado
