// SPDX-License-Identifier: MIT
#include "companions/dressing.h"

#include <QLabel>

#include "companions/design.h"
#include "toolkit/fonts.h"
#include "toolkit/look.h"

namespace lumikado {

QLabel *dressAsCompanion(QWidget &window, double fontSize, double headingSize, double zoom)
{
    using namespace toolkit;
    setTextFont(window, fontSize * zoom);
    setBackground(window, qColour(help_design::background));
    setForeground(window, qColour(help_design::textColour));
    auto *heading = new QLabel(&window);
    setTextFont(*heading, headingSize * zoom);
    setForeground(*heading, qColour(help_design::textColour));
    return heading;
}

}  // namespace lumikado
