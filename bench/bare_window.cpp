// SPDX-License-Identifier: MIT
// An empty Qt window as large as the main window: what any Qt program costs.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(507, 457);
    window.show();
    return app.exec();
}
