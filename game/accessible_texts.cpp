// SPDX-License-Identifier: MIT
#include "game/accessible_texts.h"

#include "engine/board.h"
#include "game/number_text.h"

namespace lumikado {

// Builds the Japanese phrases for board cells, side column labels and changes on the board. A
// square is told by its column and row, a lookout cell by its side of the ring and the one
// coordinate that varies along it. The functions keep no state and check no ranges, so a caller
// passes a cell that is not a corner, and a side row from 0 to 7.
std::string cellDescription(int x, int y)
{
    const std::string column = "横" + plainText(x);
    const std::string row = "縦" + plainText(y);
    if (isInterior(x, y))
        return "ます目（" + column + "，" + row + "）";
    if (x == 0)
        return "左ののぞき窓（" + row + "）";
    if (x == gridSize - 1)
        return "右ののぞき窓（" + row + "）";
    if (y == 0)
        return "下ののぞき窓（" + column + "）";
    return "上ののぞき窓（" + column + "）";
}

// An empty text becomes 空き on a square and なし on a lookout cell, so (3, 5) with no text gives
// 横3，縦5：空き.
std::string cellName(std::string_view text, int x, int y)
{
    const std::string place = isInterior(x, y)
                                  ? "横" + plainText(x) + "，縦" + plainText(y)
                                  : cellDescription(x, y);
    const std::string held = !text.empty()        ? std::string(text)
                             : isInterior(x, y) ? std::string("空き")
                                                : std::string("なし");
    return place + "：" + held;
}

std::string cellHint(int x, int y)
{
    return isInterior(x, y) ? "ます目" : "のぞき窓　Lで視線";
}

std::string squarePlace(int x, int y)
{
    return "（横" + plainText(x) + "，縦" + plainText(y) + "）";
}

std::string placementAnnouncement(const Placement &placement)
{
    // A kind that is neither placed nor moved reads as a removal.
    const char *verb = placement.kind == Placement::Kind::placed  ? "を置きました"
                       : placement.kind == Placement::Kind::moved ? "を動かしました"
                                                                  : "を取り除きました";
    return std::string(glyphs[placement.symbol]) + verb +
           squarePlace(placement.square.x, placement.square.y);
}

std::string selectionAnnouncement(Code symbol)
{
    return std::string(glyphs[symbol]) + "を選びました";
}

std::string columnLabelDescription(int k)
{
    return std::string(glyphs[symbolOfRow(k)]) + "の横";
}

std::string rowLabelDescription(int k)
{
    return std::string(glyphs[symbolOfRow(k)]) + "の縦";
}

}  // namespace lumikado
