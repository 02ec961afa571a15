// SPDX-License-Identifier: MIT
// The placements of the five persons that make the lookouts show exactly
// what a puzzle shows: how many there are, up to a limit, and the first.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/board.h"
#include "engine/trace.h"

namespace lumikado {

// Where Ａ to Ｅ stand, in that order.
using PersonSquares = std::array<Cell, personCount>;

// A set of squares, by squareNumber: bit n for square n.
using SquareSet = std::uint64_t;
constexpr SquareSet squareBit(Cell c) { return SquareSet{1} << squareNumber(c); }
// Where each person may stand, Ａ first.
using Candidates = std::array<SquareSet, personCount>;

// A set of lookouts, bit n for lookout n of `lookouts`.
using LookoutSet = std::uint32_t;
constexpr LookoutSet lookoutBit(int n) { return LookoutSet{1} << n; }
inline constexpr LookoutSet allLookouts = ~LookoutSet{0};
static_assert(lookoutCount <= 32);

struct Answers {
    int count = 0;              // 0 <= count <= limit
    bool moreThanLimit = false;  // and there are more than `limit`
    std::optional<PersonSquares> first;
    bool operator==(const Answers &) const = default;
};

// `squares` holds the puzzle's mirrors and finish marks, no persons; the
// persons may stand on its empty squares only, and, where `within` is
// given, each on its candidates there. `each`, where given, is called with
// every answer counted. Only the lookouts in `heeded` are held to what they
// show; the others may see anybody.
Answers solve(const Grid &squares, const LookoutsSeen &seen, int limit,
              const std::function<void(const PersonSquares &)> &each = {},
              const std::optional<Candidates> &within = std::nullopt, LookoutSet heeded = allLookouts);

}  // namespace lumikado
