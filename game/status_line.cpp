// SPDX-License-Identifier: MIT
#include "game/status_line.h"

#include "game/number_text.h"

namespace lumikado {

std::string statusLine(StatusForm form, int puzzles, int attempt, int rights, int wrongs)
{
    // "問" counts puzzles, "回" counts times; the start form says 問 throughout.
    const char *unit = form == StatusForm::start ? "問" : "回";
    const std::string attemptText =
        form == StatusForm::creation ? signedBlank(attempt) : plainText(attempt);
    return signedBlank(puzzles) + "問目(" + attemptText + ")" + signedBlank(rights) + unit +
           "正答" + signedBlank(wrongs) + unit + "誤答";
}

}  // namespace lumikado
