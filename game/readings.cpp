// SPDX-License-Identifier: MIT
#include "game/readings.h"

#include <vector>

#include "engine/puzzle.h"
#include "engine/trace.h"
#include "game/accessible_texts.h"
#include "game/number_text.h"

namespace lumikado {

namespace {

// Composes the sentences a screen reader says from the Screen alone, so what is heard agrees with
// what is displayed. The cells hold glyph text, not codes, so the helpers here recognise mirrors,
// people and finish marks by comparing that text with the `glyphs` table. Each public reading
// joins fragments from these helpers, and noticeAnnouncement reuses some of them for its answers.
// Nothing is kept between calls, so readings can be asked for in any order.
std::string glyphAt(const Screen &screen, int x, int y) { return screen.cellText[cellIndex(x, y)]; }

std::string selectedReading(const Screen &screen)
{
    return std::string(glyphs[screen.selected]) + "を選んでいます。";
}

// The squares as the screen shows them.
Grid shownSquares(const Screen &screen)
{
    // Looks each glyph up in reverse to recover its code, which tracing a line needs. The search
    // starts at 1, so a square whose text matches no glyph stays as Grid creates it. This relies
    // on the glyphs being distinct: if two codes shared one, the higher code would win.
    Grid squares;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            for (Code c = 1; c <= code::last; ++c)
                if (glyphAt(screen, x, y) == glyphs[c])
                    squares(x, y) = c;
    return squares;
}

// "横1 Ｅ，横5 Ｂ" for one side of lookouts, or "なし".
std::string sideReading(const Screen &screen, int firstLookout, const char *coordinate)
{
    std::string said;
    // The spoken number is the offset within the side plus one, so the four sides must each be a
    // run of `squaresPerSide` entries in `lookouts`, in rising coordinate. With `firstLookout` at
    // 0, i = 2 is the third lookout on the left and is read as "縦3".
    for (int i = 0; i < squaresPerSide; ++i) {
        const Cell c = lookouts[firstLookout + i].cell;
        const std::string &seen = screen.cellText[cellIndex(c)];
        if (seen.empty())
            continue;
        if (!said.empty())
            said += "，";
        said += coordinate + plainText(i + 1) + " " + seen;
    }
    return said.empty() ? "なし" : said;
}

// Finish marks do not count as mirrors here, which keeps them out of the number mirrorsShown
// gives.
bool isMirrorGlyph(const std::string &text)
{
    return text == glyphs[code::slash] || text == glyphs[code::backslash];
}

int mirrorsShown(const Screen &screen)
{
    int mirrors = 0;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            mirrors += isMirrorGlyph(glyphAt(screen, x, y));
    return mirrors;
}

std::string lookoutGlyph(const Screen &screen, int x, int y)
{
    // glyphAt returns by value; binding the result to a const reference keeps the temporary alive
    // until the function returns.
    const std::string &seen = glyphAt(screen, x, y);
    return seen.empty() ? "なし" : seen;
}

// What the squares of a line hold, e.g. "横2 ＼，横6 Ａ", or "ます目は空き".
template <class At>
std::string lineOfSquares(const char *coordinate, At at)
{
    // `at` maps 1 to `squaresPerSide` to the text on that square, so one loop serves rows and
    // columns alike. Empty squares are skipped, and the separator goes in only once something has
    // been said, so it never leads the list.
    std::string said;
    for (int i = 1; i <= squaresPerSide; ++i) {
        const std::string seen = at(i);
        if (seen.empty())
            continue;
        if (!said.empty())
            said += "，";
        said += coordinate + plainText(i) + " " + seen;
    }
    return said.empty() ? "ます目は空き" : said;
}

}  // namespace

std::string statusReading(const Screen &screen)
{
    return std::string(statusLineDescription) + "，" + screen.status + "。" +
           selectedReading(screen);
}

std::string placementsReading(const Screen &screen)
{
    std::string said;
    for (Code p = code::personA; p <= code::personE; ++p) {
        const int k = sideRowOf(p);
        if (!said.empty())
            said += "，";
        said += glyphs[p];
        const std::string &x = screen.placedColumnText[k];
        // Only the column text is tested, because column and row are filled in together. A person
        // placed at 3, 5 is read as "（横3，縦5）".
        said += x.empty() ? std::string("（なし）")
                          : "（横" + x + "，縦" + screen.placedRowText[k] + "）";
    }
    said += "。";
    // While a puzzle is made, the mirrors are part of what has been placed, so they are read as
    // well. mirrorsReading ends with its own "。", so the selection can follow directly.
    if (screen.making)
        said += mirrorsReading(screen);
    return said + selectedReading(screen);
}

std::string lookoutsReading(const Screen &screen)
{
    // `lookouts` runs left, right, bottom, top; a sighted player reads the top first.
    return "上：" + sideReading(screen, 3 * squaresPerSide, "横") + "。下：" +
           sideReading(screen, 2 * squaresPerSide, "横") + "。左：" +
           sideReading(screen, 0, "縦") + "。右：" + sideReading(screen, squaresPerSide, "縦") +
           "。";
}

std::string mirrorsReading(const Screen &screen)
{
    // Finish marks stand on the board like mirrors, so they are listed with them.
    std::string list;
    // y grows upwards, so counting down reads the board from the top row, left to right within
    // each row.
    for (int y = squaresPerSide; y >= 1; --y)
        for (int x = 1; x <= squaresPerSide; ++x) {
            const std::string &seen = glyphAt(screen, x, y);
            if (isMirrorGlyph(seen) || seen == glyphs[code::finish])
                list += (list.empty() ? "" : "，") + seen + squarePlace(x, y);
        }
    if (list.empty())
        return "鏡はありません。";
    // The number covers mirrors only while the list also names finish marks, so with two mirrors
    // and one finish mark it says 2枚 and lists three places.
    return "鏡は" + plainText(mirrorsShown(screen)) + "枚：" + list + "。";
}

std::string crossReading(const Screen &screen)
{
    const auto [x, y] = cellAt(screen.cursor);
    std::string said;
    // Each half is said only where its line crosses the squares. On a square both are; on a left
    // or right lookout only its row, on a top or bottom one only its column. A corner would give
    // an empty string.
    if (isInterior(1, y))
        said += "縦" + plainText(y) + "：左 " + lookoutGlyph(screen, 0, y) + "，" +
                lineOfSquares("横", [&](int i) { return glyphAt(screen, i, y); }) + "，右 " +
                lookoutGlyph(screen, gridSize - 1, y) + "。";
    if (isInterior(x, 1))
        said += "横" + plainText(x) + "：下 " + lookoutGlyph(screen, x, 0) + "，" +
                lineOfSquares("縦", [&](int i) { return glyphAt(screen, x, i); }) + "，上 " +
                lookoutGlyph(screen, x, gridSize - 1) + "。";
    return said;
}

std::string lineReading(const Screen &screen)
{
    const auto [x, y] = cellAt(screen.cursor);
    const int n = lookoutNumber({x, y});
    if (n < 0)
        return "視線はのぞき窓からたどります。";
    Grid squares = shownSquares(screen);
    // People are taken off before tracing while solving, so the reading does not let a player's
    // guess block the line. It then ends at a lookout, and the branch that names a person serves
    // only while making.
    if (!screen.making)
        squares = withoutPersons(squares);
    const LinePath path = pathOf(squares, lookouts[n]);

    std::string said = cellDescription(x, y) + "から：";
    if (path.turns.empty())
        said += "まっすぐ";
    // The mirror is named from `squares`, the same grid the path was traced over, so each turn is
    // told with the glyph that bent the line.
    for (const Cell &turn : path.turns)
        said += std::string(glyphs[squares[turn]]) + squarePlace(turn.x, turn.y) + "で曲がり，";
    const Cell end = path.end.at;
    if (isPerson(path.end.seen))
        return said + squarePlace(end.x, end.y) + "の" + std::string(glyphs[path.end.seen]) +
               "に当たります。";
    return said + cellDescription(end.x, end.y) + "へ出ます。";
}

std::string cursorReading(const Screen &screen)
{
    const auto [x, y] = cellAt(screen.cursor);
    return cellName(glyphAt(screen, x, y), x, y);
}

std::string keysReading()
{
    // Written out by hand and not derived from the key handling, so a changed shortcut must be
    // changed here as well.
    return "盤のキー：矢印で移動，HomeとEndで行の端，PageUpとPageDownで列の端，"
           "数字を2つで横と縦の場所へ，AからEで人を選ぶ，ShiftとAからEで選んで置く，"
           "スラッシュと円記号で鏡を選ぶ，EnterかSpaceで置く，DeleteかBackspaceで取り除く，"
           "のぞき窓でLを押すと視線，F2で成績，F3で置いた場所，F4でのぞき窓，F5で鏡，"
           "F6でカーソルの行と列，Hでこの一覧。Ctrl+Nで問題を解く，Ctrl+Mで作って解かせる，"
           "Ctrl+Kで答え合わせ，F1で説明，Ctrl+Qで終わり。";
}

std::string noticeAnnouncement(Notice notice, const Screen &screen)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new Notice; until it has a case, it falls through to the empty string.
    switch (notice) {
    case Notice::newPuzzle:
        return "新しい問題です。鏡は" + plainText(mirrorsShown(screen)) + "枚です。";
    case Notice::stillMaking: return "問題を作っている途中です。できたら「終」を押してください。";
    case Notice::atEdge: return "端です。";
    case Notice::atCorner: return "角です。";
    case Notice::columnTyped:
        return "横" + plainText(screen.typedColumn.value_or(0)) + "，次は縦の数字";
    case Notice::cursorStays: return cursorReading(screen);
    case Notice::nobodyPlaced: return "Ａを置いてから答え合わせをしてください。";
    case Notice::alreadySolved: return "もう正解しています。";
    case Notice::noPuzzleYet: return "まだ問題がありません。";
    case Notice::notASquare: return "のぞき窓には置けません。";
    case Notice::squareTaken:
        // The occupant is read from the cell under the cursor, so the cursor must still be on the
        // refused square when this is composed.
        return "そこには" + screen.cellText[static_cast<std::size_t>(screen.cursor)] + "があります。";
    case Notice::nothingToTakeAway: return "取り除ける鏡はありません。";
    case Notice::alreadySelected: return selectedReading(screen);
    case Notice::onlyWhileMaking: return "鏡は問題を作るときに選べます。";
    }
    return {};
}

}  // namespace lumikado
