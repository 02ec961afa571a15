// SPDX-License-Identifier: MIT
#include "companions/rules_and_keys_window.h"

#include <cmath>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "companions/design.h"
#include "companions/looks.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/on_screen.h"
#include "toolkit/phrases.h"

namespace lumikado {

namespace {

using toolkit::qText;

// Wide enough for a key and its use side by side; two columns of them fit
// a 1280 × 800 screen at scale 1.5.
constexpr int columnWidth = 390;
constexpr int columnSpacing = 24;
constexpr double fontSize = 9;
constexpr double headingSize = 14;
constexpr int keyGap = 12;  // between a key and its use

// The group as the eye reads it: its heading over a table of two columns.
// A use in Japanese ends its lines where a phrase ends, at the width its
// column leaves it.
QString groupHtml(const KeyTableGroup &group, double zoom)
{
    const QFontMetrics metrics(toolkit::textFont(fontSize * zoom));
    int keysWidth = 0;
    for (const KeyTableRow &row : group.rows)
        keysWidth = std::max(keysWidth, metrics.horizontalAdvance(qText(row.keys)));
    const int gap = static_cast<int>(std::lround(keyGap * zoom));
    const int whatWidth = static_cast<int>(std::lround(columnWidth * zoom)) - keysWidth - gap - 2;
    QString html = QStringLiteral("<p style='margin-bottom:4px'><b>%1</b></p><table cellspacing='0'>")
                       .arg(qText(group.heading).toHtmlEscaped());
    for (const KeyTableRow &row : group.rows) {
        const QString what = toolkit::wrappedByPhrase(qText(row.what), metrics, whatWidth).toHtmlEscaped();
        html += QStringLiteral("<tr><td style='white-space:pre; padding:0 %1px 0 0'>%2</td>"
                               "<td style='padding:0'>%3</td></tr>")
                    .arg(gap)
                    .arg(qText(row.keys).toHtmlEscaped(), QString(what).replace('\n', QStringLiteral("<br>")));
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

RulesAndKeysWindow::RulesAndKeysWindow(const RulesAndKeys &content, double zoom, QWidget *parent)
    : CompanionWindow(parent)
{
    using namespace toolkit;
    const auto at = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
    setObjectName(QStringLiteral("RulesAndKeysWindow"));
    setWindowTitle(qText(content.windowTitle));
    setTextFont(*this, fontSize * zoom);
    setColours(*this, colourOf(Part::companionGround), colourOf(Part::companionText));

    const auto addLabel = [this, &at](const QString &text) {
        auto *label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFixedWidth(at(columnWidth));
        setForeground(*label, colourOf(Part::companionText));
        setTextFace(*label);
        return label;
    };

    QLabel *heading = addLabel(qText(content.heading));
    setTextFont(*heading, headingSize * zoom);
    m_rules = addLabel(QString());
    for (const KeyTableGroup &group : content.keys) {
        QLabel *label = addLabel(groupHtml(group, zoom));
        label->setTextFormat(Qt::RichText);
        label->setAccessibleName(qText(group.spoken));
        m_keyGroups.push_back(label);
    }
    m_close = new QPushButton(qText(content.close), this);
    setTextFace(*m_close);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    // The rules across the top; under them the board's keys on the left,
    // the button under them, and the others on the right: the columns come
    // out nearly as tall.
    m_rules->setFixedWidth(at(2 * columnWidth + columnSpacing));
    m_rules->setText(wrappedByPhrase(qText(content.rules), m_rules->fontMetrics(), m_rules->width()));
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    for (std::size_t i = 0; i < m_keyGroups.size(); ++i)
        (i == 0 ? left : right)->addWidget(m_keyGroups[i]);
    left->addStretch();
    left->addWidget(m_close, 0, Qt::AlignLeft);
    right->addStretch();
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(at(16), at(8), at(16), at(8));
    grid->setHorizontalSpacing(at(columnSpacing));
    grid->setVerticalSpacing(at(2));
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(m_rules, 1, 0, 1, 2);
    grid->addLayout(left, 2, 0);
    grid->addLayout(right, 2, 1);
    // Fixed: its texts are laid out for this size.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Tab reads the rules, then each group, then reaches the button.
    m_rules->setFocusPolicy(Qt::TabFocus);
    QWidget *previous = m_rules;
    for (QLabel *label : m_keyGroups) {
        label->setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, label);
        previous = label;
    }
    setTabOrder(previous, m_close);

    adjustSize();
    keepOnScreen(*this);
}

}  // namespace lumikado
