// SPDX-License-Identifier: MIT
// The top-level windows of an X display, read as a window manager would:
// title, place, class and icon, whatever the caller's locale.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

struct xcb_connection_t;

namespace lumikado::testing {

struct TopWindow {
    std::uint32_t id = 0;
    QString title;        // _NET_WM_NAME
    QRect geometry;       // on the screen
    bool viewable = false;
    QStringList wmClass;  // instance and class
    QList<QImage> icons;  // _NET_WM_ICON, every size it holds
};

class XWindows {
public:
    explicit XWindows(const QString &display);
    ~XWindows();
    XWindows(const XWindows &) = delete;
    XWindows &operator=(const XWindows &) = delete;

    bool connected() const { return m_connection != nullptr; }

    // The children of the root window with that title, in stacking order.
    QList<TopWindow> withTitle(const QString &title) const;
    // Gives the window the keyboard, as a click on it would.
    void focus(std::uint32_t window) const;
    // The window that has the keyboard now, or 0.
    std::uint32_t focused() const;
    // Asks the window to close as its frame's close button would (WM_DELETE_WINDOW).
    void askToClose(std::uint32_t window) const;

private:
    std::uint32_t atom(const char *name) const;
    QByteArray property(std::uint32_t window, std::uint32_t name, std::uint32_t type) const;
    TopWindow read(std::uint32_t window) const;

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
};

}  // namespace lumikado::testing
