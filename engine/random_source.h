// SPDX-License-Identifier: MIT
// The injected source of random numbers, and the real one seeded from the clock.
#pragma once

#include <cstdint>
#include <functional>

namespace lumikado {

// Yields uniform numbers r with 0 <= r < 1. Tests script every draw.
using RandomSource = std::function<double()>;

// A real generator, seeded once from the clock.
RandomSource clockSeededRandom();
// The same generator from a given seed, so that a run can be replayed.
RandomSource seededRandom(std::uint64_t seed);

}  // namespace lumikado
