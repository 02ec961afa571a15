// SPDX-License-Identifier: MIT
#include "companions/code_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "toolkit/announcer.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"
#include "toolkit/phrases.h"

namespace lumikado {

using toolkit::qText;

CodeDialog::CodeDialog(const CodeDialogTexts &texts, Reader reader, const QString &typed, QWidget *parent, double zoom)
    : QDialog(parent), m_reader(std::move(reader))
{
    setObjectName(QStringLiteral("CodeDialog"));
    setWindowTitle(qText(texts.title));
    toolkit::setTextFont(*this, font().pointSizeF() * zoom);
    auto *prompt = new QLabel(qText(texts.prompt), this);
    m_line = new QLineEdit(this);
    // Room for the longest code typed with a space between every two
    // characters, and no more: laying out a pasted megabyte takes seconds.
    m_line->setMaxLength(maxTyped);
    m_line->setText(typed);
    prompt->setBuddy(m_line);
    // Wide enough for a whole code in groups, and for the verdicts' longest
    // phrase of Japanese, 27 characters, on one line.
    m_line->setMinimumWidth(std::max(m_line->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 40,
                                     m_line->fontMetrics().horizontalAdvance(QChar(0x56FD)) * 28));
    m_verdict = new QLabel(this);
    m_verdict->setWordWrap(true);
    m_verdict->setMinimumHeight(2 * m_verdict->fontMetrics().lineSpacing());
    // The announcer says it; Orca would read the label again with the
    // dialog, as a second time.
    m_verdict->setAccessibleName(QStringLiteral(" "));
    auto *buttons = new QDialogButtonBox(this);
    m_open = buttons->addButton(qText(texts.open), QDialogButtonBox::AcceptRole);
    buttons->addButton(qText(texts.cancel), QDialogButtonBox::RejectRole);
    m_open->setDefault(true);
    m_announcer = new toolkit::Announcer(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_line);
    layout->addWidget(m_verdict);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Open asks for a code: with nothing typed there is none to open.
    const auto offerOpen = [this] { m_open->setEnabled(!m_line->text().trimmed().isEmpty()); };
    connect(m_line, &QLineEdit::textChanged, this, offerOpen);
    offerOpen();
    connect(m_line, &QLineEdit::textChanged, this, [this] { showVerdict(false); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { showVerdict(true); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showVerdict(false);
    m_line->setFocus();
}

QString CodeDialog::typed() const { return m_line->text(); }

void CodeDialog::showVerdict(bool asked)
{
    const CodeVerdict verdict = m_reader(m_line->text().toStdString());
    if (asked && verdict.face) {
        accept();
        return;
    }
    // While a code is typed, only a whole one is told; why one cannot be
    // opened, once it is asked to be.
    if (!verdict.face && !asked) {
        m_verdict->clear();
        return;
    }
    const QString sentence = qText(verdict.sentence);
    m_verdict->setText(toolkit::wrappedByPhrase(sentence, m_verdict->fontMetrics(),
                                                std::max(m_verdict->contentsRect().width(), m_line->minimumWidth())));
    m_announcer->announce(sentence);
    if (asked)
        m_line->setFocus();
}

}  // namespace lumikado
