// SPDX-License-Identifier: MIT
#include "random_source.h"

#include <chrono>
#include <memory>
#include <random>

namespace lumikado {

RandomSource clockSeededRandom()
{
    return seededRandom(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

RandomSource seededRandom(std::uint64_t seed)
{
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] {
        // 53 random bits scaled by 2^-53: exactly representable and never 1,
        // which the standard distributions do not promise for every library.
        return static_cast<double>((*engine)() >> 11) * 0x1.0p-53;
    };
}

}  // namespace lumikado
