// SPDX-License-Identifier: MIT
#include "number_text.h"

#include <climits>

namespace lumikado {

// Writes ints as decimal text and reads them back, with numbers too large for an int held at its
// limit instead of overflowing.
std::string plainText(int n) { return std::to_string(n); }

std::string signedBlank(int n) { return n < 0 ? plainText(n) : " " + plainText(n); }

int readNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Further digits are passed over once INT_MAX is reached, so `value` cannot overflow
        // however long the text.
        if (value < INT_MAX)
            value = value * 10 + (text[i] - '0');
    }
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace lumikado
