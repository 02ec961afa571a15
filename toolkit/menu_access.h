// SPDX-License-Identifier: MIT
// Menus as a screen reader should hear them. Qt 6.4 gives every menu item
// to the accessibility bus as a plain item, whatever it does: a reader then
// says "Easy." of a level that is one of a choice, and "Difficulty." of an
// item that opens a menu. With these installed, an item of an exclusive
// group is a radio button with its checked state, and an item that opens a
// menu is named with `opensMenu` ("%1, submenu") filled in.
#pragma once

#include <QString>

namespace lumikado::toolkit {

// Once, after the application is made; later calls change only the words.
void describeMenusToReaders(const QString &opensMenu);

}  // namespace lumikado::toolkit
