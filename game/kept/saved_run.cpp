// SPDX-License-Identifier: MIT
#include "game/kept/saved_run.h"

#include <algorithm>
#include <array>
#include <limits>

namespace lumikado {

namespace {

// The symbols as the board's rows write them: "." for an empty square.
constexpr std::string_view symbolLetters = ".ABCDE/\\#";
// Written by the number of the StatusForm and read back by position, so the order must stay that
// of the enumerators.
constexpr std::array<std::string_view, 3> statusForms = {"start", "count", "creation"};
// The position of a word is the number of its Rule, both in writeStep and in readStep. Changing
// the spelling of a word makes files that hold the old one unreadable.
constexpr std::array<std::string_view, ruleCount> ruleWords = {"nobodySeen", "crossing", "firstOnLine",
                                                               "unseenPerson", "ifThen", "freeChoice"};

// The position of the letter in symbolLetters is the value of the symbol: "C" is found at 3 and
// gives the symbol numbered 3. A character that is not among the nine gives nothing.
std::optional<Symbol> symbolOfLetter(char c)
{
    const std::size_t at = symbolLetters.find(c);
    if (at == std::string_view::npos)
        return std::nullopt;
    return static_cast<Symbol>(at);
}

// The squares in eight rows of eight, the top row first, as the board shows them.
std::string savedSquares(const Grid &grid)
{
    std::string text;
    // Rows grow upwards on the grid, so y runs from 8 down to 1 to put the top row first. The text
    // is 64 letters and 7 spaces long.
    for (int y = squaresPerSide; y >= 1; --y) {
        if (!text.empty())
            text += ' ';
        for (int x = 1; x <= squaresPerSide; ++x)
            text += symbolLetters[static_cast<std::size_t>(grid(x, y))];
    }
    return text;
}

// Accepts only eight words of eight known letters each, so a short row or a strange letter refuses
// the whole grid instead of leaving squares empty.
std::optional<Grid> readSquares(std::string_view text)
{
    const std::vector<std::string_view> rows = wordsOf(text);
    if (rows.size() != squaresPerSide)
        return std::nullopt;
    Grid grid;
    for (int r = 0; r < squaresPerSide; ++r) {
        const std::string_view row = rows[static_cast<std::size_t>(r)];
        if (row.size() != squaresPerSide)
            return std::nullopt;
        for (int x = 1; x <= squaresPerSide; ++x) {
            const std::optional<Symbol> s = symbolOfLetter(row[static_cast<std::size_t>(x - 1)]);
            if (!s)
                return std::nullopt;
            // Turns the order of savedSquares back: r = 0 is the row y = 8, and r = 7 is y = 1.
            grid(x, squaresPerSide - r) = *s;
        }
    }
    return grid;
}

std::string savedSymbol(Symbol s) { return std::string(1, symbolLetters[static_cast<std::size_t>(s)]); }

// An empty square is never a symbol here, though its letter is known. With `person` set, mirrors
// and the finish mark are refused as well.
std::optional<Symbol> readSymbol(std::string_view text, bool person)
{
    if (text.size() != 1)
        return std::nullopt;
    const std::optional<Symbol> s = symbolOfLetter(text.front());
    if (!s || *s == symbol::empty || (person && !isPerson(*s)))
        return std::nullopt;
    return s;
}

// A word or "none".
template <class T, class Write>
std::string savedOptional(const std::optional<T> &value, Write write)
{
    return value ? std::string(write(*value)) : "none";
}

// Reads a list of words, each by `one`, into `out`; false where one does not read.
template <class Read>
bool readEach(std::string_view text, std::size_t count, Read one)
{
    // The count is checked before the first call, so `one` may use its number as an index into an
    // array of that size. A word that fails ends the reading, but what earlier words stored stays
    // stored; callers give up the whole target then.
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!one(i, words[i]))
            return false;
    return true;
}

std::string savedCandidates(const Candidates &c)
{
    std::string text;
    for (const SquareSet s : c)
        addWord(text, savedSet(s));
    return text;
}

std::optional<Candidates> readCandidates(std::string_view text)
{
    Candidates c{};
    if (!readEach(text, c.size(), [&](std::size_t i, std::string_view w) {
            const std::optional<SquareSet> s = readSet(w);
            // The comma stores the set and then yields true, so the lambda fails only where the
            // word does not read. Without it a set of 0, a person with no candidates, would count
            // as a failure. The field readers below use the same form.
            return s && (c[i] = *s, true);
        }))
        return std::nullopt;
    return c;
}

std::string savedSquareList(const std::vector<Cell> &cells)
{
    std::string text;
    for (const Cell &c : cells)
        addWord(text, savedCell(c));
    // An empty list still gives a word, so the line keeps a value after its key.
    return text.empty() ? "-" : text;
}

// Prefix and key are joined with nothing between them, so a prefix brings its own dash: "undo-1-"
// and "move" make the key "undo-1-move". The value must not hold a line break, since that ends the
// line.
void writeLine(std::string &out, const std::string &prefix, std::string_view key, const std::string &value)
{
    out += prefix;
    out += key;
    out += ' ';
    out += value;
    out += '\n';
}

// Writes the step of a hint under `prefix`.
void writeStep(std::string &out, const std::optional<Deduction::Step> &hintStep, const std::string &prefix)
{
    const auto line = [&](std::string_view key, const std::string &value) { writeLine(out, prefix, key, value); };
    const Deduction::Step *step = hintStep ? &*hintStep : nullptr;
    // Without a step this one line is all there is. readPosition goes on to the other hint fields
    // only when the rule is not "none".
    if (!step) {
        line("hint-rule", "none");
        return;
    }
    line("hint-rule", std::string(ruleWords[static_cast<std::size_t>(step->rule)]));
    // The numbers are those of `lookouts`. A step that reads no lookout is written as "-", which
    // readStep tells apart from a list.
    std::string lookoutsRead;
    for (const int e : step->lookouts)
        addWord(lookoutsRead, savedNumber(e));
    line("hint-lookouts", lookoutsRead.empty() ? "-" : lookoutsRead);
    line("hint-person", savedOptional(step->person, savedSymbol));
    line("hint-supposed", savedCell(step->supposed));
    line("hint-looked", savedSet(step->looked));
    line("hint-after", savedCandidates(step->after));
    line("hint-nobody", savedSet(step->nobody));
    // Person and square share one line, and readStep insists on two words, so a missing person is
    // written as "none" and not left out.
    line("hint-placed", savedOptional(step->placedPerson, savedSymbol) + " " + savedCell(step->placed));
}

// The caller has already taken the hint-rule field and hands its word over, so this reads only the
// fields after it. Nothing is returned when one of them does not read, and the caller then refuses
// the position.
std::optional<Deduction::Step> readStep(SavedFields &f, const std::string &prefix, std::string_view rule)
{
    Deduction::Step step{};
    std::size_t r = 0;
    // Leaves r at the number of the Rule, or at the size of the table for an unknown word, which
    // must be refused before the cast.
    while (r < ruleWords.size() && ruleWords[r] != rule)
        ++r;
    if (r == ruleWords.size())
        return std::nullopt;
    step.rule = static_cast<Rule>(r);
    if (const std::string_view read = f.take(prefix + "hint-lookouts"); read != "-")
        for (const std::string_view w : wordsOf(read)) {
            // The range makes each number a valid index into `lookouts`, and the narrowing to int
            // loses nothing.
            const std::optional<std::int64_t> e = readNumber(w, 0, lookoutCount - 1);
            if (!e)
                return std::nullopt;
            step.lookouts.push_back(static_cast<int>(*e));
        }
    if (const std::string_view person = f.take(prefix + "hint-person"); person != "none") {
        step.person = readSymbol(person, true);
        if (!step.person)
            return std::nullopt;
    }
    const bool supposed = readCell(f.take(prefix + "hint-supposed"), step.supposed);
    const std::optional<SquareSet> looked = readSet(f.take(prefix + "hint-looked"));
    const std::optional<Candidates> after = readCandidates(f.take(prefix + "hint-after"));
    const std::optional<SquareSet> nobody = readSet(f.take(prefix + "hint-nobody"));
    const std::vector<std::string_view> placed = wordsOf(f.take(prefix + "hint-placed"));
    // These fields are judged together before any optional is opened below. The check for two
    // words also covers the indexing of `placed`.
    if (!supposed || !looked || !after || !nobody || placed.size() != 2)
        return std::nullopt;
    step.looked = *looked;
    step.after = *after;
    step.nobody = *nobody;
    if (placed[0] != "none") {
        step.placedPerson = readSymbol(placed[0], true);
        if (!step.placedPerson)
            return std::nullopt;
    }
    if (!readCell(placed[1], step.placed))
        return std::nullopt;
    return step;
}

// The position is the number of the Phase. The phase field writes by it and reads by searching for
// the word.
constexpr std::array<std::string_view, 5> phaseWords = {"no-puzzle", "solving", "solved", "solution-shown", "making"};

// The fields of a position, each written and read on its own, so that a
// move's position is written as what differs from the one beside it.
struct PositionField {
    std::string_view key;
    // Both are plain function pointers, so the lambdas in the table can capture nothing. `read`
    // changes the position only through its second parameter and gives false where the word does
    // not read.
    std::string (*write)(const Position &);
    bool (*read)(std::string_view, Position &);
    int since = 1;  // the first version of the file that writes it
};

// writePosition and readPosition both walk this table, so a new field needs just one entry. Give
// it the file version that first writes it, or older files would be asked for a field they do not
// have. An entry without a number counts as version 1.
const std::array<PositionField, 10> positionFields = {{
    {"phase", [](const Position &p) { return std::string(phaseWords[static_cast<std::size_t>(p.phase)]); },
     [](std::string_view w, Position &p) {
         for (std::size_t i = 0; i < phaseWords.size(); ++i)
             if (phaseWords[i] == w)
                 return p.phase = static_cast<Phase>(i), true;
         return false;
     },
     2},
    {"board", [](const Position &p) { return savedSquares(p.board); },
     [](std::string_view w, Position &p) {
         const std::optional<Grid> board = readSquares(w);
         return board && (p.board = *board, true);
     }},
    {"selected", [](const Position &p) { return savedSymbol(p.selected); },
     [](std::string_view w, Position &p) {
         const std::optional<Symbol> s = readSymbol(w, false);
         return s && (p.selected = *s, true);
     }},
    {"selection-shown", [](const Position &p) { return savedBool(p.selectionShown); },
     [](std::string_view w, Position &p) {
         const std::optional<bool> b = readBool(w);
         return b && (p.selectionShown = *b, true);
     }},
    {"placed",
     [](const Position &p) {
         std::string placed;
         for (const std::optional<Cell> &at : p.placed)
             addWord(placed, savedCell(at));
         return placed;
     },
     [](std::string_view w, Position &p) {
         // There must be exactly one word for each side row. A row whose symbol was never placed
         // therefore needs a word too, or the later ones would shift to the wrong row.
         return readEach(w, p.placed.size(), [&](std::size_t k, std::string_view c) { return readCell(c, p.placed[k]); });
     }},
    {"marks", [](const Position &p) { return savedSet(p.marks); },
     [](std::string_view w, Position &p) {
         const std::optional<SquareSet> m = readSet(w);
         return m && (p.marks = *m, true);
     }},
    {"told", [](const Position &p) { return savedCandidates(p.told); },
     [](std::string_view w, Position &p) {
         const std::optional<Candidates> c = readCandidates(w);
         return c && (p.told = *c, true);
     }},
    {"hint-rung", [](const Position &p) { return savedNumber(p.hintRung); },
     [](std::string_view w, Position &p) {
         const std::optional<std::int64_t> n = readNumber(w, 0, 3);
         return n && (p.hintRung = static_cast<int>(*n), true);
     }},
    {"framed-squares", [](const Position &p) { return savedSet(p.framedSquares); },
     [](std::string_view w, Position &p) {
         const std::optional<SquareSet> s = readSet(w);
         return s && (p.framedSquares = *s, true);
     },
     2},
    {"framed-lookouts", [](const Position &p) { return savedSet(p.framedLookouts); },
     [](std::string_view w, Position &p) {
         const std::optional<SquareSet> s = readSet(w);
         // A set is read with 64 bits, but lookouts have 32. A value with bit 32 or a higher one
         // set is refused here; the cast alone would drop those bits silently.
         return s && *s <= ~LookoutSet{0} && (p.framedLookouts = static_cast<LookoutSet>(*s), true);
     },
     2},
}};


// Every field of `p`, or, beside `base`, those that differ from it.
void writePosition(std::string &out, const Position &p, const std::string &prefix, const Position *base = nullptr)
{
    for (const PositionField &field : positionFields) {
        std::string value = field.write(p);
        // Comparing the written texts spares each field a comparison of its own, and leaves out
        // exactly the fields whose line would be the same as in `base`.
        if (!base || value != field.write(*base))
            writeLine(out, prefix, field.key, value);
    }
    // A step is compared and written as a whole, not field by field. Where `base` has a step and
    // `p` has none, this writes "hint-rule none", which tells the reader to drop the step it
    // copied.
    if (!base || p.hintStep != base->hintStep)
        writeStep(out, p.hintStep, prefix);
}

// Reads the fields of `p` under `prefix`: all that the file's version
// writes (`whole`), or those there.
bool readPosition(SavedFields &f, const std::string &prefix, Position &p, bool whole)
{
    for (const PositionField &field : positionFields) {
        // A field newer than the file is passed over and `p` keeps what it holds, so the caller
        // must have set it. For version 1 readState sets the phase before it calls this.
        if (field.since > f.version())
            continue;
        // With `whole` false a field that is not there means no difference: `p` then keeps the
        // value its caller copied from the neighbouring position.
        const std::optional<std::string_view> value =
            whole ? std::optional(f.take(prefix + std::string(field.key))) : f.takeIfThere(prefix + std::string(field.key));
        if (value && !field.read(*value, p))
            return false;
    }
    const std::optional<std::string_view> rule =
        whole ? std::optional(f.take(prefix + "hint-rule")) : f.takeIfThere(prefix + "hint-rule");
    if (rule) {
        // The copied step goes first, so that "none" leaves no step behind. When the field is
        // absent this is not reached and the copy stays.
        p.hintStep.reset();
        if (*rule != "none") {
            p.hintStep = readStep(f, prefix, *rule);
            if (!p.hintStep)
                return false;
        }
    }
    return true;
}

// Whether the people on `board` are those `placed` says, each on one square.
bool peopleAgree(const Position &s)
{
    // Persons found on the board are checked against `placed` in the first loop, which also
    // catches a second copy of one, as it stands elsewhere. The counts then catch the opposite
    // case: a person `placed` puts on a square where the board shows none. The rows of the mirrors
    // are not compared.
    std::array<int, personCount> seen{};
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            if (const Symbol held = s.board(x, y); isPerson(held)) {
                ++seen[static_cast<std::size_t>(held - symbol::personA)];
                if (s.placed[static_cast<std::size_t>(sideRowOf(held))] != Cell{x, y})
                    return false;
            }
    for (int p = 0; p < personCount; ++p)
        if (seen[static_cast<std::size_t>(p)] != (s.placed[static_cast<std::size_t>(p)] ? 1 : 0))
            return false;
    return true;
}

// Whether the rules could have made `p` on `puzzle`.
bool couldBe(const Position &p, const Puzzle &puzzle)
{
    // Outside the making only persons may differ from the puzzle, so the two boards must agree
    // once the persons are taken off. While making, the mirrors themselves are changing and are
    // not compared.
    if (!p.is(Phase::making) && withoutPersons(p.board) != withoutPersons(puzzle.squares))
        return false;
    // A mirror or the finish mark can be the selected symbol only while making.
    return peopleAgree(p) && (p.is(Phase::making) || isPerson(p.selected));
}

// The position is the number of the Move::Kind. readMoves casts the index it finds back to the
// kind, so the order matters as much as the words.
constexpr std::array<std::string_view, 6> moveWords = {"placement", "mark", "hint-marks", "restart", "show-solution",
                                                       "stop-making"};
constexpr std::array<std::string_view, 3> placementWords = {"placed", "moved", "removed"};

template <std::size_t n>
std::optional<std::size_t> indexOf(const std::array<std::string_view, n> &words, std::string_view w)
{
    // The index found is cast to an enum by the callers, so `words` must follow the order of that
    // enum.
    for (std::size_t i = 0; i < n; ++i)
        if (words[i] == w)
            return i;
    return std::nullopt;
}

// Declared ahead because writeMoves and writeHistory call each other: a stop of making carries the
// history of the making.
void writeHistory(std::string &out, const History &h, const Position &now, const std::string &prefix);

// A list of moves, the latest first, each position written beside the one
// after it in the list's walk from `now`.
void writeMoves(std::string &out, const std::vector<Move> &moves, const Position &now, const std::string &prefix)
{
    writeLine(out, prefix, "count", savedNumber(static_cast<std::int64_t>(moves.size())));
    // Starts at `now` and then follows the move just written, so each position is stored as its
    // difference from the one before it in the file. readMoves must take the same walk, or the
    // differences would be applied to the wrong position.
    const Position *beside = &now;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The vector keeps the latest move last. Of three moves, i = 0 takes moves[2] and writes
        // it under the number 1.
        const Move &m = moves[moves.size() - 1 - i];
        const std::string at = prefix + savedNumber(static_cast<std::int64_t>(i + 1)) + "-";
        std::string kind(moveWords[static_cast<std::size_t>(m.kind)]);
        if (m.placement) {
            addWord(kind, placementWords[static_cast<std::size_t>(m.placement->kind)]);
            addWord(kind, savedSymbol(m.placement->symbol));
            addWord(kind, savedCell(m.placement->square));
            addWord(kind, savedCell(m.placement->from));
        }
        if (m.mark) {
            addWord(kind, savedCell(m.mark->square));
            addWord(kind, m.mark->marked ? "on" : "off");
        }
        writeLine(out, at, "move", kind);
        writePosition(out, m.position, at, beside);
        // `made` holds at most one history, so its front is all of it. Its positions start from
        // this move's own position, and its keys nest, as in "undo-2-made-undo-1-move".
        if (!m.made.empty()) {
            writeLine(out, at, "made", "yes");
            writeHistory(out, m.made.front(), m.position, at + "made-");
        }
        beside = &m.position;
    }
}

void writeHistory(std::string &out, const History &h, const Position &now, const std::string &prefix)
{
    writeMoves(out, h.undo, now, prefix + "undo-");
    // The redo list starts again from `now`, not from where the undo list ended.
    writeMoves(out, h.redo, now, prefix + "redo-");
}

// `depth` is 0 for the history of a run and 1 for the one inside a stop of making. Declared ahead
// because readMoves calls it in turn.
std::optional<History> readHistory(SavedFields &f, const Position &now, const Puzzle &puzzle, const std::string &prefix,
                                   int depth);

bool readMoves(SavedFields &f, std::vector<Move> &moves, const Position &now, const Puzzle &puzzle,
               const std::string &prefix, int depth)
{
    // A count above what a history keeps is refused before the loop asks for a single move.
    const std::optional<std::int64_t> count =
        readNumber(f.take(prefix + "count"), 0, static_cast<std::int64_t>(History::kept));
    if (!count)
        return false;
    // A copy, not a pointer as in writeMoves: `moves` grows in this loop and may move its elements
    // elsewhere in memory.
    Position beside = now;
    for (std::int64_t i = 0; i < *count; ++i) {
        const std::string at = prefix + savedNumber(i + 1) + "-";
        const std::vector<std::string_view> words = wordsOf(f.take(at + "move"));
        const std::optional<std::size_t> kind = indexOf(moveWords, words.front());
        if (!kind)
            return false;
        Move m{.kind = static_cast<Move::Kind>(*kind)};
        if (m.kind == Move::Kind::placement) {
            // The tests lean on each other. With a number of words other than five `placement`
            // stays empty, then so does `symbol`, and the next test stops before it touches
            // words[3] or words[4].
            const std::optional<std::size_t> placement = words.size() == 5 ? indexOf(placementWords, words[1]) : std::nullopt;
            const std::optional<Symbol> symbol = placement ? readSymbol(words[2], false) : std::nullopt;
            std::optional<Cell> square, from;
            // The square must be given, while `from` may be empty as long as its word reads.
            if (!symbol || !readCell(words[3], square) || !square || !readCell(words[4], from))
                return false;
            m.placement = Placement{static_cast<Placement::Kind>(*placement), *symbol, *square, from};
        } else if (m.kind == Move::Kind::mark) {
            std::optional<Cell> square;
            if (words.size() != 3 || !readCell(words[1], square) || !square || (words[2] != "on" && words[2] != "off"))
                return false;
            // Kinds other than a placement or a mark have no details, so further words refuse the
            // move.
            m.mark = MarkChange{*square, words[2] == "on"};
        } else if (words.size() != 1) {
            return false;
        }
        // The file holds only what differs, so the neighbouring position has to be copied before
        // the fields are read over it.
        m.position = beside;
        if (!readPosition(f, at, m.position, false) || !couldBe(m.position, puzzle))
            return false;
        // The moves of a puzzle made stay in the making; those of one solved
        // are open to play or its solution shown, but for a stop of making,
        // which is undone into the making with its own history.
        const bool intoMaking = now.is(Phase::making) || m.kind == Move::Kind::stopMaking;
        // A stop of making found in the undo list of a run being solved must therefore lead to a
        // position in the making, while a placement in that list may not.
        if (intoMaking ? !m.position.is(Phase::making)
                       : !m.position.is(Phase::solving) && !m.position.is(Phase::solutionShown))
            return false;
        if (f.takeIfThere(at + "made").has_value()) {
            // Only a stop of making in the outer history may carry another one. The test of
            // `depth` ends the recursion after one level.
            if (m.kind != Move::Kind::stopMaking || depth > 0)
                return false;
            std::optional<History> made = readHistory(f, m.position, puzzle, at + "made-", depth + 1);
            if (!made)
                return false;
            m.made = {std::move(*made)};
        }
        moves.push_back(std::move(m));
        // `m` has been moved from by now, so the position is taken from the element in the vector.
        beside = moves.back().position;
    }
    // The file lists the latest move first and the vector keeps it last, so the list is turned
    // round once complete.
    std::reverse(moves.begin(), moves.end());
    return true;
}

std::optional<History> readHistory(SavedFields &f, const Position &now, const Puzzle &puzzle, const std::string &prefix,
                                   int depth)
{
    History h;
    if (!readMoves(f, h.undo, now, puzzle, prefix + "undo-", depth) ||
        !readMoves(f, h.redo, now, puzzle, prefix + "redo-", depth))
        return std::nullopt;
    return h;
}

// readState looks these up by key and lets only "hints" and "day" be missing. A line added here
// needs the same treatment there, or a file written before it will no longer read.
void writeRecord(std::string &out, const Record &r, const std::string &prefix)
{
    writeLine(out, prefix, "puzzles", savedNumber(r.puzzles));
    writeLine(out, prefix, "try", savedNumber(r.attemptNumber));
    writeLine(out, prefix, "right", savedNumber(r.correctAnswers));
    writeLine(out, prefix, "wrong", savedNumber(r.wrongAnswers));
    writeLine(out, prefix, "status-form", std::string(statusForms[static_cast<std::size_t>(r.statusForm)]));
    writeLine(out, prefix, "level", std::string(levelWord(r.level)));
    writeLine(out, prefix, "drawn-at", savedOptional(r.drawnAt, levelWord));
    writeLine(out, prefix, "hinted", savedBool(r.hinted));
    writeLine(out, prefix, "hints", savedNumber(r.hintsAsked));
    writeLine(out, prefix, "day",
              r.day ? savedDate(r.day->date) + " " + (r.day->onItsDate ? "on-its-date" : "later") : "none");
    writeLine(out, prefix, "solution-seen", savedBool(r.solutionSeen));
    writeLine(out, prefix, "right-while-making", savedBool(r.rightWhileMaking));
    writeLine(out, prefix, "time", savedNumber(r.msSpent));
}

// Writes the fields of `s` under `prefix`: "" for the run, "before-" for
// the run before making.
void writeState(std::string &out, const State &s, const std::string &prefix)
{
    writeLine(out, prefix, "answer", savedSquares(s.puzzle.squares));
    // One letter for each lookout in the order of `lookouts`, with "." where nobody is seen.
    std::string seen;
    for (const Symbol e : s.puzzle.seen)
        seen += symbolLetters[static_cast<std::size_t>(e)];
    writeLine(out, prefix, "seen", seen);
    // Three answers read "3 exactly"; a count that stopped at a limit of 100 reads "100 more". The
    // squares of the first answer follow, Ａ to Ｅ, where there is one.
    std::string answers = savedNumber(s.answers.count) + (s.answers.moreThanLimit ? " more" : " exactly");
    if (s.answers.first)
        addWord(answers, savedSquareList({s.answers.first->begin(), s.answers.first->end()}));
    writeLine(out, prefix, "answers", answers);
    writeLine(out, prefix, "puzzle-level", savedOptional(s.puzzleLevel, levelWord));
    // Written without a base, so in full: the histories below start their differences from this
    // position.
    writePosition(out, s.position, prefix);
    writeRecord(out, s.record, prefix);
    writeHistory(out, s.history, s.position, prefix);
}

// Reads what writeState wrote under `prefix`. It gives a state only if the required fields read
// and the position fits the puzzle, so a caller never gets one half filled.
std::optional<State> readState(SavedFields &f, const std::string &prefix)
{
    State s;
    const bool first = f.version() == 1;
    const auto field = [&](std::string_view key) { return f.take(prefix + std::string(key)); };
    const auto flag = [&](std::string_view key, bool &out) {
        const std::optional<bool> b = readBool(field(key));
        return b && (out = *b, true);
    };
    const auto counter = [&](std::string_view key, Record::Counter &out) {
        // The upper bound is the largest value of the counter's type, so the cast below cannot
        // change the number.
        const std::optional<std::int64_t> n = readNumber(field(key), 0, std::numeric_limits<Record::Counter>::max());
        return n && (out = static_cast<Record::Counter>(*n), true);
    };
    const std::optional<Grid> answer = readSquares(field("answer"));
    if (!answer)
        return std::nullopt;
    s.puzzle.squares = *answer;
    const std::string_view seen = field("seen");
    if (seen.size() != lookoutCount)
        return std::nullopt;
    for (int e = 0; e < lookoutCount; ++e) {
        const std::optional<Symbol> person = symbolOfLetter(seen[static_cast<std::size_t>(e)]);
        // The letters of mirrors and of the finish mark are known symbols, but a lookout shows a
        // person or nobody.
        if (!person || (*person != symbol::empty && !isPerson(*person)))
            return std::nullopt;
        s.puzzle.seen[static_cast<std::size_t>(e)] = *person;
    }
    const std::vector<std::string_view> answers = wordsOf(field("answers"));
    // Either the count and its word alone, or those two and one square for each of the five
    // persons, seven words in all.
    if (answers.size() != 2 && answers.size() != 2 + personCount)
        return std::nullopt;
    const std::optional<std::int64_t> count = readNumber(answers[0], 0, 1'000'000);
    if (!count || (answers[1] != "more" && answers[1] != "exactly"))
        return std::nullopt;
    s.answers.count = static_cast<int>(*count);
    s.answers.moreThanLimit = answers[1] == "more";
    if (answers.size() > 2) {
        PersonSquares firstAnswer{};
        for (int p = 0; p < personCount; ++p) {
            std::optional<Cell> at;
            if (!readCell(answers[static_cast<std::size_t>(2 + p)], at) || !at)
                return std::nullopt;
            firstAnswer[static_cast<std::size_t>(p)] = *at;
        }
        s.answers.first = firstAnswer;
    }
    // "none" leaves the level unset, while a word that is no level refuses the state. The two must
    // stay apart, as both would leave the optional empty.
    if (const std::string_view word = field("puzzle-level"); word != "none") {
        s.puzzleLevel = readLevel(word);
        if (!s.puzzleLevel)
            return std::nullopt;
    }
    Record &r = s.record;
    if (!counter("puzzles", r.puzzles) || !counter("try", r.attemptNumber) || !counter("right", r.correctAnswers) ||
        !counter("wrong", r.wrongAnswers) || !flag("hinted", r.hinted))
        return std::nullopt;
    const std::optional<std::size_t> form = indexOf(statusForms, field("status-form"));
    const std::optional<Level> level = readLevel(field("level"));
    const std::optional<std::int64_t> time = readNumber(field("time"), 0, std::numeric_limits<std::int64_t>::max());
    if (!form || !level || !time)
        return std::nullopt;
    // Counted since a solve says how many hints it took; before, none were.
    if (const std::optional<std::string_view> hints = f.takeIfThere(prefix + "hints")) {
        const std::optional<std::int64_t> n = readNumber(*hints, 0, std::numeric_limits<Record::Counter>::max());
        if (!n)
            return std::nullopt;
        r.hintsAsked = static_cast<Record::Counter>(*n);
    }
    // Kept since the puzzle of the day counts days; before, none was on the board.
    if (const std::optional<std::string_view> day = f.takeIfThere(prefix + "day"); day && *day != "none") {
        const std::vector<std::string_view> words = wordsOf(*day);
        // The date is read only when there are two words, so the test of `date` below also makes
        // words[1] good to index.
        const std::optional<std::chrono::year_month_day> date = words.size() == 2 ? readDate(words[0]) : std::nullopt;
        if (!date || (words[1] != "on-its-date" && words[1] != "later"))
            return std::nullopt;
        r.day = Record::Day{*date, words[1] == "on-its-date"};
    }
    r.statusForm = static_cast<StatusForm>(*form);
    r.level = *level;
    r.msSpent = *time;
    if (const std::string_view word = field("drawn-at"); word != "none") {
        r.drawnAt = readLevel(word);
        if (!r.drawnAt)
            return std::nullopt;
    }

    Position &p = s.position;
    if (first) {
        // The first version wrote the phase as three flags, and had no
        // history: what the solution showing was is the solution seen.
        bool making = false, solved = false, shown = false;
        if (!flag("making", making) || !flag("solved", solved) || !flag("solution-shown", shown))
            return std::nullopt;
        // Making is asked first because it could be set together with solved: both flags give
        // Phase::making here and rightWhileMaking below. With no flag set, the number of puzzles
        // tells a run before its first puzzle from one being solved.
        p.phase = making ? Phase::making
                  : solved ? Phase::solved
                  : shown  ? Phase::solutionShown
                  : r.puzzles == 0 ? Phase::noPuzzle
                                   : Phase::solving;
        r.solutionSeen = shown;
        r.rightWhileMaking = making && solved;
        // Comes after the phase is set, because the phase field is passed over in a version 1
        // file.
        if (!readPosition(f, prefix, p, true))
            return std::nullopt;
    } else {
        if (!flag("solution-seen", r.solutionSeen) || !flag("right-while-making", r.rightWhileMaking) ||
            !readPosition(f, prefix, p, true))
            return std::nullopt;
        // Needs the puzzle and the position already read: the first move is a difference from `p`,
        // and each move is checked against the puzzle's squares.
        std::optional<History> history = readHistory(f, p, s.puzzle, prefix, 0);
        if (!history)
            return std::nullopt;
        s.history = std::move(*history);
    }
    // What the rules could not have made is not played on.
    if (!couldBe(p, s.puzzle) || (p.is(Phase::noPuzzle) && r.puzzles > 0))
        return std::nullopt;
    return s;
}

}  // namespace

// The run before a making goes into the same text under "before-", which keeps its keys apart from
// those of the run on the board: "board" and "before-board".
std::string savedRunText(const State &state, const Cursor &cursor, const View &view)
{
    std::string out = savedHeading("state", runVersion) + "\n";
    writeState(out, state, "");
    // Three words in every case, with "-" for no typed column, because readSavedRun counts them.
    out += "cursor " + savedCell(cellAt(cursor.cell)) + " " + (cursor.shown ? "shown" : "hidden") + " " +
           (cursor.typedColumn ? savedNumber(*cursor.typedColumn) : "-") + "\n";
    out += "zoom " + savedNumber(view.zoom) + "\n";
    out += "look " + std::string(lookWord(view.look)) + "\n";
    out += "clock " + std::string(view.clockShown ? "shown" : "hidden") + "\n";
    out += "making-before " + savedBool(!state.beforeMaking.empty()) + "\n";
    if (!state.beforeMaking.empty())
        writeState(out, state.beforeMaking.front(), "before-");
    out += "end\n";
    return out;
}

ReadRun readSavedRun(std::string_view text)
{
    SavedFields f = SavedFields::read(text, "state", runVersion, 1);
    // A problem found while splitting the text is passed on as it is. The failures after this
    // return a default ReadRun, which holds no run.
    if (f.problem())
        return {std::nullopt, *f.problem()};
    std::optional<State> state = readState(f, "");
    const std::vector<std::string_view> cursor = wordsOf(f.take("cursor"));
    const std::optional<bool> before = readBool(f.take("making-before"));
    // The count of words checked here lets cursor[0] to cursor[2] be used without a further test.
    if (!state || cursor.size() != 3 || !before)
        return {};
    // Cursor and view begin with their defaults, which remain for a line the file does not have.
    SavedRun run{*state, {}, {}};
    // Kept since the window could be zoomed: a file from before has none.
    if (const std::optional<std::string_view> zoom = f.takeIfThere("zoom")) {
        const std::optional<std::int64_t> percent = readNumber(*zoom, View::smallestZoom, View::largestZoom);
        // A zoom inside the range but between two steps is refused, not rounded.
        if (!percent || *percent % View::zoomStep != 0)
            return {};
        run.view.zoom = static_cast<int>(*percent);
    }
    // Kept since the colours could be chosen.
    if (const std::optional<std::string_view> look = f.takeIfThere("look")) {
        std::optional<Look> read;
        // Compares with the words savedRunText writes, so lookWord is the one place that names a
        // look.
        for (int l = 0; l < lookCount; ++l)
            if (*look == lookWord(static_cast<Look>(l)))
                read = static_cast<Look>(l);
        if (!read)
            return {};
        run.view.look = *read;
    }
    // Kept since the clock could be hidden.
    if (const std::optional<std::string_view> clock = f.takeIfThere("clock")) {
        if (*clock != "shown" && *clock != "hidden")
            return {};
        run.view.clockShown = *clock == "shown";
    }
    std::optional<Cell> at;
    if (!readCell(cursor[0], at, true) || !at || (cursor[1] != "shown" && cursor[1] != "hidden"))
        return {};
    run.cursor.cell = cellIndex(*at);
    run.cursor.shown = cursor[1] == "shown";
    if (cursor[2] != "-") {
        const std::optional<std::int64_t> column = readNumber(cursor[2], 0, gridSize - 1);
        if (!column)
            return {};
        run.cursor.typedColumn = static_cast<int>(*column);
    }
    if (*before) {
        // Read only when the flag says so. The state under "before-" passes the same checks as the
        // run itself, with its own puzzle, record and histories.
        std::optional<State> kept = readState(f, "before-");
        // Only a puzzle being made has a run before it, and that run is no
        // puzzle being made.
        if (!kept || kept->position.is(Phase::making) || !run.state.position.is(Phase::making))
            return {};
        run.state.beforeMaking = {std::move(*kept)};
    }
    // Asked after the last field has been taken, so a field read further down would come too late
    // for it.
    if (!f.whole())
        return {};
    // The problem is filled in even here, so it is the presence of the run that tells success.
    return {std::move(run), SavedProblem::damaged};
}

}  // namespace lumikado
