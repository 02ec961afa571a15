// SPDX-License-Identifier: MIT
#include "companions/help_window.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "companions/design.h"
#include "companions/looks.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/on_screen.h"
#include "toolkit/palette.h"
#include "toolkit/phrases.h"
#include "toolkit/zoom.h"

namespace lumikado {

namespace {

using namespace help_design;

// The constructor copies the paragraphs by index into labels counted by paragraphCount, so a
// paragraph added to the texts alone stops the build here instead of going unshown.
static_assert(std::tuple_size_v<decltype(HelpTexts::paragraphs)> == HelpWindow::paragraphCount);

QString q(const std::string &text) { return QString::fromStdString(text); }

}  // namespace

HelpWindow::HelpWindow(const HelpTexts &texts, QWidget *parent) : CompanionWindow(parent)
{
    using namespace toolkit;
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(q(texts.windowTitle));
    setAccessibleName(q(texts.windowName));
    setTextFont(*this, windowFontSize);
    setBackground(*this, colourOf(Part::companionGround));
    // Rounded up, so that a fractional design size does not lose its last pixel column or row; the
    // position below is rounded to the nearest pixel.
    setFixedSize(static_cast<int>(std::ceil(windowBox.width)), static_cast<int>(std::ceil(windowBox.height)));
    move(static_cast<int>(std::lround(windowBox.left)), static_cast<int>(std::lround(windowBox.top)));
    keepOnScreen(*this);

    // Every label is made before any paragraph is fitted, since fitParagraphs walks the paragraphs
    // and m_moreHelp together.
    m_title = addLabel(titleBox);
    m_heading = addLabel(headingBox);
    for (int i = 0; i < paragraphCount; ++i)
        m_paragraphs[i] = addLabel(paragraphBoxes[i]);
    m_moreHelp = addLabel(moreHelpBox);
    m_credit = addLabel(creditBox);

    setTextFont(*m_title, titleFontSize);
    m_title->setText(q(texts.title));
    setTextFont(*m_heading, headingFontSize);
    m_heading->setText(q(texts.heading));
    for (int i = 0; i < paragraphCount; ++i) {
        QLabel *paragraph = m_paragraphs[i];
        paragraph->setWordWrap(true);
        paragraph->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_texts[std::size_t(i)] = q(texts.paragraphs[i]);
        // Read as it is written, whatever lines it is shown on.
        paragraph->setAccessibleName(m_texts[std::size_t(i)]);
    }
    m_moreHelp->setWordWrap(true);
    m_moreHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The last text, at index paragraphCount, belongs to m_moreHelp; fitParagraphs pairs labels
    // and texts by the same index.
    m_texts.back() = q(texts.moreHelp);
    m_moreHelp->setAccessibleName(m_texts.back());
    // This puts the paragraphs and the line under them into their labels, so it has to follow the
    // filling of m_texts.
    fitParagraphs();
    setTextFont(*m_credit, creditFontSize);
    m_credit->setText(q(texts.credit));

    m_backButton = new QPushButton(this);
    place(*m_backButton, backButtonBox);
    setTextFace(*m_backButton);
    m_backButton->setText(q(texts.back));
    connect(m_backButton, &QPushButton::clicked, this, &QWidget::hide);

    // Tab reads the paragraphs one by one to a screen reader; the window
    // opens on "戻る", which Enter or Space presses.
    setTabOrder(m_backButton, m_paragraphs[0]);
    for (int i = 0; i < paragraphCount; ++i) {
        m_paragraphs[i]->setFocusPolicy(Qt::TabFocus);
        if (i > 0)
            setTabOrder(m_paragraphs[i - 1], m_paragraphs[i]);
    }
    m_moreHelp->setFocusPolicy(Qt::TabFocus);
    setTabOrder(m_paragraphs.back(), m_moreHelp);
    m_backButton->setFocus();
}

// The label is a child of the window, which deletes it. Its colours are looked up once, in the
// look shown when it is made.
QLabel *HelpWindow::addLabel(const toolkit::Box &box)
{
    using namespace toolkit;
    auto *label = new QLabel(this);
    makePlain(*label);
    place(*label, box);
    setColours(*label, colourOf(Part::companionGround), colourOf(Part::companionText));
    setTextFace(*label);
    return label;
}

void HelpWindow::showEvent(QShowEvent *event)
{
    // A face's measures can change once the window is first on a screen;
    // later it shows again as it was.
    if (!m_shownOnce)
        fitParagraphs();
    m_shownOnce = true;
    QWidget::showEvent(event);
}

// The size is worked out from the design box, not from the present size, so repeated calls add up
// no rounding. The fitting comes last, as it reads the zoom back from the window and measures the
// labels as they then stand.
void HelpWindow::setZoom(double factor)
{
    toolkit::zoomWindow(*this, factor);
    setFixedSize(static_cast<int>(std::ceil(windowBox.width * factor)),
                 static_cast<int>(std::ceil(windowBox.height * factor)));
    fitParagraphs();
}

// Finds one font size for all the paragraphs and the line under them: it starts at the full size
// and goes down by half points until every label holds its text.
void HelpWindow::fitParagraphs()
{
    const double zoom = toolkit::zoomOf(*this);
    std::array<QLabel *, paragraphCount + 1> labels{};
    std::copy(m_paragraphs.begin(), m_paragraphs.end(), labels.begin());
    labels.back() = m_moreHelp;
    // Each at one size, its Japanese lines ending where a phrase ends.
    const auto setSize = [&](double size) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            toolkit::setTextFont(*labels[i], size * zoom);
            // The font is set first because the wrapping is measured with it. The text comes from
            // m_texts, not from the label, so line ends made for another size do not linger.
            labels[i]->setText(toolkit::wrappedByPhrase(m_texts[i], labels[i]->fontMetrics(), labels[i]->width()));
        }
    };
    // One label whose wrapped text needs more height than it has is enough to shrink them all.
    const auto fits = [&] {
        for (const QLabel *label : labels)
            if (label->heightForWidth(label->width()) > label->height())
                return false;
        return true;
    };
    setSize(windowFontSize);
    // With a start of 9 and a limit of 7 it would try 9, 8.5, 8, 7.5 and 7, then stop, whether or
    // not the text fits by then.
    for (double size = windowFontSize; !fits() && size > smallestParagraphSize;) {
        size -= 0.5;
        setSize(size);
    }
}

}  // namespace lumikado
