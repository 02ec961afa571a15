// SPDX-License-Identifier: MIT
// Text as typed or pasted arrives as UTF-8 bytes, well-formed or not.
#pragma once

#include <cstddef>
#include <string_view>

namespace lumikado {

// The code point whose UTF-8 sequence starts at `at`, and the sequence's
// length; length 0 where no well-formed sequence starts there (a stray
// byte, a sequence cut short, an overlong form, a surrogate).
struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;
};
CodePoint codePointAt(std::string_view text, std::size_t at);

}  // namespace lumikado
