// SPDX-License-Identifier: MIT
// What the How to Play window says, in the player's language: the rules in
// a few sentences and the table of keys.
#pragma once

#include <string>
#include <vector>

#include "game/rules/commands.h"

namespace lumikado {

struct RulesAndKeys {
    std::string windowTitle;  // "ルミカドの遊び方"
    std::string heading;      // "遊び方"
    std::string rules;
    std::vector<KeyTableGroup> keys;
    std::string close;
};

RulesAndKeys rulesAndKeys();

}  // namespace lumikado
