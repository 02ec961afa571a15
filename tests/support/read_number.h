// SPDX-License-Identifier: MIT
// Reads back a number the program wrote, as a player reads a label.
#pragma once

#include <climits>
#include <string_view>

namespace lumikado::testing {

// The leading decimal number of a text (blanks and a sign allowed before it);
// 0 when there is none, as for an empty text.
inline int readNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value < INT_MAX)
            value = value * 10 + (text[i] - '0');
    }
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace lumikado::testing
