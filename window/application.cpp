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
        // The installed theme icon where there is one, else the same picture
        // built in, so that a build run from its folder shows it too.
        app.setWindowIcon(
            QIcon::fromTheme(appId, QIcon(QStringLiteral(":/icons/") + appId + ".svg")));
    });
}

}  // namespace lumikado
