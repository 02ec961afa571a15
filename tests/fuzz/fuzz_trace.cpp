// SPDX-License-Identifier: MIT
// libFuzzer target: any 64 raw 16-bit codes on the squares, valid or not,
// must trace without a fault and keep every rule of the lines of sight.
//   make fuzz        (clang; runs for FUZZ_SECONDS, 60 by default)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/trace_properties.h"

using namespace lumikado;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Grid board;
    std::uint64_t seed = size;
    for (int n = 0; n < squaresPerSide * squaresPerSide; ++n) {
        std::int16_t code = 0;
        if (2 * std::size_t(n) + 1 < size)
            std::memcpy(&code, data + 2 * n, sizeof code);
        board(n / squaresPerSide + 1, n % squaresPerSide + 1) = code;
        seed = seed * 31 + std::uint16_t(code);
    }
    std::mt19937_64 random(seed);
    const std::string broken = testing::brokenTraceProperty(board, random);
    if (!broken.empty()) {
        std::fprintf(stderr, "broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
