// SPDX-License-Identifier: MIT
#include "trace_properties.h"

#include <algorithm>

#include "recorded_texts.h"
#include "reference_tracer.h"
#include "trace.h"

namespace lumikado::testing {

namespace {

// Lookout cells keep the results of earlier traces; a trace must ignore them.
void scribbleOnLookouts(Grid &board, std::mt19937_64 &random)
{
    std::uniform_int_distribution<int> seen(code::empty, code::personE);
    for (const Lookout &l : lookouts)
        board(l.x0, l.y0) = Code(seen(random));
}

int lookoutAt(Cell c)
{
    for (int n = 0; n < lookoutCount; ++n)
        if (lookouts[n].x0 == c.x && lookouts[n].y0 == c.y)
            return n;
    return -1;
}

}  // namespace

std::string brokenTraceProperty(const Grid &field, std::mt19937_64 &random)
{
    NoCellTexts quiet;

    // First of all, every lookout sees what the rules say it sees.
    const std::array<Code, lookoutCount> expected = referenceLookouts(field);
    {
        Grid board = field;
        Grid unused;
        traceBorder(board, unused, TraceMode::check, quiet);
        for (int n = 0; n < lookoutCount; ++n)
            if (board(lookouts[n].x0, lookouts[n].y0) != expected[n])
                return "lookout (" + std::to_string(lookouts[n].x0) + ", " +
                       std::to_string(lookouts[n].y0) + ") sees " +
                       std::to_string(board(lookouts[n].x0, lookouts[n].y0)) +
                       " where the rules say " + std::to_string(expected[n]);
    }

    std::array<RayEnd, lookoutCount> ends{};
    std::array<Code, lookoutCount> seen{};
    for (int n = 0; n < lookoutCount; ++n) {
        const Lookout &l = lookouts[n];
        Grid board = field;
        ends[n] = traceRay(board, l, TraceMode::check, quiet);
        seen[n] = board(l.x0, l.y0);
        if (seen[n] != expected[n])
            return "one line traced alone sees another person than the rules say";
        if (isPerson(seen[n])) {
            if (!isInterior(ends[n].at.x, ends[n].at.y) ||
                field(ends[n].at.x, ends[n].at.y) != seen[n])
                return "a lookout sees a person who does not stand at the end of its line";
        } else if (seen[n] != code::empty) {
            return "a lookout holds a code that is not a person";
        }
    }

    for (int n = 0; n < lookoutCount; ++n) {
        if (seen[n] != code::empty)
            continue;
        const int other = lookoutAt(ends[n].at);
        if (other < 0 || other == n)
            return "a line that sees nobody does not end in another lookout";
        if (seen[other] != code::empty)
            return "the far end of a line that sees nobody sees somebody";
        const Cell back = ends[other].at;
        if (back.x != lookouts[n].x0 || back.y != lookouts[n].y0)
            return "a line run backwards does not come back";
    }

    Grid inOrder = field;
    Grid unused;
    traceBorder(inOrder, unused, TraceMode::check, quiet);
    for (int n = 0; n < lookoutCount; ++n)
        if (inOrder(lookouts[n].x0, lookouts[n].y0) != seen[n])
            return "tracing all lookouts gives another result than tracing one";

    std::array<int, lookoutCount> order{};
    for (int n = 0; n < lookoutCount; ++n)
        order[n] = n;
    std::shuffle(order.begin(), order.end(), random);
    Grid shuffled = field;
    scribbleOnLookouts(shuffled, random);
    for (int n : order) {
        const Lookout &l = lookouts[n];
        traceRay(shuffled, l, TraceMode::check, quiet);
    }
    if (!(shuffled == inOrder))
        return "the results depend on the order of the traces or on old results";

    Grid displayed = field;
    Grid answer;
    RecordedTexts texts;
    traceBorder(displayed, answer, TraceMode::display, texts);
    for (int n = 0; n < lookoutCount; ++n) {
        const Lookout &l = lookouts[n];
        if (answer(l.x0, l.y0) != seen[n])
            return "display mode and check mode disagree";
        const auto text = texts.written.find(cellIndex(l.x0, l.y0));
        const bool shown = text != texts.written.end();
        if (shown != isPerson(seen[n]) || (shown && text->second != glyphs[seen[n]]))
            return "display mode shows another letter than the lookout sees";
    }
    if (texts.written.size() != std::size_t(std::count_if(
                                    seen.begin(), seen.end(), [](Code c) { return isPerson(c); })))
        return "display mode writes into a cell that is not a lookout";
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y) {
            if (answer(x, y) != field(x, y))
                return "publishing changed a square of the puzzle";
            const Code kept = field(x, y) > code::personE ? field(x, y) : code::empty;
            if (displayed(x, y) != kept)
                return "publishing left a person or lost a mirror";
        }
    return {};
}


}  // namespace lumikado::testing
