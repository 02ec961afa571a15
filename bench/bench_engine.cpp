// SPDX-License-Identifier: MIT
// The engine alone: what the lookouts see on a generated puzzle, generating
// one, solving one (how many answers it has), and its puzzle code.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "engine/deduction.h"
#include "engine/generator.h"
#include "engine/puzzle.h"
#include "engine/puzzle_code.h"
#include "engine/solver.h"
#include "engine/trace.h"

using namespace lumikado;

namespace {

// Boards as the player leaves them before a check: the puzzle's mirrors with
// all five persons placed.
std::vector<Grid> generatedPuzzles(int count)
{
    RandomSource random = seededRandom(20261220);
    std::vector<Grid> puzzles(count);
    for (Grid &board : puzzles)
        board = makePuzzle(random).squares;
    return puzzles;
}

// What "答え合わせ" asks of the engine.
void lookoutsOfAPlacement(benchmark::State &state)
{
    const std::vector<Grid> puzzles = generatedPuzzles(1024);
    std::size_t n = 0;
    for (auto _ : state) {
        LookoutsSeen seen = lookoutsSeen(puzzles[n++ % puzzles.size()]);
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(lookoutsOfAPlacement);

// What "問題を解く" asks of it: draw a puzzle and see what its lookouts see.
void generatedPuzzle(benchmark::State &state)
{
    RandomSource random = seededRandom(20261220);
    for (auto _ : state) {
        Puzzle puzzle = makePuzzle(random);
        benchmark::DoNotOptimize(puzzle);
    }
}
BENCHMARK(generatedPuzzle);

// What a new puzzle, a finished one and an opened code ask of the solver:
// its answers counted up to the game's limit.
constexpr int answerLimit = 100;

std::vector<PuzzleFace> generatedFaces(int count)
{
    RandomSource random = seededRandom(20261220);
    std::vector<PuzzleFace> faces(static_cast<std::size_t>(count));
    for (PuzzleFace &face : faces) {
        const Puzzle p = makePuzzle(random);
        face = {withoutPersons(p.squares), p.seen};
    }
    return faces;
}

void solveGenerated(benchmark::State &state)
{
    const std::vector<PuzzleFace> faces = generatedFaces(512);
    std::size_t n = 0;
    int most = 0;
    for (auto _ : state) {
        const PuzzleFace &face = faces[n++ % faces.size()];
        const Answers answers = solve(face.squares, face.seen, answerLimit);
        most = std::max(most, answers.count);
        benchmark::DoNotOptimize(answers);
    }
    state.counters["most answers"] = most;
}
BENCHMARK(solveGenerated);

// Faces a code can hold but a puzzle rarely gives: few or many mirrors, the
// lookouts of a real placement with most of them blanked out (the persons
// hide behind each other), or drawn at random.
std::vector<PuzzleFace> awkwardFaces(int count)
{
    std::mt19937_64 random(20261220);
    std::vector<PuzzleFace> faces;
    for (int i = 0; i < count; ++i) {
        PuzzleFace face;
        const int mirrors = static_cast<int>(random() % 24);
        for (int m = 0; m < mirrors; ++m)
            face.squares(static_cast<int>(random() % 8) + 1, static_cast<int>(random() % 8) + 1) =
                static_cast<Symbol>(symbol::slash + random() % 2);
        Grid placed = face.squares;
        for (Symbol p = symbol::personA; p <= symbol::personE;) {
            const Cell at{static_cast<int>(random() % 8) + 1, static_cast<int>(random() % 8) + 1};
            if (!isOccupied(placed[at]))
                placed[at] = p++;
        }
        face.seen = lookoutsSeen(placed);
        const int kind = i % 3;
        for (Symbol &seen : face.seen)
            if (kind == 1 && random() % 4 != 0)
                seen = symbol::empty;
            else if (kind == 2)
                seen = static_cast<Symbol>(random() % 6);
        faces.push_back(face);
    }
    return faces;
}

// Every one of many awkward faces in turn: the slowest of them, each time,
// is the figure that matters (under 20 ms, so that no one waits).
void solveEachOfManyAwkward(benchmark::State &state)
{
    const std::vector<PuzzleFace> faces = awkwardFaces(5000);
    double slowest = 0;
    std::size_t longestCode = 0;
    for (auto _ : state) {
        for (const PuzzleFace &face : faces) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(solve(face.squares, face.seen, answerLimit));
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start)
                                            .count());
        }
    }
    for (const PuzzleFace &face : faces)
        longestCode = std::max(longestCode, puzzleCode(face).size());
    state.counters["slowest ms"] = slowest;
    state.counters["longest code"] = static_cast<double>(longestCode);
}
BENCHMARK(solveEachOfManyAwkward)->Unit(benchmark::kMillisecond);

// Writing a code and reading it back, as copying and opening do.
void puzzleCodeWrittenAndRead(benchmark::State &state)
{
    const std::vector<PuzzleFace> faces = generatedFaces(512);
    std::size_t n = 0, longest = 0;
    for (auto _ : state) {
        const std::string code = puzzleCode(faces[n++ % faces.size()]);
        longest = std::max(longest, code.size());
        benchmark::DoNotOptimize(readPuzzleCode(code));
    }
    state.counters["code characters"] = static_cast<double>(longest);
}
BENCHMARK(puzzleCodeWrittenAndRead);

// Every hint of 1000 classic puzzles, taken one after another from the
// empty board: the slowest one is what a player may wait for.
void everyHintOfManyPuzzles(benchmark::State &state)
{
    RandomSource random = seededRandom(20261221);
    std::vector<Puzzle> puzzles;
    for (int i = 0; i < 1000; ++i)
        puzzles.push_back(makePuzzle(random));
    double slowest = 0;
    for (auto _ : state) {
        for (const Puzzle &puzzle : puzzles) {
            const Deduction deduction(withoutPersons(puzzle.squares), puzzle.seen);
            Candidates known = deduction.start();
            for (;;) {
                const auto start = std::chrono::steady_clock::now();
                const std::optional<Deduction::Step> step = deduction.next(known);
                slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - start).count());
                if (!step)
                    break;
                known = step->after;
            }
        }
    }
    state.counters["slowest hint ms"] = slowest;
}
BENCHMARK(everyHintOfManyPuzzles)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// The whole explanation of 1000 hard puzzles, each from its start to its
// answer: the median and the worst, which Explain the Solution waits for.
void explanationOfHardPuzzles(benchmark::State &state)
{
    std::vector<Puzzle> puzzles;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        RandomSource random = seededRandom(seed * 7919);
        puzzles.push_back(makePuzzle(random, Level::hard));
    }
    std::vector<double> times;
    for (auto _ : state) {
        for (const Puzzle &puzzle : puzzles) {
            const auto start = std::chrono::steady_clock::now();
            const std::vector<Deduction::Step> steps = Deduction(withoutPersons(puzzle.squares), puzzle.seen).explanation();
            benchmark::DoNotOptimize(steps.data());
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}
BENCHMARK(explanationOfHardPuzzles)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// A graded puzzle of each level, drawn 1000 times: the median and the worst.
void gradedDraw(benchmark::State &state)
{
    const Level level = static_cast<Level>(state.range(0));
    std::vector<double> times;
    for (auto _ : state) {
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            RandomSource random = seededRandom(seed * 7919);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(makePuzzle(random, level));
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median ms"] = times[times.size() / 2];
    state.counters["worst ms"] = times.back();
}
BENCHMARK(gradedDraw)->ArgName("level")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace

BENCHMARK_MAIN();
