// SPDX-License-Identifier: MIT
// grab_window WINDOW FILE.png: writes what the X11 window WINDOW (an id, as
// xdotool prints it) shows, the window alone, as a PNG.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: grab_window WINDOW FILE.png\n");
        return 2;
    }
    bool ok = false;
    const WId window = QByteArray(argv[1]).toULongLong(&ok);
    const QPixmap shot = ok ? app.primaryScreen()->grabWindow(window) : QPixmap();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "grab_window: cannot grab window %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
