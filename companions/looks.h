// SPDX-License-Identifier: MIT
// The colours of every part of the game's windows in each look: the
// classic one (the text-mode palette the game was drawn in), a dark one
// that keeps its hues, and a high-contrast one in which every part stands
// apart from its neighbours. The main window and those beside it draw in
// the look shown now.
#pragma once

#include <QColor>
#include <QPalette>

namespace lumikado {

enum class ShownLook { classic, dark, highContrast };

enum class Part {
    client,          // the window's ground, round the board and the side column
    statusGround,
    statusText,
    rulerGround,
    rulerText,
    square,
    squareText,      // a square's mirror or letter, and its mark
    lookout,
    lookoutText,
    sideLabel,       // where a symbol was placed
    sideLabelChosen, // … for the selected symbol
    sideLabelText,
    frameOnSquare,   // what a hint or a check frames
    frameOnLookout,
    lineOuter,       // the drawn line of sight
    lineInner,
    selectedFrame,   // round the selected symbol's button
    keyboardRing,    // round the button the keyboard is on
    companionGround, // the windows beside the main one
    companionText,
    lessonRead,      // a square a taught step reads
    noteGround,      // the note under the board, and its frame and words
    noteText,
};
inline constexpr int partCount = static_cast<int>(Part::noteText) + 1;

QColor colourOf(ShownLook look, Part part);
// In the look shown now.
QColor colourOf(Part part);
ShownLook shownLook();
// Sets the look shown now, and the palette of the standard controls
// (menus, buttons, lists, message boxes) to go with it. The classic look
// leaves the application's own palette untouched.
void showLook(ShownLook look);

}  // namespace lumikado
