// SPDX-License-Identifier: MIT
#include "help_window.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "help_texts.h"
#include "toolkit.h"

namespace lumikado {

namespace {

using toolkit::Box;
using toolkit::fromTwips;

constexpr Box startPosition = fromTwips(6024, 2100, 5808, 6612);
constexpr std::array<Box, 7> labelBoxes = {
    fromTwips(240, 120, 5412, 492),   // title
    fromTwips(120, 720, 1932, 492),   // heading
    fromTwips(360, 1200, 5292, 732),  // paragraphs
    fromTwips(360, 2040, 5292, 1332),
    fromTwips(360, 3480, 5292, 1332),
    fromTwips(360, 4920, 5412, 972),
    fromTwips(360, 6000, 3492, 372),  // credit
};
constexpr Box command1Box = fromTwips(4200, 6000, 1332, 372);

constexpr double titleFontSize = 20;
constexpr double headingFontSize = 15;
constexpr double creditFontSize = 12;
// The window's default size; the paragraphs shrink from it only if a face
// runs wider than the labels were drawn for.
constexpr double windowFontSize = 9;
constexpr double smallestParagraphSize = 6;

constexpr int firstParagraph = 3;
constexpr int lastParagraph = firstParagraph + static_cast<int>(help::paragraphs.size()) - 1;

}  // namespace

Form2::Form2(QWidget *parent) : QWidget(parent, Qt::Window)
{
    using namespace toolkit;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(qText(help::title));
    setGothicFont(*this, windowFontSize);
    setBackground(*this, Colour::blue);
    setFixedSize(static_cast<int>(std::ceil(startPosition.width)),
                 static_cast<int>(std::ceil(startPosition.height)));
    move(static_cast<int>(std::lround(startPosition.left)),
         static_cast<int>(std::lround(startPosition.top)));

    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        auto *label = new QLabel(this);
        makePlain(*label);
        label->setGeometry(snapEdges(labelBoxes[i]));
        setBackground(*label, Colour::blue);
        setForeground(*label, Colour::yellow);
        setGothicFace(*label);
        m_labels[i] = label;
    }

    setGothicFont(*label(1), titleFontSize);
    label(1)->setText(qText(help::title));
    setGothicFont(*label(2), headingFontSize);
    label(2)->setText(qText(help::heading));
    for (std::size_t p = 0; p < help::paragraphs.size(); ++p) {
        QLabel *paragraph = label(firstParagraph + static_cast<int>(p));
        paragraph->setWordWrap(true);
        paragraph->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        paragraph->setText(qText(help::paragraphs[p]));
    }
    fitParagraphs();
    setGothicFont(*label(7), creditFontSize);
    label(7)->setText(qText(help::credit));

    m_command1 = new QPushButton(this);
    m_command1->setGeometry(snapEdges(command1Box));
    setGothicFace(*m_command1);
    m_command1->setText(qText(help::back));
    connect(m_command1, &QPushButton::clicked, this, &QWidget::hide);
}

void Form2::fitParagraphs()
{
    const auto fits = [this] {
        for (int n = firstParagraph; n <= lastParagraph; ++n) {
            const QLabel *paragraph = label(n);
            if (paragraph->heightForWidth(paragraph->width()) > paragraph->height())
                return false;
        }
        return true;
    };
    for (double size = windowFontSize; !fits() && size > smallestParagraphSize;) {
        size -= 0.5;
        for (int n = firstParagraph; n <= lastParagraph; ++n)
            toolkit::setGothicFont(*label(n), size);
    }
}

}  // namespace lumikado
