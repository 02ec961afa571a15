// SPDX-License-Identifier: MIT
#include "game/rules/commands.h"

#include <map>
#include <utility>

#include "game/words/translation.h"

namespace lumikado {

namespace {

using namespace input;

Input key(BoardKey k) { return KeyOnBoard{k}; }
Input chosen(Command c) { return CommandChosen{c}; }
Input asked(Reading r) { return ReadingAsked{r}; }

std::vector<Input> digits()
{
    std::vector<Input> all;
    for (int d = 0; d < gridSize; ++d)
        all.emplace_back(std::in_place_type<Digit>, Digit{d});
    return all;
}

}  // namespace

// In the order of the key tables; the menus take their items in their own order.
const std::vector<CommandRow> commands = {
    {.inputs = {key(BoardKey::left), key(BoardKey::right), key(BoardKey::up), key(BoardKey::down)}, .who = Doer::rules,
     .where = KeysAct::onBoard, .qtKeys = "Left, Right, Up, Down",
     .group = KeyGroup::board, .named = "arrow keys", .shownKeys = LUMIKADO_TEXT("Keys", "矢印キー"),
     .what = LUMIKADO_TEXT("Keys", "カーソルをます目と周りののぞき窓の上で動かす"),
     .help = LUMIKADO_TEXT("Keys", "矢印で移動")},
    {.inputs = {key(BoardKey::rowStart), key(BoardKey::rowEnd)}, .who = Doer::rules, .where = KeysAct::onBoard, .qtKeys = "Home, End",
     .group = KeyGroup::board, .named = "Home, End", .shownKeys = LUMIKADO_TEXT("Keys", "Home，End"),
     .what = LUMIKADO_TEXT("Keys", "カーソルの行の最初か最後へ"), .help = LUMIKADO_TEXT("Keys", "HomeとEndで行の端")},
    {.inputs = {key(BoardKey::columnTop), key(BoardKey::columnBottom)}, .who = Doer::rules, .where = KeysAct::onBoard,
     .qtKeys = "PgUp, PgDown", .group = KeyGroup::board, .named = "Page Up, Page Down",
     .shownKeys = LUMIKADO_TEXT("Keys", "PageUp，PageDown"), .what = LUMIKADO_TEXT("Keys", "カーソルの列の一番上か一番下へ"),
     .help = LUMIKADO_TEXT("Keys", "PageUpとPageDownで列の端")},
    {.inputs = digits(), .who = Doer::rules, .where = KeysAct::onBoard, .qtKeys = "0, 1, 2, 3, 4, 5, 6, 7, 8, 9",
     .group = KeyGroup::board, .named = "two digits", .shownKeys = LUMIKADO_TEXT("Keys", "数字を2つ"),
     .what = LUMIKADO_TEXT("Keys", "その場所へ：先に横，次に縦の数字（0と9はのぞき窓）"),
     .help = LUMIKADO_TEXT("Keys", "数字を2つで横と縦の場所へ")},
    {.inputs = {key(BoardKey::personA), key(BoardKey::personB), key(BoardKey::personC), key(BoardKey::personD),
                key(BoardKey::personE)}, .who = Doer::rules,
     .where = KeysAct::onBoard, .qtKeys = "A, B, C, D, E", .group = KeyGroup::board, .named = "A, B, C, D, E",
     .shownKeys = LUMIKADO_TEXT("Keys", "A～E"), .what = LUMIKADO_TEXT("Keys", "その人を選ぶ（ボタンと同じ）"),
     .help = LUMIKADO_TEXT("Keys", "AからEで人を選ぶ")},
    {.inputs = {key(BoardKey::placePersonA), key(BoardKey::placePersonB), key(BoardKey::placePersonC),
                key(BoardKey::placePersonD), key(BoardKey::placePersonE)}, .who = Doer::rules,
     .where = KeysAct::onBoard, .qtKeys = "Shift+A, Shift+B, Shift+C, Shift+D, Shift+E", .group = KeyGroup::board,
     .named = "Shift+A to Shift+E", .shownKeys = LUMIKADO_TEXT("Keys", "Shift+A～E"),
     .what = LUMIKADO_TEXT("Keys", "その人を選んでカーソルの場所に置く"), .help = LUMIKADO_TEXT("Keys", "ShiftとAからEで選んで置く")},
    // A Japanese keyboard has "\" on the yen key.
    {.inputs = {key(BoardKey::slash), key(BoardKey::backslash), key(BoardKey::backslash)}, .who = Doer::rules, .where = KeysAct::onBoard,
     .qtKeys = "/, \\, ¥", .group = KeyGroup::board, .named = "/ and \\ (or the yen key)",
     .shownKeys = LUMIKADO_TEXT("Keys", "/ か \\（¥キー）"), .what = LUMIKADO_TEXT("Keys", "鏡を選ぶ（問題を作るとき）"),
     .help = LUMIKADO_TEXT("Keys", "スラッシュと円記号で鏡を選ぶ")},
    {.inputs = {key(BoardKey::press)}, .who = Doer::rules, .where = KeysAct::onBoard, .qtKeys = "Space, Return, Enter",
     .group = KeyGroup::board, .named = "Space or Enter", .shownKeys = LUMIKADO_TEXT("Keys", "SpaceかEnter"),
     .what = LUMIKADO_TEXT("Keys", "カーソルの場所を左クリックするのと同じ"), .help = LUMIKADO_TEXT("Keys", "EnterかSpaceで置く")},
    // While solving a right click places too; while making it takes a mirror away.
    {.inputs = {key(BoardKey::secondaryPress)}, .who = Doer::rules, .where = KeysAct::onBoard, .qtKeys = "Del, Backspace",
     .group = KeyGroup::board, .named = "Delete or Backspace", .shownKeys = LUMIKADO_TEXT("Keys", "DeleteかBackspace"),
     .what = LUMIKADO_TEXT("Keys", "右クリックと同じ：解くときは選んだ人を置き，作るときは鏡を取り除く"),
     .help = LUMIKADO_TEXT("Keys", "DeleteかBackspaceで右クリック（解くときは置く，作るときは鏡を取り除く）")},
    {.inputs = {key(BoardKey::mark)}, .who = Doer::rules, .where = KeysAct::onBoard, .qtKeys = "X", .group = KeyGroup::board,
     .named = "X", .shownKeys = LUMIKADO_TEXT("Keys", "X"),
     .what = LUMIKADO_TEXT("Keys", "カーソルのます目に「誰もいない」の印をつける。もう一度押すと消す（Ctrl+クリックでも同じ）"),
     .help = LUMIKADO_TEXT("Keys", "Xで印")},
    {.inputs = {asked(Reading::lineOfSight)}, .who = Doer::presentation, .where = KeysAct::onBoard, .qtKeys = "L", .group = KeyGroup::hearing,
     .named = "L", .shownKeys = LUMIKADO_TEXT("Keys", "L"), .what = LUMIKADO_TEXT("Keys", "のぞき窓で：視線がどこへ行くかを聞く"),
     .help = LUMIKADO_TEXT("Keys", "のぞき窓でLを押すと視線")},
    {.inputs = {asked(Reading::keys)}, .who = Doer::presentation, .where = KeysAct::onBoard, .qtKeys = "H, ?", .group = KeyGroup::hearing,
     .named = "H or ?", .shownKeys = LUMIKADO_TEXT("Keys", "Hか?"), .what = LUMIKADO_TEXT("Keys", "盤のキーの一覧を聞く"),
     .help = LUMIKADO_TEXT("Keys", "Hか?でこの一覧")},
    {.inputs = {asked(Reading::status)}, .who = Doer::presentation, .qtKeys = "F2", .group = KeyGroup::hearing, .named = "F2",
     .shownKeys = LUMIKADO_TEXT("Keys", "F2"), .what = LUMIKADO_TEXT("Keys", "成績と選んでいるものを聞く"),
     .help = LUMIKADO_TEXT("Keys", "F2で成績")},
    {.inputs = {asked(Reading::placements)}, .who = Doer::presentation, .qtKeys = "F3", .group = KeyGroup::hearing, .named = "F3",
     .shownKeys = LUMIKADO_TEXT("Keys", "F3"), .what = LUMIKADO_TEXT("Keys", "人を置いた場所を聞く（作るときは鏡も）"),
     .help = LUMIKADO_TEXT("Keys", "F3で置いた場所")},
    {.inputs = {asked(Reading::lookouts)}, .who = Doer::presentation, .qtKeys = "F4", .group = KeyGroup::hearing, .named = "F4",
     .shownKeys = LUMIKADO_TEXT("Keys", "F4"), .what = LUMIKADO_TEXT("Keys", "のぞき窓をまとめて聞く"),
     .help = LUMIKADO_TEXT("Keys", "F4でのぞき窓")},
    {.inputs = {asked(Reading::mirrors)}, .who = Doer::presentation, .qtKeys = "F5", .group = KeyGroup::hearing, .named = "F5",
     .shownKeys = LUMIKADO_TEXT("Keys", "F5"), .what = LUMIKADO_TEXT("Keys", "すべての鏡とその場所を聞く"),
     .help = LUMIKADO_TEXT("Keys", "F5で鏡")},
    {.inputs = {asked(Reading::cross)}, .who = Doer::presentation, .qtKeys = "F6", .group = KeyGroup::hearing, .named = "F6",
     .shownKeys = LUMIKADO_TEXT("Keys", "F6"), .what = LUMIKADO_TEXT("Keys", "カーソルの行と列を聞く"),
     .help = LUMIKADO_TEXT("Keys", "F6でカーソルの行と列")},
    {.inputs = {chosen(Command::newPuzzle)}, .who = Doer::rules, .qtKeys = "Ctrl+N", .menu = Menu::game, .place = 0,
     .menuText = LUMIKADO_TEXT("Menus", "問題を解く"), .group = KeyGroup::commands, .named = "Ctrl+N",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+N"), .what = LUMIKADO_TEXT("Keys", "ゲーム → 問題を解く"),
     .help = LUMIKADO_TEXT("Keys", "Ctrl+Nで問題を解く")},
    // The window knows today's date; the rules draw its puzzle.
    {.inputs = {chosen(Command::puzzleOfTheDay)}, .who = Doer::window, .menu = Menu::game, .place = 1,
     //: The puzzle everyone gets on the same date, drawn from the date.
     .menuText = LUMIKADO_TEXT("Menus", "今日の問題")},
    {.inputs = {chosen(Command::startMaking)}, .who = Doer::rules, .qtKeys = "Ctrl+M", .menu = Menu::game, .place = 2,
     .menuText = LUMIKADO_TEXT("Menus", "作って解かせる"), .group = KeyGroup::commands, .named = "Ctrl+M",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+M"), .what = LUMIKADO_TEXT("Keys", "ゲーム → 作って解かせる"),
     .help = LUMIKADO_TEXT("Keys", "Ctrl+Mで作って解かせる")},
    // Offered while a puzzle is made; the puzzle before comes back as it was.
    {.inputs = {chosen(Command::stopMaking)}, .who = Doer::rules, .qtKeys = "Esc", .menu = Menu::game, .place = 3,
     .menuText = LUMIKADO_TEXT("Menus", "作るのをやめる"), .group = KeyGroup::commands, .named = "Esc",
     .shownKeys = LUMIKADO_TEXT("Keys", "Esc"), .what = LUMIKADO_TEXT("Keys", "ゲーム → 作るのをやめる（前の問題に戻る）"),
     .help = LUMIKADO_TEXT("Keys", "Escで作るのをやめる")},
    {.inputs = {chosen(Command::copyCode)}, .who = Doer::rules, .qtKeys = "Ctrl+C", .menu = Menu::game, .place = 14,
     //: Puts the code of the puzzle on the board on the clipboard.
     .menuText = LUMIKADO_TEXT("Menus", "問題コードをコピー"), .group = KeyGroup::commands, .named = "Ctrl+C",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+C"), .what = LUMIKADO_TEXT("Keys", "ゲーム → 問題コードをコピー"),
     .help = LUMIKADO_TEXT("Keys", "Ctrl+Cで問題コードをコピー")},
    {.inputs = {chosen(Command::copyResult)}, .who = Doer::rules, .menu = Menu::game, .place = 15,
     //: Puts one line on the clipboard that tells a solved puzzle of the day without giving it away.
     .menuText = LUMIKADO_TEXT("Menus", "結果をコピー")},
    {.inputs = {chosen(Command::openCode)}, .who = Doer::window, .qtKeys = "Ctrl+O", .menu = Menu::game, .place = 16,
     //: Opens a dialog where a puzzle code is typed or pasted.
     .menuText = LUMIKADO_TEXT("Menus", "問題コードを入力…"), .group = KeyGroup::commands, .named = "Ctrl+O",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+O"), .what = LUMIKADO_TEXT("Keys", "ゲーム → 問題コードを入力…"),
     .help = LUMIKADO_TEXT("Keys", "Ctrl+Oで問題コードを入力")},
    {.inputs = {chosen(Command::undo)}, .who = Doer::rules, .qtKeys = "Ctrl+Z", .menu = Menu::edit, .place = 0,
     //: Takes back the last move.
     .menuText = LUMIKADO_TEXT("Menus", "元に戻す"), .group = KeyGroup::commands, .named = "Ctrl+Z",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+Z"), .what = LUMIKADO_TEXT("Keys", "編集 → 元に戻す"),
     .help = LUMIKADO_TEXT("Keys", "Ctrl+Zで元に戻す")},
    {.inputs = {chosen(Command::redo)}, .who = Doer::rules, .qtKeys = "Ctrl+Shift+Z, Ctrl+Y", .menu = Menu::edit,
     .place = 1,
     //: Makes again the move last taken back.
     .menuText = LUMIKADO_TEXT("Menus", "やり直し"), .group = KeyGroup::commands, .named = "Ctrl+Shift+Z or Ctrl+Y",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+Shift+Z，Ctrl+Y"), .what = LUMIKADO_TEXT("Keys", "編集 → やり直し"),
     .help = LUMIKADO_TEXT("Keys", "Ctrl+Shift+ZかCtrl+Yでやり直し")},
    // Taken back by Undo like any move. Its key is beside its menu item
    // only: the Rules and Keys window has no room for another row.
    {.inputs = {chosen(Command::restart)}, .who = Doer::rules, .qtKeys = "Ctrl+R", .menu = Menu::game, .place = 4,
     //: The puzzle's start again: nobody placed and nothing marked.
     .menuText = LUMIKADO_TEXT("Menus", "最初から")},
    {.inputs = {chosen(Command::check)}, .who = Doer::rules, .qtKeys = "Ctrl+K", .menu = Menu::check, .place = 0,
     .menuText = LUMIKADO_TEXT("Menus", "答え合わせ"), .group = KeyGroup::commands, .named = "Ctrl+K",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+K"), .what = LUMIKADO_TEXT("Keys", "評価 → 答え合わせ"),
     .help = LUMIKADO_TEXT("Keys", "Ctrl+Kで答え合わせ")},
    {.inputs = {chosen(Command::hint)}, .who = Doer::rules, .qtKeys = "Ctrl+H", .menu = Menu::check, .place = 1,
     //: Tells the next step of deduction; asked again, a little more.
     .menuText = LUMIKADO_TEXT("Menus", "ヒント"), .group = KeyGroup::commands, .named = "Ctrl+H",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+H"), .what = LUMIKADO_TEXT("Keys", "評価 → ヒント（押すたびに詳しく）"),
     .help = LUMIKADO_TEXT("Keys", "Ctrl+Hでヒント")},
    {.inputs = {chosen(Command::howToPlay)}, .who = Doer::window, .qtKeys = "F1", .menu = Menu::help, .place = 0,
     .menuText = LUMIKADO_TEXT("Menus", "説明"), .group = KeyGroup::commands, .named = "F1",
     .shownKeys = LUMIKADO_TEXT("Keys", "F1"), .what = LUMIKADO_TEXT("Keys", "ヘルプ → 説明"),
     .help = LUMIKADO_TEXT("Keys", "F1で説明")},
    // Ctrl+Shift+/ on most keyboards, as on GNOME; it comes as Ctrl+Shift+?
    // where the platform does not drop the Shift that typing ? takes.
    {.inputs = {chosen(Command::rulesAndKeys)}, .who = Doer::window, .qtKeys = "Ctrl+?", .alsoKeys = "Ctrl+Shift+?", .menu = Menu::help,
     .place = 1,
     //: The Help menu's window of the rules in short and the keys.
     .menuText = LUMIKADO_TEXT("Menus", "遊び方"), .group = KeyGroup::commands, .named = "Ctrl+?",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+?"), .what = LUMIKADO_TEXT("Keys", "ヘルプ → 遊び方（この画面）"),
     .help = LUMIKADO_TEXT("Keys", "Ctrl+?で遊び方とキーの表")},
    // The whole window grows and shrinks, as a browser's page does; "Ctrl+="
    // is the plus key without the Shift that typing + takes.
    {.inputs = {chosen(Command::zoomIn)}, .who = Doer::rules, .qtKeys = "Ctrl++", .alsoKeys = "Ctrl+=", .menu = Menu::view, .place = 0,
     .menuText = LUMIKADO_TEXT("Menus", "拡大"), .group = KeyGroup::commands, .named = "Ctrl++",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl++"), .what = LUMIKADO_TEXT("Keys", "表示 → 拡大（200%まで）"),
     .help = LUMIKADO_TEXT("Keys", "Ctrlとプラスで拡大")},
    {.inputs = {chosen(Command::zoomOut)}, .who = Doer::rules, .qtKeys = "Ctrl+-", .menu = Menu::view, .place = 1,
     .menuText = LUMIKADO_TEXT("Menus", "縮小"), .group = KeyGroup::commands, .named = "Ctrl+-",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+−"), .what = LUMIKADO_TEXT("Keys", "表示 → 縮小"),
     .help = LUMIKADO_TEXT("Keys", "Ctrlとマイナスで縮小")},
    {.inputs = {chosen(Command::zoomNormal)}, .who = Doer::rules, .qtKeys = "Ctrl+0", .menu = Menu::view, .place = 2,
     .menuText = LUMIKADO_TEXT("Menus", "元の大きさ"), .group = KeyGroup::commands, .named = "Ctrl+0",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+0"), .what = LUMIKADO_TEXT("Keys", "表示 → 元の大きさ（100%）"),
     .help = LUMIKADO_TEXT("Keys", "Ctrlとゼロで元の大きさ")},
    {.inputs = {chosen(Command::showClock)}, .who = Doer::rules, .menu = Menu::view, .place = 3, .separated = true,
     //: The View menu's switch of the clock: the time spent on the puzzle, beside the menus.
     .menuText = LUMIKADO_TEXT("Menus", "時間を表示")},
    // The colours: the desktop's style, or one of the game's own looks.
    {.inputs = {LookChosen{Look::followDesktop}}, .who = Doer::rules, .menu = Menu::view, .place = 4,
     //: The View menu's choice of colours: as the desktop's style asks (dark, high contrast), else Classic.
     .menuText = LUMIKADO_TEXT("Menus", "デスクトップに合わせる"),
     //: The View menu's choice of the colours the game is drawn in.
     .submenu = LUMIKADO_TEXT("Menus", "配色")},
    {.inputs = {LookChosen{Look::classic}}, .who = Doer::rules, .menu = Menu::view, .place = 5,
     //: The game's own colours, as it has always been drawn.
     .menuText = LUMIKADO_TEXT("Menus", "いつもの色"), .submenu = "配色"},
    {.inputs = {LookChosen{Look::dark}}, .who = Doer::rules, .menu = Menu::view, .place = 6,
     .menuText = LUMIKADO_TEXT("Menus", "ダーク"), .submenu = "配色"},
    {.inputs = {LookChosen{Look::highContrast}}, .who = Doer::rules, .menu = Menu::view, .place = 7,
     .menuText = LUMIKADO_TEXT("Menus", "ハイコントラスト"), .submenu = "配色"},
    // The arrows walk the menu bar, as on other desktops.
    {.inputs = {chosen(Command::openMenus)}, .who = Doer::window, .qtKeys = "F10", .group = KeyGroup::commands, .named = "F10",
     .shownKeys = LUMIKADO_TEXT("Keys", "F10"), .what = LUMIKADO_TEXT("Keys", "メニューバーを開く"),
     .help = LUMIKADO_TEXT("Keys", "F10でメニュー")},
    {.inputs = {chosen(Command::quit)}, .who = Doer::window, .qtKeys = "Ctrl+Q", .menu = Menu::game, .place = 18, .separated = true,
     .menuText = LUMIKADO_TEXT("Menus", "終わり"), .group = KeyGroup::commands, .named = "Ctrl+Q",
     .shownKeys = LUMIKADO_TEXT("Keys", "Ctrl+Q"), .what = LUMIKADO_TEXT("Keys", "ゲーム → 終わり"),
     .help = LUMIKADO_TEXT("Keys", "Ctrl+Qで終わり")},
    // No key: an item of the menu alone.
    {.inputs = {chosen(Command::showSolution)}, .who = Doer::rules, .menu = Menu::check, .place = 2,
     //: Puts the answer's persons on the board; the puzzle then ends.
     .menuText = LUMIKADO_TEXT("Menus", "答えを見る")},
    {.inputs = {chosen(Command::undoMistakes)}, .who = Doer::rules, .menu = Menu::check, .place = 3,
     //: Undoes move after move until what is placed and marked fits an answer again.
     .menuText = LUMIKADO_TEXT("Menus", "間違いの前まで戻す")},
    {.inputs = {chosen(Command::explain)}, .who = Doer::rules, .menu = Menu::check, .place = 4, .separated = true,
     //: Opens a window with every step from the puzzle's start to its answer.
     .menuText = LUMIKADO_TEXT("Menus", "解き方を見る…")},
    {.inputs = {chosen(Command::statistics)}, .who = Doer::window, .menu = Menu::game, .place = 17,
     //: Opens the window of the puzzles solved, the best times and the streaks.
     .menuText = LUMIKADO_TEXT("Menus", "記録")},
    {.inputs = {chosen(Command::techniques)}, .who = Doer::window, .menu = Menu::help, .place = 2,
     //: The Help menu's window of the rules of deduction, each with an example.
     .menuText = LUMIKADO_TEXT("Menus", "解き方の手筋")},
    {.inputs = {chosen(Command::about)}, .who = Doer::window, .menu = Menu::help, .place = 3, .separated = true,
     .menuText = LUMIKADO_TEXT("Menus", "ルミカドについて")},
    // The draw of the next computer puzzles, kept for the run.
    {.inputs = {LevelChosen{Level::classic}}, .who = Doer::rules, .menu = Menu::game, .place = 5,
     //: The puzzles the computer has always made: any number of answers.
     .menuText = LUMIKADO_TEXT("Menus", "クラシック"),
     //: The Game menu's choice of how hard the computer's puzzles are.
     .submenu = LUMIKADO_TEXT("Menus", "難易度")},
    {.inputs = {LevelChosen{Level::easy}}, .who = Doer::rules, .menu = Menu::game, .place = 6,
     .menuText = LUMIKADO_TEXT("Menus", "やさしい"), .submenu = "難易度"},
    {.inputs = {LevelChosen{Level::medium}}, .who = Doer::rules, .menu = Menu::game, .place = 7,
     .menuText = LUMIKADO_TEXT("Menus", "ふつう"), .submenu = "難易度"},
    {.inputs = {LevelChosen{Level::hard}}, .who = Doer::rules, .menu = Menu::game, .place = 8,
     .menuText = LUMIKADO_TEXT("Menus", "むずかしい"), .submenu = "難易度"},
    // A position whose next step needs one rule, and no easier one.
    {.inputs = {PractiseChosen{Rule::nobodySeen}}, .who = Doer::rules, .menu = Menu::game, .place = 9,
     //: Practice of one rule: a lookout that sees nobody.
     .menuText = LUMIKADO_TEXT("Menus", "誰も見えない視線"),
     //: The Game menu's practice of one rule at a time.
     .submenu = LUMIKADO_TEXT("Menus", "練習")},
    {.inputs = {PractiseChosen{Rule::crossing}}, .who = Doer::rules, .menu = Menu::game, .place = 10,
     //: Practice of one rule: a person stands where the lines of the lookouts that see them cross.
     .menuText = LUMIKADO_TEXT("Menus", "視線の交わり"), .submenu = "練習"},
    {.inputs = {PractiseChosen{Rule::firstOnLine}}, .who = Doer::rules, .menu = Menu::game, .place = 11,
     //: Practice of one rule: nobody stands before the first person a lookout sees.
     .menuText = LUMIKADO_TEXT("Menus", "最初に見える人"), .submenu = "練習"},
    {.inputs = {PractiseChosen{Rule::unseenPerson}}, .who = Doer::rules, .menu = Menu::game, .place = 12,
     //: Practice of one rule: a person no lookout sees.
     .menuText = LUMIKADO_TEXT("Menus", "見えない人"), .submenu = "練習"},
    {.inputs = {PractiseChosen{Rule::ifThen}}, .who = Doer::rules, .menu = Menu::game, .place = 13,
     //: Practice of one rule: one step of "if … then".
     .menuText = LUMIKADO_TEXT("Menus", "もし～なら"), .submenu = "練習"},
    // The help windows close on Esc, as their buttons and frames close them.
    {.inputs = {chosen(Command::closeWindow)}, .who = Doer::window, .where = KeysAct::inCompanion, .qtKeys = "Esc"},
};

namespace {

std::vector<std::string_view> split(std::string_view list)
{
    std::vector<std::string_view> parts;
    while (!list.empty()) {
        const std::size_t comma = list.find(", ");
        parts.push_back(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 2);
    }
    return parts;
}

}  // namespace

std::vector<KeyBinding> bindingsOf(const CommandRow &row)
{
    std::vector<KeyBinding> out;
    const std::vector<std::string_view> written = split(row.qtKeys);
    for (std::size_t i = 0; i < written.size(); ++i)
        out.push_back({written[i], &row.inputs[row.inputs.size() == 1 ? 0 : i]});
    for (std::string_view also : split(row.alsoKeys))
        out.push_back({also, &row.inputs.front()});
    return out;
}

std::vector<std::string_view> keysOf(const CommandRow &row)
{
    std::vector<std::string_view> out;
    for (const KeyBinding &b : bindingsOf(row))
        out.push_back(b.qtKey);
    return out;
}

const CommandRow &rowOf(Command command) { return rowOf(CommandChosen{command}); }

const CommandRow &rowOf(const Input &input)
{
    for (const CommandRow &row : commands)
        if (row.inputs.front() == input)
            return row;
    // Every command and level has its row; a test walks them all.
    return commands.front();
}

Doer doerOf(const Input &input)
{
    for (const CommandRow &row : commands)
        for (const Input &in : row.inputs)
            if (in == input)
                return row.who;
    return Doer::rules;
}

std::optional<Input> inputOfKey(std::string_view qtKey, KeysAct where)
{
    static const std::map<std::pair<KeysAct, std::string_view>, const Input *> byKey = [] {
        std::map<std::pair<KeysAct, std::string_view>, const Input *> m;
        for (const CommandRow &row : commands)
            for (const KeyBinding &b : bindingsOf(row))
                m.emplace(std::pair(row.where, b.qtKey), b.input);
        return m;
    }();
    const auto found = byKey.find({where, qtKey});
    if (found == byKey.end())
        return std::nullopt;
    return *found->second;
}

std::string menuTitle(Menu menu)
{
    switch (menu) {
    case Menu::game: return translate("Menus", "ゲーム");
    //: The menu of Undo and Redo.
    case Menu::edit: return translate("Menus", "編集");
    case Menu::check: return translate("Menus", "評価");
    case Menu::view: return translate("Menus", "表示");
    case Menu::help: return translate("Menus", "ヘルプ");
    }
    return {};
}

std::string menuItemText(const CommandRow &row) { return row.menuText ? translate("Menus", row.menuText) : std::string(); }
std::string submenuText(const CommandRow &row) { return row.submenu ? translate("Menus", row.submenu) : std::string(); }

WayToStart wayToStart()
{
    const CommandRow &row = rowOf(Command::newPuzzle);
    return {translate("Keys", row.what), translate("Keys", row.shownKeys)};
}

std::string keysReading()
{
    std::string board, window;
    for (const CommandRow &k : commands) {
        if (!k.help)
            continue;
        // The keys of the board and those that read it aloud, then the menus'.
        const bool onTheBoard = k.group != KeyGroup::commands;
        std::string &list = onTheBoard ? board : window;
        if (!list.empty())
            list += onTheBoard
                        //: Between two of the board's keys.
                        ? translate("Keys", "，", "board")
                        //: Between two of the window's keys.
                        : translate("Keys", "，", "window");
        list += translate("Keys", k.help);
    }
    //: The board's keys, then the window's.
    return fill(translate("Keys", "盤のキー：%1。%2。"), {board, window});
}

std::vector<KeyTableGroup> keyTable()
{
    std::vector<KeyTableGroup> groups = {
        //: The How to Play window's key table: the keys on the board's cursor.
        {translate("Keys", "盤の上で"), {}},
        //: The keys that read the board aloud.
        {translate("Keys", "読み上げ（声だけで，画面には出ません）"), {}},
        //: The menu commands' keys.
        {translate("Keys", "メニュー"), {}},
    };
    for (const CommandRow &k : commands)
        if (k.group)
            groups[static_cast<std::size_t>(*k.group)].rows.push_back(
            {translate("Keys", k.shownKeys), translate("Keys", k.what)});
    //: Ends the heading and each row of the key table, as a screen reader reads it.
    const std::string end = translate("Keys", "。", "table");
    for (KeyTableGroup &group : groups) {
        group.spoken = group.heading + end;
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
