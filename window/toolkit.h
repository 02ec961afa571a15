// SPDX-License-Identifier: MIT
// The few toolkit operations the program relies on, over Qt: design units,
// palette colours, the gothic font, label looks, control arrays and message boxes.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <string_view>
#include <vector>

#include "message_boxes.h"
#include "palette.h"

namespace lumikado::toolkit {

// Design measures are in twips; 15 of them make a pixel at 96 dots per inch.
// Qt's own high-DPI scaling takes it from there.
inline constexpr double twipsPerPixel = 15.0;

// A position and size in pixels, fractions kept.
struct Box {
    double left;
    double top;
    double width;
    double height;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

constexpr Box fromTwips(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
            height / twipsPerPixel};
}

// Rounds each edge rather than the position and the size apart, so boxes laid
// at a fractional pitch keep the same gap between them.
QRect snapEdges(const Box &box);

QColor qColour(Colour c);
QString qText(std::string_view utf8);

// "ＭＳ ゴシック" where installed, else an installed Japanese fixed-pitch gothic.
QFont gothicFont(double pointSize);
// Gives a widget the gothic face and keeps its font size.
void setGothicFace(QWidget &widget);
void setGothicFont(QWidget &widget, double pointSize);

void setBackground(QWidget &widget, Colour c);
void setForeground(QWidget &widget, Colour c);
// A plain label: left-aligned text, opaque background, no border.
void makePlain(QLabel &label);

// Puts the label at its design box, widened to the right when its text is longer.
void widenToText(QLabel &label, const Box &design);

// Modal, with one OK button; returns when it is closed.
void showMessageBox(QWidget *parent, const Message &message);

// An indexed array of like controls; element 0 is the template. New elements
// are hidden copies of element 0 as it is at that moment.
template <class W>
class ControlArray {
public:
    // element0 is owned by its Qt parent, like every element created from it.
    ControlArray(W *element0, Box box0, int size)
        : m_elements(static_cast<std::size_t>(size), nullptr),
          m_boxes(static_cast<std::size_t>(size), box0)
    {
        m_elements[0] = element0;
        element0->setGeometry(snapEdges(box0));
    }

    // 0 < index < size; the element must not exist yet.
    W *create(int index)
    {
        W *copy = new W(m_elements[0]->parentWidget());
        copyLook(*m_elements[0], *copy);
        copy->hide();
        m_elements[index] = copy;
        m_boxes[index] = m_boxes[0];
        copy->setGeometry(snapEdges(m_boxes[index]));
        return copy;
    }

    // Moves element index, keeping its size.
    void move(int index, double left, double top)
    {
        Box &b = m_boxes[index];
        b.left = left;
        b.top = top;
        m_elements[index]->setGeometry(snapEdges(b));
    }

    // nullptr where no element was created.
    W *operator[](int index) const { return m_elements[index]; }
    const Box &box(int index) const { return m_boxes[index]; }
    int size() const { return static_cast<int>(m_elements.size()); }

private:
    static void copyLook(const W &from, W &to)
    {
        to.setFont(from.font());
        to.setPalette(from.palette());
        to.setAutoFillBackground(from.autoFillBackground());
        to.setText(from.text());
        if constexpr (std::is_base_of_v<QLabel, W>) {
            to.setAlignment(from.alignment());
            to.setFrameShape(from.frameShape());
        }
    }

    std::vector<W *> m_elements;
    std::vector<Box> m_boxes;
};

}  // namespace lumikado::toolkit
