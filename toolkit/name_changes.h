// SPDX-License-Identifier: MIT
// Tells screen readers that an object's accessible name changed: at once
// for the object with the keyboard, the one a reader speaks, and for the
// others one at a time, a little later.
//
// Orca 43 handles every change it is told of in turn, 5 to 30 ms each,
// before anything that comes after it: thirty names changed at once kept a
// message box, or the answer to the next key, waiting for up to a second.
// It says nothing on a change of an object without the keyboard; it is only
// told so that what it keeps of the name is fresh when it next reads it.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <set>

namespace lumikado::toolkit {

class NameChanges final : public QObject {
    Q_OBJECT

public:
    // The one of the program, for every widget that uses it.
    static NameChanges &instance();

    // `object`'s name changed; its widget may have the keyboard or not.
    void changed(QObject *object);
    // A change of `object` still to be told is told now: before it takes
    // the keyboard, so that a reader reads its new name.
    void tellNow(QObject *object);

    // Changes told later wait until `window`, being opened now (a message
    // box), is the active window, so that a reader hears it first; on a
    // slow machine that can take longer than one pace. Never longer than
    // `longestHold`, in case the desktop does not activate it.
    void holdUntilActive(QWidget &window);
    // `window` has closed: what waited for it is told from now on, whether
    // or not it was ever active.
    void holdOver(QWidget &window);

    // Qt tells a reader at once of a widget shown, hidden, renamed or given
    // a new description. For `widget`, what Qt tells while a window is
    // waited for waits with the rest, and is told in turn.
    void holdWithTheRest(QWidget &widget);

    // Everything a reader is told, as it is told, is also given to `watcher`.
    static void watch(QAccessible::UpdateHandler watcher);

    static constexpr int pace = 40;  // ms between two changes told later
    static constexpr int longestHold = 1000;  // ms

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Change {
        QPointer<QObject> object;
        QAccessible::Event type;
    };

    NameChanges();
    static void onUpdate(QAccessibleEvent *event);
    static void pass(QAccessibleEvent *event);
    void wait(QObject *object, QAccessible::Event type);
    void release();
    void tell(const Change &change);
    void tellNext();

    std::deque<Change> m_waiting;
    QTimer m_timer;
    QPointer<QWidget> m_holder;  // the window the changes wait for
    QTimer m_hold;
    std::set<QObject *> m_heldWithTheRest;
};

}  // namespace lumikado::toolkit
