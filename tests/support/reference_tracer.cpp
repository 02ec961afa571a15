// SPDX-License-Identifier: MIT
#include "reference_tracer.h"

namespace lumikado::testing {

Code referenceSeen(const Grid &board, const Lookout &l)
{
    int x = l.x, y = l.y, dx = l.dx, dy = l.dy;
    while (isInterior(x, y)) {
        const Code c = board(x, y);
        if (isPerson(c))
            return c;
        if (c == code::slash) {  // "／": right turns up, up turns right
            const int t = dx;
            dx = dy;
            dy = t;
        } else if (c == code::backslash) {  // "＼": right turns down, down turns right
            const int t = dx;
            dx = -dy;
            dy = -t;
        }
        x += dx;
        y += dy;
    }
    return code::empty;
}

std::array<Code, lookoutCount> referenceLookouts(const Grid &board)
{
    std::array<Code, lookoutCount> seen{};
    for (int n = 0; n < lookoutCount; ++n)
        seen[n] = referenceSeen(board, lookouts[n]);
    return seen;
}

}  // namespace lumikado::testing
