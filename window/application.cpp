// SPDX-License-Identifier: MIT
#include "window/application.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace lumikado {

namespace {

const QString appId = QStringLiteral(LUMIKADO_APP_ID);

}  // namespace

void presentToDesktop()
{
    QCoreApplication::setApplicationName(QStringLiteral(LUMIKADO_APP_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMIKADO_VERSION));
    // Ties the window to its desktop entry: the Wayland app id, and the
    // launcher a dock shows it under.
    QGuiApplication::setDesktopFileName(appId);
}

void setIconOnceShown(QApplication &app)
{
    QTimer::singleShot(0, &app, [&app] {
        // The picture built in, which is the one installed in the theme: a
        // theme lookup took 3 ms here, before the window's first frame.
        app.setWindowIcon(QIcon(QStringLiteral(":/icons/") + appId + ".svg"));
    });
}

}  // namespace lumikado
