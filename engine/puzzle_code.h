// SPDX-License-Identifier: MIT
// A puzzle code: what a solver sees of a puzzle (its mirrors and finish
// marks, and what the 32 lookouts show; never the persons) as a short text
// to read aloud, type, or send. "LK1-" and the rest in groups of five:
//   LK1-8M2QD-4ZJ0W-…
// Read back, case, spaces and hyphens do not matter, nor the punctuation,
// quotes and brackets of a sentence round it; O reads as 0 and I or L as 1,
// and a check character catches one wrong character or two neighbours
// swapped. The README gives the format in full.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/trace.h"

namespace lumikado {

// The squares of a puzzle as a solver sees them: mirrors and finish marks.
struct PuzzleFace {
    Grid squares;
    LookoutsSeen seen{};
    bool operator==(const PuzzleFace &) const = default;
};

// The code, written in groups. Persons on `squares` are left out.
std::string puzzleCode(const PuzzleFace &face);

enum class CodeError {
    notACode,        // it does not start as a Lumikado code does
    badCharacter,    // a character that is never in a code
    unknownVersion,  // from a later Lumikado
    tooShort,
    tooLong,
    mistyped,        // the check does not match
};

struct ReadCode {
    std::optional<PuzzleFace> face;  // or
    CodeError error = CodeError::notACode;
    std::string character;  // the bad character, as typed (UTF-8)
};

// Reads a code as a player may type it. Whether any placement gives its
// lookouts is for the solver to say.
ReadCode readPuzzleCode(std::string_view text);

// The characters of a code after "LK", by their values 0 to 31.
inline constexpr std::string_view codeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr std::string_view codePrefix = "LK";
inline constexpr char codeVersion = '1';

}  // namespace lumikado
