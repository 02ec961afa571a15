// SPDX-License-Identifier: MIT
// Closes every message box the code under test opens, after noting what it
// showed and, through a callback, what else was on screen at that moment.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace lumikado::testing {

struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    QStringList buttons;
    QMessageBox::StandardButtons standardButtons;
    bool modal;
};

class MessageBoxWatcher {
public:
    explicit MessageBoxWatcher(std::function<void()> whileOpen = {})
        : m_whileOpen(std::move(whileOpen))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { closeOpenBox(); });
        m_timer.start();
    }

    const QList<SeenBox> &seen() const { return m_seen; }
    const SeenBox &last() const { return m_seen.back(); }

private:
    void closeOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QStringList buttons;
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        m_seen.push_back({box->text(), box->windowTitle(), box->icon(), buttons,
                          box->standardButtons(), box->isModal()});
        if (m_whileOpen)
            m_whileOpen();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    std::function<void()> m_whileOpen;
    QTimer m_timer;
    QList<SeenBox> m_seen;
};

}  // namespace lumikado::testing
