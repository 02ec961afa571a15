// SPDX-License-Identifier: MIT
// How controls look: colours, UTF-8 texts, plain labels.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include <string_view>

#include "toolkit/twips.h"

namespace lumikado::toolkit {

QString qText(std::string_view utf8);

void setBackground(QWidget &widget, const QColor &colour);
void setForeground(QWidget &widget, const QColor &colour);
// Both at once: each palette set is resolved against the parent's, one of
// the costlier steps in building a window of many labels.
void setColours(QWidget &widget, const QColor &ground, const QColor &text);
// A plain label: left-aligned text, opaque background, no border.
void makePlain(QLabel &label);

// Puts the label at its design box, widened to the right when its text is longer.
void widenToText(QLabel &label, const Box &design);

}  // namespace lumikado::toolkit
