// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace lumikado {

// Where the engine writes the text of an on-screen cell (by cell index);
// the engine never learns what shows it.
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
