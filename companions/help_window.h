// SPDX-License-Identifier: MIT
// The help window: the title, a heading and four paragraphs of rules.
#pragma once

#include <array>

#include "game/words/help_texts.h"
#include "toolkit/companion_window.h"
#include "toolkit/twips.h"

class QLabel;
class QPushButton;

namespace lumikado {

class HelpWindow final : public toolkit::CompanionWindow {
    Q_OBJECT

public:
    static constexpr int paragraphCount = 4;

    // Runs the window's start-up; the window stays hidden until shown.
    explicit HelpWindow(const HelpTexts &texts, QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    QLabel *heading() const { return m_heading; }
    QLabel *paragraph(int i) const { return m_paragraphs[i]; }  // 0 <= i < paragraphCount
    // Our line under the paragraphs, pointing to the rest of the help.
    QLabel *moreHelp() const { return m_moreHelp; }
    QLabel *credit() const { return m_credit; }
    // Draws the whole window at `factor` of its own size, as the main window is.
    void setZoom(double factor);
    // The text of paragraph i (0 <= i <= paragraphCount, the last our line),
    // as written; its label shows it on lines that end where phrases end.
    QString text(int i) const { return m_texts[std::size_t(i)]; }
    QPushButton *backButton() const { return m_backButton; }  // "戻る"

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A plain yellow-on-blue label at its design box, in the gothic face.
    QLabel *addLabel(const toolkit::Box &box);
    void fitParagraphs();

    QLabel *m_title;
    QLabel *m_heading;
    std::array<QLabel *, paragraphCount> m_paragraphs{};
    QLabel *m_moreHelp;
    QLabel *m_credit;
    QPushButton *m_backButton;
    std::array<QString, paragraphCount + 1> m_texts;
    bool m_shownOnce = false;
};

}  // namespace lumikado
