// SPDX-License-Identifier: MIT
#include "support/x_windows.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace lumikado::testing {

// On failure m_connection stays null, which connected() reports and withTitle() answers with an
// empty list. The other public methods use the connection directly, so they need a connected
// object.
XWindows::XWindows(const QString &display)
{
    xcb_connection_t *c = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns an object even when it fails, and that object must still be
        // released.
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    // The iterator starts at the first screen, so only that screen's root is used.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

XWindows::~XWindows()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

// Each call is a round trip to the server. The 0 (only_if_exists) lets the server create a name it
// does not know yet, so XCB_ATOM_NONE comes back only when there is no reply.
std::uint32_t XWindows::atom(const char *name) const
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
    const std::uint32_t a = reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The length is counted in 32-bit units: 1 << 20 of them make 4 MiB. A property that is absent or
// of another type gives an empty array, as does a failed request.
QByteArray XWindows::property(std::uint32_t window, std::uint32_t name, std::uint32_t type) const
{
    // Up to 4 MiB, enough for every icon size a program sets.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1u << 20), nullptr);
    QByteArray value;
    // QByteArray copies the bytes, so the reply can be freed right after.
    if (reply)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));  // in bytes
    std::free(reply);
    return value;
}

// A window may vanish between the listing and these requests. Its replies are then null, and the
// fields keep their defaults: no title, an empty rectangle, not viewable.
TopWindow XWindows::read(std::uint32_t window) const
{
    TopWindow w;
    w.id = window;
    w.title = QString::fromUtf8(property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING")));

    xcb_get_geometry_reply_t *g =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    // X gives the position relative to the parent; for a child of the root that is the position on
    // the screen.
    if (g)
        w.geometry = QRect(g->x, g->y, g->width, g->height);
    std::free(g);
    xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
    w.viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);

    // The property holds two strings, each ended by a NUL, so the split leaves an empty last part
    // that must be skipped.
    for (const QByteArray &part : property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0'))
        if (!part.isEmpty())
            w.wmClass << QString::fromLatin1(part);

    // Width, height, then that many ARGB pixels, once for each size.
    const QByteArray icon = property(window, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL);
    const auto *words = reinterpret_cast<const std::uint32_t *>(icon.constData());
    const qsizetype count = icon.size() / 4;
    // A 16 by 16 icon takes 2 + 256 words, so the next one's width is read at index 258.
    for (qsizetype i = 0; i + 2 <= count;) {
        const int width = int(words[i]);
        const int height = int(words[i + 1]);
        i += 2;
        // The product is computed in qsizetype so that large sizes do not overflow int. Data cut
        // short ends the loop, and the icons read before it are kept.
        if (width <= 0 || height <= 0 || i + qsizetype(width) * height > count)
            break;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, words[i++]);
        w.icons << image;
    }
    return w;
}

QList<TopWindow> XWindows::withTitle(const QString &title) const
{
    QList<TopWindow> found;
    if (!m_connection)
        return found;
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
    if (!tree)
        return found;
    // This points into the reply, which must therefore live until the loop is done.
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        TopWindow w = read(children[i]);
        if (w.title == title)
            found << w;
    }
    std::free(tree);
    return found;
}

void XWindows::focus(std::uint32_t window) const
{
    // If the window later stops being viewable, the focus reverts to the pointer root.
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    // No reply is awaited here, so without the flush the request could stay in xcb's buffer.
    xcb_flush(m_connection);
}

std::uint32_t XWindows::focused() const
{
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    const std::uint32_t window = reply ? reply->focus : 0;
    std::free(reply);
    return window;
}

// This only sends a request: the window stays until its program acts on the message, so a caller
// has to wait for the result.
void XWindows::askToClose(std::uint32_t window) const
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 tells the server to treat the data as 32-bit words, matching data32 below.
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}

}  // namespace lumikado::testing
