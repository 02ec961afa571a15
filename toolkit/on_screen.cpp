// SPDX-License-Identifier: MIT
#include "toolkit/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace lumikado::toolkit {

QPoint keptOnScreen(const QRect &frame, const QRect &available)
{
    // Right or down first, then left or up, so that where the window is the
    // larger its top-left corner stays on the screen.
    const auto along = [](int at, int size, int first, int span) {
        return std::max(first, std::min(at, first + span - size));
    };
    return {along(frame.left(), frame.width(), available.left(), available.width()),
            along(frame.top(), frame.height(), available.top(), available.height())};
}

void keepOnScreen(QWidget &window)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    // Before the window is shown it has no frame yet: its size is that of
    // what it shows.
    const QRect frame = window.isVisible() ? window.frameGeometry() : window.geometry();
    const QPoint to = keptOnScreen(frame, screen->availableGeometry());
    if (to != frame.topLeft())
        window.move(window.pos() + (to - frame.topLeft()));
}

}  // namespace lumikado::toolkit
