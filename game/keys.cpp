// SPDX-License-Identifier: MIT
#include "game/keys.h"

#include "game/translation.h"

namespace lumikado {

// One row for each KeyUse. The order of the rows is what the player meets: keyTable() keeps it
// within each group and keysReading() within each of its two lists. The Japanese strings stay
// source text here and go through translate() only when one of those functions runs. The group and
// onTheBoard are separate choices: the hearing keys have their own group in the table, but are
// spoken among the board's keys.
const std::array<Key, 25> keys = {{
    {KeyUse::move, KeyGroup::board, "Left, Right, Up, Down", "arrow keys", LUMIKADO_TEXT("Keys", "矢印キー"),
     LUMIKADO_TEXT("Keys", "カーソルをます目と周りののぞき窓の上で動かす"), LUMIKADO_TEXT("Keys", "矢印で移動"), true},
    {KeyUse::rowEnds, KeyGroup::board, "Home, End", "Home, End", LUMIKADO_TEXT("Keys", "Home，End"),
     LUMIKADO_TEXT("Keys", "カーソルの行の最初か最後へ"), LUMIKADO_TEXT("Keys", "HomeとEndで行の端"), true},
    {KeyUse::columnEnds, KeyGroup::board, "PgUp, PgDown", "Page Up, Page Down",
     LUMIKADO_TEXT("Keys", "PageUp，PageDown"), LUMIKADO_TEXT("Keys", "カーソルの列の一番上か一番下へ"),
     LUMIKADO_TEXT("Keys", "PageUpとPageDownで列の端"), true},
    {KeyUse::twoDigits, KeyGroup::board, "0, 1, 2, 3, 4, 5, 6, 7, 8, 9", "two digits",
     LUMIKADO_TEXT("Keys", "数字を2つ"), LUMIKADO_TEXT("Keys", "その場所へ：先に横，次に縦の数字（0と9はのぞき窓）"),
     LUMIKADO_TEXT("Keys", "数字を2つで横と縦の場所へ"), true},
    {KeyUse::selectPerson, KeyGroup::board, "A, B, C, D, E", "A, B, C, D, E", LUMIKADO_TEXT("Keys", "A～E"),
     LUMIKADO_TEXT("Keys", "その人を選ぶ（ボタンと同じ）"), LUMIKADO_TEXT("Keys", "AからEで人を選ぶ"), true},
    {KeyUse::selectAndPlacePerson, KeyGroup::board, "Shift+A, Shift+B, Shift+C, Shift+D, Shift+E",
     "Shift+A to Shift+E", LUMIKADO_TEXT("Keys", "Shift+A～E"), LUMIKADO_TEXT("Keys", "その人を選んでカーソルの場所に置く"),
     LUMIKADO_TEXT("Keys", "ShiftとAからEで選んで置く"), true},
    {KeyUse::selectMirror, KeyGroup::board, "/, \\, ¥", "/ and \\ (or the yen key)", LUMIKADO_TEXT("Keys", "/，＼（¥）"),
     LUMIKADO_TEXT("Keys", "鏡を選ぶ（問題を作るとき）"), LUMIKADO_TEXT("Keys", "スラッシュと円記号で鏡を選ぶ"), true},
    {KeyUse::press, KeyGroup::board, "Space, Return, Enter", "Space or Enter", LUMIKADO_TEXT("Keys", "SpaceかEnter"),
     LUMIKADO_TEXT("Keys", "カーソルの場所を左クリックと同じに押す"), LUMIKADO_TEXT("Keys", "EnterかSpaceで置く"), true},
    // While solving a right click places too; while making it takes a mirror away.
    {KeyUse::secondaryPress, KeyGroup::board, "Del, Backspace", "Delete or Backspace",
     LUMIKADO_TEXT("Keys", "DeleteかBackspace"),
     LUMIKADO_TEXT("Keys", "右クリックと同じ：解くときは選んだ人を置き，作るときは鏡を取り除く"),
     LUMIKADO_TEXT("Keys", "DeleteかBackspaceで右クリック（解くときは置く，作るときは鏡を取り除く）"), true},
    {KeyUse::lineOfSight, KeyGroup::hearing, "L", "L", LUMIKADO_TEXT("Keys", "L"),
     LUMIKADO_TEXT("Keys", "のぞき窓で：視線がどこへ行くかを聞く"), LUMIKADO_TEXT("Keys", "のぞき窓でLを押すと視線"), true},
    {KeyUse::keyList, KeyGroup::hearing, "H, ?", "H or ?", LUMIKADO_TEXT("Keys", "Hか?"),
     LUMIKADO_TEXT("Keys", "盤のキーの一覧を聞く"), LUMIKADO_TEXT("Keys", "Hか?でこの一覧"), true},
    {KeyUse::status, KeyGroup::hearing, "F2", "F2", LUMIKADO_TEXT("Keys", "F2"),
     LUMIKADO_TEXT("Keys", "成績と選んでいるものを聞く"), LUMIKADO_TEXT("Keys", "F2で成績"), true},
    {KeyUse::placements, KeyGroup::hearing, "F3", "F3", LUMIKADO_TEXT("Keys", "F3"),
     LUMIKADO_TEXT("Keys", "人を置いた場所を聞く（作るときは鏡も）"), LUMIKADO_TEXT("Keys", "F3で置いた場所"), true},
    {KeyUse::lookouts, KeyGroup::hearing, "F4", "F4", LUMIKADO_TEXT("Keys", "F4"),
     LUMIKADO_TEXT("Keys", "のぞき窓をまとめて聞く"), LUMIKADO_TEXT("Keys", "F4でのぞき窓"), true},
    {KeyUse::mirrors, KeyGroup::hearing, "F5", "F5", LUMIKADO_TEXT("Keys", "F5"),
     LUMIKADO_TEXT("Keys", "すべての鏡とその場所を聞く"), LUMIKADO_TEXT("Keys", "F5で鏡"), true},
    {KeyUse::cross, KeyGroup::hearing, "F6", "F6", LUMIKADO_TEXT("Keys", "F6"),
     LUMIKADO_TEXT("Keys", "カーソルの行と列を聞く"), LUMIKADO_TEXT("Keys", "F6でカーソルの行と列"), true},
    {KeyUse::newPuzzle, KeyGroup::commands, "Ctrl+N", "Ctrl+N", LUMIKADO_TEXT("Keys", "Ctrl+N"),
     LUMIKADO_TEXT("Keys", "ゲーム → 問題を解く"), LUMIKADO_TEXT("Keys", "Ctrl+Nで問題を解く"), false},
    {KeyUse::makePuzzle, KeyGroup::commands, "Ctrl+M", "Ctrl+M", LUMIKADO_TEXT("Keys", "Ctrl+M"),
     LUMIKADO_TEXT("Keys", "ゲーム → 作って解かせる"), LUMIKADO_TEXT("Keys", "Ctrl+Mで作って解かせる"), false},
    {KeyUse::copyCode, KeyGroup::commands, "Ctrl+C", "Ctrl+C", LUMIKADO_TEXT("Keys", "Ctrl+C"),
     LUMIKADO_TEXT("Keys", "ゲーム → 問題のコードをコピー"), LUMIKADO_TEXT("Keys", "Ctrl+Cで問題のコードをコピー"),
     false},
    {KeyUse::openCode, KeyGroup::commands, "Ctrl+O", "Ctrl+O", LUMIKADO_TEXT("Keys", "Ctrl+O"),
     LUMIKADO_TEXT("Keys", "ゲーム → 問題のコードを開く"), LUMIKADO_TEXT("Keys", "Ctrl+Oで問題のコードを開く"),
     false},
    {KeyUse::check, KeyGroup::commands, "Ctrl+K", "Ctrl+K", LUMIKADO_TEXT("Keys", "Ctrl+K"),
     LUMIKADO_TEXT("Keys", "評価 → 答え合わせ"), LUMIKADO_TEXT("Keys", "Ctrl+Kで答え合わせ"), false},
    {KeyUse::help, KeyGroup::commands, "F1", "F1", LUMIKADO_TEXT("Keys", "F1"), LUMIKADO_TEXT("Keys", "ヘルプ → 説明"),
     LUMIKADO_TEXT("Keys", "F1で説明"), false},
    // Ctrl+Shift+/ on most keyboards, as on GNOME.
    {KeyUse::howToPlay, KeyGroup::commands, "Ctrl+?", "Ctrl+?", LUMIKADO_TEXT("Keys", "Ctrl+?"),
     LUMIKADO_TEXT("Keys", "ヘルプ → 遊び方（この窓）"), LUMIKADO_TEXT("Keys", "Ctrl+?で遊び方とキーの表"), false},
    {KeyUse::menus, KeyGroup::commands, "F10", "F10", LUMIKADO_TEXT("Keys", "F10"), LUMIKADO_TEXT("Keys", "メニューバーを開く"),
     LUMIKADO_TEXT("Keys", "F10でメニュー"), false},
    {KeyUse::quit, KeyGroup::commands, "Ctrl+Q", "Ctrl+Q", LUMIKADO_TEXT("Keys", "Ctrl+Q"), LUMIKADO_TEXT("Keys", "ゲーム → 終わり"),
     LUMIKADO_TEXT("Keys", "Ctrl+Qで終わり"), false},
}};

// Searches the table from the top and returns the first row's keys, so rowEnds gives "Home, End".
// The view points into a string literal and stays valid after the call.
std::string_view keysOf(KeyUse use)
{
    for (const Key &k : keys)
        if (k.use == use)
            return k.qtKeys;
    // A use without a row gives an empty view.
    return {};
}

// Fills both lists in one pass over the table, then sets them into one sentence. The group plays
// no part here; onTheBoard alone decides the list.
std::string keysReading()
{
    std::string board, window;
    for (const Key &k : keys) {
        // A reference, not a copy: what is appended below must land in board or window itself.
        std::string &list = k.onTheBoard ? board : window;
        // The separator goes before an item, and only if the list already has one, so neither list
        // begins or ends with a comma. The two commas have the same source text but different
        // contexts, so a translation can join the two lists differently.
        if (!list.empty())
            list += k.onTheBoard
                        //: Between two of the board's keys.
                        ? translate("Keys", "，", "board")
                        //: Between two of the window's keys.
                        : translate("Keys", "，", "window");
        // Adds the short spoken form, not the table's second column: the first two rows give
        // "矢印で移動，HomeとEndで行の端".
        list += translate("Keys", k.help);
    }
    //: The board's keys, then the window's.
    return fill(translate("Keys", "盤のキー：%1。%2。"), {board, window});
}

// Works in two passes: the first sorts the translated rows into their groups, the second builds
// each group's spoken text from its finished rows. The texts are translated again on every call,
// so nothing is kept between calls.
std::vector<KeyTableGroup> keyTable()
{
    // These must stand in the order of KeyGroup, because its value is the index used below:
    // hearing is 1 and finds the second entry. A new group needs its heading here at the same
    // position, or the index would run past the end.
    std::vector<KeyTableGroup> groups = {
        //: The How to Play window's key table: the keys on the board's cursor.
        {translate("Keys", "盤の上で"), {}},
        //: The keys that read the board aloud.
        {translate("Keys", "聞く"), {}},
        //: The menu commands' keys.
        {translate("Keys", "メニュー"), {}},
    };
    // Rows are appended in the order of the table, so the order within a group is the order in
    // keys.
    for (const Key &k : keys)
        groups[static_cast<std::size_t>(k.group)].rows.push_back(
            {translate("Keys", k.shownKeys), translate("Keys", k.what)});
    //: Ends the heading and each row of the key table, as a screen reader reads it.
    const std::string end = translate("Keys", "。", "table");
    // Runs only after all the rows are in place. The reference is not const because spoken is
    // written into the group itself.
    for (KeyTableGroup &group : groups) {
        // The heading ends like a row, so that a screen reader pauses after it. In Japanese the
        // second group begins "聞く。L：のぞき窓で：視線がどこへ行くかを聞く。".
        group.spoken = group.heading + end;
        // The keys and descriptions were translated in the first pass; only the pattern that joins
        // them is translated here.
        for (const KeyTableRow &row : group.rows)
            //: A key and what it does, as a screen reader reads the table.
            group.spoken += fill(translate("Keys", "%1：%2"), {row.keys, row.what}) + end;
        // A language whose full stop is followed by a space ends with one.
        while (!group.spoken.empty() && group.spoken.back() == ' ')
            group.spoken.pop_back();
    }
    return groups;
}

}  // namespace lumikado
