// SPDX-License-Identifier: MIT
// The game's message boxes as Qt dialogs.
#pragma once

#include "game/message.h"

class QMessageBox;
class QWidget;

namespace lumikado {

// Modal, with one OK button; returns when it is closed.
void showMessageBox(QWidget *parent, const Message &message);

// Runs a box of the program over `parent`, as the game's boxes run.
void runMessageBox(QMessageBox &box, QWidget *parent);

}  // namespace lumikado
