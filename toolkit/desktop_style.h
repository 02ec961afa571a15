// SPDX-License-Identifier: MIT
// What the desktop asks of programs' colours, read from the freedesktop
// portal's settings (Qt 6.4 reports no colour scheme of its own): a dark
// style, high contrast. Asked without waiting, so a missing portal costs
// the start nothing; each change the portal signals comes as `changed`.
#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

namespace lumikado::toolkit {

class DesktopStyle final : public QObject {
    Q_OBJECT

public:
    struct Asked {
        bool dark = false;
        bool highContrast = false;
        bool operator==(const Asked &) const = default;
    };

    explicit DesktopStyle(QDBusConnection bus, QObject *parent = nullptr);

    // Nothing, until the portal answers.
    Asked asked() const { return m_asked; }
    // Waits for the portal's answers, at most `ms`, so that the first
    // window comes in the desktop's colours; where no portal runs, the bus
    // says so at once.
    void awaitAnswers(int ms);

signals:
    void changed();

private slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &key);
    void take(const QString &key, const QVariant &value);

    QDBusConnection m_bus;
    Asked m_asked;
    int m_waiting = 0;  // questions not yet answered
};

}  // namespace lumikado::toolkit
