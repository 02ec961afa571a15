// SPDX-License-Identifier: MIT
#include "game/words/translation.h"

#include <cstdio>

#include "engine/utf8.h"

namespace lumikado {

namespace {

// Keeps one translator for the whole program: setTranslator() stores it, and translate() reads it
// at each call. A text composed before a change of translator keeps its old language until it is
// composed again. What translate() returns can serve as the pattern for fill(), while
// shownSafely() works apart from both.
Translator current = nullptr;

}  // namespace

void setTranslator(Translator translator) { current = translator; }

std::string translate(const char *context, const char *source, const char *disambiguation, int n)
{
    return current ? current(context, source, disambiguation, n) : std::string(source);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::string_view *args = arguments.begin();
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A marker is one digit, so "%10" is argument 1 followed by "0". With two arguments, "%3"
        // has nothing to stand for it and is copied as written, as is a "%" at the end.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < arguments.size()) {
                filled += args[k];
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

namespace {

// A control, a format character (Unicode's Cf), a line or paragraph
// separator, or a space other than U+0020: each acts, or shows as nothing a
// player can tell from a plain space or from no character at all.
bool showsAsNothing(char32_t c)
{
    const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    const bool control = c < 0x20 || in(0x7F, 0x9F);
    // U+3000 counts too, so the wide blank in the game's own Japanese texts would come out as
    // "U+3000".
    const bool space = c == 0xA0 || c == 0x1680 || in(0x2000, 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
    const bool format = c == 0xAD || in(0x600, 0x605) || c == 0x61C || c == 0x6DD || c == 0x70F || c == 0x180E ||
                        in(0x200B, 0x200F) || in(0x2028, 0x202E) || in(0x2060, 0x206F) || c == 0xFEFF ||
                        in(0xFFF9, 0xFFFB) || c == 0x110BD || in(0x1BCA0, 0x1BCA3) || in(0x1D173, 0x1D17A) ||
                        c == 0xE0001 || in(0xE0020, 0xE007F);
    return control || space || format;
}


}  // namespace

std::string shownSafely(std::string_view text)
{
    std::string shown;
    char escaped[16];
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = codePointAt(text, at);
        if (length == 0) {
            // Without the cast, a byte such as 0xFF could be widened as a negative number and
            // printed with eight digits. Stepping on by one byte lets reading resume at the next
            // character.
            std::snprintf(escaped, sizeof escaped, "0x%02X", static_cast<unsigned char>(text[at]));
            shown += escaped;
            ++at;
            continue;
        }
        if (showsAsNothing(c)) {
            std::snprintf(escaped, sizeof escaped, "U+%04X", static_cast<unsigned>(c));
            shown += escaped;
        } else {
            shown += text.substr(at, length);
        }
        at += length;
    }
    return shown;
}

}  // namespace lumikado
