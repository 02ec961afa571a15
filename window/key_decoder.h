// SPDX-License-Identifier: MIT
// A Qt key event as the game's input, by the table of commands.
#pragma once

#include <optional>

#include "game/rules/commands.h"

class QKeyEvent;
class QKeySequence;

namespace lumikado {

// The input of `event` where its keys act `where`, or none for a key that
// is not one of them.
std::optional<Input> inputOf(const QKeyEvent &event, KeysAct where);

// A key of the table as Qt reads it.
QKeySequence keySequence(std::string_view qtKey);

}  // namespace lumikado
