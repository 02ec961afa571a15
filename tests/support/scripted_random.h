// SPDX-License-Identifier: MIT
// A random source that gives exactly the draws a test lists, and fails loudly
// when the code under test asks for one more.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/puzzle_code.h"
#include "engine/solver.h"
#include "engine/random_source.h"

namespace lumikado::testing {

// The draw that gives square coordinate c (1 to 8).
constexpr double coordinateDraw(int c) { return (c - 0.5) / 8.0; }
// The draw that gives mirror kind 6 ("／") or 7 ("＼").
constexpr double mirrorDraw(Symbol kind) { return kind == symbol::slash ? 0.25 : 0.75; }

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<double> draws)
        : m_state(std::make_shared<State>(State{std::move(draws), 0}))
    {
    }

    RandomSource source() const
    {
        return [state = m_state] {
            if (state->next >= state->draws.size())
                throw std::out_of_range("more random draws than scripted");
            return state->draws[state->next++];
        };
    }
    std::size_t used() const { return m_state->next; }
    std::size_t size() const { return m_state->draws.size(); }

private:
    struct State {
        std::vector<double> draws;
        std::size_t next;
    };
    std::shared_ptr<State> m_state;
};

}  // namespace lumikado::testing

namespace lumikado::testing {

// A mirror of a scripted puzzle: its square and its kind, symbol::slash or symbol::backslash.
struct Mirror {
    Cell square;
    Symbol kind;
};

// The draws of a computer puzzle that hits no taken square: eight mirrors,
// then the squares of the persons Ａ to Ｅ in that order.
inline std::vector<double> puzzleDraws(const std::vector<Mirror> &mirrors,
                                       const std::vector<Cell> &persons)
{
    std::vector<double> draws;
    for (const Mirror &m : mirrors) {
        draws.push_back(coordinateDraw(m.square.x));
        draws.push_back(coordinateDraw(m.square.y));
        draws.push_back(mirrorDraw(m.kind));
    }
    for (const Cell &p : persons) {
        draws.push_back(coordinateDraw(p.x));
        draws.push_back(coordinateDraw(p.y));
    }
    return draws;
}

// The computer puzzle the window tests solve: "／" on the rising diagonal
// from (1, 1), "＼" from (2, 8) down; Ａ (2, 2), Ｂ (4, 4), Ｃ (6, 6),
// Ｄ (8, 8), Ｅ (1, 8).
inline const std::vector<Mirror> sampleMirrors = {
    {{1, 1}, symbol::slash},     {{3, 3}, symbol::slash},     {{5, 5}, symbol::slash},
    {{7, 7}, symbol::slash},     {{2, 8}, symbol::backslash}, {{4, 6}, symbol::backslash},
    {{6, 4}, symbol::backslash}, {{8, 2}, symbol::backslash}};
inline const std::vector<Cell> samplePersons = {{2, 2}, {4, 4}, {6, 6}, {8, 8}, {1, 8}};
inline std::vector<double> samplePuzzleDraws() { return puzzleDraws(sampleMirrors, samplePersons); }
// The draws that make the puzzle of a code, its people where the solver
// first puts them (where a code opened puts them too).
inline std::vector<double> drawsOfCode(const std::string &code)
{
    const PuzzleFace face = *readPuzzleCode(code).face;
    std::vector<Mirror> mirrors;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (isMirror(face.squares(x, y)))
                mirrors.push_back({{x, y}, face.squares(x, y)});
    const PersonSquares people = *solve(face.squares, face.seen, 1).first;
    return puzzleDraws(mirrors, {people.begin(), people.end()});
}

// The draws of the sample puzzle, `times` over: a new puzzle after it is the same again.
inline std::vector<double> samplePuzzleDraws(int times)
{
    std::vector<double> draws;
    for (int i = 0; i < times; ++i)
        for (const double d : samplePuzzleDraws())
            draws.push_back(d);
    return draws;
}

}  // namespace lumikado::testing
