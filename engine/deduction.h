// SPDX-License-Identifier: MIT
// Deduction as a person does it: from a puzzle's mirrors and lookouts and
// what is known so far (where each person may still stand), the next step
// of reasoning, by a small ordered table of named rules, the easiest first.
// Every step's conclusion holds in every answer that fits what was known.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/solver.h"
#include "engine/trace.h"

namespace lumikado {

std::vector<Cell> squaresOf(SquareSet set);  // in square number order

// The rules, from the easiest. The grade of a puzzle is the hardest it needs.
enum class Rule {
    nobodySeen,    // a lookout that sees nobody: nobody stands on its line
    crossing,      // a person stands on the line of every lookout that sees them
    firstOnLine,   // nobody stands between a lookout and the first person it sees
    unseenPerson,  // a person no lookout sees stands where every line meets somebody first
    ifThen,        // one step of "if … then": a square that leads to a contradiction
    freeChoice,    // nothing follows: several answers, each right
};
inline constexpr int ruleCount = 6;

// A puzzle as the rules see it: its squares without people and its lookouts.
class Deduction {
public:
    Deduction(const Grid &squares, const LookoutsSeen &seen);

    // Before anything is known: every free square for everybody.
    Candidates start() const;

    // One step.
    struct Step {
        Rule rule;
        // The lookouts it needs, by number in `lookouts`: with what was known
        // they are enough for what follows, and none of them can be left out.
        std::vector<int> lookouts{};
        std::optional<Symbol> person{}; // the person it is about, if one
        std::optional<Cell> supposed{}; // the square an "if … then" supposes
        SquareSet looked = 0;           // the squares it reads
        Candidates after{};             // what is known once it is taken
        SquareSet nobody = 0;           // squares it newly shows hold nobody
        // Whom the step shows where they stand, if anybody, and where.
        std::optional<Symbol> placedPerson{};
        std::optional<Cell> placed{};
        bool operator==(const Step &) const = default;
    };

    // The next step from `known`, at most of `hardest` rule; none where no
    // rule up to it learns anything, or where everybody is placed.
    // `known` must hold every answer that is meant (a free choice narrows it).
    std::optional<Step> next(const Candidates &known, Rule hardest = Rule::freeChoice) const;

    // Whether `known` leaves somebody nowhere to stand, or breaks a lookout
    // once everybody is placed.
    bool contradicts(const Candidates &known) const;

    // Squares nobody can stand on, by `known` (mirrors too).
    SquareSet nobodyAt(const Candidates &known) const;

    // The steps from the start to the answer, each from what those before
    // it showed; where several answers remain, up to the free choice where
    // they part.
    std::vector<Step> explanation() const;

    // The hardest rule that taking steps from the start needs to place
    // everybody, if the rules up to ifThen alone do it.
    std::optional<Rule> grade() const;

private:
    std::optional<Step> uncited(const Candidates &known, Rule hardest) const;
    // The step's lookouts cut down to those it cannot do without.
    void cite(Step &step, const Candidates &known) const;
    // Whether what `step` shows follows from `known` and the lookouts in
    // `heeded` alone.
    bool follows(const Step &step, const Candidates &known, LookoutSet heeded) const;
    // The simple rules up to unseenPerson, taken until nothing changes.
    Candidates settled(Candidates known, Rule hardest) const;
    std::optional<Step> simpleStep(const Candidates &known, Rule rule) const;
    std::optional<Step> ifThenStep(const Candidates &known) const;
    std::optional<Step> freeChoiceStep(const Candidates &known) const;
    void finish(Step &step, const Candidates &before) const;

    Grid m_squares;
    LookoutsSeen m_seen;
    SquareSet m_free = 0;
    std::array<LineSquares, lookoutCount> m_lines;
};

}  // namespace lumikado
