// SPDX-License-Identifier: MIT
// Qt meets a missing display with a fatal message, a page of advice and an
// abort; a program started from a terminal says so in one line instead.
#pragma once

#include <QByteArray>

namespace lumikado {

// While it lives (around the construction of the QApplication), Qt's
// messages are held back; should Qt give up for want of a display,
// `refusal` is written to standard error as one line and the program exits
// with status 2. Otherwise what Qt said is passed on as it would have been.
class DisplayGuard final {
public:
    explicit DisplayGuard(QByteArray refusal);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;
};

}  // namespace lumikado
