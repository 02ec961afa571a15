// SPDX-License-Identifier: MIT
#include "toolkit/active_time.h"

#include <QEvent>
#include <QWidget>

namespace lumikado::toolkit {

// Adds up the spells between the window's activation and deactivation events, finished ones in
// m_before and the current one in m_running. A window that is already active starts the clock at
// once.
ActiveTime::ActiveTime(QWidget &window) : QObject(&window)
{
    window.installEventFilter(this);
    if (window.isActiveWindow())
        m_running.start();
}

std::int64_t ActiveTime::ms() const { return m_before + (m_running.isValid() ? m_running.elapsed() : 0); }

bool ActiveTime::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_running.isValid()) {
        m_running.start();
    } else if (event->type() == QEvent::WindowDeactivate && m_running.isValid()) {
        // Added before the timer is invalidated, since an invalid timer has no elapsed time to
        // give.
        m_before += m_running.elapsed();
        m_running.invalidate();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lumikado::toolkit
