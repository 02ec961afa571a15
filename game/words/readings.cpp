// SPDX-License-Identifier: MIT
#include "game/words/readings.h"

#include <bit>
#include <vector>

#include "engine/puzzle.h"
#include "engine/trace.h"
#include "game/words/accessible_texts.h"
#include "game/words/hint_texts.h"
#include "game/rules/commands.h"
#include "game/words/number_text.h"
#include "game/words/symbol_texts.h"
#include "game/words/translation.h"

namespace lumikado {

namespace {

Symbol heldAt(const Screen &screen, int x, int y) { return screen.cells[cellIndex(x, y)].held; }

// Items of a list, the end of a sentence, and one sentence after another.
std::string separator() { return translate("Readings", "，"); }
std::string fullStop() { return translate("Readings", "。"); }
std::string thenSaid(const std::string &first, const std::string &second)
{
    if (first.empty() || second.empty())
        return first + second;
    //: One sentence after another.
    return fill(translate("Readings", "%1%2"), {first, second});
}
void addItem(std::string &list, const std::string &item)
{
    if (!list.empty())
        list += separator();
    list += item;
}


// The squares as the screen shows them.
Grid shownSquares(const Screen &screen)
{
    Grid squares;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            squares(x, y) = heldAt(screen, x, y);
    return squares;
}

// "横1 Ｅ，横5 Ｂ" for one side of lookouts, or "なし"; `item` is "横%1 %2" or "縦%1 %2".
std::string sideReading(const Screen &screen, Side side, const std::string &item)
{
    std::string said;
    for (int i = 1; i <= squaresPerSide; ++i) {
        const Cell at = lookouts[lookoutNumber(side, i)].cell;
        if (const Symbol seen = heldAt(screen, at.x, at.y); seen != symbol::empty)
            addItem(said, fill(item, {plainText(i), spokenSymbol(seen)}));
    }
    return said.empty() ? translate("Readings", "なし") : said;
}

std::string columnItem() { return translate("Readings", "横%1 %2"); }
std::string rowItem() { return translate("Readings", "縦%1 %2"); }

}  // namespace

int mirrorCount(const Screen &screen)
{
    int mirrors = 0;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            mirrors += isMirror(heldAt(screen, x, y));
    return mirrors;
}

namespace {

std::string lookoutSeen(const Screen &screen, int x, int y)
{
    const Symbol seen = heldAt(screen, x, y);
    return seen == symbol::empty ? translate("Readings", "なし") : spokenSymbol(seen);
}

// What the squares of a line hold, e.g. "横2 ＼，横6 Ａ", or "ます目は空き".
template <class At>
std::string lineOfSquares(const std::string &item, At at)
{
    std::string said;
    for (int i = 1; i <= squaresPerSide; ++i) {
        const Symbol held = at(i);
        if (held != symbol::empty)
            addItem(said, fill(item, {plainText(i), spokenSymbol(held)}));
    }
    return said.empty() ? translate("Readings", "ます目は空き") : said;
}

}  // namespace

std::string selectedReading(const Screen &screen)
{
    return fill(translate("Readings", "%1を選んでいます。"), {spokenSymbol(screen.selected)});
}

std::string personsStanding(const Screen &screen)
{
    std::string said;
    for (Symbol p = symbol::personA; p <= symbol::personE; ++p) {
        const int k = sideRowOf(p);
        const std::string &x = screen.placedColumnText[k];
        addItem(said, x.empty() ? fill(translate("Readings", "%1（なし）"), {spokenSymbol(p)})
                                : fill(translate("Readings", "%1（横%2，縦%3）"),
                                       {spokenSymbol(p), x, screen.placedRowText[k]}));
    }
    return said;
}

std::string statusReading(const Screen &screen)
{
    //: The status line's name, the line itself, then which symbol is selected.
    const std::string said = fill(translate("Readings", "%1，%2。%3"),
                                  {statusLineDescription(), screen.status, selectedReading(screen)});
    // And, for a puzzle to solve, how many answers it has and its level.
    return screen.answers.empty() ? said : thenSaid(said, answersAndLevel(screen));
}

std::string answersAndLevel(const Screen &screen)
{
    // Several answers have no level: the count says it all.
    if (screen.severalAnswers)
        return screen.answers;
    //: A puzzle's level after its count of answers: "Level: easy".
    return thenSaid(screen.answers, fill(translate("Readings", "%1。", "level"), {screen.level}));
}

namespace {

// The squares a player marked "nobody here", among those `counted`.
template <class Counted>
SquareSet marksAmong(const Screen &screen, Counted counted)
{
    SquareSet marks = 0;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (counted(x, y) && screen.cells[cellIndex(x, y)].marked)
                marks |= squareBit({x, y});
    return marks;
}

}  // namespace

std::string placementsReading(const Screen &screen)
{
    std::string said = personsStanding(screen) + fullStop();
    if (const SquareSet marks = marksAmong(screen, [](int, int) { return true; }); marks) {
        const int n = std::popcount(marks);
        //: %1 how many squares are marked "nobody here", %2 which.
        said = thenSaid(said, fill(translate("Readings", "印は%1か所：%2。", nullptr, n), {plainText(n), squaresList(marks)}));
    }
    if (screen.making)
        said = thenSaid(said, mirrorsReading(screen));
    return thenSaid(said, selectedReading(screen));
}

std::string lookoutsReading(const Screen &screen)
{
    // While a puzzle is made the lookouts stand empty: they see nobody yet.
    if (screen.making)
        return translate("Readings", "のぞき窓は，問題ができあがると表示されます。");
    // A sighted player reads the top first.
    std::string said = fill(translate("Readings", "上：%1。下：%2。左：%3。右：%4。"),
                            {sideReading(screen, Side::top, columnItem()), sideReading(screen, Side::bottom, columnItem()),
                             sideReading(screen, Side::left, rowItem()), sideReading(screen, Side::right, rowItem())});
    // What a hint or a wrong check frames, named after them.
    std::vector<std::string> framed;
    for (int n = 0; n < lookoutCount; ++n)
        if (screen.cells[static_cast<std::size_t>(cellIndex(lookouts[static_cast<std::size_t>(n)].cell))].framed)
            framed.push_back(lookoutPhrase(n));
    if (!framed.empty())
        //: The lookouts framed on the board, after the reading of all of them.
        said = thenSaid(said, fill(translate("Readings", "枠で囲んだのぞき窓：%1。"), {listed(framed)}));
    return said;
}

std::string mirrorsReading(const Screen &screen)
{
    // Finish marks stand on the board like mirrors, so they are listed with them.
    std::string list;
    for (int y = squaresPerSide; y >= 1; --y)
        for (int x = 1; x <= squaresPerSide; ++x) {
            const Symbol held = heldAt(screen, x, y);
            if (isMirror(held) || held == symbol::finish)
                addItem(list, spokenSymbol(held) + squarePlace(x, y));
        }
    if (list.empty())
        return translate("Readings", "鏡はありません。");
    const int mirrors = mirrorCount(screen);
    return fill(translate("Readings", "鏡は%1枚：%2。", nullptr, mirrors), {plainText(mirrors), list});
}

std::string crossReading(const Screen &screen)
{
    // Named, not a structured binding: clang 14 (make fuzz) lets no lambda
    // capture a binding.
    const Cell at = cellAt(screen.cursor.cell);
    const int x = at.x, y = at.y;
    std::string said;
    if (isInterior(1, y))
        said = fill(translate("Readings", "縦%1：左 %2，%3，右 %4。"),
                    {plainText(y), lookoutSeen(screen, 0, y),
                     lineOfSquares(columnItem(), [&](int i) { return heldAt(screen, i, y); }),
                     lookoutSeen(screen, gridSize - 1, y)});
    if (isInterior(x, 1))
        said = thenSaid(said,
                        fill(translate("Readings", "横%1：下 %2，%3，上 %4。"),
                             {plainText(x), lookoutSeen(screen, x, 0),
                              lineOfSquares(rowItem(), [&](int i) { return heldAt(screen, x, i); }),
                              lookoutSeen(screen, x, gridSize - 1)}));
    if (const SquareSet marks = marksAmong(screen, [&](int i, int j) { return i == x || j == y; }); marks) {
        const int n = std::popcount(marks);
        //: %1 how many squares of the cursor's row and column are marked, %2 which.
        said = thenSaid(said, fill(translate("Readings", "この行と列の印は%1か所：%2。", nullptr, n),
                                   {plainText(n), squaresList(marks)}));
    }
    return said;
}

std::string lineReading(const Screen &screen)
{
    const auto [x, y] = cellAt(screen.cursor.cell);
    const int n = lookoutNumber({x, y});
    if (n < 0)
        return translate("Readings", "のぞき窓でLを押すと視線をたどれます。");
    Grid squares = shownSquares(screen);
    if (!screen.making)
        squares = withoutPersons(squares);
    const LinePath path = pathOf(squares, lookouts[n]);

    std::string said = fill(translate("Readings", "%1から："), {cellDescription(x, y)});
    if (path.turns.empty())
        said += translate("Readings", "まっすぐ");
    for (const Cell &turn : path.turns)
        said += fill(translate("Readings", "%1%2で曲がり，"),
                     {spokenSymbol(squares[turn]), squarePlace(turn.x, turn.y)});
    const Cell end = path.end.at;
    if (isPerson(path.end.seen))
        return said + fill(translate("Readings", "%1の%2に当たります。"),
                           {squarePlace(end.x, end.y), spokenSymbol(path.end.seen)});
    return said + fill(translate("Readings", "%1へ出ます。"), {cellDescription(end.x, end.y)});
}

std::string cursorReading(const Screen &screen)
{
    const auto [x, y] = cellAt(screen.cursor.cell);
    return screen.cells[cellIndex(x, y)].name;
}

}  // namespace lumikado
