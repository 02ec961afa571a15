// SPDX-License-Identifier: MIT
// The status line that counts puzzles, attempts and answers, in each of its forms.
#pragma once

#include <string>

#include "game/rules/state.h"

namespace lumikado {

std::string statusLine(StatusForm form, int puzzles, int attempt, int rights, int wrongs);

}  // namespace lumikado
