// SPDX-License-Identifier: MIT
// How the window is drawn, kept beside the cursor: no rule of the game
// reads it, and no Undo takes it back.
#pragma once

namespace lumikado {

struct View {
    // How large the whole window is drawn, in per cent of its own size.
    int zoom = 100;

    static constexpr int smallestZoom = 100;
    static constexpr int largestZoom = 200;
    static constexpr int zoomStep = 25;

    bool operator==(const View &) const = default;
};

}  // namespace lumikado
