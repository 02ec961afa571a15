// SPDX-License-Identifier: MIT
#include "toolkit.h"

#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace lumikado::toolkit {

// Helpers that keep no state: some turn the program's boxes, colours and UTF-8 text into Qt
// values, others use these to set the font, palette or geometry of the widget they are given.
// ControlArray also places its elements through snapEdges.
QRect snapEdges(const Box &box)
{
    const int left = static_cast<int>(std::lround(box.left));
    const int top = static_cast<int>(std::lround(box.top));
    const int right = static_cast<int>(std::lround(box.right()));
    const int bottom = static_cast<int>(std::lround(box.bottom()));
    // The size comes from the rounded edges: left 10.4 and width 20.2 give edges 10 and 31, so 21
    // pixels, where rounding the width alone gives 20.
    return {left, top, right - left, bottom - top};
}

QColor qColour(Colour c)
{
    const Rgb v = rgb(c);
    return {v.red, v.green, v.blue};
}

QString qText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont gothicFont(double pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                      QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    return font;
}

// gothicFont starts from a default QFont, so the widget's size is read first and passed on; other
// attributes, such as bold, are not carried over.
void setGothicFace(QWidget &widget) { setGothicFont(widget, widget.font().pointSizeF()); }

void setGothicFont(QWidget &widget, double pointSize) { widget.setFont(gothicFont(pointSize)); }

void setBackground(QWidget &widget, Colour c)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::Window, qColour(c));
    widget.setPalette(p);
    // Without this a child widget would not paint its Window colour.
    widget.setAutoFillBackground(true);
}

void setForeground(QWidget &widget, Colour c)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::WindowText, qColour(c));
    widget.setPalette(p);
}

void makePlain(QLabel &label)
{
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setFrameShape(QFrame::NoFrame);
    label.setAutoFillBackground(true);
    label.setWordWrap(false);
}

void widenToText(QLabel &label, const Box &design)
{
    QRect box = snapEdges(design);
    // The hint depends on text and font, so set both before calling. An 80 pixel box whose text
    // needs 95 becomes 95 wide, its left edge unmoved.
    box.setWidth(std::max(box.width(), label.sizeHint().width()));
    label.setGeometry(box);
}

void showMessageBox(QWidget *parent, const Message &message)
{
    QString prompt = qText(message.prompt);
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const auto icon =
        message.icon == MessageIcon::question ? QMessageBox::Question : QMessageBox::Warning;
    QMessageBox box(icon, qText(message.title), prompt, QMessageBox::Ok, parent);
    // Otherwise Qt guesses the format and could read a prompt with tags as rich text.
    box.setTextFormat(Qt::PlainText);
    // A box is a window of its own: it keeps the desktop's font size, in the gothic face.
    setGothicFace(box);
    box.exec();
}

}  // namespace lumikado::toolkit
