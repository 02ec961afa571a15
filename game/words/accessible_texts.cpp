// SPDX-License-Identifier: MIT
#include "game/words/accessible_texts.h"

#include "engine/board.h"
#include "game/words/hint_texts.h"
#include "game/words/number_text.h"
#include "game/words/symbol_texts.h"
#include "game/words/translation.h"

namespace lumikado {

std::string opensMenuName()
{
    //: A menu item that opens a menu of its own, as a screen reader names it: %1 the item.
    return translate("Accessible", "%1，サブメニュー");
}

std::string cellDescription(int x, int y)
{
    const std::string column = plainText(x);
    const std::string row = plainText(y);
    if (isInterior(x, y))
        return fill(translate("Cells", "ます目（横%1，縦%2）"), {column, row});
    if (x == 0)
        return fill(translate("Cells", "左ののぞき窓（縦%1）"), {row});
    if (x == gridSize - 1)
        return fill(translate("Cells", "右ののぞき窓（縦%1）"), {row});
    if (y == 0)
        return fill(translate("Cells", "下ののぞき窓（横%1）"), {column});
    return fill(translate("Cells", "上ののぞき窓（横%1）"), {column});
}

std::string cellName(Symbol held, int x, int y, bool marked)
{
    const std::string place = isInterior(x, y)
                                  ? fill(translate("Cells", "横%1，縦%2"), {plainText(x), plainText(y)})
                                  : cellDescription(x, y);
    const std::string what = held != symbol::empty ? spokenSymbol(held)
                             : marked             ? markedSquare()
                             : isInterior(x, y)   ? translate("Cells", "空き")
                                                  : translate("Cells", "なし");
    //: A cell's place, then what it holds.
    return fill(translate("Cells", "%1：%2"), {place, what});
}

std::string cellHint(int x, int y, bool framed)
{
    const std::string kind = isInterior(x, y) ? translate("Cells", "ます目") : translate("Cells", "のぞき窓　Lで視線");
    //: A cell's kind, when a hint or a check frames it for the player to look at.
    return framed ? fill(translate("Cells", "%1　枠で囲んであります"), {kind}) : kind;
}

std::string squarePlace(int x, int y)
{
    //: Follows a symbol: "Ａ（横3，縦5）".
    return fill(translate("Cells", "（横%1，縦%2）"), {plainText(x), plainText(y)});
}

std::string listed(const std::vector<std::string> &items)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += i + 1 == items.size()
                       //: Before the last item of a list.
                       ? translate("Cells", "と", "last")
                       //: Between two items of a list.
                       : translate("Cells", "，", "list");
        out += items[i];
    }
    return out;
}

std::string squaresList(SquareSet squares)
{
    // From the top left, the longer run through each square left: along its
    // row to the right, or down its column.
    std::vector<std::string> items;
    for (int y = squaresPerSide; y >= 1; --y)
        for (int x = 1; x <= squaresPerSide; ++x) {
            if (!(squares & squareBit({x, y})))
                continue;
            int right = x, down = y;
            while (right < squaresPerSide && (squares & squareBit({right + 1, y})))
                ++right;
            while (down > 1 && (squares & squareBit({x, down - 1})))
                --down;
            if (right == x && down == y) {
                //: A square in a list: %1 its column, %2 its row.
                items.push_back(fill(translate("Cells", "縦%2の横%1"), {plainText(x), plainText(y)}));
                squares &= ~squareBit({x, y});
            } else if (right - x >= y - down) {
                //: A run of squares in one row: columns %1 to %2 of row %3.
                items.push_back(fill(translate("Cells", "縦%3の横%1～%2"), {plainText(x), plainText(right), plainText(y)}));
                for (int i = x; i <= right; ++i)
                    squares &= ~squareBit({i, y});
            } else {
                //: A run of squares in one column: rows %2 to %3 of column %1.
                items.push_back(fill(translate("Cells", "横%1の縦%2～%3"), {plainText(x), plainText(down), plainText(y)}));
                for (int j = down; j <= y; ++j)
                    squares &= ~squareBit({x, j});
            }
        }
    return listed(items);
}

std::string placementAnnouncement(const Placement &placement)
{
    std::string pattern;
    switch (placement.kind) {
    case Placement::Kind::placed:
        //: %1 the symbol, %2 its square as in "（横3，縦5）", %3 %4 its column and row.
        pattern = translate("Cells", "%1を置きました%2");
        break;
    case Placement::Kind::moved:
        //: %1 the symbol, %2 its square as in "（横3，縦5）", %3 %4 its column and row.
        pattern = translate("Cells", "%1を動かしました%2");
        break;
    case Placement::Kind::removed:
        //: %1 the symbol, %2 its square as in "（横3，縦5）", %3 %4 its column and row.
        pattern = translate("Cells", "%1を取り除きました%2");
        break;
    }
    const auto [x, y] = placement.square;
    return fill(pattern, {spokenSymbol(placement.symbol), squarePlace(x, y), plainText(x), plainText(y)});
}

std::string selectionAnnouncement(Symbol symbol)
{
    return fill(translate("Cells", "%1を選びました"), {spokenSymbol(symbol)});
}

std::string columnLabelDescription(int k)
{
    return fill(translate("Cells", "%1の横"), {spokenSymbol(symbolOfRow(k))});
}

std::string rowLabelDescription(int k)
{
    return fill(translate("Cells", "%1の縦"), {spokenSymbol(symbolOfRow(k))});
}

std::string rowRulerDescription() { return translate("Cells", "縦の番号"); }
std::string columnRulerDescription() { return translate("Cells", "横の番号"); }
std::string statusLineDescription() { return translate("Cells", "成績"); }

}  // namespace lumikado
