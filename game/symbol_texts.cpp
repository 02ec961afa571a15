// SPDX-License-Identifier: MIT
#include "game/symbol_texts.h"

#include <array>

#include "game/translation.h"

namespace lumikado {

namespace {

// Turns symbol codes into the text on screen and the words to be spoken, and shown text back into
// its code. The table is indexed by code, with an empty entry at 0, and holds source strings that
// are translated at each call.
constexpr std::array<const char *, code::last + 1> spokenNames = {
    "",
    LUMIKADO_TEXT("Symbols", "Ａ"),
    LUMIKADO_TEXT("Symbols", "Ｂ"),
    LUMIKADO_TEXT("Symbols", "Ｃ"),
    LUMIKADO_TEXT("Symbols", "Ｄ"),
    LUMIKADO_TEXT("Symbols", "Ｅ"),
    LUMIKADO_TEXT("Symbols", "／"),
    LUMIKADO_TEXT("Symbols", "＼"),
    LUMIKADO_TEXT("Symbols", "終"),
};

}  // namespace

std::string shownSymbol(Code symbol)
{
    if (symbol == code::finish)
        //: The finish mark: a button, and a mark a square can hold. One character.
        return translate("Symbols", "終", "shown");
    return std::string(glyphs[symbol]);
}

std::string spokenSymbol(Code symbol)
{
    return symbol == code::empty ? std::string() : translate("Symbols", spokenNames[symbol]);
}

Code symbolShown(std::string_view shown)
{
    // Starts at 1, and empty text matches nothing, so empty text falls through to code::empty.
    for (Code c = 1; c <= code::last; ++c)
        if (!shown.empty() && shown == shownSymbol(c))
            return c;
    return code::empty;
}

std::string spokenText(std::string_view shown)
{
    const Code symbol = symbolShown(shown);
    // Text that is no symbol's passes through unchanged.
    return symbol == code::empty ? std::string(shown) : spokenSymbol(symbol);
}

}  // namespace lumikado
