// SPDX-License-Identifier: MIT
// Notes what a display-mode trace writes on screen, by cell index.
#pragma once

#include <map>
#include <string>

#include "cell_texts.h"

namespace lumikado::testing {

class RecordedTexts final : public CellTexts {
public:
    void setCellText(int index, std::string_view text) override
    {
        written[index] = std::string(text);
    }
    std::map<int, std::string> written;
};

}  // namespace lumikado::testing
