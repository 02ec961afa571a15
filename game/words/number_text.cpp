// SPDX-License-Identifier: MIT
#include "game/words/number_text.h"

namespace lumikado {

std::string plainText(int n) { return std::to_string(n); }

// The minus sign takes the blank's place: 7 and -7 both give two characters.
std::string withLeadingBlank(int n) { return n < 0 ? plainText(n) : plainText(n).insert(0, 1, ' '); }

}  // namespace lumikado
