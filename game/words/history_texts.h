// SPDX-License-Identifier: MIT
// What Undo, Redo and "間違いの前まで戻す" say they did, in the player's language.
#pragma once

#include <string>

#include "game/rules/outcome.h"

namespace lumikado {

// "元に戻しました：Ｃを取り除きました（横3，縦5）。"
std::string retoldSentence(const Retold &retold);
// How many moves "間違いの前まで戻す" took back.
std::string mistakesUndoneSentence(int moves);

}  // namespace lumikado
