// SPDX-License-Identifier: MIT
// A stand-in for the desktop's portal, for the start-up bench: it answers
// the appearance settings' Read with a dark colour scheme and normal
// contrast until it is killed.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <cstdio>

class Settings final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public slots:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        const uint value = group == "org.freedesktop.appearance" && key == "color-scheme" ? 1 : 0;
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(value))));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Settings settings;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/org/freedesktop/portal/desktop", &settings, QDBusConnection::ExportAllSlots) ||
        !bus.registerService("org.freedesktop.portal.Desktop"))
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "portal_standin.moc"
