// SPDX-License-Identifier: MIT
// The one table of commands and keys. Each row is one thing the player can
// ask for: the input it gives, where its keys act, its menu item, and how the
// How to Play window's key table, the spoken key list (H), the README and the
// manual page name it. The window builds its menus, its shortcuts and its key
// decoder from it; tests hold the README's and the manual page's tables to it.
// A new command or key is one row here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/input.h"

namespace lumikado {

// The menu bar's menus, in its order. Undo and Redo have an Edit menu of
// their own, where every desktop program keeps them.
enum class Menu { game, edit, check, view, help };
inline constexpr int menuCount = 5;

// The groups of the key tables, in their order.
enum class KeyGroup { board, hearing, commands };

// Where a row's keys act.
enum class KeysAct {
    onBoard,       // on the board's cursor cell, where the keyboard is
    inMainWindow,  // wherever the keyboard is in the main window
    inCompanion,   // in the help windows beside it
};

// Who carries out a row's input: the rules (which change the run), the
// game's presentation (which words it without changing anything), or the
// window itself (its companion windows, its dialog, its menu bar, quitting).
enum class Doer { rules, presentation, window };

struct CommandRow {
    // What each key of `qtKeys` gives, in their order, or one input for all
    // of them (and for the menu item).
    std::vector<Input> inputs;
    Doer who;
    KeysAct where = KeysAct::inMainWindow;
    std::string_view qtKeys{};    // "Home, End": each as QKeySequence reads it; "" for none
    std::string_view alsoKeys{};  // the same keys as a platform may deliver them, never written
    // Its menu item, if it has one: the menu, its place there (from 0), a
    // separator above it, and its words in Japanese.
    std::optional<Menu> menu{};
    int place = 0;
    bool separated = false;
    const char *menuText = nullptr;
    // The submenu it is an item of, in Japanese: rows with one submenu are
    // its items, a choice of one of them, where the first of them stands.
    const char *submenu = nullptr;
    // How the key tables list it, if they do.
    std::optional<KeyGroup> group{};
    std::string_view named{};       // "Home, End", as the README and the manual page write them
    const char *shownKeys = nullptr;  // the How to Play table's key column, in Japanese
    const char *what = nullptr;       // its second column
    const char *help = nullptr;       // the spoken list's item
};

extern const std::vector<CommandRow> commands;

// A row's keys, one by one, and the input of each.
struct KeyBinding {
    std::string_view qtKey;
    const Input *input;
};
std::vector<KeyBinding> bindingsOf(const CommandRow &row);
std::vector<std::string_view> keysOf(const CommandRow &row);  // with `alsoKeys`

// The row whose (one) input is `command`, or `input`.
const CommandRow &rowOf(Command command);
const CommandRow &rowOf(const Input &input);
// Who carries out `input`: the rules, for what no row holds.
Doer doerOf(const Input &input);

// The input of a key acting `where`, written as Qt's portable key names
// write it ("Shift+A", "PgUp"), or none.
std::optional<Input> inputOfKey(std::string_view qtKey, KeysAct where);

// A menu's title, in the player's language.
std::string menuTitle(Menu menu);
// A row's menu item, and its submenu's title, in the player's language.
std::string menuItemText(const CommandRow &row);
std::string submenuText(const CommandRow &row);

// The menu item that draws a computer puzzle and its key, in the player's
// language as the key table names them ("ゲーム → 問題を解く", "Ctrl+N"):
// the way a player without a puzzle is shown.
struct WayToStart {
    std::string item;
    std::string key;
};
WayToStart wayToStart();

// The board's keys, then the window's, as one spoken list (H).
std::string keysReading();

// A group of the key table as the How to Play window shows it, in the
// player's language.
struct KeyTableRow {
    std::string keys;  // "矢印キー"
    std::string what;
};
struct KeyTableGroup {
    std::string heading;
    std::vector<KeyTableRow> rows;
    std::string spoken{};  // the heading and the rows, as a screen reader reads them
};
std::vector<KeyTableGroup> keyTable();

}  // namespace lumikado
