// SPDX-License-Identifier: MIT
#include "support/trace_properties.h"

#include "engine/trace.h"
#include "support/reference_tracer.h"

namespace lumikado::testing {

namespace {

std::string where(Cell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// Frame cells are no squares; whatever they hold, no line reads them.
Grid scribbledOnFrame(Grid board, std::mt19937_64 &random)
{
    // Both ends are included, so a frame cell can hold any value from -1 up to one past
    // symbol::last, beyond the last code.
    std::uniform_int_distribution<int> any(-1, symbol::last + 1);
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y)
            if (!isInterior(x, y))
                board(x, y) = Symbol(any(random));
    // The grid was taken by value, so the caller's own board keeps its frame.
    return board;
}

}  // namespace

// Checks run from single lines to the whole set, and the first that fails ends the run with its
// message. The ends found in the first loop are what the later checks compare against.
std::string brokenTraceProperty(const Grid &field, std::mt19937_64 &random)
{
    std::array<LineEnd, lookoutCount> ends{};
    for (int n = 0; n < lookoutCount; ++n) {
        const Lookout &l = lookouts[n];
        ends[n] = followLine(field, l);
        const LineEnd expected = referenceLine(field, l.cell);
        if (ends[n].seen != expected.seen || !(ends[n].at == expected.at))
            return "the line from " + where(l.cell) + " ends on " + where(ends[n].at) +
                   " seeing " + std::to_string(ends[n].seen) + " where the rules end it on " +
                   where(expected.at) + " seeing " + std::to_string(expected.seen);
        // A person seen must stand on the very cell where the line ends; without a person the
        // result must be exactly symbol::empty, so any other code is reported too.
        if (isPerson(ends[n].seen) ? field[ends[n].at] != ends[n].seen
                                   : ends[n].seen != symbol::empty)
            return "the lookout " + where(l.cell) + " sees a person who does not stand where its line ends";
    }

    // A line that sees nobody joins two lookouts, and comes back when run the other way.
    for (int n = 0; n < lookoutCount; ++n) {
        if (ends[n].seen != symbol::empty)
            continue;
        // The test for a negative number must come before ends[other] is read. A line that returns
        // to its own lookout is also reported.
        const int other = lookoutNumber(ends[n].at);
        if (other < 0 || other == n)
            return "the line from " + where(lookouts[n].cell) + " sees nobody and ends on " +
                   where(ends[n].at) + ", which is no other lookout";
        if (ends[other].seen != symbol::empty || !(ends[other].at == lookouts[n].cell))
            return "the line from " + where(lookouts[n].cell) + " does not come back when run backwards";
    }

    const LookoutsSeen all = lookoutsSeen(field);
    for (int n = 0; n < lookoutCount; ++n)
        if (all[n] != ends[n].seen)
            return "all lookouts together see another person than the line of " +
                   where(lookouts[n].cell) + " alone";
    // Only a copy is scribbled on, and random is drawn from only when every earlier check has
    // passed.
    if (!(lookoutsSeen(scribbledOnFrame(field, random)) == all))
        return "what the frame cells hold changes what the lookouts see";
    return {};
}

}  // namespace lumikado::testing
