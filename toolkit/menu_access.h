// SPDX-License-Identifier: MIT
// Menus as a screen reader should hear them. Qt 6.4 gives every menu item
// to the accessibility bus as a plain item, whatever it does: a reader then
// says "Easy." of a level that is one of a choice, and "Difficulty." of an
// item that opens a menu. With these installed, an item of an exclusive
// group is a radio button with its checked state, and an item that opens a
// menu is named with `opensMenu` ("%1, submenu") filled in.
#pragma once

#include <QString>

class QMenuBar;

namespace lumikado::toolkit {

// Once, after the application is made; later calls change only the words.
void describeMenusToReaders(const QString &opensMenu);

// A menu of `bar` opened by Left or Right from the one beside it tells a
// reader its item again once it is shown: Qt tells it first, then the
// window under the menu that closed takes the focus back for a moment,
// and a reader says that window instead.
void retellMenusOpenedBeside(QMenuBar &bar);

}  // namespace lumikado::toolkit
