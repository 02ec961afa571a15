// SPDX-License-Identifier: MIT
// What every line of sight must do on any board, written once for the
// randomized test and the fuzzer.
#pragma once

#include <random>
#include <string>

#include "engine/board.h"

namespace lumikado::testing {

// The first rule the tracing breaks on this board, or "". The board may hold
// any codes; `random` fills the lookout cells with codes, which must change nothing.
std::string brokenTraceProperty(const Grid &board, std::mt19937_64 &random);

}  // namespace lumikado::testing
