// SPDX-License-Identifier: MIT
// The words of deduction: the hints' three rungs, marks and levels.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/generator.h"
#include "game/rules/input.h"
#include "game/rules/outcome.h"

namespace lumikado {

// One short sentence for a rung of a hint, or for what does not fit.
std::string hintSentence(const HintTold &hint);

// "（横3，縦5）に印をつけました" / "Marked column 3, row 5: nobody here".
// The explanation's window: its title, heading and button, and a step as
// its list numbers it ("%1. %2").
struct ExplanationTexts {
    std::string windowTitle;
    std::string heading;
    std::string close;
    std::string numbered;
};
ExplanationTexts explanationTexts();

// The window that teaches the rules: its title, heading and button.
struct LessonTexts {
    std::string windowTitle;
    std::string heading;
    std::string close;
    std::string example;  // "例：%1", before the step on the board
    std::string spoken;   // "%1：%2%3": the rule's name, what it says, the example
};
LessonTexts lessonTexts();
// What a rule says, in general: "何も見えないのぞき窓の視線の上には，…".
std::string ruleAbout(Rule rule);

// The steps that solve a puzzle, each one sentence: the rule, then what
// follows ("左ののぞき窓（縦3）からは誰も見えません。つまり，…").
std::vector<std::string> explanationSentences(const std::vector<Deduction::Step> &steps);

// A lookout by its number, inside a sentence: "左ののぞき窓（縦3）", "the
// left lookout of row 3".
std::string lookoutPhrase(int number);

std::string markAnnouncement(const MarkChange &change);

// Said after a person is placed on a marked square: "印は消しました。".
std::string markTakenSentence();

// What a marked empty square says after its place: "誰もいない".
std::string markedSquare();

// The level of a puzzle, as shown beside the status line: "難易度：ふつう".
// Without a level, whether the puzzle has several answers ("答えが複数") or
// the rules do not reach its one ("判定なし").
std::string levelShown(const std::optional<Level> &level, bool severalAnswers = false);
// How many steps of `rule`: "もし～なら2回", "2 suppositions".
std::string ruleUses(Rule rule, int n);
// How many steps of each rule the solution takes, hardest first, as F2
// says it: "解き方の内訳：もし～なら2回，…".
std::string makeupSentence(const std::vector<Deduction::Step> &steps);
// A level as the Game menu's choice names it, "クラシック", "やさしい":
// every text that names a level says it so.
std::string levelName(Level level);
// A menu item's words for a sentence, without its access key.
std::string itemName(const Input &input);
// The day's puzzle on the board: "今日の問題（2027年1月3日）です。難易度は「ふつう」です。".
std::string dailySentence(std::chrono::year_month_day date, bool onItsDate = true);
// What a practice position needs next: "練習：次の一手は「もし～なら」です。…".
std::string practiceSentence(Rule rule);

}  // namespace lumikado
