// SPDX-License-Identifier: MIT
#include "game/translation.h"

#include <cstdio>

namespace lumikado {

namespace {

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

bool acts(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

// The code point of the well-formed UTF-8 sequence at `at`, and its length;
// length 0 where there is none.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4                   ? 4
                                                                               : 0;
    if (length == 0 || at + length > text.size())
        return {0, 0};
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {0, 0};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0, 0};
    return {c, length};
}

}  // namespace

std::string shownSafely(std::string_view text)
{
    std::string shown;
    char escaped[16];
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = codePointAt(text, at);
        if (length == 0) {
            std::snprintf(escaped, sizeof escaped, "0x%02X", static_cast<unsigned char>(text[at]));
            shown += escaped;
            ++at;
            continue;
        }
        if (acts(c)) {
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
