// SPDX-License-Identifier: MIT
// The sentences that say why nothing, or what else, happened, where the
// screen alone does not say it, and how many answers a puzzle has.
#pragma once

#include <string>
#include <string_view>

#include "engine/solver.h"
#include "game/rules/outcome.h"
#include "game/presentation/screen.h"

namespace lumikado {

// "端です。", "新しい問題です。鏡は8枚です。"; `puzzleCode` is the code Ctrl+C copied.
std::string noticeAnnouncement(Notice notice, const Screen &screen, std::string_view puzzleCode = {});

// How many answers a puzzle has: "exactly one", a number, or more than the limit.
std::string answersSentence(const Answers &answers);

}  // namespace lumikado
