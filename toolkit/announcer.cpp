// SPDX-License-Identifier: MIT
#include "toolkit/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace lumikado::toolkit {

namespace {

QAccessibleInterface *notificationFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(notificationFactory), true);
    (void)installed;
    // One pixel in the corner, drawing nothing, so that it is on no screenshot.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    setAccessibleName(sentence);
    // Showing a widget costs more than the press that asked for it, and
    // without a reader listening nobody would hear it.
    if (!QAccessible::isActive())
        return;
    hide();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, sentence);
    QAccessible::updateAccessibility(&event);
#else
    show();
#endif
}

}  // namespace lumikado::toolkit
