// SPDX-License-Identifier: MIT
#include "support/board_fixture.h"

#include <stdexcept>

namespace lumikado::testing {

namespace {

// Turns boards written as text into grids and back, and lookout results into letters. squares()
// walks a row with codeAt(), which reads one symbol at pos and moves pos past it by bytes, as rows
// are UTF-8: '.' takes one, "＼" three. Rows run from the top, so row r holds y = 8 - r. The
// QStringList functions prepare such rows, and rows() converts them for squares().
Symbol codeAt(const std::string &row, std::size_t &pos)
{
    if (row[pos] == '.') {
        ++pos;
        return symbol::empty;
    }
    for (Symbol c = 1; c <= symbol::last; ++c) {
        if (std::string_view(row).substr(pos).starts_with(glyphs[c])) {
            pos += glyphs[c].size();
            return c;
        }
    }
    throw std::invalid_argument("unknown symbol in board row: " + row);
}

std::string lookoutLetter(Symbol c) { return c == symbol::empty ? "-" : std::string(glyphs[c]); }

}  // namespace

Grid squares(const std::vector<std::string> &rows)
{
    if (rows.size() != squaresPerSide)
        throw std::invalid_argument("a board has 8 rows");
    Grid grid;
    for (int r = 0; r < squaresPerSide; ++r) {
        const int y = squaresPerSide - r;
        std::size_t pos = 0;
        for (int x = 1; x <= squaresPerSide; ++x)
            grid(x, y) = codeAt(rows[r], pos);
        // Catches a row that is too long; in a short one codeAt() finds no glyph at the end and
        // throws first.
        if (pos != rows[r].size())
            throw std::invalid_argument("a board row has 8 squares");
    }
    return grid;
}

std::string seenFromLookouts(const LookoutsSeen &seen)
{
    // `lookouts` runs side by side in this order, eight to a side.
    std::string out;
    for (int n = 0; n < lookoutCount; ++n) {
        // Puts a space before n = 8, 16 and 24 only, so there is none at either end.
        if (n > 0 && n % squaresPerSide == 0)
            out += ' ';
        out += lookoutLetter(seen[n]);
    }
    return out;
}

std::vector<std::string> squareRows(const Grid &grid)
{
    std::vector<std::string> rows;
    for (int y = squaresPerSide; y >= 1; --y) {
        std::string row;
        for (int x = 1; x <= squaresPerSide; ++x)
            row += grid(x, y) == symbol::empty ? "." : std::string(glyphs[grid(x, y)]);
        rows.push_back(row);
    }
    return rows;
}

QStringList sampleMirrorRows()
{
    return {".＼......", "......／.", "...＼....", "....／...",
            ".....＼..", "..／.....", ".......＼", "／......."};
}

QStringList emptyRows() { return QStringList(squaresPerSide, "........"); }

QStringList exampleRows()
{
    QStringList rows = emptyRows();
    for (const Cell &at : exampleBackslashes)
        rows = withGlyph(rows, at.x, at.y, QString::fromUtf8(glyphs[symbol::backslash].data()));
    // Relies on the persons' codes being consecutive: k = 2 gives Ｃ, on (5, 6).
    for (std::size_t k = 0; k < examplePersons.size(); ++k)
        rows = withGlyph(rows, examplePersons[k].x, examplePersons[k].y,
                         QString::fromUtf8(glyphs[symbol::personA + Symbol(k)].data()));
    return rows;
}

// Works on its own copy of the rows. Each square is one QString unit here, so for (5, 2) it takes
// row 6, keeps four units on the left and three on the right, and puts the glyph between. Both x
// and y must be 1 to 8.
QStringList withGlyph(QStringList rows, int x, int y, const QString &glyph)
{
    QString &row = rows[squaresPerSide - y];
    row = row.left(x - 1) + glyph + row.mid(x);
    return rows;
}

std::vector<std::string> rows(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &r : list)
        out.push_back(r.toStdString());
    return out;
}

}  // namespace lumikado::testing
