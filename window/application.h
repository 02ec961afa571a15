// SPDX-License-Identifier: MIT
// What the running program tells the desktop it is: the application id of its
// desktop entry, its name and version, and its icon.
#pragma once

class QApplication;

namespace lumikado {

// Before the application is created, or the first window.
void presentToDesktop();

// Drawing the icon costs more than a tenth of the start-up, so it is given
// once the first window is on screen; windows made later take it at once.
void setIconOnceShown(QApplication &app);

}  // namespace lumikado
