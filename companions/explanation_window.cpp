// SPDX-License-Identifier: MIT
#include "companions/explanation_window.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "companions/design.h"
#include "companions/dressing.h"
#include "game/words/translation.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/on_screen.h"

namespace lumikado {

namespace {

using toolkit::qText;

// Builds a list of numbered steps under a heading and reports the row chosen in it through a
// callback. The constructor makes the widgets once, at a fixed zoom, and leaves them without
// words; each call of show() fills in the texts and replaces the steps. Closing only hides the
// window, so it can be filled again.
constexpr int listWidth = 420;
constexpr int listHeight = 360;
constexpr double fontSize = 9;
constexpr double headingSize = 14;

}  // namespace

ExplanationWindow::ExplanationWindow(std::function<void(int)> chosen, double zoom, QWidget *parent)
    : CompanionWindow(parent), m_chosen(std::move(chosen))
{
    using namespace toolkit;
    // Scales a pixel measure by the zoom, to the nearest pixel: 3 at a zoom of 1.5 is 4.5, which
    // becomes 5.
    const auto at = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
    setObjectName(QStringLiteral("ExplanationWindow"));
    m_heading = dressAsCompanion(*this, fontSize, headingSize, zoom);
    m_steps = new QListWidget(this);
    setTextFace(*m_steps);
    m_steps->setWordWrap(true);
    m_steps->setFixedSize(at(listWidth), at(listHeight));
    m_steps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A little air between the steps, which wrap to two or three lines.
    m_steps->setSpacing(at(3));
    m_close = new QPushButton(this);
    setTextFace(*m_close);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    // Row -1 means that no step is current, so it is not passed on; the callback gets rows counted
    // from 0.
    connect(m_steps, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_chosen(row);
    });
    // A reader coming to the list hears the list, not its chosen step: the
    // list's description is that step.
    connect(m_steps, &QListWidget::currentTextChanged, m_steps, &QWidget::setAccessibleDescription);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(at(16), at(12), at(16), at(12));
    layout->setSpacing(at(6));
    layout->addWidget(m_heading);
    layout->addWidget(m_steps);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_steps, m_close);
}

void ExplanationWindow::show(const ExplanationTexts &texts, const std::vector<std::string> &steps)
{
    setWindowTitle(qText(texts.windowTitle));
    m_heading->setText(qText(texts.heading));
    m_close->setText(qText(texts.close));
    // Holds back the list's signals until this returns, so that neither emptying the list nor
    // clearing its current row reaches the callback.
    const QSignalBlocker quiet(m_steps);
    m_steps->clear();
    // Numbers start at 1 but rows at 0: the step shown as 1 is reported as 0.
    for (std::size_t i = 0; i < steps.size(); ++i)
        m_steps->addItem(qText(fill(texts.numbered, {std::to_string(i + 1), steps[i]})));
    // The new texts can change the size, so it is settled before the window is placed.
    adjustSize();
    toolkit::keepOnScreen(*this);
    m_steps->setCurrentRow(-1);
}

}  // namespace lumikado
