// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace lumikado {

// Yields uniform numbers r with 0 <= r < 1. Tests script every draw.
using RandomSource = std::function<double()>;

// A real generator, seeded once from the clock.
RandomSource clockSeededRandom();

}  // namespace lumikado
