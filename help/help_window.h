// SPDX-License-Identifier: MIT
// Form2, the help window: the title, a heading and four paragraphs of rules.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace lumikado {

class Form2 final : public QWidget {
public:
    // Runs the window's start-up; the window stays hidden until shown.
    explicit Form2(QWidget *parent = nullptr);

    // 1 <= n <= 7: Label1 title, Label2 heading, Label3..Label6 paragraphs, Label7 credit.
    QLabel *label(int n) const { return m_labels[n - 1]; }
    QPushButton *command1() const { return m_command1; }

private:
    void fitParagraphs();

    std::array<QLabel *, 7> m_labels{};
    QPushButton *m_command1;
};

}  // namespace lumikado
