// SPDX-License-Identifier: MIT
// The Japanese fixed-pitch gothic face the board is set in, and the face of
// the other texts: the gothic too where the program speaks Japanese, the
// desktop's own where it speaks a language of Latin letters, whose "…",
// quotes and © the gothic draws as a Japanese text would.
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

// Whether the texts outside the board are set in the desktop's face (from
// the next widget given one on); the gothic where not.
void setTextsInDesktopFace(bool desktop);
// The face of a text outside the board, at `pointSize`.
QFont textFont(double pointSize);
void setTextFace(QWidget &widget);
void setTextFont(QWidget &widget, double pointSize);

}  // namespace lumikado::toolkit
