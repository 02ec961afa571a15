// SPDX-License-Identifier: MIT
#include "game/words/statistics_texts.h"

#include "engine/daily.h"
#include "game/words/accessible_texts.h"
#include "game/words/hint_texts.h"
#include "game/words/number_text.h"
#include "game/words/translation.h"

namespace lumikado {

namespace {

std::string twoDigits(int n)
{
    std::string text = plainText(n);
    if (n < 10)
        text.insert(0, 1, '0');
    return text;
}

}  // namespace

std::string shownTime(std::int64_t ms)
{
    const std::int64_t seconds = ms / 1000;
    const int minutesPart = static_cast<int>(seconds / 60 % 60), secondsPart = static_cast<int>(seconds % 60);
    // A clock's form ("1:05") writes what follows the first figure in two
    // digits; a form with units ("1分5秒") does not.
    const auto shown = [](const std::string &pattern, int n) {
        return pattern.find(':') != std::string::npos ? twoDigits(n) : plainText(n);
    };
    if (seconds >= 3600) {
        //: Hours, minutes and seconds; written with ":" the minutes and seconds get two digits.
        const std::string pattern = translate("Statistics", "%1時間%2分%3秒");
        return fill(pattern, {plainText(static_cast<int>(seconds / 3600)), shown(pattern, minutesPart),
                              shown(pattern, secondsPart)});
    }
    //: Minutes and seconds; written with ":" the seconds get two digits.
    const std::string pattern = translate("Statistics", "%1分%2秒");
    return fill(pattern, {plainText(static_cast<int>(seconds / 60)), shown(pattern, secondsPart)});
}

std::string clockSentence(const std::string &clock)
{
    //: %1 the time spent on the puzzle, as the clock beside the menus shows it.
    return fill(translate("Statistics", "時間は%1です。"), {clock});
}

std::string solvedSentence(std::int64_t ms, int hints)
{
    if (hints == 0)
        //: After a right answer: %1 the time the window was active on the puzzle.
        return fill(translate("Statistics", "%1で解きました。ヒントは使いませんでした。"), {shownTime(ms)});
    //: After a right answer: %1 the time, %2 how many hints were asked for.
    return fill(translate("Statistics", "%1で解きました。ヒントは%2回です。", nullptr, hints),
                {shownTime(ms), plainText(hints)});
}

std::string shortDate(std::chrono::year_month_day date)
{
    static constexpr const char *months[] = {
        //: A month's name in the list of puzzles of the day; 2月 to 12月 likewise.
        LUMIKADO_TEXT_AS("Days", "1月", "month"),  LUMIKADO_TEXT_AS("Days", "2月", "month"),
        LUMIKADO_TEXT_AS("Days", "3月", "month"),  LUMIKADO_TEXT_AS("Days", "4月", "month"),
        LUMIKADO_TEXT_AS("Days", "5月", "month"),  LUMIKADO_TEXT_AS("Days", "6月", "month"),
        LUMIKADO_TEXT_AS("Days", "7月", "month"),  LUMIKADO_TEXT_AS("Days", "8月", "month"),
        LUMIKADO_TEXT_AS("Days", "9月", "month"),  LUMIKADO_TEXT_AS("Days", "10月", "month"),
        LUMIKADO_TEXT_AS("Days", "11月", "month"), LUMIKADO_TEXT_AS("Days", "12月", "month"),
    };
    static constexpr const char *weekdays[] = {
        //: A weekday's short name, Sunday first; 月 is Monday, 火 Tuesday and so on.
        LUMIKADO_TEXT_AS("Days", "日", "weekday"), LUMIKADO_TEXT_AS("Days", "月", "weekday"),
        LUMIKADO_TEXT_AS("Days", "火", "weekday"), LUMIKADO_TEXT_AS("Days", "水", "weekday"),
        LUMIKADO_TEXT_AS("Days", "木", "weekday"), LUMIKADO_TEXT_AS("Days", "金", "weekday"),
        LUMIKADO_TEXT_AS("Days", "土", "weekday"),
    };
    const std::chrono::weekday weekday{std::chrono::sys_days{date}};
    //: A day in the list of puzzles of the day: %1 the month's name, %2 the day, %3 the weekday's.
    return fill(translate("Days", "%1%2日（%3）"),
                {translate("Days", months[static_cast<unsigned>(date.month()) - 1], "month"),
                 plainText(static_cast<int>(static_cast<unsigned>(date.day()))),
                 translate("Days", weekdays[weekday.c_encoding()], "weekday")});
}

namespace {

std::string hintsTaken(int hints)
{
    return hints == 0 ? translate("Days", "ヒントなし")
                      : fill(translate("Days", "ヒント%1回", nullptr, hints), {plainText(hints)});
}

std::string solvedIn(std::int64_t ms, int hints)
{
    //: %1 the time, %2 the hints ("no hints", "2 hints").
    return fill(translate("Days", "%1で解きました（%2）"), {shownTime(ms), hintsTaken(hints)});
}

// What came of one day's puzzle, as its row in the list says it.
std::string dayResult(const Statistics::Day *day)
{
    if (!day)
        //: A day whose puzzle was never opened.
        return translate("Days", "未挑戦");
    if (day->solutionSeen)
        return translate("Days", "答えを見ました");
    if (!day->solved)
        //: A day whose puzzle was opened and not solved.
        return translate("Days", "途中");
    if (!day->onItsDate)
        //: Solved when played again on a later date: it keeps no days in a row. %1 the time, %2 the hints.
        return fill(translate("Days", "後日%1で解きました（%2）"), {shownTime(day->ms), hintsTaken(day->hints)});
    return solvedIn(day->ms, day->hints);
}

}  // namespace

std::string resultLine(const Record &record, const std::string &code)
{
    const std::chrono::year_month_day date = record.day->date;
    const int year = static_cast<int>(date.year());
    const int month = static_cast<int>(static_cast<unsigned>(date.month()));
    const int day = static_cast<int>(static_cast<unsigned>(date.day()));
    const std::string how = record.solutionSeen ? translate("Days", "答えを見てから解きました")
                                                : solvedIn(record.msSpent, record.hintsAsked);
    //: Copied to tell a friend: %1 %2 %3 the year, month and day; %4 the date written 2027-01-03; %5 the level; %6 how it was solved; %7 the puzzle's code.
    return fill(translate("Days", "ルミカド　今日の問題　%1年%2月%3日（%5）：%6。コード：%7"),
                {plainText(year), plainText(month), plainText(day), savedDate(date), levelName(dailyLevel(date)), how,
                 code});
}

StatisticsTexts statisticsTexts(const Statistics &st, std::chrono::year_month_day today)
{
    StatisticsTexts t;
    //: The statistics window's title.
    t.windowTitle = translate("Statistics", "ルミカドの記録");
    t.heading = translate("Statistics", "記録");
    for (int l = 0; l < levelCount; ++l) {
        const Statistics::Solved &solved = st.solved[static_cast<std::size_t>(l)];
        const std::string level = levelName(static_cast<Level>(l));
        const std::optional<std::int64_t> best = bestTime(solved);
        const std::optional<std::int64_t> median = medianTime(solved);
        if (solved.count == 0 || !best || !median)
            t.lines.push_back(fill(translate("Statistics", "%1：まだ解いていません。"), {level}));
        else
            //: A level: puzzles solved, the fastest time and the median time.
            t.lines.push_back(fill(translate("Statistics", "%1：%2問解きました。最速%3，中央値%4。", nullptr, solved.count),
                                   {level, plainText(solved.count), shownTime(*best), shownTime(*median)}));
    }
    t.lines.push_back(fill(translate("Statistics", "答え合わせ：正解%1回，不正解%2回。"),
                           {plainText(st.rightChecks), plainText(st.wrongChecks)}));
    t.lines.push_back(fill(translate("Statistics", "ヒントなしで解いた問題：%1問。", nullptr, st.withoutHint),
                           {plainText(st.withoutHint)}));
    t.lines.push_back(fill(translate("Statistics", "答えを見た問題：%1問。", nullptr, st.solutionsShown),
                           {plainText(st.solutionsShown)}));
    //: Puzzles solved in a row: the run going on now and the longest.
    t.lines.push_back(fill(translate("Statistics", "連続で解いた問題：現在%1問（最高%2問）。"),
                           {plainText(st.streak), plainText(st.longestStreak)}));
    const int inARow = daysInARow(st, today);
    //: The puzzles of the day solved day after day: the run going on now and the longest.
    t.lines.push_back(fill(translate("Statistics", "今日の問題を続けて解いた日数：現在%1日（最高%2日）。", nullptr, inARow),
                           {plainText(inARow), plainText(longestDaysInARow(st))}));
    std::vector<std::string> hints;
    for (int r = ruleCount - 1; r >= 0; --r)
        if (const int n = st.hintsByRule[static_cast<std::size_t>(r)]; n > 0)
            hints.push_back(ruleUses(static_cast<Rule>(r), n));
    t.lines.push_back(hints.empty()
                          //: No hint asked for yet.
                          ? translate("Statistics", "ヒントを聞いたステップ：まだありません。")
                          //: The hints asked for, by the rule of their step, hardest first.
                          : fill(translate("Statistics", "ヒントを聞いたステップ：%1。"), {listed(hints)}));
    t.daysHeading = fill(translate("Statistics", "最近%1日の今日の問題", nullptr, daysShown), {plainText(daysShown)});
    std::chrono::sys_days date{today};
    for (int k = 0; k < daysShown; ++k, date -= std::chrono::days{1}) {
        const std::chrono::year_month_day d{date};
        //: A row of the last days: %1 the date, %2 the level, %3 what came of it.
        t.days.push_back({d, fill(translate("Days", "%1：%2，%3"),
                                  {shortDate(d), levelName(dailyLevel(d)), dayResult(dayOf(st, d))})});
    }
    //: Plays the chosen day's puzzle again.
    t.playDay = translate("Statistics", "この日の問題を解く");
    t.reset = translate("Statistics", "記録を消す…");
    t.close = translate("Statistics", "閉じる");
    t.resetQuestion = translate("Statistics", "これまでの記録をすべて消しますか？　元には戻せません。");
    t.resetYes = translate("Statistics", "消す");
    t.resetNo = translate("Statistics", "消さない");
    return t;
}

}  // namespace lumikado
