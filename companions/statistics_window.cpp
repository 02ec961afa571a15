// SPDX-License-Identifier: MIT
#include "companions/statistics_window.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "companions/design.h"
#include "companions/looks.h"
#include "companions/dressing.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/on_screen.h"
#include "companions/message_box.h"

namespace lumikado {

namespace {

using toolkit::qText;

constexpr int lineWidth = 420;
constexpr double fontSize = 9;
constexpr double headingSize = 14;

}  // namespace

StatisticsWindow::StatisticsWindow(std::function<StatisticsTexts()> texts, std::function<void()> reset,
                                   double zoom, QWidget *parent)
    : CompanionWindow(parent), m_texts(std::move(texts)), m_resetStatistics(std::move(reset)), m_zoom(zoom)
{
    using namespace toolkit;
    const auto at = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
    setObjectName(QStringLiteral("StatisticsWindow"));
    m_heading = dressAsCompanion(*this, fontSize, headingSize, zoom);
    m_reset = new QPushButton(this);
    m_close = new QPushButton(this);
    for (QPushButton *button : {m_reset, m_close})
        setTextFace(*button);
    connect(m_reset, &QPushButton::clicked, this, &StatisticsWindow::askToReset);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(at(16), at(12), at(16), at(12));
    layout->setSpacing(at(6));
    layout->addWidget(m_heading);
    m_linesLayout = new QVBoxLayout;
    m_linesLayout->setSpacing(at(4));
    layout->addLayout(m_linesLayout);
    layout->addSpacing(at(8));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    // Fixed: its texts are laid out for this size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    refresh();
    keepOnScreen(*this);
}

void StatisticsWindow::refresh()
{
    const StatisticsTexts texts = m_texts();
    setWindowTitle(qText(texts.windowTitle));
    m_heading->setText(qText(texts.heading));
    m_reset->setText(qText(texts.reset));
    m_close->setText(qText(texts.close));
    while (m_lines.size() < texts.lines.size()) {
        auto *label = new QLabel(this);
        label->setWordWrap(true);
        label->setFixedWidth(static_cast<int>(std::lround(lineWidth * m_zoom)));
        toolkit::setForeground(*label, colourOf(Part::companionText));
        toolkit::setTextFace(*label);
        // Tab reads each line, then reaches the buttons.
        label->setFocusPolicy(Qt::TabFocus);
        m_linesLayout->addWidget(label);
        setTabOrder(m_lines.empty() ? static_cast<QWidget *>(m_heading) : m_lines.back(), label);
        m_lines.push_back(label);
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const QString line = i < texts.lines.size() ? qText(texts.lines[i]) : QString();
        if (m_lines[i]->text() != line) {
            m_lines[i]->setText(line);
            m_lines[i]->setAccessibleName(line);
        }
    }
    if (!m_lines.empty()) {
        setTabOrder(m_lines.back(), m_reset);
        setTabOrder(m_reset, m_close);
    }
    adjustSize();
}

void StatisticsWindow::askToReset()
{
    const StatisticsTexts texts = m_texts();
    QMessageBox box(QMessageBox::Question, qText(texts.windowTitle), qText(texts.resetQuestion), QMessageBox::NoButton,
                    this);
    QPushButton *yes = box.addButton(qText(texts.resetYes), QMessageBox::DestructiveRole);
    QPushButton *no = box.addButton(qText(texts.resetNo), QMessageBox::RejectRole);
    // Kept unless the player says so: Enter and Esc both keep them.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    runMessageBox(box, this);
    if (box.clickedButton() == yes) {
        m_resetStatistics();
        refresh();
    }
    if (!m_lines.empty())
        m_lines.front()->setFocus(Qt::OtherFocusReason);
}

}  // namespace lumikado
