// SPDX-License-Identifier: MIT
#include "game/kept/saved_run.h"

#include <array>
#include <limits>

namespace lumikado {

namespace {

// The symbols as the board's rows write them: "." for an empty square.
constexpr std::string_view symbolLetters = ".ABCDE/\\#";
constexpr std::array<std::string_view, 3> statusForms = {"start", "count", "creation"};
constexpr std::array<std::string_view, ruleCount> ruleWords = {"nobodySeen", "crossing", "firstOnLine",
                                                               "unseenPerson", "ifThen", "freeChoice"};

std::optional<Symbol> symbolOfLetter(char c)
{
    const std::size_t at = symbolLetters.find(c);
    if (at == std::string_view::npos)
        return std::nullopt;
    return static_cast<Symbol>(at);
}

// The squares in eight rows of eight, the top row first, as the board shows them.
std::string savedSquares(const Grid &grid)
{
    std::string text;
    for (int y = squaresPerSide; y >= 1; --y) {
        if (!text.empty())
            text += ' ';
        for (int x = 1; x <= squaresPerSide; ++x)
            text += symbolLetters[static_cast<std::size_t>(grid(x, y))];
    }
    return text;
}

std::optional<Grid> readSquares(std::string_view text)
{
    const std::vector<std::string_view> rows = wordsOf(text);
    if (rows.size() != squaresPerSide)
        return std::nullopt;
    Grid grid;
    for (int r = 0; r < squaresPerSide; ++r) {
        const std::string_view row = rows[static_cast<std::size_t>(r)];
        if (row.size() != squaresPerSide)
            return std::nullopt;
        for (int x = 1; x <= squaresPerSide; ++x) {
            const std::optional<Symbol> s = symbolOfLetter(row[static_cast<std::size_t>(x - 1)]);
            if (!s)
                return std::nullopt;
            grid(x, squaresPerSide - r) = *s;
        }
    }
    return grid;
}

std::string savedSymbol(Symbol s) { return std::string(1, symbolLetters[static_cast<std::size_t>(s)]); }

std::optional<Symbol> readSymbol(std::string_view text, bool person)
{
    if (text.size() != 1)
        return std::nullopt;
    const std::optional<Symbol> s = symbolOfLetter(text.front());
    if (!s || *s == symbol::empty || (person && !isPerson(*s)))
        return std::nullopt;
    return s;
}

// A word or "none".
template <class T, class Write>
std::string savedOptional(const std::optional<T> &value, Write write)
{
    return value ? std::string(write(*value)) : "none";
}

// Reads a list of words, each by `one`, into `out`; false where one does not read.
template <class Read>
bool readEach(std::string_view text, std::size_t count, Read one)
{
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!one(i, words[i]))
            return false;
    return true;
}

std::string savedCandidates(const Candidates &c)
{
    std::string text;
    for (const SquareSet s : c)
        addWord(text, savedSet(s));
    return text;
}

std::optional<Candidates> readCandidates(std::string_view text)
{
    Candidates c{};
    if (!readEach(text, c.size(), [&](std::size_t i, std::string_view w) {
            const std::optional<SquareSet> s = readSet(w);
            return s && (c[i] = *s, true);
        }))
        return std::nullopt;
    return c;
}

std::string savedSquareList(const std::vector<Cell> &cells)
{
    std::string text;
    for (const Cell &c : cells)
        addWord(text, savedCell(c));
    return text.empty() ? "-" : text;
}

// Writes the fields of `state` under `prefix`: "" for the run, "before-"
// for the run before making.
void writeState(std::string &out, const State &s, const std::string &prefix)
{
    const auto line = [&](std::string_view key, const std::string &value) {
        out += prefix;
        out += key;
        out += ' ';
        out += value;
        out += '\n';
    };
    line("board", savedSquares(s.board));
    line("answer", savedSquares(s.answer.squares));
    std::string seen;
    for (const Symbol e : s.answer.seen)
        seen += symbolLetters[static_cast<std::size_t>(e)];
    line("seen", seen);
    std::string answers = savedNumber(s.answers.count) + (s.answers.moreThanLimit ? " more" : " exactly");
    if (s.answers.first)
        addWord(answers, savedSquareList({s.answers.first->begin(), s.answers.first->end()}));
    line("answers", answers);
    line("making", savedBool(s.making));
    line("solved", savedBool(s.solved));
    line("solution-shown", savedBool(s.solutionShown));
    line("selected", savedSymbol(s.selected));
    line("selection-shown", savedBool(s.selectionShown));
    std::string placed;
    for (const std::optional<Cell> &at : s.placed)
        addWord(placed, savedCell(at));
    line("placed", placed);
    line("puzzles", savedNumber(s.puzzles));
    line("try", savedNumber(s.attemptNumber));
    line("right", savedNumber(s.correctAnswers));
    line("wrong", savedNumber(s.wrongAnswers));
    line("status-form", std::string(statusForms[static_cast<std::size_t>(s.statusForm)]));
    line("marks", savedSet(s.marks));
    line("level", std::string(levelWord(s.level)));
    line("puzzle-level", savedOptional(s.puzzleLevel, levelWord));
    line("drawn-at", savedOptional(s.drawnAt, levelWord));
    line("told", savedCandidates(s.told));
    line("hint-rung", savedNumber(s.hintRung));
    line("hinted", savedBool(s.hinted));
    line("time", savedNumber(s.msSpent));
    if (const std::optional<Deduction::Step> &step = s.hintStep) {
        line("hint-rule", std::string(ruleWords[static_cast<std::size_t>(step->rule)]));
        std::string lookoutsRead;
        for (const int e : step->lookouts)
            addWord(lookoutsRead, savedNumber(e));
        line("hint-lookouts", lookoutsRead.empty() ? "-" : lookoutsRead);
        line("hint-person", savedOptional(step->person, savedSymbol));
        line("hint-supposed", savedCell(step->supposed));
        line("hint-looked", savedSet(step->looked));
        line("hint-after", savedCandidates(step->after));
        line("hint-nobody", savedSet(step->nobody));
        line("hint-placed", savedOptional(step->placedPerson, savedSymbol) + " " + savedCell(step->placed));
    } else {
        line("hint-rule", "none");
    }
}

std::optional<Deduction::Step> readStep(SavedFields &f, const std::string &prefix, std::string_view rule)
{
    Deduction::Step step{};
    std::size_t r = 0;
    while (r < ruleWords.size() && ruleWords[r] != rule)
        ++r;
    if (r == ruleWords.size())
        return std::nullopt;
    step.rule = static_cast<Rule>(r);
    if (const std::string_view read = f.take(prefix + "hint-lookouts"); read != "-")
        for (const std::string_view w : wordsOf(read)) {
            const std::optional<std::int64_t> e = readNumber(w, 0, lookoutCount - 1);
            if (!e)
                return std::nullopt;
            step.lookouts.push_back(static_cast<int>(*e));
        }
    if (const std::string_view person = f.take(prefix + "hint-person"); person != "none") {
        step.person = readSymbol(person, true);
        if (!step.person)
            return std::nullopt;
    }
    const bool supposed = readCell(f.take(prefix + "hint-supposed"), step.supposed);
    const std::optional<SquareSet> looked = readSet(f.take(prefix + "hint-looked"));
    const std::optional<Candidates> after = readCandidates(f.take(prefix + "hint-after"));
    const std::optional<SquareSet> nobody = readSet(f.take(prefix + "hint-nobody"));
    const std::vector<std::string_view> placed = wordsOf(f.take(prefix + "hint-placed"));
    if (!supposed || !looked || !after || !nobody || placed.size() != 2)
        return std::nullopt;
    step.looked = *looked;
    step.after = *after;
    step.nobody = *nobody;
    if (placed[0] != "none") {
        step.placedPerson = readSymbol(placed[0], true);
        if (!step.placedPerson)
            return std::nullopt;
    }
    if (!readCell(placed[1], step.placed))
        return std::nullopt;
    return step;
}

// Whether the people on `board` are those `placed` says, each on one square.
bool peopleAgree(const State &s)
{
    std::array<int, personCount> seen{};
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (const Symbol held = s.board(x, y); isPerson(held)) {
                ++seen[static_cast<std::size_t>(held - symbol::personA)];
                if (s.placed[static_cast<std::size_t>(sideRowOf(held))] != Cell{x, y})
                    return false;
            }
    for (int p = 0; p < personCount; ++p)
        if (seen[static_cast<std::size_t>(p)] != (s.placed[static_cast<std::size_t>(p)] ? 1 : 0))
            return false;
    return true;
}

std::optional<State> readState(SavedFields &f, const std::string &prefix)
{
    State s;
    const auto field = [&](std::string_view key) { return f.take(prefix + std::string(key)); };
    const auto flag = [&](std::string_view key, bool &out) {
        const std::optional<bool> b = readBool(field(key));
        return b && (out = *b, true);
    };
    const auto counter = [&](std::string_view key, State::Counter &out) {
        const std::optional<std::int64_t> n = readNumber(field(key), 0, std::numeric_limits<State::Counter>::max());
        return n && (out = static_cast<State::Counter>(*n), true);
    };
    const std::optional<Grid> board = readSquares(field("board"));
    const std::optional<Grid> answer = readSquares(field("answer"));
    if (!board || !answer)
        return std::nullopt;
    s.board = *board;
    s.answer.squares = *answer;
    const std::string_view seen = field("seen");
    if (seen.size() != lookoutCount)
        return std::nullopt;
    for (int e = 0; e < lookoutCount; ++e) {
        const std::optional<Symbol> person = symbolOfLetter(seen[static_cast<std::size_t>(e)]);
        if (!person || (*person != symbol::empty && !isPerson(*person)))
            return std::nullopt;
        s.answer.seen[static_cast<std::size_t>(e)] = *person;
    }
    const std::vector<std::string_view> answers = wordsOf(field("answers"));
    if (answers.size() != 2 && answers.size() != 2 + personCount)
        return std::nullopt;
    const std::optional<std::int64_t> count = readNumber(answers[0], 0, 1'000'000);
    if (!count || (answers[1] != "more" && answers[1] != "exactly"))
        return std::nullopt;
    s.answers.count = static_cast<int>(*count);
    s.answers.moreThanLimit = answers[1] == "more";
    if (answers.size() > 2) {
        PersonSquares first{};
        for (int p = 0; p < personCount; ++p) {
            std::optional<Cell> at;
            if (!readCell(answers[static_cast<std::size_t>(2 + p)], at) || !at)
                return std::nullopt;
            first[static_cast<std::size_t>(p)] = *at;
        }
        s.answers.first = first;
    }
    if (!flag("making", s.making) || !flag("solved", s.solved) || !flag("solution-shown", s.solutionShown) ||
        !flag("selection-shown", s.selectionShown) || !flag("hinted", s.hinted))
        return std::nullopt;
    const std::optional<Symbol> selected = readSymbol(field("selected"), false);
    if (!selected)
        return std::nullopt;
    s.selected = *selected;
    if (!readEach(field("placed"), s.placed.size(), [&](std::size_t k, std::string_view w) {
            return readCell(w, s.placed[k]);
        }))
        return std::nullopt;
    if (!counter("puzzles", s.puzzles) || !counter("try", s.attemptNumber) || !counter("right", s.correctAnswers) ||
        !counter("wrong", s.wrongAnswers))
        return std::nullopt;
    const std::string_view form = field("status-form");
    std::size_t fi = 0;
    while (fi < statusForms.size() && statusForms[fi] != form)
        ++fi;
    if (fi == statusForms.size())
        return std::nullopt;
    s.statusForm = static_cast<StatusForm>(fi);
    const std::optional<SquareSet> marks = readSet(field("marks"));
    const std::optional<Level> level = readLevel(field("level"));
    const std::optional<Candidates> told = readCandidates(field("told"));
    const std::optional<std::int64_t> rung = readNumber(field("hint-rung"), 0, 3);
    const std::optional<std::int64_t> time = readNumber(field("time"), 0, std::numeric_limits<std::int64_t>::max());
    if (!marks || !level || !told || !rung || !time)
        return std::nullopt;
    s.marks = *marks;
    s.level = *level;
    s.told = *told;
    s.hintRung = static_cast<int>(*rung);
    s.msSpent = *time;
    for (auto [key, out] : {std::pair{"puzzle-level", &s.puzzleLevel}, std::pair{"drawn-at", &s.drawnAt}}) {
        if (const std::string_view word = field(key); word != "none") {
            *out = readLevel(word);
            if (!*out)
                return std::nullopt;
        }
    }
    if (const std::string_view rule = field("hint-rule"); rule != "none") {
        s.hintStep = readStep(f, prefix, rule);
        if (!s.hintStep)
            return std::nullopt;
    }
    // What the rules could not have made is not played on.
    if (!s.making && withoutPersons(s.board) != withoutPersons(s.answer.squares))
        return std::nullopt;
    if (!peopleAgree(s) || (!s.making && !isPerson(s.selected)))
        return std::nullopt;
    return s;
}

}  // namespace

std::string savedRunText(const State &state, const Cursor &cursor)
{
    std::string out = savedHeading("state", runVersion) + "\n";
    writeState(out, state, "");
    out += "cursor " + savedCell(cellAt(cursor.cell)) + " " + (cursor.shown ? "shown" : "hidden") + " " +
           (cursor.typedColumn ? savedNumber(*cursor.typedColumn) : "-") + "\n";
    out += "zoom " + savedNumber(state.zoom) + "\n";
    out += "making-before " + savedBool(!state.beforeMaking.empty()) + "\n";
    if (!state.beforeMaking.empty())
        writeState(out, state.beforeMaking.front(), "before-");
    out += "end\n";
    return out;
}

ReadRun readSavedRun(std::string_view text)
{
    SavedFields f = SavedFields::read(text, "state", runVersion);
    if (f.problem())
        return {std::nullopt, *f.problem()};
    std::optional<State> state = readState(f, "");
    const std::vector<std::string_view> cursor = wordsOf(f.take("cursor"));
    const std::optional<bool> before = readBool(f.take("making-before"));
    if (!state || cursor.size() != 3 || !before)
        return {};
    SavedRun run{*state, {}};
    // Kept since the window could be zoomed: a file from before has none.
    if (const std::optional<std::string_view> zoom = f.takeIfThere("zoom")) {
        const std::optional<std::int64_t> percent = readNumber(*zoom, State::smallestZoom, State::largestZoom);
        if (!percent || *percent % State::zoomStep != 0)
            return {};
        run.state.zoom = static_cast<int>(*percent);
    }
    std::optional<Cell> at;
    if (!readCell(cursor[0], at, true) || !at || (cursor[1] != "shown" && cursor[1] != "hidden"))
        return {};
    run.cursor.cell = cellIndex(*at);
    run.cursor.shown = cursor[1] == "shown";
    if (cursor[2] != "-") {
        const std::optional<std::int64_t> column = readNumber(cursor[2], 0, gridSize - 1);
        if (!column)
            return {};
        run.cursor.typedColumn = static_cast<int>(*column);
    }
    if (*before) {
        std::optional<State> kept = readState(f, "before-");
        // Only a puzzle being made has a run before it, and that run is no
        // puzzle being made.
        if (!kept || kept->making || !run.state.making)
            return {};
        run.state.beforeMaking = {std::move(*kept)};
    }
    if (!f.whole())
        return {};
    return {std::move(run), SavedProblem::damaged};
}

}  // namespace lumikado
