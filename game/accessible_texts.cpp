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

std::string cellReading(std::string_view text, int x, int y)
{
    return (text.empty() ? std::string("空き，") : std::string()) + cellDescription(x, y);
}

namespace {

std::string where(int x, int y) { return "（横" + plainText(x) + "，縦" + plainText(y) + "）"; }

}  // namespace

std::string changeAnnouncement(const Grid &before, const Grid &after)
{
    // A press changes at most two squares: a person leaves one for another.
    Cell added{0, 0};
    Cell removed{0, 0};
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y) {
            if (before(x, y) == after(x, y))
                continue;
            (after(x, y) != code::empty ? added : removed) = {x, y};
        }
    const bool wasAdded = added.x != 0;
    const bool wasRemoved = removed.x != 0;
    if (wasAdded) {
        const std::string symbol(glyphs[after(added.x, added.y)]);
        return symbol + (wasRemoved ? "を動かしました" : "を置きました") + where(added.x, added.y);
    }
    if (wasRemoved)
        return std::string(glyphs[before(removed.x, removed.y)]) + "を取り除きました" +
               where(removed.x, removed.y);
    return {};
}

std::string selectionAnnouncement(Code symbol)
{
    return std::string(glyphs[symbol]) + "を選びました";
}

std::string statusReading(const Screen &screen)
{
    return std::string(statusLineDescription) + "，" + screen.status;
}

std::string placementsReading(const Screen &screen)
{
    std::string said;
    for (int k = 0; k < sideRows; ++k) {
        if (!screen.coordinatesVisible[k])
            continue;
        if (!said.empty())
            said += "，";
        said += glyphs[k + 1];
        const std::string &x = screen.placedColumnText[k];
        said += x.empty() ? std::string("（なし）")
                          : "（横" + x + "，縦" + screen.placedRowText[k] + "）";
    }
    return said;
}

std::string columnLabelDescription(int k) { return std::string(glyphs[k + 1]) + "の横"; }

std::string rowLabelDescription(int k) { return std::string(glyphs[k + 1]) + "の縦"; }

}  // namespace lumikado
