// SPDX-License-Identifier: MIT
#include "game/words/notices.h"

#include "game/rules/commands.h"
#include "game/words/hint_texts.h"
#include "game/words/number_text.h"
#include "game/words/readings.h"
#include "game/words/symbol_texts.h"
#include "game/words/translation.h"

namespace lumikado {

std::string noticeAnnouncement(Notice notice, const Screen &screen, std::string_view puzzleCode)
{
    switch (notice) {
    case Notice::newPuzzle: {
        const int mirrors = mirrorCount(screen);
        const std::string news = fill(translate("Readings", "新しい問題です。鏡は%1枚です。", nullptr, mirrors),
                                      {plainText(mirrors)});
        //: The news of a new puzzle, then its level ("Level: easy").
        return screen.level.empty() ? news : fill(translate("Readings", "%1%2。", "level"), {news, screen.level});
    }
    case Notice::stillMaking:
        return translate("Readings", "問題を作っている途中です。できたら「終」を押してください。");
    case Notice::atEdge: return translate("Readings", "盤の端です。");
    case Notice::atCorner: return translate("Readings", "盤の角です。");
    case Notice::columnTyped:
        return fill(translate("Readings", "横%1。次に縦の数字を押してください。"),
                    {plainText(screen.cursor.typedColumn.value_or(0))});
    case Notice::cursorStays: return cursorReading(screen);
    case Notice::nobodyPlaced: return translate("Readings", "Ａを置いてから答え合わせをしてください。");
    case Notice::alreadySolved: return translate("Readings", "もう正解しています。");
    case Notice::noPuzzleYet:
    {
        const WayToStart way = wayToStart();
        //: The way to a first puzzle follows: the menu item (%1) and its key (%2).
        return fill(translate("Readings", "まだ問題がありません。「%1」（%2）で始めてください。"), {way.item, way.key});
    }
    case Notice::notASquare: return translate("Readings", "のぞき窓には置けません。");
    case Notice::squareTaken: {
        const Symbol held = screen.cells[static_cast<std::size_t>(screen.cursor.cell)].held;
        // Told apart so that a language can say "A is already there" of a
        // person and "There is already a slash mirror there" of a mirror.
        return fill(isPerson(held) ? translate("Readings", "そこにはもう%1がいます。", "person")
                                   : translate("Readings", "そこにはもう%1があります。", "mirror"),
                    {spokenSymbol(held)});
    }
    case Notice::nothingToTakeAway: return translate("Readings", "そこには取り除ける鏡がありません。");
    //: Why a symbol's key did nothing: that symbol is selected already.
    case Notice::alreadySelected:
        return fill(translate("Readings", "もう%1を選んでいます。"), {spokenSymbol(screen.selected)});
    case Notice::onlyWhileMaking: return translate("Readings", "鏡は問題を作るときだけ選べます。");
    case Notice::codeCopied:
        //: The puzzle's code was put on the clipboard; then how many answers it has.
        // Nothing glued to the code, so that it is copied out of the sentence whole.
        return fill(translate("Readings", "問題コード %1 をコピーしました。%2"), {puzzleCode, screen.answers});
    case Notice::resultCopied:
        //: The line telling a solved puzzle of the day was put on the clipboard.
        return translate("Readings", "結果をコピーしました。答えは書かれていないので，そのまま友だちに送れます。");
    case Notice::resultWhenSolved:
        return translate("Readings", "結果をコピーできるのは，今日の問題を解いたあとです。");
    case Notice::codeWhenFinished:
        return translate("Readings", "作成中の問題は，完成するとコードをコピーできます。");
    case Notice::solutionShown:
        //: The solution on the board: where each person stands.
        return fill(translate("Readings", "答え：%1。"), {personsStanding(screen)});
    case Notice::puzzleOver: return translate("Readings", "答えを表示したので，この問題は終了です。次の問題は「ゲーム → 問題を解く」で始められます。");
    case Notice::marksWhenSolving: return translate("Readings", "印は問題を解くときだけつけられます。");
    case Notice::markOnMirror: return translate("Readings", "鏡のます目には印はつけられません。");
    case Notice::hintWhileMaking: return translate("Readings", "作っている問題にはヒントはありません。");
    //: Making a puzzle was given up; the puzzle on the board before is back as it was.
    case Notice::stoppedMaking: return translate("Readings", "作るのをやめて，前の問題に戻りました。");
    case Notice::notMaking: return translate("Readings", "いまは問題を作っていません。");
    //: The whole window is now drawn at this size, in per cent of its own.
    case Notice::zoomed: return fill(translate("Readings", "拡大率 %1%"), {plainText(screen.zoom)});
    case Notice::zoomLargest: return translate("Readings", "これ以上は拡大できません。");
    case Notice::zoomSmallest: return translate("Readings", "これ以上は縮小できません。");
    case Notice::nothingToUndo: return translate("Readings", "元に戻せる手はありません。");
    case Notice::nothingToRedo: return translate("Readings", "やり直せる手はありません。");
    case Notice::restarted: {
        const CommandRow &undo = rowOf(Command::undo);
        //: Restart done; %1 the Undo menu item as the key table names it, %2 its key.
        return fill(translate("Readings", "最初からやり直します。「%1」（%2）で元の盤に戻せます。"),
                    {translate("Keys", undo.what), translate("Keys", undo.shownKeys)});
    }
    case Notice::atTheStart: return translate("Readings", "まだ何も置いていません。最初のままです。");
    //: A level chosen during a puzzle; %1 the level, as the menu names it.
    case Notice::levelNext: return fill(translate("Readings", "次の問題の難易度は「%1」です。"), {levelName(screen.levelChosen)});
    // Where no position could be drawn; one drawn is told with its rule.
    case Notice::practising: return translate("Readings", "練習の問題を用意できませんでした。もう一度選んでください。");
    case Notice::nothingToExplain: return translate("Readings", "作っている問題には解き方はありません。");
    case Notice::clockShown: return translate("Readings", "時間を表示します。");
    case Notice::clockHidden: return translate("Readings", "時間を隠します。");
    case Notice::allFits: return translate("Readings", "間違いはありません。置いた人も印も答えに合っています。");
    }
    return {};
}

std::string answersSentence(const Answers &answers)
{
    if (answers.moreThanLimit)
        return fill(translate("Readings", "答えは%1通りを超えます。"), {plainText(answers.count)});
    if (answers.count == 1)
        return translate("Readings", "答えは1通りだけです。");
    return fill(translate("Readings", "答えは%1通りです。", nullptr, answers.count), {plainText(answers.count)});
}

}  // namespace lumikado
