// SPDX-License-Identifier: MIT
#include "toolkit/twips.h"

#include <cmath>

namespace lumikado::toolkit {

// Width and height come from the rounded edges: left 0.4 and width 1.4 give edges 0 and 2, so 2
// wide, not 1.
QRect snapEdges(const Box &box)
{
    const int left = static_cast<int>(std::lround(box.left));
    const int top = static_cast<int>(std::lround(box.top));
    const int right = static_cast<int>(std::lround(box.right()));
    const int bottom = static_cast<int>(std::lround(box.bottom()));
    return {left, top, right - left, bottom - top};
}

}  // namespace lumikado::toolkit
