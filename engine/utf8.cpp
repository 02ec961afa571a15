// SPDX-License-Identifier: MIT
#include "engine/utf8.h"

namespace lumikado {

// Decodes one UTF-8 sequence strictly: the lead byte fixes the length, each continuation byte adds
// six bits, and the result is then checked for range. The caller passes `at` below text.size(), as
// the lead byte is read first.
CodePoint codePointAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size())
        return {};
    // The mask keeps the lead's payload bits: for E3 81 82 it is 0x0F, so c goes 3, 0xC1, 0x3042.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // The smallest value each length may carry: E0 80 80 decodes to 0, below 0x800, and is
    // refused.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {};
    return {c, length};
}

}  // namespace lumikado
