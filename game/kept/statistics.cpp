// SPDX-License-Identifier: MIT
#include "game/kept/statistics.h"

#include <algorithm>
#include <limits>

namespace lumikado {

namespace {

void countUp(int &n)
{
    if (n < std::numeric_limits<int>::max())
        ++n;
}

}  // namespace

Standing standingOf(const State &state)
{
    // While a puzzle is made, the one set aside is the one left open or not.
    const State &puzzle = state.position.is(Phase::making) && !state.beforeMaking.empty() ? state.beforeMaking.front()
                                                                                           : state;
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
    if (is.correctAnswers > was.correctAnswers)
        countUp(st.rightChecks);
    if (is.wrongAnswers > was.wrongAnswers)
        countUp(st.wrongChecks);
    if (before.phase == Phase::solving && after.phase == Phase::solved) {
        Statistics::Solved &solved = st.solved[static_cast<std::size_t>(countedLevel(after))];
        countUp(solved.count);
        solved.times.push_back(is.msSpent);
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
}

void countHint(Statistics &st, Rule rule) { countUp(st.hintsByRule[static_cast<std::size_t>(rule)]); }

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
    out += "end\n";
    return out;
}

ReadStatistics readStatistics(std::string_view text)
{
    SavedFields f = SavedFields::read(text, "statistics", statisticsVersion, 1);
    if (f.problem())
        return {std::nullopt, *f.problem()};
    Statistics st;
    bool read = true;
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
    if (f.version() >= 2) {
        const std::vector<std::string_view> hints = wordsOf(f.take("hints-by-rule"));
        read = read && hints.size() == st.hintsByRule.size();
        for (std::size_t r = 0; read && r < hints.size(); ++r) {
            const std::optional<std::int64_t> n = readNumber(hints[r], 0, std::numeric_limits<int>::max());
            read = read && n;
            st.hintsByRule[r] = static_cast<int>(n.value_or(0));
        }
    }
    if (!read || !f.whole())
        return {};
    return {st, SavedProblem::damaged};
}

}  // namespace lumikado
