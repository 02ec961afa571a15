// SPDX-License-Identifier: MIT
// A private Xvfb display for tests that start the real programs.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>

#include "support/x_windows.h"

namespace lumikado::testing {

class VirtualDisplay {
public:
    explicit VirtualDisplay(const QString &screen = QStringLiteral("1280x1024x24"))
    {
        // Where others run displays on the machine too, the tests keep to
        // the numbers from LUMIKADO_TEST_DISPLAY_FIRST up; else the lowest free.
        bool given = false;
        const int first = qEnvironmentVariableIntValue("LUMIKADO_TEST_DISPLAY_FIRST", &given);
        if (!given) {
            start(screen, {});
            return;
        }
        for (int number = first; number < first + 100 && m_name.isEmpty(); ++number)
            if (!QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
                start(screen, QString(":%1").arg(number));
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // Empty when the server did not start.
    QString name() const { return m_name; }
    qint64 serverProcess() const { return m_server.processId(); }

    // The environment for a program that should draw on this display: only
    // what it needs, so that the caller's style, theme, scale or input method
    // settings do not change what the tests see.
    QProcessEnvironment environment() const
    {
        const QProcessEnvironment caller = QProcessEnvironment::systemEnvironment();
        QProcessEnvironment env;
        // LUMIKADO_TEST_RUN marks what a test started, for the test that
        // looks for what a crashed test left behind.
        for (const char *kept : {"PATH", "HOME", "XDG_STATE_HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS",
                                 "DBUS_SESSION_BUS_ADDRESS", "LUMIKADO_TEST_RUN"})
            if (caller.contains(kept))
                env.insert(kept, caller.value(kept));
        // Without a bus of the test's own, none on purpose: Qt would
        // otherwise start one through dbus-launch, which outlives the test.
        if (!env.contains("DBUS_SESSION_BUS_ADDRESS"))
            env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        env.insert("DISPLAY", m_name);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LC_ALL", "C.UTF-8");
        return env;
    }

    // Where the first shown top-level window with that title is, on the
    // screen; empty while there is none.
    QRect windowGeometry(const QString &title) const
    {
        const XWindows windows(m_name);
        for (const TopWindow &w : windows.withTitle(title))
            if (w.viewable)
                return w.geometry;
        return {};
    }

    // Closes the program through its window, as its frame's close button
    // would, and waits for it to end: "" when it ended well, else what went
    // wrong, a sanitizer's report on its error output included.
    QString endThroughWindow(QProcess &app, const QString &title) const
    {
        const XWindows windows(m_name);
        for (const TopWindow &w : windows.withTitle(title))
            if (w.viewable)
                windows.askToClose(w.id);
        if (!app.waitForFinished(10000)) {
            app.kill();
            app.waitForFinished(3000);
            return "it did not end when its window was closed";
        }
        const QString errors = QString::fromUtf8(app.readAllStandardError());
        if (app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0)
            return QString("it ended with %1:\n%2").arg(app.exitCode()).arg(errors);
        if (errors.contains("Sanitizer") || errors.contains("runtime error"))
            return "a sanitizer reported:\n" + errors;
        return {};
    }

    // Sends keys in xdotool's names ("F1", "ctrl+n") to a window, as typed.
    bool sendKeys(std::uint32_t window, const QStringList &keys) const
    {
        QProcess xdotool;
        xdotool.setProcessEnvironment(environment());
        xdotool.start("xdotool", QStringList{"key", "--window", QString::number(window)} + keys);
        return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
    }

private:
    // On `display`, or the lowest free one where that is empty. A display
    // taken meanwhile by another server ends this one at once.
    void start(const QString &screen, const QString &display)
    {
        QStringList arguments = {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp",
                                 // Else the server starts over whenever its
                                 // last client leaves, as the tests' own probes
                                 // do, and a program connecting then finds none.
                                 "-noreset"};
        if (!display.isEmpty())
            arguments.prepend(display);
        m_server.start("Xvfb", arguments);
        QElapsedTimer waited;
        waited.start();
        QByteArray out;
        while (!out.contains('\n') && waited.elapsed() < 10000 &&
               m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(100);
            out += m_server.readAllStandardOutput();
        }
        if (out.contains('\n'))
            m_name = ":" + QString::fromLatin1(out).trimmed();
        else
            m_server.waitForFinished(1000);
    }

    QProcess m_server;
    QString m_name;
};

}  // namespace lumikado::testing
