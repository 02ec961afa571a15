// SPDX-License-Identifier: MIT
// The game's message boxes as Qt dialogs.
#pragma once

#include <functional>

#include "game/message.h"

class QMessageBox;
class QWidget;

namespace lumikado {

// Modal, with one OK button; returns when it is closed. `onceOpen` is run
// once the box is open and a reader has been told of it.
void showMessageBox(QWidget *parent, const Message &message, std::function<void()> onceOpen = {});

// Runs a box of the program over `parent`, as the game's boxes run.
void runMessageBox(QMessageBox &box, QWidget *parent, std::function<void()> onceOpen = {});

}  // namespace lumikado
