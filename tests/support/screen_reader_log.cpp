// SPDX-License-Identifier: MIT
#include "support/screen_reader_log.h"

#include <atspi/atspi.h>

namespace lumikado::testing {

namespace {

// Listens on the accessibility bus as a screen reader would and turns the events into a list of
// what was heard. start registers one listener for focus, showing, name and description changes;
// onEvent sorts each event, reads the object's role and name, and for focus and notifications also
// its description and the names in the box around it. The listener holds a bare pointer to the
// log, so the log must stay at its address until its destructor has deregistered it. Strings and
// objects got from libatspi are owned here and released after use.
std::string taken(gchar *text)
{
    std::string s = text ? text : "";
    g_free(text);
    return s;
}

// Description changes are registered for the cache alone; onEvent adds no entry for them.
const char *const changesFollowed[] = {"object:property-change:accessible-name",
                                       "object:property-change:accessible-description"};

std::string nameOf(AtspiAccessible *a) { return taken(atspi_accessible_get_name(a, nullptr)); }

// Gathers the names in tree order, a parent before its children, down to six levels below the
// first object. The caller keeps its reference to the object passed in; only the children fetched
// here are released.
void collect(AtspiAccessible *a, std::vector<std::string> &out, int depth)
{
    if (!a || depth > 6)
        return;
    if (std::string n = nameOf(a); !n.empty())
        out.push_back(n);
    const int children = atspi_accessible_get_child_count(a, nullptr);
    for (int i = 0; i < children; ++i) {
        AtspiAccessible *child = atspi_accessible_get_child_at_index(a, i, nullptr);
        collect(child, out, depth + 1);
        if (child)
            g_object_unref(child);
    }
}

}  // namespace

bool ScreenReaderLog::start()
{
    // atspi_init gives 0 on success and 1 when it was already initialised, so only larger values
    // are failures.
    if (!g_getenv("AT_SPI_BUS_ADDRESS") || atspi_init() > 1)
        return false;
    auto *listener = atspi_event_listener_new(
        reinterpret_cast<AtspiEventListenerCB>(&ScreenReaderLog::onEvent), this, nullptr);
    // Kept before the first registration, so that the destructor also releases the listener when
    // start fails halfway.
    m_listener = listener;
    // As Orca does: names and descriptions are cached, and kept up to date
    // from the changes the program reports (libatspi follows them itself).
    for (const char *event : changesFollowed)
        if (!atspi_event_listener_register(listener, event, nullptr))
            return false;
    return atspi_event_listener_register(listener, "object:state-changed:focused", nullptr) &&
           atspi_event_listener_register(listener, "object:state-changed:showing", nullptr);
}

ScreenReaderLog::~ScreenReaderLog()
{
    if (m_listener) {
        auto *listener = static_cast<AtspiEventListener *>(m_listener);
        // Deregistering comes before the release, so that no later event reaches onEvent with a
        // pointer to a destroyed log.
        atspi_event_listener_deregister(listener, "object:state-changed:focused", nullptr);
        atspi_event_listener_deregister(listener, "object:state-changed:showing", nullptr);
        for (const char *event : changesFollowed)
            atspi_event_listener_deregister(listener, event, nullptr);
        g_object_unref(listener);
    }
}

void ScreenReaderLog::onEvent(void *e, void *self)
{
    auto *event = static_cast<AtspiEvent *>(e);
    auto &log = *static_cast<ScreenReaderLog *>(self);
    AtspiAccessible *source = event->source;
    const std::string type = event->type ? event->type : "";
    const AtspiRole role = atspi_accessible_get_role(source, nullptr);
    // detail1 is 1 when the state is gained and 0 when it is lost; a lost focus is not logged,
    // while a notification being hidden falls under shownOrHidden.
    const bool focused = type == "object:state-changed:focused" && event->detail1 == 1;
    const bool shownNotification = type == "object:state-changed:showing" && event->detail1 == 1 &&
                                   role == ATSPI_ROLE_NOTIFICATION;
    const bool renamed = type == "object:property-change:accessible-name";
    const bool shownOrHidden = type == "object:state-changed:showing" && !shownNotification;
    if (focused || shownNotification || renamed || shownOrHidden) {
        Heard h{focused              ? Heard::focus
                : shownNotification ? Heard::notification
                : renamed           ? Heard::renamed
                                    : Heard::shownOrHidden,
                taken(atspi_accessible_get_role_name(source, nullptr)), nameOf(source),
                focused || shownNotification ? taken(atspi_accessible_get_description(source, nullptr))
                                             : std::string(),
                {}};
        // A box's texts: walk up to the alert or dialog the object is in.
        AtspiAccessible *up =
            source ? static_cast<AtspiAccessible *>(g_object_ref(source)) : nullptr;
        // Looks at the object itself and at most three ancestors. The walk starts with a reference
        // of its own, so each step can release the object it leaves without touching the event's
        // source.
        for (int depth = 0; up && depth < 4; ++depth) {
            const AtspiRole r = atspi_accessible_get_role(up, nullptr);
            if (r == ATSPI_ROLE_ALERT || r == ATSPI_ROLE_DIALOG) {
                h.inABox = true;
                // Names and showing changes only note that they happened in a box; its texts are
                // read just for focus and notifications.
                if (focused || shownNotification)
                    collect(up, h.box, 0);
                break;
            }
            AtspiAccessible *parent = atspi_accessible_get_parent(up, nullptr);
            g_object_unref(up);
            up = parent;
        }
        // Leaving by the break or by the depth limit still holds one reference, released here.
        if (up)
            g_object_unref(up);
        log.m_heard.push_back(std::move(h));
    }
    // The callback owns the event, so it is freed here for logged and ignored events alike.
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

}  // namespace lumikado::testing
