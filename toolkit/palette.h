// SPDX-License-Identifier: MIT
// The colours of the windows, from the standard 16-colour text-mode palette.
#pragma once

#include <QColor>

#include <cstdint>

namespace lumikado {

// Indices into that palette.
enum class Colour : std::uint8_t {
    blue = 1,
    green = 2,
    lightBlue = 9,
    lightGreen = 10,
    lightCyan = 11,
    lightMagenta = 13,
    yellow = 14,
    brightWhite = 15,
};

constexpr QColor qColour(Colour c)
{
    switch (c) {
    case Colour::blue: return {0, 0, 128};
    case Colour::green: return {0, 128, 0};
    case Colour::lightBlue: return {0, 0, 255};
    case Colour::lightGreen: return {0, 255, 0};
    case Colour::lightCyan: return {0, 255, 255};
    case Colour::lightMagenta: return {255, 0, 255};
    case Colour::yellow: return {255, 255, 0};
    case Colour::brightWhite: return {255, 255, 255};
    }
    return {0, 0, 0};
}

}  // namespace lumikado
