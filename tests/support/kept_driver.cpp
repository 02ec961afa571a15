// SPDX-License-Identifier: MIT
// kept_driver: the main window with its files, as the program runs it,
// played by lines on standard input so that a test can kill it anywhere.
// It prints "ready TEXT" once started, then "done TEXT" after each line,
// TEXT being the kept run (base64). A line is
//   SEED CLOCK key QTKEY MODIFIERS | menu COMMAND | side ROW | click CELL BUTTON
// and the draws and the clock of the event are SEED's and CLOCK: an event
// played again from the same file gives the same run (but for the time
// played, which counts from the driver's last tick).
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "support/message_box_watcher.h"
#include "toolkit/state_directory.h"
#include "window/language.h"
#include "window/main_window.h"

using namespace lumikado;

namespace {

std::mt19937_64 draws;
std::int64_t clockNow = 0;

void say(const char *what, const MainWindow &window)
{
    const QByteArray text = QByteArray::fromStdString(window.play().savedText()).toBase64();
    std::printf("%s %s\n", what, text.constData());
    std::fflush(stdout);
}

void play(MainWindow &window, const std::string &line)
{
    std::istringstream in(line);
    std::uint64_t seed = 0;
    std::string kind;
    in >> seed >> clockNow >> kind;
    draws.seed(seed);
    if (kind == "key") {
        int key = 0, modifiers = 0;
        in >> key >> modifiers;
        // On the cursor's cell, where the board's keys act.
        QTest::keyClick(window.cell(window.play().rules().cursor().cell), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
    } else if (kind == "menu") {
        int command = 0;
        in >> command;
        if (QAction *action = window.action(Command(command)); action && action->isEnabled())
            action->trigger();
    } else if (kind == "side") {
        int row = 0;
        in >> row;
        if (QPushButton *button = window.symbolButton(row); button->isVisible())
            button->click();
    } else if (kind == "click") {
        int cell = 0, button = 0;
        in >> cell >> button;
        if (QWidget *target = window.cell(cell))
            QTest::mouseClick(target, Qt::MouseButton(button));
    }
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    speak(QStringLiteral("ja"));
    testing::MessageBoxWatcher boxes;
    MainWindow window(firstBuild, [] { return std::uniform_real_distribution<double>(0, 1)(draws); },
                      std::make_unique<Keeper>(toolkit::StateDirectory::pathFor(QStringLiteral("lumikado"))),
                      [] { return clockNow; });
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    say("ready", window);
    std::string line;
    while (std::getline(std::cin, line)) {
        play(window, line);
        say("done", window);
    }
    return 0;
}
