// SPDX-License-Identifier: MIT
// "問題コードを入力…": one line for a puzzle code. It says how many answers
// the code's puzzle has once the code is whole, and on OK either closes or,
// for a code that cannot be opened, stays open and says why.
#pragma once

#include <QDialog>

#include <functional>

#include "game/words/code_texts.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumikado {

namespace toolkit {
class Announcer;
}

class CodeDialog final : public QDialog {
    Q_OBJECT

public:
    using Reader = std::function<CodeVerdict(std::string_view typed)>;
    // At `zoom`, as the window it is asked from is drawn.
    CodeDialog(const CodeDialogTexts &texts, Reader reader, const QString &typed, QWidget *parent, double zoom = 1);

    QLineEdit *line() const { return m_line; }
    QLabel *verdict() const { return m_verdict; }
    QPushButton *openButton() const { return m_open; }
    toolkit::Announcer *announcer() const { return m_announcer; }

    // What was typed, once the dialog is accepted.
    QString typed() const;
    // The most the line takes.
    static constexpr int maxTyped = 160;

private:
    // What the typed code gives; `asked` by Open, which it then closes where it can.
    void showVerdict(bool asked);

    Reader m_reader;
    QLineEdit *m_line;
    QLabel *m_verdict;
    QPushButton *m_open;
    toolkit::Announcer *m_announcer;
};

}  // namespace lumikado
