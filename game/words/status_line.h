// SPDX-License-Identifier: MIT
// The three forms of the status line that counts puzzles, attempts and answers.
#pragma once

#include <string>

namespace lumikado {

enum class StatusForm {
    start,     // at start-up: " 0問目(0) 0問正答 0問誤答"
    count,     // after a new computer puzzle and after every check
    creation,  // when a made puzzle is finished: the attempt gets a blank too
};

std::string statusLine(StatusForm form, int puzzles, int attempt, int rights, int wrongs);

}  // namespace lumikado
