// SPDX-License-Identifier: MIT
// libFuzzer target: any text, read as the state file or the statistics
// file, is refused or read as a run (statistics) that writes back as the
// same text; a run read is played on, by every input that acts on it,
// without a fault.
//   make fuzz        (clang; each target runs for FUZZ_SECONDS, 60 by default)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/presentation/play.h"
#include "game/kept/saved_run.h"
#include "game/kept/statistics.h"

using namespace lumikado;

namespace {

[[noreturn]] void fault(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (const ReadStatistics read = readStatistics(text); read.statistics) {
        const std::string again = statisticsText(*read.statistics);
        if (!(readStatistics(again).statistics == read.statistics))
            fault("statistics read back differently", again);
    }
    const ReadRun read = readSavedRun(text);
    if (!read.run)
        return 0;
    const std::string again = savedRunText(read.run->state, read.run->cursor, read.run->view);
    const ReadRun reread = readSavedRun(again);
    if (!reread.run || !(reread.run->state == read.run->state) || !(reread.run->cursor == read.run->cursor) ||
        !(reread.run->view == read.run->view))
        fault("run read back differently", again);
    // Played on from where it was kept: a new puzzle draws the same numbers each time.
    Play play([] { return 0.5; });
    play.restore(*read.run);
    for (const Command c : {Command::hint, Command::hint, Command::hint, Command::check, Command::copyCode, Command::copyResult,
                            Command::stopMaking, Command::showSolution, Command::hint, Command::startMaking,
                            Command::stopMaking})
        play.handle(input::CommandChosen{c}, true);
    for (int k = 0; k <= static_cast<int>(BoardKey::mark); ++k)
        play.handle(input::KeyOnBoard{static_cast<BoardKey>(k)}, true);
    play.handle(input::SideButton{finishRow}, false);
    play.handle(input::ReadingAsked{Reading::lookouts}, true);
    return 0;
}
