// SPDX-License-Identifier: MIT
#include "game/translation.h"

#include <cstdio>

#include "engine/utf8.h"

namespace lumikado {

namespace {

// Holds the one translator the whole program shares, and the text helpers around it. translate()
// reads it on every call, so a text composed before setTranslator() keeps the language it had
// then; fill() and shownSafely() do not touch it.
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
            // A marker beyond the arguments stays as written: with two of them, %3 is copied as it
            // stands.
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


}  // namespace

std::string shownSafely(std::string_view text)
{
    std::string shown;
    char escaped[16];
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = codePointAt(text, at);
        // A length of 0 marks a byte that begins no valid character; stepping over that byte alone
        // lets reading resume at the next.
        if (length == 0) {
            // Without the cast a negative char would widen to a number of eight hex digits.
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
