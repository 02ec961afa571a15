// SPDX-License-Identifier: MIT
// The rules of deduction taught one by one: what each says, and a step of
// it taken from a real puzzle, drawn on a small board.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/deduction.h"
#include "engine/puzzle.h"

namespace lumikado {

// A cell of the small board: what it shows and what the step does with it.
struct LessonCell {
    std::string glyph;     // a mirror, a person known to stand there, or what a lookout sees
    bool lookout = false;
    bool corner = false;
    bool cited = false;    // a lookout the step needs
    bool read = false;     // a square the step reads
    bool nobody = false;   // a square known, before the step, to hold nobody
    bool shownEmpty = false;  // a square the step shows to hold nobody
    bool shownPlaced = false; // the square the step shows its person on; the glyph is the person
    bool operator==(const LessonCell &) const = default;
};

struct Lesson {
    Rule rule;
    std::string name;     // as the Practise menu names it
    std::string about;    // the rule in general
    std::string example;  // the step on the board, as the explanation says it: "例：…"
    std::string spoken;   // all three, as a screen reader reads the rule
    std::array<LessonCell, cellCount> board{};  // by cell index
    // Where it comes from: the puzzle, and the step as it was taken there.
    Puzzle puzzle;
    Deduction::Step step;
};

struct Lessons {
    std::string windowTitle;
    std::string heading;
    std::string close;
    std::vector<Lesson> lessons{};  // one for each rule, the easiest first
};

// In the player's language. The puzzles are drawn once, the same each time.
Lessons lessons();

}  // namespace lumikado
