// SPDX-License-Identifier: MIT
// Starts one of the two builds: the main window and nothing else.
#include <QApplication>

#include "window/application.h"
#include "window/language.h"
#include "window/main_window.h"

#ifndef LUMIKADO_SECOND_BUILD
#error "LUMIKADO_SECOND_BUILD must be 0 or 1"
#endif

int main(int, char **)
{
    // The program takes no command line. Qt would act on options such as
    // -stylesheet or -platformpluginpath, so it sees the program name only.
    static char programName[] = "lumikado";
    static char *qtArgv[] = {programName, nullptr};
    static int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    lumikado::presentToDesktop(app);
    lumikado::speak(lumikado::desktopLanguage());

    lumikado::MainWindow window(LUMIKADO_SECOND_BUILD ? lumikado::secondBuild
                                                      : lumikado::firstBuild);
    window.show();
    lumikado::setIconOnceShown(app);
    return QApplication::exec();
}
