// SPDX-License-Identifier: MIT
// What a screen reader hears from the programs on the accessibility bus:
// each focus change and each notification shown, read through libatspi, and
// each name change and each object shown or hidden, which a reader must
// handle in turn.
// (Kept free of Qt's headers, whose keywords clash with GLib's.)
#pragma once

#include <string>
#include <vector>

namespace lumikado::testing {

struct Heard {
    enum Kind { focus, notification, renamed, shownOrHidden } kind;
    std::string role;  // as AT-SPI names it: "push button", "notification" …
    std::string name;
    std::string description;
    // For an object in an alert or dialog: every name and text in it, as a
    // reader says them when the box opens.
    std::vector<std::string> box;
    bool inABox = false;  // the object is in an alert or a dialog
};

class ScreenReaderLog {
public:
    // Connects to the bus in AT_SPI_BUS_ADDRESS and starts listening; false
    // when there is no such bus. Events arrive while GLib's main context runs.
    bool start();
    ~ScreenReaderLog();

    const std::vector<Heard> &heard() const { return m_heard; }
    void clear() { m_heard.clear(); }

private:
    static void onEvent(void *event, void *self);

    std::vector<Heard> m_heard;
    void *m_listener = nullptr;
};

}  // namespace lumikado::testing
