// SPDX-License-Identifier: MIT
#include "toolkit/note.h"

#include <QPalette>

#include "toolkit/phrases.h"

namespace lumikado::toolkit {

// Builds one hidden yellow label and reuses it for each message. showIn fits the text to a strip
// of the parent and starts a single-shot timer, whose timeout runs the same dismiss that callers
// can use. A message shown while another is up replaces it and gets the full time again.
Note::Note(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Note"));
    // Black on the pale yellow of a tooltip, framed, over whatever is there.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xff, 0xff, 0xe1));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMargin(3);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    hide();
    m_timer.setSingleShot(true);
    m_timer.setInterval(shownFor);
    connect(&m_timer, &QTimer::timeout, this, &Note::dismiss);
}

void Note::showIn(const QString &text, const QRect &strip)
{
    // Margin and frame take their share on both sides: a strip 200 wide leaves 200 - 2 * (3 + 1) =
    // 192 for text.
    const int inside = strip.width() - 2 * (margin() + frameWidth());
    setText(wrappedByPhrase(text, fontMetrics(), inside));
    setWordWrap(false);
    QSize size = sizeHint();
    // A text with no phrase end to break at can still be too wide; word wrap then holds the width
    // and lets the height grow.
    if (size.width() > strip.width()) {
        setWordWrap(true);
        size = {strip.width(), heightForWidth(strip.width())};
    }
    setGeometry({strip.topLeft(), size});
    raise();
    show();
    m_timer.start();
}

void Note::dismiss()
{
    m_timer.stop();
    hide();
    setWordWrap(false);
}

}  // namespace lumikado::toolkit
