// SPDX-License-Identifier: MIT
// A short note for the eyes, like a tooltip: why a press did nothing. It is
// shown in a strip of the window kept for it, so that it covers nothing;
// it stays until it is dismissed or for a few seconds. A screen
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
    // Shows `text` at the top left of `strip` (in the parent's coordinates),
    // wrapped to its width.
    void showIn(const QString &text, const QRect &strip);
    void dismiss();

    static constexpr int shownFor = 4000;  // ms

private:
    QTimer m_timer;
};

}  // namespace lumikado::toolkit
