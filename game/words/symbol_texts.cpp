// SPDX-License-Identifier: MIT
#include "game/words/symbol_texts.h"

#include <array>

#include "game/words/translation.h"

namespace lumikado {

namespace {

// As a reader says them; the board shows the glyphs in every language.
constexpr std::array<const char *, symbol::last + 1> spokenNames = {
    "",
    //: Person Ａ, as a screen reader says it; Ｂ to Ｅ likewise.
    LUMIKADO_TEXT("Symbols", "Ａ"),
    LUMIKADO_TEXT("Symbols", "Ｂ"),
    LUMIKADO_TEXT("Symbols", "Ｃ"),
    LUMIKADO_TEXT("Symbols", "Ｄ"),
    LUMIKADO_TEXT("Symbols", "Ｅ"),
    //: The mirror ／ (lower left to upper right), as a screen reader says it.
    LUMIKADO_TEXT("Symbols", "／"),
    //: The mirror ＼ (upper left to lower right), as a screen reader says it.
    LUMIKADO_TEXT("Symbols", "＼"),
    //: The finish mark, as a screen reader says it.
    LUMIKADO_TEXT("Symbols", "終"),
};

// The side column's buttons, named as a reader says them.
constexpr std::array<const char *, symbol::last + 1> buttonNames = {
    "",
    //: The button that selects person Ａ, as a screen reader names it; Ｂ to Ｅ likewise.
    LUMIKADO_TEXT_AS("Symbols", "Ａ", "button"),
    LUMIKADO_TEXT_AS("Symbols", "Ｂ", "button"),
    LUMIKADO_TEXT_AS("Symbols", "Ｃ", "button"),
    LUMIKADO_TEXT_AS("Symbols", "Ｄ", "button"),
    LUMIKADO_TEXT_AS("Symbols", "Ｅ", "button"),
    //: The button that selects the mirror ／.
    LUMIKADO_TEXT_AS("Symbols", "／", "button"),
    //: The button that selects the mirror ＼.
    LUMIKADO_TEXT_AS("Symbols", "＼", "button"),
    //: The button that finishes a made puzzle.
    LUMIKADO_TEXT_AS("Symbols", "終", "button"),
};

}  // namespace

std::string shownSymbol(Symbol symbol)
{
    if (symbol == symbol::empty)
        return {};
    if (symbol == symbol::finish)
        //: The finish mark: a button, and a mark a square can hold. One character.
        return translate("Symbols", "終", "shown");
    return std::string(glyphs[symbol]);
}

std::string spokenSymbol(Symbol symbol)
{
    return symbol == symbol::empty ? std::string() : translate("Symbols", spokenNames[symbol]);
}

std::string symbolButtonName(Symbol symbol)
{
    return symbol == symbol::empty ? std::string() : translate("Symbols", buttonNames[symbol], "button");
}

}  // namespace lumikado
