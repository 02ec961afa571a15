// SPDX-License-Identifier: MIT
// The same empty window with one line of Japanese text in the gothic face:
// what any Qt program that shows a word costs, the font machinery started.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("水色の８×８ますの鏡の国です。"), &window);
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")});
    label->setFont(font);
    layout->addWidget(label);
    window.resize(507, 457);
    window.show();
    return app.exec();
}
