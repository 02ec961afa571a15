// SPDX-License-Identifier: MIT
#include "toolkit/desktop_style.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QTimer>

namespace lumikado::toolkit {

namespace {

// Reads two desktop settings over D-Bus and keeps them together in m_asked. The constructor
// subscribes to changes before it sends its two asynchronous reads, so that a change in between is
// not missed. Replies and signals both end in take(), the one place that writes m_asked and emits
// changed(). m_waiting counts the reads in flight and tells awaitAnswers() when to stop.
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colourScheme = QStringLiteral("color-scheme");
const QString contrast = QStringLiteral("contrast");

// The portal wraps its value in a variant, some versions twice.
QVariant unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

}  // namespace

DesktopStyle::DesktopStyle(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus))
{
    // Without a bus nothing is asked: m_waiting stays 0, awaitAnswers() returns at once and
    // asked() keeps its defaults.
    if (!m_bus.isConnected())
        return;
    m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
    read(colourScheme);
    read(contrast);
}

void DesktopStyle::read(const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << appearance << key;
    // No portal to start for this: where none runs, the answer is at once an error.
    call.setAutoStartService(false);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    ++m_waiting;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher *w) {
        // Lowered for an error too, so that a failed read does not hold up awaitAnswers().
        --m_waiting;
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (!reply.isError())
            take(key, reply.value().variant());
        w->deleteLater();
    });
}

void DesktopStyle::awaitAnswers(int ms)
{
    if (m_waiting == 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    const QList<QDBusPendingCallWatcher *> watchers = findChildren<QDBusPendingCallWatcher *>();
    // Queued, so the check runs after read()'s handler has lowered m_waiting: of two reads, the
    // first leaves 1 and the second 0, which quits. With the loop as context, an answer after the
    // timeout reaches take() but not the dead loop.
    for (QDBusPendingCallWatcher *w : watchers)
        connect(w, &QDBusPendingCallWatcher::finished, &loop, [this, &loop] {
            if (m_waiting == 0)
                loop.quit();
        }, Qt::QueuedConnection);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void DesktopStyle::settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == appearance)
        take(key, value.variant());
}

void DesktopStyle::take(const QString &key, const QVariant &value)
{
    const QVariant v = unwrapped(value);
    bool ok = false;
    const uint n = v.toUInt(&ok);
    if (!ok)
        return;
    // Changed as a copy, so the other field is kept and the two states can be compared: going from
    // 0 to 2 leaves dark false and emits nothing.
    Asked now = m_asked;
    // color-scheme: 0 no preference, 1 dark, 2 light; contrast: 0 normal, 1 high.
    if (key == colourScheme)
        now.dark = n == 1;
    else if (key == contrast)
        now.highContrast = n == 1;
    else
        return;
    if (now == m_asked)
        return;
    m_asked = now;
    emit changed();
}

}  // namespace lumikado::toolkit
