// SPDX-License-Identifier: MIT
// Seeds and run lengths for the randomized tests. Both can be set from the
// environment, so that a failure printed by one run can be replayed:
//   LUMIKADO_SEED=1234 LUMIKADO_EVENTS=500 ./window_random_play
#pragma once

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

// The number in environment variable `name`, else `fallback`.
inline long long runLength(const char *name, long long fallback)
{
    if (const char *text = std::getenv(name))
        return std::stoll(text);
    return fallback;
}

}  // namespace lumikado::testing
