// SPDX-License-Identifier: MIT
// A short note for the eyes, like a tooltip, near a control: why a press did
// nothing. It stays until it is dismissed or for a few seconds. A screen
// reader is told the same sentence otherwise, so the note is a plain label,
// which readers do not read out when it changes or shows.
#pragma once

#include <QLabel>
#include <QTimer>

namespace lumikado::toolkit {

class Note final : public QLabel {
    Q_OBJECT

public:
    explicit Note(QWidget *parent);
    // Shows `text` just below `near` (a child of the note's parent), or at
    // the parent's top-left corner where `near` is nullptr; kept inside the
    // parent, to the left of `near` where there is no room below it.
    void showNear(const QString &text, const QWidget *near);
    void dismiss();

    static constexpr int shownFor = 4000;  // ms

private:
    QTimer m_timer;
};

}  // namespace lumikado::toolkit
