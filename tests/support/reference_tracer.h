// SPDX-License-Identifier: MIT
// Lines of sight traced the plain way, straight from the rules, to hold the
// program's fast tracer against.
#pragma once

#include <array>

#include "board.h"
#include "trace.h"

namespace lumikado::testing {

// The person the lookout sees on these squares, or 0 for nobody. Only the
// squares are read; any code that is neither a person nor a mirror lets the line pass.
Code referenceSeen(const Grid &board, const Lookout &lookout);

// What the 32 lookouts see, in the order of `lookouts`.
std::array<Code, lookoutCount> referenceLookouts(const Grid &board);

}  // namespace lumikado::testing
