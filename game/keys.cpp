// SPDX-License-Identifier: MIT
#include "game/keys.h"

#include "game/translation.h"

namespace lumikado {

const std::array<Key, 22> keys = {{
    {KeyUse::move, "Left, Right, Up, Down", "arrow keys", LUMIKADO_TEXT("Keys", "矢印で移動"), true},
    {KeyUse::rowEnds, "Home, End", "Home, End", LUMIKADO_TEXT("Keys", "HomeとEndで行の端"), true},
    {KeyUse::columnEnds, "PgUp, PgDown", "Page Up, Page Down",
     LUMIKADO_TEXT("Keys", "PageUpとPageDownで列の端"), true},
    {KeyUse::twoDigits, "0, 1, 2, 3, 4, 5, 6, 7, 8, 9", "two digits",
     LUMIKADO_TEXT("Keys", "数字を2つで横と縦の場所へ"), true},
    {KeyUse::selectPerson, "A, B, C, D, E", "A, B, C, D, E", LUMIKADO_TEXT("Keys", "AからEで人を選ぶ"), true},
    {KeyUse::selectAndPlacePerson, "Shift+A, Shift+B, Shift+C, Shift+D, Shift+E", "Shift+A … Shift+E",
     LUMIKADO_TEXT("Keys", "ShiftとAからEで選んで置く"), true},
    {KeyUse::selectMirror, "/, \\, ¥", "/ and \\ (or ¥)",
     LUMIKADO_TEXT("Keys", "スラッシュと円記号で鏡を選ぶ"), true},
    {KeyUse::press, "Space, Return, Enter", "Space or Enter", LUMIKADO_TEXT("Keys", "EnterかSpaceで置く"),
     true},
    // While solving a right click places too; while making it takes a mirror away.
    {KeyUse::secondaryPress, "Del, Backspace", "Delete or Backspace",
     LUMIKADO_TEXT("Keys", "DeleteかBackspaceで右クリック（解くときは置く，作るときは鏡を取り除く）"), true},
    {KeyUse::lineOfSight, "L", "L", LUMIKADO_TEXT("Keys", "のぞき窓でLを押すと視線"), true},
    {KeyUse::keyList, "H, ?", "H or ?", LUMIKADO_TEXT("Keys", "Hか?でこの一覧"), true},
    {KeyUse::status, "F2", "F2", LUMIKADO_TEXT("Keys", "F2で成績"), true},
    {KeyUse::placements, "F3", "F3", LUMIKADO_TEXT("Keys", "F3で置いた場所"), true},
    {KeyUse::lookouts, "F4", "F4", LUMIKADO_TEXT("Keys", "F4でのぞき窓"), true},
    {KeyUse::mirrors, "F5", "F5", LUMIKADO_TEXT("Keys", "F5で鏡"), true},
    {KeyUse::cross, "F6", "F6", LUMIKADO_TEXT("Keys", "F6でカーソルの行と列"), true},
    {KeyUse::newPuzzle, "Ctrl+N", "Ctrl+N", LUMIKADO_TEXT("Keys", "Ctrl+Nで問題を解く"), false},
    {KeyUse::makePuzzle, "Ctrl+M", "Ctrl+M", LUMIKADO_TEXT("Keys", "Ctrl+Mで作って解かせる"), false},
    {KeyUse::check, "Ctrl+K", "Ctrl+K", LUMIKADO_TEXT("Keys", "Ctrl+Kで答え合わせ"), false},
    {KeyUse::help, "F1", "F1", LUMIKADO_TEXT("Keys", "F1で説明"), false},
    {KeyUse::menus, "F10", "F10", LUMIKADO_TEXT("Keys", "F10でメニュー"), false},
    {KeyUse::quit, "Ctrl+Q", "Ctrl+Q", LUMIKADO_TEXT("Keys", "Ctrl+Qで終わり"), false},
}};

std::string_view keysOf(KeyUse use)
{
    for (const Key &k : keys)
        if (k.use == use)
            return k.qtKeys;
    return {};
}

std::string keysReading()
{
    std::string board, window;
    for (const Key &k : keys) {
        std::string &list = k.onTheBoard ? board : window;
        if (!list.empty())
            list += k.onTheBoard
                        //: Between two of the board's keys.
                        ? translate("Keys", "，", "board")
                        //: Between two of the window's keys.
                        : translate("Keys", "，", "window");
        list += translate("Keys", k.help);
    }
    //: The board's keys, then the window's.
    return fill(translate("Keys", "盤のキー：%1。%2。"), {board, window});
}

}  // namespace lumikado
