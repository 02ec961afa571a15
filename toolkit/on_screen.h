// SPDX-License-Identifier: MIT
// Keeps a window that opens where its design puts it on the screen: where
// the whole window does not fit the screen's free area there, it is moved,
// never resized, so that it does, its top-left corner first where the window
// is larger than that area.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace lumikado::toolkit {

// Where a window whose frame is `frame` goes on a screen whose free area is
// `available`: where it is when it fits there.
QPoint keptOnScreen(const QRect &frame, const QRect &available);

// Moves the top-level `window` so, on the screen it is on. Where the
// compositor places the windows (Wayland), it does nothing.
void keepOnScreen(QWidget &window);

}  // namespace lumikado::toolkit
