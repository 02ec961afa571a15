// SPDX-License-Identifier: MIT
// Boards written the way a reader sees them, and lookout results as letters.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/trace.h"

namespace lumikado::testing {

// Eight rows of eight squares, the top row (y = 8) first: '.' for an empty
// square, else the glyph of the code ("Ａ", "／", "終" ...).
Grid squares(const std::vector<std::string> &rows);

// What the 32 lookouts see as "left right bottom top", each side read from
// row or column 1 to 8, with '-' for nobody: "--Ａ---Ａ- ------Ａ- ...".
std::string seenFromLookouts(const LookoutsSeen &seen);

// The interior of a grid in the form squares() reads.
std::vector<std::string> squareRows(const Grid &grid);

// Board rows written as a QStringList, as Qt Test data tables hold them.
std::vector<std::string> rows(const QStringList &list);

// The worked example: "＼" on (5, 2) and (8, 6); Ａ (1, 1), Ｂ (2, 4),
// Ｃ (5, 6), Ｄ (4, 6), Ｅ (7, 8). A player who puts Ｃ on (8, 2) sees the
// same 32 lookouts; one who puts it on (8, 3) sees 4 differ.
inline const std::vector<Cell> examplePersons = {{1, 1}, {2, 4}, {5, 6}, {4, 6}, {7, 8}};
inline const std::vector<Cell> exampleBackslashes = {{5, 2}, {8, 6}};
// Its squares, in the form squares() reads.
QStringList exampleRows();

// The code of a puzzle of sixteen mirrors whose lookouts 144 placements
// give: more than the game counts.
inline constexpr const char *manyAnswers = "LK1-42A10-9SG06-H56H8-0CPR0-7K007-WC48P-08P";

// The squares of the sample puzzle's mirrors, in that form; and eight empty rows.
QStringList sampleMirrorRows();
QStringList emptyRows();
// The same rows with a glyph written on square (x, y).
QStringList withGlyph(QStringList rows, int x, int y, const QString &glyph);

}  // namespace lumikado::testing
