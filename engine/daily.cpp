// SPDX-License-Identifier: MIT
#include "engine/daily.h"

#include <array>
#include <cstdint>

#include "engine/random_source.h"

namespace lumikado {

Level dailyLevel(std::chrono::year_month_day date)
{
    // By the ISO weekday, Monday first.
    constexpr std::array<Level, 7> byWeekday = {Level::easy,   Level::easy, Level::medium, Level::medium,
                                                Level::hard,   Level::hard, Level::medium};
    const unsigned monday = std::chrono::weekday(std::chrono::sys_days(date)).iso_encoding() - 1;
    return byWeekday[monday];
}

Puzzle dailyPuzzle(std::chrono::year_month_day date)
{
    // Days since 1970-01-01, and the version in the top byte.
    const auto days = static_cast<std::uint64_t>(std::chrono::sys_days(date).time_since_epoch().count());
    const std::uint64_t seed = (std::uint64_t{dailyDrawVersion} << 56) ^ days;
    RandomSource random = seededRandom(seed);
    return makePuzzle(random, dailyLevel(date));
}

}  // namespace lumikado
