// SPDX-License-Identifier: MIT
#include "game/words/keeping_texts.h"

#include "game/rules/commands.h"
#include "game/words/number_text.h"
#include "game/words/translation.h"

namespace lumikado {

namespace {

std::string resumedSentence(const State &s)
{
    int placed = 0;
    for (int p = 0; p < personCount; ++p)
        placed += s.position.placed[static_cast<std::size_t>(p)].has_value();
    const Record &r = s.record;
    if (s.position.is(Phase::making))
        return fill(translate("Keeping", "前回の続きから：問題を作っています。5人のうち%1人を置いてあります。"),
                    {plainText(placed)});
    if (s.position.is(Phase::solved))
        return fill(translate("Keeping", "前回の続きから：%1問目，正解しています。"), {plainText(r.puzzles)});
    if (s.position.is(Phase::solutionShown))
        return fill(translate("Keeping", "前回の続きから：%1問目，答えを見ました。"), {plainText(r.puzzles)});
    //: The kept run is back: the puzzle's number, the try, and how many of the five people stand.
    return fill(translate("Keeping", "前回の続きから：%1問目の%2回目，5人のうち%3人を置いてあります。"),
                {plainText(r.puzzles), plainText(r.attemptNumber), plainText(placed)});
}

std::string why(KeptTrouble trouble)
{
    switch (trouble) {
    //: Why a kept file was not read: it was cut short or corrupted.
    case KeptTrouble::damaged: return translate("Keeping", "壊れていた");
    case KeptTrouble::newer: return translate("Keeping", "新しい版のルミカドが書いたものだった");
    case KeptTrouble::notAFile: return translate("Keeping", "ファイルではなかった");
    case KeptTrouble::unreadable: return translate("Keeping", "読めなかった");
    }
    return {};
}

std::string keptAs(const StartNews::SetAside &aside)
{
    if (aside.keptAs.empty())
        //: A bad kept file could not be renamed aside, so it is not written over.
        return translate("Keeping", "そのファイルは別の名前にできなかったので，上書きしません。");
    return fill(translate("Keeping", "そのファイルは %1 として残しました。"), {aside.keptAs});
}

void add(std::string &to, const std::string &sentence) { to = alsoSaying(to, sentence); }

}  // namespace

std::string alsoSaying(const std::string &first, const std::string &second)
{
    if (first.empty() || second.empty())
        return first + second;
    //: One sentence after another.
    return fill(translate("Keeping", "%1%2", "sentences"), {first, second});
}

std::string startSentence(const StartNews &news, const State &state)
{
    std::string said;
    if (news.anotherRunning)
        add(said, translate("Keeping", "別のルミカドが起動中なので，こちらでは続きを保存しません。"));
    if (news.run) {
        //: The kept run could not be read (why), so the run starts afresh.
        add(said, fill(translate("Keeping", "保存していた続きは%1ので，最初から始めます。"), {why(news.run->trouble)}));
        add(said, keptAs(*news.run));
    }
    if (news.statistics) {
        add(said, fill(translate("Keeping", "記録のファイルは%1ので，記録は0から始めます。"),
                       {why(news.statistics->trouble)}));
        add(said, keptAs(*news.statistics));
    }
    if (news.cannotSave)
        add(said, cannotSaveSentence());
    if (news.resumed && !news.run && state.record.puzzles > 0)
        add(said, resumedSentence(state));
    // An empty board says how to begin. Where the note already tells of a
    // file, that fills it, and the first refusal of a key says the way.
    if (said.empty() && state.position.is(Phase::noPuzzle) && !news.puzzleFollows) {
        const WayToStart way = wayToStart();
        //: Said at start while there is no puzzle: the menu item (%1) and key (%2) that draw one.
        add(said, fill(translate("Keeping", "「%1」（%2）で始めてください。問題の種類は「ゲーム → 難易度」で選べます。"),
                       {way.item, way.key}));
    }
    return said;
}

std::string cannotSaveSentence()
{
    return translate("Keeping", "保存できません。このまま遊べますが，続きは残りません。");
}

}  // namespace lumikado
