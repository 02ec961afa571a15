// SPDX-License-Identifier: MIT
// The Japanese fixed-pitch gothic face every text of the program is set in.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace lumikado::toolkit {

// The faces asked for, best first: "ＭＳ ゴシック", then those Linux desktops ship.
const QStringList &gothicFaces();

// The first installed face of gothicFaces(), else a fixed-pitch face.
QFont gothicFont(double pointSize);
// Gives a widget the gothic face and keeps its font size.
void setGothicFace(QWidget &widget);
void setGothicFont(QWidget &widget, double pointSize);

}  // namespace lumikado::toolkit
