// SPDX-License-Identifier: MIT
// libFuzzer target: any text, read as a puzzle code, is refused with a
// reason or read as a puzzle whose code reads back as the same one; the
// solver answers for whatever lookouts such a code holds.
//   make fuzz        (clang; each target runs for FUZZ_SECONDS, 60 by default)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/puzzle_code.h"
#include "engine/solver.h"

using namespace lumikado;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ReadCode read = readPuzzleCode(text);
    if (!read.face)
        return 0;
    const std::string again = puzzleCode(*read.face);
    const ReadCode reread = readPuzzleCode(again);
    if (!reread.face || !(*reread.face == *read.face)) {
        std::fprintf(stderr, "read back differently: %s\n", again.c_str());
        std::abort();
    }
    const Answers answers = solve(read.face->squares, read.face->seen, 2);
    if (answers.count > 0 && !answers.first) {
        std::fprintf(stderr, "an answer counted but not given\n");
        std::abort();
    }
    return 0;
}
