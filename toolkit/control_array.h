// SPDX-License-Identifier: MIT
// An indexed array of like controls made at run time from a template element.
#pragma once

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "toolkit/twips.h"
#include "toolkit/zoom.h"

namespace lumikado::toolkit {

// Element 0 is the template. New elements are hidden copies of element 0 as
// it is at that moment: font, colours, text and size.
template <class W>
class ControlArray {
public:
    // element0 is owned by its Qt parent, like every element created from it.
    ControlArray(W *element0, Box box0, int size)
        : m_elements(static_cast<std::size_t>(size), nullptr),
          m_boxes(static_cast<std::size_t>(size), box0)
    {
        m_elements[0] = element0;
        place(*element0, box0);
    }

    // 0 < index < size; the element must not exist yet.
    W *create(int index)
    {
        W *copy = new W(m_elements[0]->parentWidget());
        copyLook(*m_elements[0], *copy);
        copy->hide();
        m_elements[index] = copy;
        m_boxes[index] = m_boxes[0];
        place(*copy, m_boxes[index]);
        return copy;
    }

    // Moves element index, keeping its size.
    void move(int index, double left, double top)
    {
        Box &b = m_boxes[index];
        b.left = left;
        b.top = top;
        place(*m_elements[index], b);
    }

    // nullptr where no element was created.
    W *operator[](int index) const { return m_elements[index]; }
    const Box &box(int index) const { return m_boxes[index]; }
    int size() const { return static_cast<int>(m_elements.size()); }
    // The index of `widget`, or -1 where it is none of the elements.
    int indexOf(const QWidget *widget) const
    {
        const auto at = std::find(m_elements.begin(), m_elements.end(), widget);
        return at == m_elements.end() ? -1 : static_cast<int>(at - m_elements.begin());
    }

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
