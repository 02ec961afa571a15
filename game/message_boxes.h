// SPDX-License-Identifier: MIT
// The message boxes the game asks for, and the interface that shows them.
#pragma once

#include <string>

namespace lumikado {

enum class MessageIcon { question, exclamation };

// A message box with a single OK button.
struct Message {
    std::string prompt;  // may hold "\r\n"
    std::string title;
    MessageIcon icon;
    bool operator==(const Message &) const = default;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal: returns only once the box is closed.
    virtual void showMessage(const Message &message) = 0;
};

}  // namespace lumikado
