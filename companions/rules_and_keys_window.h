// SPDX-License-Identifier: MIT
// The How to Play window: the rules in short and the table of keys, as the
// game words them in the player's language.
#pragma once

#include <vector>

#include "game/words/rules_and_keys.h"
#include "toolkit/companion_window.h"

class QLabel;
class QPushButton;

namespace lumikado {

class RulesAndKeysWindow final : public toolkit::CompanionWindow {
    Q_OBJECT

public:
    // At `zoom`, as the main window is drawn.
    explicit RulesAndKeysWindow(const RulesAndKeys &content, double zoom = 1, QWidget *parent = nullptr);

    // Where the keyboard goes each time the window is shown, so that a
    // screen reader reads the rules first.
    QLabel *rules() const { return m_rules; }
    // One label per group of keys: its heading and its rows.
    const std::vector<QLabel *> &keyGroups() const { return m_keyGroups; }
    QPushButton *closeButton() const { return m_close; }

private:
    QLabel *m_rules;
    std::vector<QLabel *> m_keyGroups;
    QPushButton *m_close;
};

}  // namespace lumikado
