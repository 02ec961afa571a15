// SPDX-License-Identifier: MIT
// The two builds of the program, lumikado and lumikado2, and what tells them apart.
#pragma once

namespace lumikado {

// There are two builds because the game always came as two programs, for
// screens of two sizes; they differ in these values only.
struct Build {
    int sidePitch;       // pixels between rows of the side column
    int startLeftTwips;  // where the main window first appears
    int startTopTwips;
};

inline constexpr Build firstBuild{50, 912, 1620};    // lumikado
inline constexpr Build secondBuild{45, 3372, 1788};  // lumikado2

}  // namespace lumikado
