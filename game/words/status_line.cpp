// SPDX-License-Identifier: MIT
#include "game/words/status_line.h"

#include "game/words/number_text.h"
#include "game/words/translation.h"

namespace lumikado {

std::string statusLine(StatusForm form, int puzzles, int attempt, int rights, int wrongs)
{
    // "問" counts puzzles, "回" counts times; the start form says 問 throughout.
    std::string pattern;
    if (form == StatusForm::start)
        //: %1 %2 %3 %4: the puzzle, the attempt at it, the right and the wrong
        //: answers, each after a blank; %5 %6 %7 %8: the same without it.
        pattern = translate("Status line", "%1問目(%2)%3問正答%4問誤答");
    else
        //: As the start form, counting times; %5 %6 %7 %8: the numbers without a blank.
        pattern = translate("Status line", "%1問目(%2)%3回正答%4回誤答");
    const std::string attemptText =
        form == StatusForm::creation ? withLeadingBlank(attempt) : plainText(attempt);
    return fill(pattern, {withLeadingBlank(puzzles), attemptText, withLeadingBlank(rights), withLeadingBlank(wrongs),
                          plainText(puzzles), plainText(attempt), plainText(rights), plainText(wrongs)});
}

}  // namespace lumikado
