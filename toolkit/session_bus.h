// SPDX-License-Identifier: MIT
// Where no session bus is named, libdbus starts one of its own through
// dbus-launch, and that bus outlives the program. Called before the first
// QApplication: the bus the desktop runs is named for Qt, or none is.
#pragma once

namespace lumikado::toolkit {

void keepToTheDesktopsBus();

}  // namespace lumikado::toolkit
