// SPDX-License-Identifier: MIT
// The two ways the program writes a number, and the one way it reads one back.
#pragma once

#include <string>
#include <string_view>

namespace lumikado {

// Decimal digits, "-" for negatives: plainText(12) == "12".
std::string plainText(int n);
// The same with one leading blank unless negative: signedBlank(7) == " 7".
std::string signedBlank(int n);
// The leading decimal number of a text (blanks and a sign allowed before it);
// 0 when there is none, as for an empty text.
int readNumber(std::string_view text);

}  // namespace lumikado
