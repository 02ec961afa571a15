// SPDX-License-Identifier: MIT
#include "game/kept/statistics.h"

#include <algorithm>
#include <limits>

namespace lumikado {

namespace {

// Keeps the player's lifetime counts by comparing a snapshot of the run before an event with one
// after it, and turns them into text and back. The caller takes both snapshots with standingOf()
// and hands them to record(), which raises counts, ends or extends the streak, and then updates
// the list of days. That list stays sorted by date with one entry a date, since the lookups are
// binary searches. Counts go up through countUp(), which stops at the largest int instead of
// overflowing.
void countUp(int &n)
{
    if (n < std::numeric_limits<int>::max())
        ++n;
}

bool earlier(const Statistics::Day &day, std::chrono::year_month_day date) { return day.date < date; }

// Finds the entry of a date or makes an empty one. The reference points into `days`, so it is good
// only until the next insertion there.
Statistics::Day &dayFor(Statistics &st, std::chrono::year_month_day date)
{
    auto at = std::lower_bound(st.days.begin(), st.days.end(), date, earlier);
    // lower_bound gives the first day not earlier than `date`, which is also where a missing one
    // belongs: with the 3rd and the 7th kept, the 5th goes in before the 7th and the order holds.
    if (at == st.days.end() || at->date != date)
        at = st.days.insert(at, Statistics::Day{.date = date});
    return *at;
}

// The day's puzzle came, was solved, or its solution seen: the first solve
// stays, so that a day played again never counts twice.
void recordDay(Statistics &st, const Standing &before, const Standing &after)
{
    const Record &was = before.record;
    const Record &is = after.record;
    if (!is.day)
        return;
    // A puzzle counts as come when the day differs or the puzzle count moved, so playing the same
    // date again is noticed too.
    const bool came = is.day != was.day || is.puzzles != was.puzzles;
    const bool solvedNow = before.phase == Phase::solving && after.phase == Phase::solved;
    const bool seenNow = !was.solutionSeen && is.solutionSeen;
    if (!came && !solvedNow && !seenNow)
        return;
    Statistics::Day &day = dayFor(st, is.day->date);
    // Nothing after the first solve changes the entry: neither a faster time nor a solution seen
    // on a later play.
    if (day.solved)
        return;
    // Once set, this stays set over all plays of the date. A solution seen on the first play still
    // marks the day when a second play solves it, and keepsTheRow() then refuses it.
    day.solutionSeen = day.solutionSeen || seenNow;
    if (solvedNow) {
        day.solved = true;
        day.solutionSeen = day.solutionSeen || is.solutionSeen;
        day.onItsDate = is.day->onItsDate;
        day.ms = is.msSpent;
        day.hints = is.hintsAsked;
    }
}

std::chrono::year_month_day dayBefore(std::chrono::year_month_day date)
{
    // Going through sys_days makes the step cross months and years: the day before 1 March 2024 is
    // 29 February 2024.
    return std::chrono::sys_days{date} - std::chrono::days{1};
}

}  // namespace

Standing standingOf(const State &state)
{
    // While a puzzle is made, the one set aside is the one left open or not.
    const State &puzzle = state.position.is(Phase::making) && !state.beforeMaking.empty() ? state.beforeMaking.front()
                                                                                           : state;
    // The phase is that of the state itself, even while making, but `open` is asked of the puzzle
    // set aside. So record() can tell that a puzzle was given up although the phase before was not
    // solving.
    return {.phase = state.position.phase,
            .record = state.record,
            .puzzleLevel = state.puzzleLevel,
            .open = puzzle.position.is(Phase::solving)};
}

Level countedLevel(const Standing &s) { return s.record.drawnAt.value_or(s.puzzleLevel.value_or(Level::classic)); }

void record(Statistics &st, const Standing &before, const Standing &after)
{
    const Record &was = before.record;
    const Record &is = after.record;
    // Only a rise counts, and it counts once. A counter that falls back between the snapshots adds
    // nothing.
    if (is.correctAnswers > was.correctAnswers)
        countUp(st.rightChecks);
    if (is.wrongAnswers > was.wrongAnswers)
        countUp(st.wrongChecks);
    // Only the step from solving to solved counts, so later events on a solved board add no second
    // solve.
    if (before.phase == Phase::solving && after.phase == Phase::solved) {
        Statistics::Solved &solved = st.solved[static_cast<std::size_t>(countedLevel(after))];
        countUp(solved.count);
        solved.times.push_back(is.msSpent);
        // At most one time is added per event, so dropping one is enough: the 1001st time pushes
        // out the first. `count` goes on rising regardless.
        if (solved.times.size() > Statistics::keptTimes)
            solved.times.erase(solved.times.begin());
        // A solve after the solution was seen, and undone, is no solve of one's own.
        if (!is.hinted && !is.solutionSeen)
            countUp(st.withoutHint);
        if (!is.solutionSeen) {
            countUp(st.streak);
            st.longestStreak = std::max(st.longestStreak, st.streak);
        }
    }
    if (!was.solutionSeen && is.solutionSeen) {
        countUp(st.solutionsShown);
        st.streak = 0;
    }
    // Another puzzle came while this one was open: it was given up.
    if (is.puzzles != was.puzzles && before.open)
        st.streak = 0;
    // The days come last but do not depend on the counts above; they are worked out from the two
    // snapshots alone.
    recordDay(st, before, after);
}

// Null where the date has no entry. The pointer goes into `days`, so do not hold it across a call
// to record(), which may insert.
const Statistics::Day *dayOf(const Statistics &st, std::chrono::year_month_day date)
{
    const auto at = std::lower_bound(st.days.begin(), st.days.end(), date, earlier);
    return at != st.days.end() && at->date == date ? &*at : nullptr;
}

bool keepsTheRow(const Statistics::Day &day) { return day.solved && day.onItsDate && !day.solutionSeen; }

// Walks back a day at a time from today, or from yesterday where today does not count yet. With
// the 10th unsolved, the 9th and 8th kept and no entry for the 7th, the result is 2.
int daysInARow(const Statistics &st, std::chrono::year_month_day today)
{
    std::chrono::year_month_day date = today;
    if (const Statistics::Day *played = dayOf(st, today); !played || !keepsTheRow(*played)) {
        // Today's solution seen breaks the row; today not yet solved leaves it.
        if (played && played->solutionSeen)
            return 0;
        date = dayBefore(today);
    }
    int n = 0;
    // A date without an entry gives null and ends the walk just as a day that breaks the row does.
    for (const Statistics::Day *day; (day = dayOf(st, date)) && keepsTheRow(*day); date = dayBefore(date))
        countUp(n);
    return n;
}

int longestDaysInARow(const Statistics &st)
{
    int longest = 0, n = 0;
    std::optional<std::chrono::year_month_day> last;
    for (const Statistics::Day &day : st.days) {
        if (!keepsTheRow(day)) {
            n = 0;
            continue;
        }
        // The row grows only if the kept day before it is the calendar day before; a gap starts
        // again at 1. Kept days 1, 2, 4, 5, 6 give 1, 2, 1, 2, 3, so the longest is 3.
        n = last && dayBefore(day.date) == *last && n > 0 ? n + 1 : 1;
        last = day.date;
        longest = std::max(longest, n);
    }
    return longest;
}

// The rule's value is its place in the array and in the saved line, so reordering the rules would
// give saved counts to other rules.
void countHint(Statistics &st, Rule rule) { countUp(st.hintsByRule[static_cast<std::size_t>(rule)]); }

// Looks only at the times still kept, so a record older than the latest 1000 solves of the level
// is forgotten.
std::optional<std::int64_t> bestTime(const Statistics::Solved &solved)
{
    if (solved.times.empty())
        return std::nullopt;
    return *std::min_element(solved.times.begin(), solved.times.end());
}

std::optional<std::int64_t> medianTime(const Statistics::Solved &solved)
{
    if (solved.times.empty())
        return std::nullopt;
    std::vector<std::int64_t> sorted = solved.times;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t half = sorted.size() / 2;
    // With an even number, the middle of the two central times, rounded down: 100, 200, 301, 400
    // give 200 + 101 / 2 = 250. Adding half the difference avoids the overflow a plain sum could
    // bring.
    return sorted.size() % 2 ? sorted[half] : sorted[half - 1] + (sorted[half] - sorted[half - 1]) / 2;
}

std::string statisticsText(const Statistics &st)
{
    std::string out = savedHeading("statistics", statisticsVersion) + "\n";
    const auto line = [&](const std::string &key, const std::string &value) { out += key + " " + value + "\n"; };
    for (int l = 0; l < levelCount; ++l) {
        const Statistics::Solved &solved = st.solved[static_cast<std::size_t>(l)];
        const std::string level(levelWord(static_cast<Level>(l)));
        line("solved-" + level, savedNumber(solved.count));
        std::string times;
        for (const std::int64_t t : solved.times)
            addWord(times, savedNumber(t));
        // A dash stands for no times, and readStatistics() looks for it before it splits the value
        // into numbers.
        line("times-" + level, times.empty() ? "-" : times);
    }
    line("right-checks", savedNumber(st.rightChecks));
    line("wrong-checks", savedNumber(st.wrongChecks));
    line("without-hint", savedNumber(st.withoutHint));
    line("solutions-shown", savedNumber(st.solutionsShown));
    line("streak", savedNumber(st.streak));
    line("longest-streak", savedNumber(st.longestStreak));
    std::string hints;
    for (const int n : st.hintsByRule)
        addWord(hints, savedNumber(n));
    line("hints-by-rule", hints);
    // Five words follow the key, in the order readStatistics() picks them by position. A change
    // here needs the same change there and a new version.
    for (const Statistics::Day &day : st.days)
        line("day-" + savedDate(day.date), std::string(day.solved ? "solved" : "unsolved") + " " +
                                               (day.onItsDate ? "on-its-date" : "later") + " " +
                                               (day.solutionSeen ? "solution-seen" : "solution-unseen") + " " +
                                               savedNumber(day.ms) + " " + savedNumber(day.hints));
    out += "end\n";
    return out;
}

// All or nothing: one bad value rejects the whole text. Success is told by `statistics` being set,
// not by `problem`.
ReadStatistics readStatistics(std::string_view text)
{
    SavedFields f = SavedFields::read(text, "statistics", statisticsVersion, 1);
    if (f.problem())
        return {std::nullopt, *f.problem()};
    Statistics st;
    // Cleared by the first bad value and never set again; the reading goes on, and the verdict
    // falls at the end.
    bool read = true;
    // The upper bound makes the cast to int lossless. A value that cannot be read leaves 0 and
    // clears `read`.
    const auto count = [&](const std::string &key, int &out) {
        const std::optional<std::int64_t> n = readNumber(f.take(key), 0, std::numeric_limits<int>::max());
        read = read && n;
        out = static_cast<int>(n.value_or(0));
    };
    for (int l = 0; l < levelCount; ++l) {
        Statistics::Solved &solved = st.solved[static_cast<std::size_t>(l)];
        const std::string level(levelWord(static_cast<Level>(l)));
        count("solved-" + level, solved.count);
        if (const std::string_view times = f.take("times-" + level); times != "-")
            for (const std::string_view w : wordsOf(times)) {
                const std::optional<std::int64_t> t = readNumber(w, 0, std::numeric_limits<std::int64_t>::max());
                // The size is tested before the push, so 1000 times pass and one more makes the
                // text damaged.
                read = read && t && solved.times.size() < Statistics::keptTimes;
                solved.times.push_back(t.value_or(0));
            }
    }
    count("right-checks", st.rightChecks);
    count("wrong-checks", st.wrongChecks);
    count("without-hint", st.withoutHint);
    count("solutions-shown", st.solutionsShown);
    count("streak", st.streak);
    count("longest-streak", st.longestStreak);
    // Text of version 1 has no such line, so its counts stay at zero.
    if (f.version() >= 2) {
        const std::vector<std::string_view> hints = wordsOf(f.take("hints-by-rule"));
        // The number of counts must match the rules exactly; the loop below indexes the array only
        // if it does.
        read = read && hints.size() == st.hintsByRule.size();
        for (std::size_t r = 0; read && r < hints.size(); ++r) {
            const std::optional<std::int64_t> n = readNumber(hints[r], 0, std::numeric_limits<int>::max());
            read = read && n;
            st.hintsByRule[r] = static_cast<int>(n.value_or(0));
        }
    }
    if (f.version() >= 3)
        for (const auto &[date, value] : f.takeEach("day-")) {
            const std::vector<std::string_view> w = wordsOf(value);
            if (w.size() != 5) {
                read = false;
                continue;
            }
            // Three results: yes, no, or nothing for any other word, which counts as damage.
            const auto either = [](std::string_view word, std::string_view yes, std::string_view no) {
                return word == yes ? std::optional(true) : word == no ? std::optional(false) : std::nullopt;
            };
            const std::optional<std::chrono::year_month_day> d = readDate(date);
            const std::optional<bool> solved = either(w[0], "solved", "unsolved");
            const std::optional<bool> onItsDate = either(w[1], "on-its-date", "later");
            const std::optional<bool> seen = either(w[2], "solution-seen", "solution-unseen");
            const std::optional<std::int64_t> ms = readNumber(w[3], 0, std::numeric_limits<std::int64_t>::max());
            const std::optional<std::int64_t> hints = readNumber(w[4], 0, std::numeric_limits<int>::max());
            read = read && d && solved && onItsDate && seen && ms && hints;
            // The values are taken out only here, where `read` proves that each was present.
            if (read)
                st.days.push_back({.date = *d, .solved = *solved, .solutionSeen = *seen, .onItsDate = *onItsDate,
                                   .ms = *ms, .hints = static_cast<int>(*hints)});
        }
    if (!read || !f.whole())
        return {};
    return {st, SavedProblem::damaged};
}

}  // namespace lumikado
