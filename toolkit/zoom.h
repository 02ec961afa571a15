// SPDX-License-Identifier: MIT
// A window laid out in fixed boxes that grows and shrinks as a whole: each
// control keeps its box and its font's size at 100 %, and a zoom sets them
// again from those, so that steps back and forth never drift.
#pragma once

#include <QWidget>

#include "toolkit/twips.h"

namespace lumikado::toolkit {

Box zoomed(const Box &box, double factor);

// The zoom of the window `widget` is in; 1 until it is zoomed.
double zoomOf(const QWidget &widget);

// Puts `widget` in `box` (in pixels at 100 %) at its window's zoom, and keeps
// the box for the next zoom.
void place(QWidget &widget, const Box &box);

// Sets every control of `window` that was placed, and every font set on the
// window, a control or a menu of it, at `factor`. Windows of their own
// beside it (dialogs, boxes) keep their size.
void zoomWindow(QWidget &window, double factor);

}  // namespace lumikado::toolkit
