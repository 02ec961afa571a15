// SPDX-License-Identifier: MIT
#pragma once

namespace lumikado {

// The two builds of the program differ in these values only.
struct Variant {
    int sidePitch;       // pixels between rows of the side column
    int startLeftTwips;  // where the main window first appears
    int startTopTwips;
};

inline constexpr Variant firstBuild{50, 912, 1620};    // lumikado
inline constexpr Variant secondBuild{45, 3372, 1788};  // lumikado2

}  // namespace lumikado
