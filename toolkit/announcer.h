// SPDX-License-Identifier: MIT
// Says a sentence through the screen reader without showing anything.
#pragma once

#include <QWidget>

namespace lumikado::toolkit {

// An invisible notification: readers speak a notification when it is shown,
// so each sentence is given as its name and the widget shown again. (Orca 43
// says nothing on name changes of labels or of the focused object, and
// Qt 6.4 has no announcement event.)
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);
    void announce(const QString &sentence);
};

}  // namespace lumikado::toolkit
