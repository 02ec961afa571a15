// SPDX-License-Identifier: MIT
#include "game/translation.h"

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

}  // namespace lumikado
