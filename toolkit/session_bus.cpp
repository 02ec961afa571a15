// SPDX-License-Identifier: MIT
#include "toolkit/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace lumikado::toolkit {

namespace {

// A path as a D-Bus address writes it: bytes outside the plain set as %XX.
QByteArray addressed(const QByteArray &path)
{
    static const QByteArray plain = "-_/.\\*";
    QByteArray out;
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || plain.contains(c))
            out += c;
        else
            out += '%' + QByteArray::number(u, 16).rightJustified(2, '0');
    }
    return out;
}

}  // namespace

void keepToTheDesktopsBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The bus a desktop with a user session runs, which libdbus would find too.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray socket = runtime + "/bus";
    struct stat status {};
    if (!runtime.isEmpty() && ::stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
        status.st_uid == ::getuid()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + addressed(socket));
        return;
    }
    // No bus: a screen reader or a portal would need one, and none is started.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace lumikado::toolkit
