// SPDX-License-Identifier: MIT
// The game's message boxes as Qt dialogs.
#pragma once

#include "game/message.h"

class QWidget;

namespace lumikado {

// Modal, with one OK button; returns when it is closed.
void showMessageBox(QWidget *parent, const Message &message);

}  // namespace lumikado
