// SPDX-License-Identifier: MIT
#include "game/words/hint_texts.h"

#include <array>
#include <bit>

#include "engine/daily.h"
#include "engine/trace.h"
#include "game/kept/saved_text.h"
#include "game/words/accessible_texts.h"
#include "game/rules/commands.h"
#include "game/words/number_text.h"
#include "game/words/symbol_texts.h"
#include "game/words/translation.h"

namespace lumikado {

namespace {

// A sentence that a phrase may begin ("the left lookout …"), its first
// letter a capital; Japanese has none.
std::string sentence(std::string text)
{
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}


// "（横3，縦5）", "column 3, row 5": inside a sentence.
std::string squarePhrase(Cell at)
{
    return fill(translate("Hints", "（横%1，縦%2）"), {plainText(at.x), plainText(at.y)});
}

std::string ruleSentence(const Deduction::Step &step)
{
    const std::string person = step.person ? spokenSymbol(*step.person) : std::string();
    const std::string lookout = step.lookouts.empty() ? std::string() : lookoutPhrase(step.lookouts.front());
    switch (step.rule) {
    case Rule::nobodySeen: return sentence(fill(translate("Hints", "%1からは誰も見えません。"), {lookout}));
    case Rule::crossing:
        return fill(translate("Hints", "%1が見えるのぞき窓の視線は，どれも%1を通ります。"), {person});
    case Rule::firstOnLine: return fill(translate("Hints", "%1から最初に見えるのは%2です。"), {lookout, person});
    case Rule::unseenPerson:
        return fill(translate("Hints", "%1はどののぞき窓からも見えないので，どの視線でも誰かの後ろにいます。"),
                    {person});
    case Rule::ifThen:
        return fill(translate("Hints", "もし%1が%2にいたら，のぞき窓と合わなくなります。"),
                    {person, squarePhrase(step.supposed.value_or(Cell{1, 1}))});
    case Rule::freeChoice:
        //: Several answers remain; the framed squares are where this person stands in one of them.
        return fill(translate("Hints", "%1は枠のます目のどれにいても正解になります。"), {person});
    }
    return {};
}

std::string conclusion(const Deduction::Step &step)
{
    const std::string person = step.person ? spokenSymbol(*step.person) : std::string();
    const std::string placed = step.placedPerson ? spokenSymbol(*step.placedPerson) : std::string();
    if (step.rule == Rule::freeChoice && step.placed)
        return fill(translate("Hints", "%1を%2に置いてみましょう。"), {placed, squarePhrase(*step.placed)});
    if (step.placed)
        return fill(translate("Hints", "つまり，%1は%2にいます。"), {placed, squarePhrase(*step.placed)});
    if (const int n = std::popcount(step.nobody); n > 0)
        //: The squares a step shows empty, named: "columns 2 to 5 of row 4 and column 7 of row 1".
        return fill(translate("Hints", "つまり，%1には誰もいません。", nullptr, n), {squaresList(step.nobody)});
    if (step.rule == Rule::ifThen)
        return fill(translate("Hints", "つまり，%1は%2にはいません。"),
                    {person, squarePhrase(step.supposed.value_or(Cell{1, 1}))});
    return fill(translate("Hints", "つまり，%1は枠のます目のどれかにいます。"), {person});
}

// The first rung: what the frames hold, named for a listener.
std::string whereToLook(const Deduction::Step &step)
{
    std::vector<std::string> names;
    for (const int e : step.lookouts)
        names.push_back(lookoutPhrase(e));
    const int n = static_cast<int>(names.size());
    // Two are named; more would make the sentence too long to follow.
    if (step.supposed && n > 0 && n <= 2)
        //: %1 the lookouts to look at, %2 a square: "column 3, row 5".
        return fill(translate("Hints", "ヒント：%1と，ます目%2を見てください。"),
                    {listed(names), squarePhrase(*step.supposed)});
    if (n > 2)
        //: More lookouts than a sentence can name: they are framed.
        return fill(translate("Hints", "ヒント：枠で囲んだ%1か所ののぞき窓と，その視線が通るます目を見てください。", nullptr, n),
                    {plainText(n)});
    if (n > 0)
        //: %1 the lookouts to look at: "the left lookout of row 4".
        return fill(translate("Hints", "ヒント：%1と，その視線が通るます目を見てください。", nullptr, n), {listed(names)});
    //: No lookout: the squares to look at, named.
    return fill(translate("Hints", "ヒント：%1のます目を見てください。"), {squaresList(step.looked)});
}

// "Ｃ（横3，縦5）とＤ（横4，縦4）": the misplaced people where they stand.
std::string peopleStanding(const HintTold &hint)
{
    std::vector<std::string> items;
    for (std::size_t i = 0; i < hint.misplaced.size(); ++i) {
        const Symbol person = hint.misplaced[i];
        const Cell at = hint.misplacedAt.at(i);
        items.push_back(spokenSymbol(person) + squarePlace(at.x, at.y));
    }
    return listed(items);
}

}  // namespace

std::string lookoutPhrase(int number)
{
    const Cell at = lookouts[static_cast<std::size_t>(number)].cell;
    const std::string row = plainText(at.y), column = plainText(at.x);
    switch (static_cast<Side>(number / squaresPerSide)) {
    case Side::left: return fill(translate("Hints", "左ののぞき窓（縦%1）"), {row});
    case Side::right: return fill(translate("Hints", "右ののぞき窓（縦%1）"), {row});
    case Side::bottom: return fill(translate("Hints", "下ののぞき窓（横%1）"), {column});
    case Side::top: return fill(translate("Hints", "上ののぞき窓（横%1）"), {column});
    }
    return {};
}

ExplanationTexts explanationTexts()
{
    return {
        //: The window of the steps that solve the puzzle on the board.
        .windowTitle = translate("Explanation", "ルミカドの解き方"),
        .heading = translate("Explanation", "解き方"),
        .close = translate("Explanation", "閉じる"),
        //: A step in the list: its number, then the step.
        .numbered = translate("Explanation", "%1．%2"),
    };
}

std::string ruleUses(Rule rule, int n)
{
    std::string uses;
    switch (rule) {
    //: How many steps of a rule: in what a puzzle's solution takes, and in the hints asked for.
    case Rule::freeChoice: uses = translate("Hints", "どれでも正解%1回", nullptr, n); break;
    case Rule::ifThen: uses = translate("Hints", "もし～なら%1回", nullptr, n); break;
    case Rule::unseenPerson: uses = translate("Hints", "見えない人%1回", nullptr, n); break;
    case Rule::firstOnLine: uses = translate("Hints", "最初に見える人%1回", nullptr, n); break;
    case Rule::crossing: uses = translate("Hints", "視線の交わり%1回", nullptr, n); break;
    case Rule::nobodySeen: uses = translate("Hints", "誰も見えない視線%1回", nullptr, n); break;
    }
    return fill(uses, {plainText(n)});
}

std::string makeupSentence(const std::vector<Deduction::Step> &steps)
{
    std::array<int, ruleCount> uses{};
    for (const Deduction::Step &step : steps)
        ++uses[static_cast<std::size_t>(step.rule)];
    std::vector<std::string> items;
    for (int r = ruleCount - 1; r >= 0; --r) {
        const int n = uses[static_cast<std::size_t>(r)];
        if (n == 0)
            continue;
        items.push_back(ruleUses(static_cast<Rule>(r), n));
    }
    //: What the steps that solve the puzzle are made of, by rule.
    return fill(translate("Hints", "解き方の内訳：%1。"), {listed(items)});
}

LessonTexts lessonTexts()
{
    return {.windowTitle = translate("Lessons", "ルミカドの解き方"),
            //: The heading over the rules of deduction, each with an example.
            .heading = translate("Lessons", "解き方の手筋"),
            .close = translate("Lessons", "閉じる"),
            //: Before the step that the small board shows.
            .example = translate("Lessons", "例：%1"),
            //: A rule as the screen reader reads it: %1 its name, %2 what it says, %3 the example.
            .spoken = translate("Lessons", "%1：%2%3")};
}

std::string ruleAbout(Rule rule)
{
    switch (rule) {
    case Rule::nobodySeen: return translate("Lessons", "何も見えないのぞき窓の視線の上には，誰もいません。");
    case Rule::crossing:
        return translate("Lessons", "のぞき窓から見える人は，そののぞき窓の視線の上にいます。同じ人が見えるのぞき窓が複数あれば，その人は視線が交わるところにいます。");
    case Rule::firstOnLine:
        return translate("Lessons", "のぞき窓から見えるのは，視線の上で最初にいる人です。のぞき窓とその人の間には，誰もいません。");
    case Rule::unseenPerson:
        return translate("Lessons", "どののぞき窓からも見えない人は，自分を通るどの視線でも，ほかの誰かの後ろに隠れています。");
    case Rule::ifThen:
        return translate("Lessons", "ある人があるます目にいるとして考えを進め，のぞき窓と合わなくなれば，その人はそこにはいません。");
    // Not a rule to learn: where the rules end, any answer left is right.
    case Rule::freeChoice: break;
    }
    return {};
}

std::vector<std::string> explanationSentences(const std::vector<Deduction::Step> &steps)
{
    std::vector<std::string> out;
    for (const Deduction::Step &step : steps)
        //: A step of the explanation: the rule, then what follows.
        out.push_back(fill(translate("Hints", "%1%2", "step"), {ruleSentence(step), conclusion(step)}));
    return out;
}

std::string hintSentence(const HintTold &hint)
{
    switch (hint.kind) {
    case HintTold::Kind::wrongPlacement: {
        const int n = static_cast<int>(hint.misplaced.size());
        if (n > 0 && hint.lookout)
            //: %1 the people who do not fit, each with their square; %2 the lookout they break.
            return sentence(fill(translate("Hints", "%1の位置が，%2と合いません。", nullptr, n),
                                 {peopleStanding(hint), lookoutPhrase(*hint.lookout)}));
        if (n > 0)
            //: %1 the people who do not fit, each with their square.
            return sentence(
                fill(translate("Hints", "%1の位置が，のぞき窓と合いません。", nullptr, n), {peopleStanding(hint)}));
        if (hint.lookout)
            return fill(translate("Hints", "置いた人の位置が，%1と合いません。"), {lookoutPhrase(*hint.lookout)});
        return translate("Hints", "置いた人の位置が，のぞき窓と合いません。");
    }
    case HintTold::Kind::wrongMark: return translate("Hints", "印をつけたます目のどこかに，人がいるはずです。");
    case HintTold::Kind::everybodyPlaced:
        //: Everyone stands; %1 is the key of Check Answer.
        return fill(translate("Hints", "全員置きました。答え合わせ（%1）をしてみましょう。"),
                    {translate("Keys", rowOf(Command::check).shownKeys)});
    case HintTold::Kind::placeKnown:
        //: A person whose square the hints have shown, not yet placed.
        return fill(translate("Hints", "%1は%2にいます。置いてみましょう。"),
                    {spokenSymbol(hint.person.value_or(symbol::personA)),
                     squarePhrase(hint.square.value_or(Cell{1, 1}))});
    case HintTold::Kind::step: break;
    }
    if (!hint.step)
        return {};
    switch (hint.rung) {
    case 1: return whereToLook(*hint.step);
    case 2: return ruleSentence(*hint.step);
    default: return conclusion(*hint.step);
    }
}

std::string markAnnouncement(const MarkChange &change)
{
    const std::string place = squarePhrase(change.square);
    return change.marked ? fill(translate("Hints", "%1に印をつけました。"), {place})
                         : fill(translate("Hints", "%1の印を消しました。"), {place});
}

std::string markTakenSentence()
{
    //: After "Placed A (column 3, row 5)": the square had a "nobody here" mark.
    return translate("Hints", "。印は消しました。");
}

std::string markedSquare() { return translate("Hints", "誰もいない"); }

std::string levelShown(const std::optional<Level> &level, bool severalAnswers)
{
    if (!level && severalAnswers)
        //: Beside the status line, in place of a level: the puzzle has more than one answer.
        return translate("Hints", "答えは複数");
    if (!level)
        //: Beside the status line: the puzzle has several answers, or the hints cannot reach its answer.
        return translate("Hints", "難易度：判定なし");
    return fill(translate("Hints", "難易度：%1"), {levelName(*level)});
}

std::string levelName(Level level) { return itemName(input::LevelChosen{level}); }

std::string dailySentence(std::chrono::year_month_day date, bool onItsDate)
{
    const int year = static_cast<int>(date.year());
    const auto month = static_cast<unsigned>(date.month());
    const auto day = static_cast<unsigned>(date.day());
    std::string pattern;
    if (onItsDate)
        //: %1 %2 %3 the year, month and day; %4 the date written 2027-01-03; %5 the level.
        pattern = translate("Hints", "今日の問題（%1年%2月%3日）です。難易度は「%5」です。");
    else
        //: A past day's puzzle, played from the statistics: %1 %2 %3 the year, month and day; %4 the date written 2027-01-03; %5 the level.
        pattern = translate("Hints", "%1年%2月%3日の「今日の問題」です。難易度は「%5」です。");
    return fill(pattern,
                {plainText(year), plainText(static_cast<int>(month)), plainText(static_cast<int>(day)), savedDate(date),
                 levelName(dailyLevel(date))});
}

std::string practiceSentence(Rule rule)
{
    //: A practice position on the board: %1 the rule its next step needs, %2 the key of Hint.
    return fill(translate("Hints", "練習：次の一手は「%1」です。ヒント（%2）で確かめられます。"),
                {itemName(input::PractiseChosen{rule}), translate("Keys", rowOf(Command::hint).shownKeys)});
}

std::string itemName(const Input &input)
{
    // The Game menu's items are the one place the levels and the practice's
    // rules are named; a sentence has no use for the item's access key ("&Easy").
    std::string name;
    const std::string item = menuItemText(rowOf(input));
    for (std::size_t i = 0; i < item.size(); ++i) {
        // "&&" is an "&" itself.
        if (item[i] == '&' && i + 1 < item.size())
            ++i;
        name += item[i];
    }
    return name;
}

}  // namespace lumikado
