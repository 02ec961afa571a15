// SPDX-License-Identifier: MIT
// Where a label wraps a line of Japanese inside a phrase, laid out at its
// width as it wraps: "くださ/い。" for each. A plain label is laid out line
// by line; a rich one as its document, cell by cell. Its own line breaks
// are the text's.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "toolkit/phrases.h"

namespace lumikado::testing {

inline QStringList linesEndingInsidePhrases(const QLabel &label)
{
    QStringList faults;
    if (!label.wordWrap())
        return faults;
    const int width = label.contentsRect().width() - 2 * label.margin() - qMax(label.indent(), 0);
    const auto check = [&faults](const QString &paragraph, const QTextLayout &layout) {
        for (int n = 1; n < layout.lineCount(); ++n) {
            const int at = layout.lineAt(n).textStart();
            // A line break the text has (<br>) is its own.
            if (paragraph[at - 1] != QChar::LineSeparator && !toolkit::phraseEndsBefore(paragraph, at))
                faults << paragraph.left(at) + "/" + paragraph.mid(at);
        }
    };
    if (label.textFormat() == Qt::RichText) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        document.setTextWidth(width);
        document.documentLayout();  // lays it out
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (block.layout())
                check(block.text(), *block.layout());
        return faults;
    }
    for (const QString &paragraph : label.text().split('\n')) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        check(paragraph, layout);
    }
    return faults;
}

}  // namespace lumikado::testing
