// SPDX-License-Identifier: MIT
// A private Xvfb display for tests that start the real programs.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>

namespace lumikado::testing {

class VirtualDisplay {
public:
    explicit VirtualDisplay(const QString &screen = QStringLiteral("1280x1024x24"))
    {
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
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

    // The environment for a program that should draw on this display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_name);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_SCALE_FACTOR");
        return env;
    }

    // Where the top-level window with that title is, on the screen; empty
    // while there is none.
    QRect windowGeometry(const QString &title) const
    {
        QProcess info;
        info.setProcessEnvironment(environment());
        info.start("xwininfo", {"-root", "-tree"});
        info.waitForFinished(5000);
        const QString tree = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpression line("\"" + QRegularExpression::escape(title) +
                                      "\": \\(.*\\)\\s+(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)");
        const QRegularExpressionMatch m = line.match(tree);
        if (!m.hasMatch())
            return {};
        return {m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(),
                m.captured(2).toInt()};
    }

private:
    QProcess m_server;
    QString m_name;
};

}  // namespace lumikado::testing
