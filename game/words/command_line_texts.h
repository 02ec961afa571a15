// SPDX-License-Identifier: MIT
// What the program says on its command line, in the player's language.
#pragma once

#include <string>

namespace lumikado {

struct CommandLineTexts {
    std::string description;    // what the program is, for --help
    std::string helpOption;     // -h, --help
    std::string versionOption;  // -v, --version
    std::string codeArgument;   // CODE
    std::string dailyOption;    // --daily
    std::string dailyWithCode;  // refused: --daily and a code at once
    std::string noDisplay;      // said where no window can open
};
CommandLineTexts commandLineTexts();

}  // namespace lumikado
