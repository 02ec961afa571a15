// SPDX-License-Identifier: MIT
// Where the engine writes the text of an on-screen cell, without knowing what shows it.
#pragma once

#include <string_view>

namespace lumikado {

// Texts are addressed by cell index, 10 x + y.
class CellTexts {
public:
    virtual ~CellTexts() = default;
    virtual void setCellText(int index, std::string_view text) = 0;
};

// For traces that must not show anything.
class NoCellTexts final : public CellTexts {
public:
    void setCellText(int, std::string_view) override {}
};

}  // namespace lumikado
