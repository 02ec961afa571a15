// SPDX-License-Identifier: MIT
#include "companions/statistics_window.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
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

// In pixels at zoom 1; at zoom 1.5 the lines and the list are 630 wide.
constexpr int lineWidth = 420;
constexpr double fontSize = 9;
constexpr double headingSize = 14;
constexpr int shownDayRows = 7;  // a week at a glance; the list scrolls

}  // namespace

// Builds the fixed frame of the window and leaves the words, days and lines to refresh. `texts` is
// called before the constructor returns, so what it reads must be ready by then.
StatisticsWindow::StatisticsWindow(std::function<StatisticsTexts()> texts, std::function<void()> reset,
                                   std::function<void(std::chrono::year_month_day)> play, double zoom,
                                   QWidget *parent)
    : CompanionWindow(parent), m_texts(std::move(texts)), m_resetStatistics(std::move(reset)),
      m_playDay(std::move(play)), m_zoom(zoom)
{
    using namespace toolkit;
    const auto at = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
    setObjectName(QStringLiteral("StatisticsWindow"));
    m_heading = dressAsCompanion(*this, fontSize, headingSize, zoom);
    m_daysHeading = new QLabel(this);
    setTextFace(*m_daysHeading);
    setForeground(*m_daysHeading, colourOf(Part::companionText));
    m_days = new QListWidget(this);
    setTextFace(*m_days);
    m_daysHeading->setBuddy(m_days);
    m_days->setFixedWidth(at(lineWidth));
    m_play = new QPushButton(this);
    m_reset = new QPushButton(this);
    m_close = new QPushButton(this);
    for (QPushButton *button : {m_play, m_reset, m_close})
        setTextFace(*button);
    // Enter or a double click on a day plays it, as the button does.
    connect(m_days, &QListWidget::itemActivated, this, &StatisticsWindow::playChosenDay);
    connect(m_play, &QPushButton::clicked, this, &StatisticsWindow::playChosenDay);
    // A reader coming to the list hears the list, not its chosen day: the
    // list's description is that day.
    connect(m_days, &QListWidget::currentTextChanged, m_days, &QWidget::setAccessibleDescription);
    connect(m_reset, &QPushButton::clicked, this, &StatisticsWindow::askToReset);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(at(16), at(12), at(16), at(12));
    layout->setSpacing(at(6));
    layout->addWidget(m_heading);
    // Empty for now: it keeps the place between the heading and the days, where refresh adds a
    // label for each line it needs.
    m_linesLayout = new QVBoxLayout;
    m_linesLayout->setSpacing(at(4));
    layout->addLayout(m_linesLayout);
    layout->addSpacing(at(8));
    layout->addWidget(m_daysHeading);
    layout->addWidget(m_days);
    auto *playRow = new QHBoxLayout;
    playRow->addStretch();
    playRow->addWidget(m_play);
    layout->addLayout(playRow);
    layout->addSpacing(at(8));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_reset);
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    // Fixed: its texts are laid out for this size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // After all the widgets and layouts, since it fills every one of them, and before
    // keepOnScreen, since it gives the window its size.
    refresh();
    keepOnScreen(*this);
}

// Asks for the texts anew and brings the window up to date with them. It can be called again at
// any time: it reuses the rows and labels already there.
void StatisticsWindow::refresh()
{
    const StatisticsTexts texts = m_texts();
    setWindowTitle(qText(texts.windowTitle));
    m_heading->setText(qText(texts.heading));
    m_daysHeading->setText(qText(texts.daysHeading));
    m_days->setAccessibleName(qText(texts.daysHeading));
    m_play->setText(qText(texts.playDay));
    // Changed in place: the chosen row stays chosen, and a reader on the
    // list hears no list made anew.
    m_dates.clear();
    // m_dates is rebuilt alongside, so that m_dates[row] is the day shown in that row. With 3 rows
    // and 5 days, rows 0 to 2 are compared and 3 and 4 added; with 2 days, the third row is taken
    // away below.
    for (std::size_t k = 0; k < texts.days.size(); ++k) {
        const QString text = qText(texts.days[k].text);
        const int row = static_cast<int>(k);
        if (row == m_days->count())
            m_days->addItem(text);
        else if (m_days->item(row)->text() != text) {
            m_days->item(row)->setText(text);
            // A new text in the same row does not change the current item, so currentTextChanged
            // is not sent and the description has to be set by hand.
            if (row == m_days->currentRow())
                m_days->setAccessibleDescription(text);
        }
        m_dates.push_back(texts.days[k].date);
    }
    // takeItem hands the item over to the caller, who must delete it. Taking from the end keeps
    // the remaining rows in step with m_dates.
    while (m_days->count() > static_cast<int>(texts.days.size()))
        delete m_days->takeItem(m_days->count() - 1);
    if (m_days->count() > 0 && m_days->currentRow() < 0)
        m_days->setCurrentRow(0);
    // An empty list has no row to measure and keeps the height it had. With rows of 20 pixels and
    // a frame of 1, the height is 20 * 7 + 2 = 142.
    if (m_days->count() > 0)
        m_days->setFixedHeight(m_days->sizeHintForRow(0) * shownDayRows + 2 * m_days->frameWidth());
    m_reset->setText(qText(texts.reset));
    m_close->setText(qText(texts.close));
    // Labels are added but never removed; those beyond the texts are emptied below.
    while (m_lines.size() < texts.lines.size()) {
        auto *label = new QLabel(this);
        label->setWordWrap(true);
        label->setFixedWidth(static_cast<int>(std::lround(lineWidth * m_zoom)));
        toolkit::setForeground(*label, colourOf(Part::companionText));
        toolkit::setTextFace(*label);
        // Tab reads each line, then reaches the buttons.
        label->setFocusPolicy(Qt::TabFocus);
        m_linesLayout->addWidget(label);
        // Puts the new label after the line before it, or after the heading if it is the first.
        setTabOrder(m_lines.empty() ? static_cast<QWidget *>(m_heading) : m_lines.back(), label);
        m_lines.push_back(label);
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // With 6 labels and 4 lines, the last two become empty. A label whose line is the same is
        // left alone, so its accessible name is not set again.
        const QString line = i < texts.lines.size() ? qText(texts.lines[i]) : QString();
        if (m_lines[i]->text() != line) {
            m_lines[i]->setText(line);
            m_lines[i]->setAccessibleName(line);
        }
    }
    if (!m_lines.empty()) {
        // Chained again at each refresh, because labels added above would otherwise come after the
        // buttons in the tab order.
        setTabOrder(m_lines.back(), m_days);
        setTabOrder(m_days, m_play);
        setTabOrder(m_play, m_reset);
        setTabOrder(m_reset, m_close);
    }
    adjustSize();
}

// The current row is -1 when no day is chosen, as in an empty list; nothing is played then.
void StatisticsWindow::playChosenDay()
{
    const int row = m_days->currentRow();
    if (row >= 0 && static_cast<std::size_t>(row) < m_dates.size())
        m_playDay(m_dates[static_cast<std::size_t>(row)]);
}

void StatisticsWindow::askToReset()
{
    const StatisticsTexts texts = m_texts();
    // Made with no standard button, so that the two added below are its only ones.
    QMessageBox box(QMessageBox::Question, qText(texts.windowTitle), qText(texts.resetQuestion), QMessageBox::NoButton,
                    this);
    QPushButton *yes = box.addButton(qText(texts.resetYes), QMessageBox::DestructiveRole);
    QPushButton *no = box.addButton(qText(texts.resetNo), QMessageBox::RejectRole);
    // Kept unless the player says so: Enter and Esc both keep them.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    runMessageBox(box, this);
    // Leaving the box by Esc counts as `no`, so only a press of `yes` resets.
    if (box.clickedButton() == yes) {
        m_resetStatistics();
        // Shows the figures as they are after the reset; resetting alone does not touch the
        // labels.
        refresh();
    }
    // After either answer the keyboard goes to the first line, so that a screen reader starts from
    // the figures.
    if (!m_lines.empty())
        m_lines.front()->setFocus(Qt::OtherFocusReason);
}

}  // namespace lumikado
