// SPDX-License-Identifier: MIT
// Every key of the main window, once: what it is for, the keys as Qt's
// portable key names write them, how the README and the manual page name
// them, and what the spoken key list (H) says of them. The window's key
// decoder and shortcuts are checked against it by a test, and the README's
// key table and the manual page's KEYS too.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lumikado {

enum class KeyUse {
    // On the board's cursor cell.
    move, rowEnds, columnEnds, twoDigits, selectPerson, selectAndPlacePerson, selectMirror,
    press, secondaryPress, lineOfSight, keyList,
    // Anywhere in the main window.
    status, placements, lookouts, mirrors, cross, newPuzzle, makePuzzle, check, help, menus, quit,
};

struct Key {
    KeyUse use;
    std::string_view qtKeys;  // "Home, End": each as QKeySequence reads it
    std::string_view named;   // "Home, End", as the README's key table and the manual page write it
    const char *help;         // the spoken list's item, in Japanese (the source text)
    bool onTheBoard;          // said in the list's first sentence, the board's keys
};

extern const std::array<Key, 22> keys;

// The keys of `use`, as Qt's portable names write them.
std::string_view keysOf(KeyUse use);

// The board's keys, then the window's, as one spoken list (H).
std::string keysReading();

}  // namespace lumikado
