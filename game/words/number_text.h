// SPDX-License-Identifier: MIT
// The two ways the program writes a number.
#pragma once

#include <string>

namespace lumikado {

// Decimal digits, "-" for negatives: plainText(12) == "12".
std::string plainText(int n);
// The same with one leading blank unless negative: withLeadingBlank(7) == " 7".
std::string withLeadingBlank(int n);

}  // namespace lumikado
