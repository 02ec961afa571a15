// SPDX-License-Identifier: MIT
// A run as the window meets it: each input is handed to the rules, and what
// the window must do is composed from the new state, the cursor and what
// the rules say happened.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/random_source.h"
#include "game/words/code_texts.h"
#include "game/rules/input.h"
#include "game/presentation/presentation.h"
#include "game/rules/rules.h"
#include "game/kept/saved_run.h"
#include "game/kept/statistics.h"

namespace lumikado {

// The milliseconds the window has been active, from any start: only the
// time between two readings counts.
using ActiveClock = std::function<std::int64_t()>;

class Play final {
public:
    // Without a clock no time passes.
    explicit Play(RandomSource random, ActiveClock clock = {});

    const Rules &rules() const { return m_rules; }
    const State &state() const { return m_rules.state(); }
    // The screen as it stands, and nothing else to do.
    Presentation now() const;

    // The one way in. `keyboardOnBoard`: whether the window's keyboard is on
    // the board now. Commands that put a puzzle on the board, and every key
    // of the board, leave it on the board's cursor. The window's own
    // commands (the help windows, the dialog, quitting) change nothing here.
    Presentation handle(const Input &input, bool keyboardOnBoard);

    // Why `typed` cannot be opened, or how many answers its puzzle has.
    CodeVerdict readCode(std::string_view typed) const;
    // What solving the puzzle on the board takes, rule by rule, or "" where
    // there is none to solve.
    std::string makeup() const;
    // The clock's text as it stands this moment, counting the time since the
    // last input: what the window shows each second.
    std::string clockNow() const;
    // The code of the puzzle to solve, "" before the first one and while one is made.
    std::string puzzleCode() const;

    // The run as its file keeps it, and a kept run played on.
    std::string savedText() const { return savedRunText(state(), m_rules.cursor(), m_rules.view()); }
    void restore(SavedRun run);
    // The largest zoom the screen holds, in per cent; the window tells it
    // before each zoom, as the screen may change.
    void setZoomRoom(int room) { m_rules.setZoomRoom(room); }
    // What every run has added up to; each input adds to it.
    const Statistics &statistics() const { return m_statistics; }
    void setStatistics(Statistics statistics) { m_statistics = std::move(statistics); }
    // The screen with a sentence that is also shown, as at start-up.
    Presentation telling(std::string sentence) const;

private:
    // Where a note goes, and whether the sentence says what was selected.
    struct Told {
        Presentation::Where where = Presentation::Where::cursorCell;
        int row = 0;
        bool selectionHeard = false;
    };
    Presentation presented(const Outcome &outcome, bool keyboardOnBoard, Told told) const;
    Presentation command(Command command, const Outcome &outcome, bool keyboardOnBoard) const;
    // A puzzle came to the board, to solve or to make: the keyboard goes there.
    Presentation startOnTheBoard(const Outcome &outcome, bool keyboardOnBoard) const;
    Presentation reading(Reading reading, bool keyboardOnBoard) const;

    Rules m_rules;
    ActiveClock m_clock;
    std::int64_t m_lastTick = 0;
    Statistics m_statistics;
};

}  // namespace lumikado
