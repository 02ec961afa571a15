// SPDX-License-Identifier: MIT
// The look the windows beside the main one share.
#pragma once

class QLabel;
class QWidget;

namespace lumikado {

// Dresses `window` in the help's colours with its text at `fontSize` points
// times `zoom`, and gives it a heading at `headingSize` points, unfilled.
QLabel *dressAsCompanion(QWidget &window, double fontSize, double headingSize, double zoom);

}  // namespace lumikado
