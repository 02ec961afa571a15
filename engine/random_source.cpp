// SPDX-License-Identifier: MIT
#include "engine/random_source.h"

#include <chrono>

namespace lumikado {

namespace {

// SplitMix64: tiny, fast and plenty for placing mirrors; every seed,
// zero included, gives a full-period sequence.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t operator()()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state;
};

}  // namespace

RandomSource clockSeededRandom()
{
    return seededRandom(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

RandomSource seededRandom(std::uint64_t seed)
{
    return [engine = SplitMix64(seed)]() mutable {
        // 53 random bits scaled by 2^-53: exactly representable and never 1,
        // which the standard distributions do not promise for every library.
        return static_cast<double>(engine() >> 11) * 0x1.0p-53;
    };
}

}  // namespace lumikado
