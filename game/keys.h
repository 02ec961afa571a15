// SPDX-License-Identifier: MIT
// Every key of the main window, once: what it is for, the keys as Qt's
// portable key names write them, how the README and the manual page name
// them, what the How to Play window's table says of them, and what the
// spoken key list (H) says. The window's key decoder and shortcuts are
// checked against it by a test, and the README's key tables and the manual
// page's KEYS too.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumikado {

enum class KeyUse {
    // On the board's cursor cell.
    move, rowEnds, columnEnds, twoDigits, selectPerson, selectAndPlacePerson, selectMirror,
    press, secondaryPress, lineOfSight, keyList,
    // Anywhere in the main window.
    status, placements, lookouts, mirrors, cross, newPuzzle, makePuzzle, copyCode, openCode, check,
    help, howToPlay, menus, quit,
};

// The groups of the tables, in their order.
enum class KeyGroup { board, hearing, commands };

struct Key {
    KeyUse use;
    KeyGroup group;
    std::string_view qtKeys;  // "Home, End": each as QKeySequence reads it
    std::string_view named;   // "Home, End", as the README's key table and the manual page write it
    const char *shownKeys;    // the table's key column, in Japanese (the source text)
    const char *what;         // the table's second column, in Japanese
    const char *help;         // the spoken list's item, in Japanese
    bool onTheBoard;          // said in the list's first sentence, the board's keys
};

extern const std::array<Key, 25> keys;

// The keys of `use`, as Qt's portable names write them.
std::string_view keysOf(KeyUse use);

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
