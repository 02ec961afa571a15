// SPDX-License-Identifier: MIT
// The engine alone: what the lookouts see on a generated puzzle, and generating one.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/generator.h"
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

}  // namespace

BENCHMARK_MAIN();
