// SPDX-License-Identifier: MIT
// The small text files the game keeps between runs: a first line that names
// the kind and its version, one line per field ("key value"), and "end", so
// that a file cut short is told from a whole one. What both files share.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/generator.h"
#include "engine/solver.h"

namespace lumikado {

// Why a kept file could not be read.
enum class SavedProblem {
    damaged,  // cut short, corrupted, or not one of ours
    newer,    // written by a newer version
};

// The fields of a file, read once; each is taken by its key.
class SavedFields {
public:
    // The fields, or why there are none. `kind` is "state" or "statistics";
    // files of `oldest` to `version` are read.
    static SavedFields read(std::string_view text, std::string_view kind, int version, int oldest = 0);

    std::optional<SavedProblem> problem() const { return m_problem; }
    // The version the file was written in.
    int version() const { return m_version; }
    // Takes the value of `key`; a missing one makes the file damaged.
    std::string_view take(const std::string &key);
    // Takes a field that files of this version written before it lack.
    std::optional<std::string_view> takeIfThere(const std::string &key);
    // Takes every field whose key begins with `prefix`, in the keys' order,
    // each with the rest of its key.
    std::vector<std::pair<std::string, std::string_view>> takeEach(std::string_view prefix);
    // Whether every field asked for was there and none was left: any other is damage.
    bool whole() const { return !m_problem && !m_bad && m_values.empty(); }

private:
    std::optional<SavedProblem> m_problem;
    int m_version = 0;
    bool m_bad = false;
    std::map<std::string, std::string, std::less<>> m_values;
    std::deque<std::string> m_taken;
};

// The first line of a file of `kind` at `version`.
std::string savedHeading(std::string_view kind, int version);

// The words and figures of the fields, written and read back. A reader
// returns nullopt for text that is not its kind's.
std::string savedNumber(std::int64_t n);
std::optional<std::int64_t> readNumber(std::string_view text, std::int64_t lowest, std::int64_t highest);
std::string savedBool(bool b);
std::optional<bool> readBool(std::string_view text);
std::optional<Level> readLevel(std::string_view text);
// A square as "column,row"; none as "-".
std::string savedCell(std::optional<Cell> cell);
// Reads a square (or, `anyCell`, any cell of the grid but a corner) or "-"
// into `out`; false for text that is neither.
bool readCell(std::string_view text, std::optional<Cell> &out, bool anyCell = false);
// A calendar date as "2027-01-03", read back only as a real date.
std::string savedDate(std::chrono::year_month_day date);
std::optional<std::chrono::year_month_day> readDate(std::string_view text);
// A set of squares as 16 hexadecimal digits.
std::string savedSet(SquareSet set);
std::optional<SquareSet> readSet(std::string_view text);

// The words of a value, split at single spaces.
std::vector<std::string_view> wordsOf(std::string_view text);
// Adds `word` to a value, after a space unless it is the first.
void addWord(std::string &text, std::string_view word);

}  // namespace lumikado
