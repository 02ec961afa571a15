// SPDX-License-Identifier: MIT
#include "companions/dressing.h"

#include <QLabel>

#include "companions/design.h"
#include "companions/looks.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"

namespace lumikado {

// Dresses the window first, then makes the heading as its child with a size and text colour of its
// own; the window owns the heading, and the caller fills it and lays it out.
QLabel *dressAsCompanion(QWidget &window, double fontSize, double headingSize, double zoom)
{
    using namespace toolkit;
    setTextFont(window, fontSize * zoom);
    setColours(window, colourOf(Part::companionGround), colourOf(Part::companionText));
    auto *heading = new QLabel(&window);
    setTextFont(*heading, headingSize * zoom);
    setForeground(*heading, colourOf(Part::companionText));
    return heading;
}

}  // namespace lumikado
