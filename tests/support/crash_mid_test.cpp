// SPDX-License-Identifier: MIT
// crash_mid_test PIDS [hang]: starts what a screen reader test starts (a
// display, the accessibility bus and its registry, the program with its
// window), writes their processes to PIDS, then crashes as a faulty test
// would; with "hang", it waits instead, as a test does when its run is stopped.
#include <QCoreApplication>
#include <QFile>

#include <csignal>

#include "support/accessibility_bus.h"
#include "support/virtual_display.h"

using namespace lumikado::testing;

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const bool hang = argc == 3 && QByteArray(argv[2]) == "hang";
    if (argc != 2 && !hang)
        return 2;
    VirtualDisplay display;
    if (display.name().isEmpty())
        return 3;
    AccessibilityBus bus;
    if (!bus.start(display.environment()).isEmpty())
        return 4;
    QProcess program;
    program.setProcessEnvironment(display.environment());
    program.start(LUMIKADO_BINARY, {});
    QElapsedTimer waited;
    waited.start();
    const XWindows windows(display.name());
    while (windows.withTitle(QStringLiteral("ルミカド")).isEmpty()) {
        if (waited.elapsed() > 20000)
            return 5;
        QTest::qWait(50);
    }
    QFile pids(QString::fromLocal8Bit(argv[1]));
    if (!pids.open(QIODevice::WriteOnly))
        return 6;
    for (const qint64 pid : {display.serverProcess(), bus.launcherProcess(), bus.registryProcess(),
                             program.processId()})
        pids.write(QByteArray::number(pid) + '\n');
    pids.close();
    if (hang)
        for (;;)
            QTest::qWait(1000);
    std::raise(SIGSEGV);
    return 0;
}
