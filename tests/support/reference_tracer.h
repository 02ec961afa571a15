// SPDX-License-Identifier: MIT
// Lines of sight walked a second time, written apart from the program's walk
// so that the two can be held against each other.
#pragma once

#include "engine/board.h"
#include "engine/trace.h"

namespace lumikado::testing {

// How it differs: the line is a cell index stepped by ±10 (a column) or ±1 (a
// row); its heading is one of four, taken from the side the lookout cell is
// on (not from the program's table), and each mirror is a table of the
// heading it turns each heading into, read off the mirror as drawn.
LineEnd referenceLine(const Grid &squares, Cell lookoutCell);

// What the 32 lookouts see, in the order of `lookouts`.
LookoutsSeen referenceLookouts(const Grid &squares);

}  // namespace lumikado::testing
