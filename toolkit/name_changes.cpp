// SPDX-License-Identifier: MIT
#include "toolkit/name_changes.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace lumikado::toolkit {

namespace {

QAccessible::UpdateHandler watcher = nullptr;

// What Qt tells a reader at once that may wait; a widget shown or hidden
// waits as one change, told as it then stands.
bool mayWait(QAccessible::Event type)
{
    return type == QAccessible::ObjectShow || type == QAccessible::ObjectHide ||
           type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged;
}
QAccessible::Event kindOf(QAccessible::Event type)
{
    return type == QAccessible::ObjectHide ? QAccessible::ObjectShow : type;
}

// A window being made (a box before it opens) renames and describes its
// widgets as it is filled in: nobody reads them yet, and a reader told of
// each in turn would hear the box later.
bool inAHiddenWindow(QAccessibleEvent *event)
{
    const auto *widget = qobject_cast<QWidget *>(event->object());
    const bool renamed =
        event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged;
    return widget && renamed && !widget->window()->isVisible();
}

}  // namespace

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
    QAccessible::installUpdateHandler(&NameChanges::onUpdate);
}

void NameChanges::watch(QAccessible::UpdateHandler w)
{
    instance();
    watcher = w;
}

void NameChanges::onUpdate(QAccessibleEvent *event)
{
    NameChanges &self = instance();
    if (QAccessible::isActive() && mayWait(event->type()) &&
        ((self.m_holder && self.m_heldWithTheRest.count(event->object()) > 0) || inAHiddenWindow(event))) {
        self.wait(event->object(), kindOf(event->type()));
        return;
    }
    pass(event);
}

// On to Qt's own bridge, which is where Qt sends an event when no handler is set.
void NameChanges::pass(QAccessibleEvent *event)
{
    if (watcher)
        watcher(event);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&NameChanges::onUpdate);
}

void NameChanges::holdWithTheRest(QWidget &widget)
{
    m_heldWithTheRest.insert(&widget);
    connect(&widget, &QObject::destroyed, this, [this](QObject *gone) { m_heldWithTheRest.erase(gone); });
}

void NameChanges::changed(QObject *object)
{
    // Without a reader listening there is nobody to tell.
    if (!QAccessible::isActive())
        return;
    // While a box is waited for, the keyboard's object too: it is told as
    // the keyboard comes back to it (tellNow).
    if (object == QApplication::focusWidget() && !m_holder) {
        std::erase_if(m_waiting,
                      [&](const Change &c) { return c.object == object && c.type == QAccessible::NameChanged; });
        tell({object, QAccessible::NameChanged});
        return;
    }
    wait(object, QAccessible::NameChanged);
}

void NameChanges::wait(QObject *object, QAccessible::Event type)
{
    if (std::none_of(m_waiting.begin(), m_waiting.end(),
                     [&](const Change &c) { return c.object == object && c.type == type; }))
        m_waiting.push_back({object, type});
    if (!m_holder && !m_timer.isActive())
        m_timer.start();
}

void NameChanges::holdUntilActive(QWidget &window)
{
    m_timer.stop();
    if (m_holder)
        m_holder->removeEventFilter(this);
    m_holder = &window;
    window.installEventFilter(this);
    m_hold.start();
}

void NameChanges::holdOver(QWidget &window)
{
    if (m_holder == &window)
        release();
}

bool NameChanges::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_holder && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide))
        // After the activation is handled, so that the focus it brings is told first.
        QTimer::singleShot(0, this, &NameChanges::release);
    return QObject::eventFilter(watched, event);
}

void NameChanges::release()
{
    if (m_holder)
        m_holder->removeEventFilter(this);
    m_holder = nullptr;
    m_hold.stop();
    if (!m_waiting.empty() && !m_timer.isActive())
        m_timer.start();
}

void NameChanges::tellNow(QObject *object)
{
    std::deque<Change> now;
    std::erase_if(m_waiting, [&](const Change &c) {
        if (c.object != object)
            return false;
        now.push_back(c);
        return true;
    });
    for (const Change &c : now)
        tell(c);
}

void NameChanges::tell(const Change &change)
{
    if (!QAccessible::isActive() || !change.object)
        return;
    QAccessible::Event type = change.type;
    if (type == QAccessible::ObjectShow)
        if (const auto *widget = qobject_cast<QWidget *>(change.object.data()); widget && !widget->isVisible())
            type = QAccessible::ObjectHide;
    QAccessibleEvent event(change.object.data(), type);
    pass(&event);
}

void NameChanges::tellNext()
{
    while (!m_waiting.empty()) {
        const Change next = m_waiting.front();
        m_waiting.pop_front();
        if (next.object) {
            tell(next);
            break;
        }
    }
    if (!m_waiting.empty() && !m_holder)
        m_timer.start();
}

}  // namespace lumikado::toolkit
