// SPDX-License-Identifier: MIT
#include "game/presentation/lessons.h"

#include <bit>
#include <optional>
#include <utility>

#include "engine/generator.h"
#include "engine/random_source.h"
#include "game/words/hint_texts.h"
#include "game/words/translation.h"

namespace lumikado {

namespace {

// Makes one lesson for each rule listed here, in this order, from a real puzzle in which the rule
// is the next step. exampleOf() searches for that puzzle, examples() keeps the finds for the rest
// of the run, and boardOf() draws the position with the step marked on it. lessons() joins these
// with texts it fetches anew on each call.
constexpr Rule taught[] = {Rule::nobodySeen, Rule::crossing, Rule::firstOnLine, Rule::unseenPerson, Rule::ifThen};

// `known` is what was known just before `step`, not after it, so the board can show the position
// the step starts from.
struct Example {
    Puzzle puzzle;
    Candidates known;
    Deduction::Step step;
};

// The first step of `rule` on the way through the first puzzle, by seed,
// that has one whose conclusion is about its own person, if it places
// anybody: a lesson that places someone else teaches two things at once.
Example exampleOf(Rule rule)
{
    const Level level = easiestLevelNeeding(rule);
    // Seeds are tried in order from 1, so the search repeats the same way each time. It has no
    // upper limit: a rule that never gives a fitting step would keep it running forever.
    for (std::uint64_t seed = 1;; ++seed) {
        RandomSource random = seededRandom(seed);
        Puzzle puzzle = makePuzzle(random, level);
        const Deduction deduction(withoutPersons(puzzle.squares), puzzle.seen);
        Candidates known = deduction.start();
        while (const std::optional<Deduction::Step> step = deduction.next(known)) {
            if (step->rule == rule && (!step->placed || step->placedPerson == step->person))
                return {std::move(puzzle), known, *step};
            // Each step works from what the last one left; without this, next() would be asked
            // about the same position again.
            known = step->after;
        }
    }
}

const std::vector<Example> &examples()
{
    // The search runs once, on the first call, and later calls get the same list.
    static const std::vector<Example> all = [] {
        std::vector<Example> out;
        for (const Rule rule : taught)
            out.push_back(exampleOf(rule));
        return out;
    }();
    return all;
}

// Draws in layers, and the order matters: the squares and lookout numbers first, then the persons
// already known, then the marks, and last the person the step places, whose glyph replaces what
// was there.
std::array<LessonCell, cellCount> boardOf(const Example &example)
{
    std::array<LessonCell, cellCount> board{};
    const Grid squares = withoutPersons(example.puzzle.squares);
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y) {
            LessonCell &cell = board[static_cast<std::size_t>(cellIndex(x, y))];
            cell.corner = isCorner(x, y);
            cell.lookout = isLookout(x, y);
            if (isInterior(x, y))
                cell.glyph = std::string(glyphs[static_cast<std::size_t>(squares(x, y))]);
        }
    for (int e = 0; e < lookoutCount; ++e) {
        LessonCell &cell = board[static_cast<std::size_t>(cellIndex(lookouts[e].cell))];
        cell.glyph = std::string(glyphs[static_cast<std::size_t>(example.puzzle.seen[e])]);
    }
    for (const int e : example.step.lookouts)
        board[static_cast<std::size_t>(cellIndex(lookouts[e].cell))].cited = true;
    SquareSet anybody = 0;
    // A person with one candidate square left is known to stand there and is drawn. `anybody`
    // gathers the candidates of all persons, for the test of empty squares below.
    for (int p = 0; p < personCount; ++p) {
        anybody |= example.known[p];
        if (std::has_single_bit(example.known[p]))
            board[static_cast<std::size_t>(cellIndex(squaresOf(example.known[p]).front()))].glyph =
                std::string(glyphs[static_cast<std::size_t>(symbol::personA + p)]);
    }
    for (int n = 0; n < squareCount; ++n) {
        const Cell at = squareAt(n);
        LessonCell &cell = board[static_cast<std::size_t>(cellIndex(at))];
        cell.read = (example.step.looked >> n) & 1;
        // An empty square that is no person's candidate was ruled out before the step. What the
        // step itself rules out is marked apart, as `shownEmpty`.
        cell.nobody = squares[at] == symbol::empty && !((anybody >> n) & 1);
        cell.shownEmpty = (example.step.nobody >> n) & 1;
    }
    if (example.step.placed) {
        LessonCell &cell = board[static_cast<std::size_t>(cellIndex(*example.step.placed))];
        cell.shownPlaced = true;
        cell.glyph = std::string(glyphs[static_cast<std::size_t>(*example.step.placedPerson)]);
    }
    return board;
}

}  // namespace

Lessons lessons()
{
    const LessonTexts texts = lessonTexts();
    Lessons out{.windowTitle = texts.windowTitle, .heading = texts.heading, .close = texts.close, .lessons = {}};
    for (const Example &example : examples()) {
        Lesson lesson{.rule = example.step.rule,
                      .name = itemName(input::PractiseChosen{example.step.rule}),
                      .about = ruleAbout(example.step.rule),
                      .example = fill(texts.example, {explanationSentences({example.step}).front()}),
                      .spoken = {},
                      .board = boardOf(example),
                      .puzzle = example.puzzle,
                      .step = example.step};
        // Filled in last, as it is put together from the lesson's own name, text and example.
        lesson.spoken = fill(texts.spoken, {lesson.name, lesson.about, lesson.example});
        out.lessons.push_back(std::move(lesson));
    }
    return out;
}

}  // namespace lumikado
