// SPDX-License-Identifier: MIT
// How long a window has been the active one: a clock that runs only while
// the player is at it.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <cstdint>

class QWidget;

namespace lumikado::toolkit {

class ActiveTime final : public QObject {
public:
    explicit ActiveTime(QWidget &window);
    // Milliseconds the window was active since this clock was made.
    std::int64_t ms() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QElapsedTimer m_running;  // valid while the window is active
    std::int64_t m_before = 0;
};

}  // namespace lumikado::toolkit
