// SPDX-License-Identifier: MIT
// Seeds and run lengths for the randomized tests. Both can be set from the
// environment, so that a failure printed by one run can be replayed:
//   LUMIKADO_SEED=1234 LUMIKADO_EVENTS=500 ./window_random_play
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace lumikado::testing {

// LUMIKADO_SEED if set, else a fresh seed.
inline std::uint64_t testSeed()
{
    if (const char *text = std::getenv("LUMIKADO_SEED"))
        return std::stoull(text);
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

// testSeed(), printed so that a failure can be replayed.
inline std::uint64_t printedSeed()
{
    const std::uint64_t seed = testSeed();
    qInfo("seed %llu (replay with LUMIKADO_SEED=%llu)", static_cast<unsigned long long>(seed),
          static_cast<unsigned long long>(seed));
    return seed;
}

// The number in environment variable `name`, else `fallback`.
inline long long runLength(const char *name, long long fallback)
{
    if (const char *text = std::getenv(name))
        return std::stoll(text);
    return fallback;
}

struct RandomRun {
    std::uint64_t seed;
    long long length;
};

// The seed and the length of a randomized run, printed so that a failure
// can be replayed; `lengthVariable` overrides the length `usual`.
inline RandomRun startRandomRun(const char *lengthVariable, long long usual, const char *what)
{
    const RandomRun run{testSeed(), runLength(lengthVariable, usual)};
    qInfo("seed %llu, %lld %s (replay with LUMIKADO_SEED=%llu %s=%lld)",
          static_cast<unsigned long long>(run.seed), run.length, what,
          static_cast<unsigned long long>(run.seed), lengthVariable, run.length);
    return run;
}

}  // namespace lumikado::testing
