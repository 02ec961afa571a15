// SPDX-License-Identifier: MIT
// The engine alone: tracing a generated puzzle and generating one.
#include <benchmark/benchmark.h>

#include <vector>

#include "generator.h"
#include "trace.h"

using namespace lumikado;

namespace {

// Boards as the player leaves them before a check: the puzzle's mirrors with
// all five persons placed.
std::vector<Grid> generatedPuzzles(int count)
{
    RandomSource random = seededRandom(20261220);
    NoCellTexts quiet;
    std::vector<Grid> puzzles(count);
    for (Grid &board : puzzles)
        makePuzzle(board, random, quiet);
    return puzzles;
}

void traceBorderCheckMode(benchmark::State &state)
{
    std::vector<Grid> puzzles = generatedPuzzles(1024);
    Grid answer;
    NoCellTexts quiet;
    std::size_t n = 0;
    for (auto _ : state) {
        Grid &board = puzzles[n++ % puzzles.size()];
        traceBorder(board, answer, TraceMode::check, quiet);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(traceBorderCheckMode);

// What "問題を解く" does in the engine: draw the puzzle, trace and publish.
void generatedPuzzle(benchmark::State &state)
{
    RandomSource random = seededRandom(20261220);
    NoCellTexts quiet;
    Grid board;
    Grid answer;
    for (auto _ : state) {
        makePuzzle(board, random, quiet);
        traceBorder(board, answer, TraceMode::display, quiet);
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(generatedPuzzle);

}  // namespace

BENCHMARK_MAIN();
