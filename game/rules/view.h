// SPDX-License-Identifier: MIT
// How the window is drawn, kept beside the cursor: no rule of the game
// reads it, and no Undo takes it back.
#pragma once

#include <array>
#include <string_view>

namespace lumikado {

// The colours the windows are drawn in: as the desktop asks (its dark or
// high-contrast style, where it says so), or one of the looks itself.
enum class Look { followDesktop, classic, dark, highContrast };
inline constexpr int lookCount = 4;
// As files write it.
constexpr std::string_view lookWord(Look look)
{
    constexpr std::array<std::string_view, lookCount> words = {"follow-desktop", "classic", "dark", "high-contrast"};
    return words[static_cast<std::size_t>(look)];
}

struct View {
    // How large the whole window is drawn, in per cent of its own size.
    int zoom = 100;
    Look look = Look::followDesktop;
    // The time on the puzzle, beside the menus.
    bool clockShown = true;

    static constexpr int smallestZoom = 100;
    static constexpr int largestZoom = 200;
    static constexpr int zoomStep = 25;

    bool operator==(const View &) const = default;
};

}  // namespace lumikado
