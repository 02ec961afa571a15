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

// The squares of the sample puzzle's mirrors, in that form; and eight empty rows.
QStringList sampleMirrorRows();
QStringList emptyRows();
// The same rows with a glyph written on square (x, y).
QStringList withGlyph(QStringList rows, int x, int y, const QString &glyph);

}  // namespace lumikado::testing
