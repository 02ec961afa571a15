// SPDX-License-Identifier: MIT
#include "accessible_texts.h"

#include "board.h"
#include "number_text.h"

namespace lumikado {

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

std::string columnLabelDescription(int k) { return std::string(glyphs[k + 1]) + "の横"; }

std::string rowLabelDescription(int k) { return std::string(glyphs[k + 1]) + "の縦"; }

}  // namespace lumikado
