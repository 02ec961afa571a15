// SPDX-License-Identifier: MIT
// The game's message boxes as Qt dialogs.
#pragma once

#include <functional>

#include "game/presentation/message.h"

class QMessageBox;
class QWidget;

namespace lumikado {

// Modal, with one OK button; returns when it is closed. `behind`, where
// given, puts on the screen what the box is shown over, just before it.
void showMessageBox(QWidget *parent, const Message &message, const std::function<void()> &behind = {});

// Runs a box of the program over `parent`, as the game's boxes run.
void runMessageBox(QMessageBox &box, QWidget *parent, const std::function<void()> &behind = {});

}  // namespace lumikado
