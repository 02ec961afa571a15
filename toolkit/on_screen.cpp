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

QPoint besidePosition(const QRect &beside, const QSize &size, const QRect &available, int gap)
{
    const auto along = [](int at, int length, int first, int span) {
        return std::max(first, std::min(at, first + span - length));
    };
    const int levelTop = along(beside.top(), size.height(), available.top(), available.height());
    const int levelLeft = along(beside.left(), size.width(), available.left(), available.width());
    struct Side {
        QPoint at;
        int room;  // how far the window fits in the free area on that side, <= 0 where it does not
    };
    const Side sides[] = {
        {{beside.right() + 1 + gap, levelTop}, available.right() + 1 - (beside.right() + 1 + gap) - size.width()},
        {{beside.left() - gap - size.width(), levelTop}, beside.left() - gap - size.width() - available.left()},
        {{levelLeft, beside.bottom() + 1 + gap}, available.bottom() + 1 - (beside.bottom() + 1 + gap) - size.height()},
        {{levelLeft, beside.top() - gap - size.height()}, beside.top() - gap - size.height() - available.top()},
    };
    const Side *roomiest = &sides[0];
    for (const Side &side : sides) {
        if (side.room >= 0 && size.width() <= available.width() && size.height() <= available.height())
            return side.at;
        if (side.room > roomiest->room)
            roomiest = &side;
    }
    return keptOnScreen({roomiest->at, size}, available);
}

void placeBeside(QWidget &window, const QWidget &main)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QScreen *screen = main.screen();
    if (!screen)
        return;
    // A frame not yet drawn is taken to be as thick as the main window's.
    const QSize border = main.frameGeometry().size() - main.geometry().size();
    const QSize frame = window.isVisible() ? window.frameGeometry().size() : window.size() + border;
    // A window's position is that of its frame.
    window.move(besidePosition(main.frameGeometry(), frame, screen->availableGeometry(), 8));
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
