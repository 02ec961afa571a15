// SPDX-License-Identifier: MIT
// Design units: twips, boxes in pixels, and how a box lands on whole pixels.
#pragma once

#include <QRect>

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

}  // namespace lumikado::toolkit
