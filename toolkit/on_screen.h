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

// Where a window of frame size `size` goes beside the window whose frame is
// `beside`, `gap` pixels away, on the free area `available`: to its right,
// else its left, below, above, level with its top (or its left); where it
// fits beside on no side, on the side with the most room, kept on the screen.
QPoint besidePosition(const QRect &beside, const QSize &size, const QRect &available, int gap);

// Moves the top-level `window`, not yet shown or shown, beside `main`, on
// the screen `main` is on; on Wayland the compositor does it.
void placeBeside(QWidget &window, const QWidget &main);

}  // namespace lumikado::toolkit
