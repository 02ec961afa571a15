// SPDX-License-Identifier: MIT
// A message box the game asks the window to show.
#pragma once

#include <string>

namespace lumikado {

enum class MessageIcon { question, exclamation };

// A modal box with a single OK button.
struct Message {
    std::string prompt;  // may hold "\r\n"
    std::string title;
    MessageIcon icon;
    bool operator==(const Message &) const = default;
};

}  // namespace lumikado
