// SPDX-License-Identifier: MIT
// The AT-SPI accessibility bus and its registry, started for one test inside
// a D-Bus session of the test's own (support/session_bus.conf, where nothing
// is started on demand), as a desktop starts them for a screen reader.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

namespace lumikado::testing {

// Ends a process and all it started when the test is done with it: the bus
// launcher starts a bus of its own, which would outlive a plain kill. (A
// crashed test's processes are ended by support/reaper.cpp.)
class ProcessGroup {
public:
    explicit ProcessGroup(QProcess &process) : m_process(process)
    {
        process.setChildProcessModifier([] { ::setsid(); });
    }
    ~ProcessGroup()
    {
        const qint64 pid = m_process.processId();
        if (pid <= 0)
            return;
        ::kill(-pid_t(pid), SIGTERM);
        if (!m_process.waitForFinished(3000))
            ::kill(-pid_t(pid), SIGKILL);
        m_process.waitForFinished(1000);
    }
    ProcessGroup(const ProcessGroup &) = delete;
    ProcessGroup &operator=(const ProcessGroup &) = delete;

private:
    QProcess &m_process;
};

// Whether a name on a bus has an owner, asked of the bus itself, so that
// asking starts nothing. `bus` is "--session" or "--address=…".
inline bool hasOwner(const QProcessEnvironment &env, const QString &bus, const QString &name)
{
    QProcess ask;
    ask.setProcessEnvironment(env);
    ask.start("gdbus", {"call", bus, "--dest", "org.freedesktop.DBus", "--object-path",
                        "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.NameHasOwner",
                        name});
    ask.waitForFinished(5000);
    return ask.exitCode() == 0 && ask.readAllStandardOutput().trimmed() == "(true,)";
}

// Waits until `name` has an owner; false after ten seconds.
inline bool waitForOwner(const QProcessEnvironment &env, const QString &bus, const QString &name)
{
    QElapsedTimer waited;
    waited.start();
    while (!hasOwner(env, bus, name)) {
        if (waited.elapsed() > 10000)
            return false;
        QTest::qWait(50);
    }
    return true;
}

class AccessibilityBus {
public:
    AccessibilityBus() = default;
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    // Starts the bus with assistive technologies switched on, then the
    // registry on it, and waits until both answer; "" when all is up, else
    // what failed. `env` is the environment of the programs on the display.
    QString start(const QProcessEnvironment &env)
    {
        if (!env.contains("DBUS_SESSION_BUS_ADDRESS"))
            return "no D-Bus session";
        // The bus's socket goes into the runtime directory, the same for
        // every test of a user unless each has its own.
        QProcessEnvironment launcher = env;
        launcher.insert("XDG_RUNTIME_DIR", m_runtime.path());
        m_bus.setProcessEnvironment(launcher);
        m_bus.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately", "--a11y=1"});
        if (!m_bus.waitForStarted(5000))
            return "the accessibility bus launcher did not start: " + m_bus.errorString();
        // Until the launcher owns the name, nobody may ask the bus for it.
        if (!waitForOwner(env, "--session", "org.a11y.Bus"))
            return "the accessibility bus launcher never took its name";
        QProcess ask;
        ask.setProcessEnvironment(env);
        ask.start("gdbus", {"call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                            "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"});
        ask.waitForFinished(5000);
        // ('unix:path=…',)
        const QString reply = QString::fromUtf8(ask.readAllStandardOutput()).trimmed();
        if (ask.exitCode() != 0 || !reply.startsWith("('"))
            return "the accessibility bus gave no address";
        m_address = reply.mid(2, reply.lastIndexOf('\'') - 2);

        QProcessEnvironment registry = env;
        registry.insert("AT_SPI_BUS_ADDRESS", m_address);
        m_registry.setProcessEnvironment(registry);
        m_registry.start("/usr/libexec/at-spi2-registryd", {});
        if (!m_registry.waitForStarted(5000))
            return "the registry did not start: " + m_registry.errorString();
        // A program that registers earlier would have the bus start a
        // second registry of its own.
        if (!waitForOwner(env, "--address=" + m_address, "org.a11y.atspi.Registry"))
            return "the registry never took its name";
        return {};
    }

    QString address() const { return m_address; }
    qint64 launcherProcess() const { return m_bus.processId(); }
    qint64 registryProcess() const { return m_registry.processId(); }

private:
    QTemporaryDir m_runtime;
    QProcess m_bus;
    QProcess m_registry;
    // Destroyed before the processes they end.
    ProcessGroup m_busGroup{m_bus};
    ProcessGroup m_registryGroup{m_registry};
    QString m_address;
};

}  // namespace lumikado::testing
