// SPDX-License-Identifier: MIT
// The words of opening a puzzle code: why a typed code cannot be opened, or
// how many answers its puzzle has, and the dialog's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/puzzle_code.h"

namespace lumikado {

struct CodeVerdict {
    std::optional<PuzzleFace> face;  // where it can be opened
    std::string sentence;
    std::string written{};  // the code as the program writes it, where it can be opened
};
CodeVerdict codeVerdict(std::string_view typed, int answerLimit);

struct CodeDialogTexts {
    std::string title, prompt, open, cancel;
};
CodeDialogTexts codeDialogTexts();

}  // namespace lumikado
