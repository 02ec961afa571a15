// SPDX-License-Identifier: MIT
// The words of the message boxes: those the rules ask for, and About.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/presentation/message.h"
#include "game/rules/outcome.h"

namespace lumikado {

// The box of `outcome`, if it asks for one.
std::optional<Message> boxOf(const Outcome &outcome);

// "ルミカドについて": the game's name and version, what it is, its licence, the
// Qt it runs on, and its languages with their translators.
struct AboutBox {
    std::string title;
    std::string text;
};
AboutBox aboutBox(std::string_view version, std::string_view qtVersion);

}  // namespace lumikado
