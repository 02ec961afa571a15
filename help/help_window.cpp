// SPDX-License-Identifier: MIT
#include "help/help_window.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "help/design.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/on_screen.h"
#include "toolkit/palette.h"

namespace lumikado {

namespace {

using namespace help_design;

// Builds the help window at its design positions and fits its four paragraphs to their boxes. The
// constructor sizes and places the window, makes the labels through addLabel(), fills the
// paragraphs, and only then calls fitParagraphs(), which measures the wrapped text; showEvent()
// measures again at each showing. The constructor's loops over the paragraphs run to
// paragraphCount, so this check ties it to the number of texts given.
static_assert(std::tuple_size_v<decltype(HelpTexts::paragraphs)> == HelpWindow::paragraphCount);

QString q(const std::string &text) { return QString::fromStdString(text); }

}  // namespace

HelpWindow::HelpWindow(const HelpTexts &texts, QWidget *parent) : CompanionWindow(parent)
{
    using namespace toolkit;
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(q(texts.windowTitle));
    setTextFont(*this, windowFontSize);
    setBackground(*this, qColour(background));
    setFixedSize(static_cast<int>(std::ceil(startPosition.width)),
                 static_cast<int>(std::ceil(startPosition.height)));
    move(static_cast<int>(std::lround(startPosition.left)),
         static_cast<int>(std::lround(startPosition.top)));
    // Runs once size and place are set, since both decide whether the window fits the screen.
    keepOnScreen(*this);

    m_title = addLabel(titleBox);
    m_heading = addLabel(headingBox);
    for (int i = 0; i < paragraphCount; ++i)
        m_paragraphs[i] = addLabel(paragraphBoxes[i]);
    m_credit = addLabel(creditBox);

    setTextFont(*m_title, titleFontSize);
    m_title->setText(q(texts.title));
    setTextFont(*m_heading, headingFontSize);
    m_heading->setText(q(texts.heading));
    for (int i = 0; i < paragraphCount; ++i) {
        QLabel *paragraph = m_paragraphs[i];
        paragraph->setWordWrap(true);
        paragraph->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        paragraph->setText(q(texts.paragraphs[i]));
    }
    fitParagraphs();
    setTextFont(*m_credit, creditFontSize);
    m_credit->setText(q(texts.credit));

    m_backButton = new QPushButton(this);
    m_backButton->setGeometry(snapEdges(backButtonBox));
    setTextFace(*m_backButton);
    m_backButton->setText(q(texts.back));
    // Hides the window rather than destroying it, so it can be shown again with its labels intact.
    connect(m_backButton, &QPushButton::clicked, this, &QWidget::hide);

    // Tab reads the paragraphs one by one to a screen reader; the window
    // opens on "戻る", which Enter or Space presses.
    setTabOrder(m_backButton, m_paragraphs[0]);
    for (int i = 0; i < paragraphCount; ++i) {
        // A label takes no focus by itself; this lets Tab reach it but not a click.
        m_paragraphs[i]->setFocusPolicy(Qt::TabFocus);
        if (i > 0)
            setTabOrder(m_paragraphs[i - 1], m_paragraphs[i]);
    }
    m_backButton->setFocus();
}

QLabel *HelpWindow::addLabel(const toolkit::Box &box)
{
    using namespace toolkit;
    auto *label = new QLabel(this);
    makePlain(*label);
    label->setGeometry(snapEdges(box));
    setBackground(*label, qColour(background));
    setForeground(*label, qColour(textColour));
    setTextFace(*label);
    return label;
}

void HelpWindow::showEvent(QShowEvent *event)
{
    // A face's measures can change once the window is on a screen.
    fitParagraphs();
    QWidget::showEvent(event);
}

void HelpWindow::fitParagraphs()
{
    // Starts again from the full size, so that paragraphs shrunk by an earlier call can grow back
    // when the face now runs narrower.
    for (QLabel *paragraph : m_paragraphs)
        toolkit::setTextFont(*paragraph, windowFontSize);
    const auto fits = [this] {
        for (const QLabel *paragraph : m_paragraphs)
            if (paragraph->heightForWidth(paragraph->width()) > paragraph->height())
                return false;
        return true;
    };
    // All four shrink together by half a point, from 9 down to 6: six steps at most. At 6 the loop
    // ends even if a paragraph is still too tall for its label.
    for (double size = windowFontSize; !fits() && size > smallestParagraphSize;) {
        size -= 0.5;
        for (QLabel *paragraph : m_paragraphs)
            toolkit::setTextFont(*paragraph, size);
    }
}

}  // namespace lumikado
