// SPDX-License-Identifier: MIT
#include "toolkit/name_changes.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace lumikado::toolkit {

NameChanges &NameChanges::instance()
{
    static NameChanges *one = new NameChanges;
    return *one;
}

NameChanges::NameChanges() : QObject(qApp)
{
    // One at a time, never closer than `pace`, also after a late turn.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(pace);
    connect(&m_timer, &QTimer::timeout, this, &NameChanges::tellNext);
    m_hold.setSingleShot(true);
    m_hold.setInterval(longestHold);
    connect(&m_hold, &QTimer::timeout, this, &NameChanges::release);
}

void NameChanges::changed(QObject *object)
{
    // Without a reader listening there is nobody to tell.
    if (!QAccessible::isActive())
        return;
    if (object == QApplication::focusWidget()) {
        std::erase(m_waiting, object);
        tell(object);
        return;
    }
    if (std::find(m_waiting.begin(), m_waiting.end(), object) == m_waiting.end())
        m_waiting.emplace_back(object);
    if (!m_holder && !m_timer.isActive())
        m_timer.start();
}

void NameChanges::holdUntilActive(QWidget &window, std::function<void()> thenShow)
{
    m_timer.stop();
    if (m_holder)
        m_holder->removeEventFilter(this);
    // What waited for an earlier window is not kept from the screen longer.
    if (m_thenShow)
        std::exchange(m_thenShow, nullptr)();
    m_thenShow = std::move(thenShow);
    m_holder = &window;
    window.installEventFilter(this);
    m_hold.start();
}

bool NameChanges::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_holder && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide))
        // After the activation is handled, so that the focus it brings is told first.
        QTimer::singleShot(0, this, &NameChanges::release);
    return QObject::eventFilter(watched, event);
}

void NameChanges::holdOver(QWidget &window)
{
    if (m_holder == &window)
        release();
}

void NameChanges::release()
{
    if (m_holder)
        m_holder->removeEventFilter(this);
    m_holder = nullptr;
    m_hold.stop();
    if (m_thenShow)
        std::exchange(m_thenShow, nullptr)();
    if (!m_waiting.empty() && !m_timer.isActive())
        m_timer.start();
}

void NameChanges::tellNow(QObject *object)
{
    if (std::erase(m_waiting, object) > 0)
        tell(object);
}

void NameChanges::tell(QObject *object)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void NameChanges::tellNext()
{
    while (!m_waiting.empty()) {
        const QPointer<QObject> next = m_waiting.front();
        m_waiting.pop_front();
        if (next) {
            tell(next);
            break;
        }
    }
    if (!m_waiting.empty() && !m_holder)
        m_timer.start();
}

}  // namespace lumikado::toolkit
