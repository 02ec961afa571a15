// SPDX-License-Identifier: MIT
#include "game/rules/input.h"

#include <array>
#include <string_view>

#include "game/rules/overloaded.h"
#include "game/words/translation.h"

namespace lumikado {

namespace {

// nameOf() indexes these tables by the enumerator's value, so each must list its names in the
// order of its enum. The length checks below do not see two names exchanged: the log would then
// show the wrong word.
constexpr std::array<std::string_view, 27> commandNames = {
    "newPuzzle", "puzzleOfTheDay", "startMaking", "stopMaking", "statistics", "copyCode", "copyResult", "openCode", "quit", "check", "hint",
    "showSolution", "restart", "undo", "redo", "undoMistakes", "explain", "howToPlay", "rulesAndKeys", "techniques",
    "about",
    "zoomIn", "zoomOut", "zoomNormal", "showClock", "openMenus", "closeWindow"};
constexpr std::array<std::string_view, 7> readingNames = {
    "status", "placements", "lookouts", "mirrors", "cross", "lineOfSight", "keys"};
constexpr std::array<std::string_view, 4> pressNames = {"primary", "secondary", "other", "mark"};
constexpr std::array<std::string_view, 23> boardKeyNames = {
    "left", "right", "up", "down", "rowStart", "rowEnd", "columnTop", "columnBottom",
    "personA", "personB", "personC", "personD", "personE", "slash", "backslash",
    "placePersonA", "placePersonB", "placePersonC", "placePersonD", "placePersonE",
    "press", "secondaryPress", "mark"};
// Each check compares a table's length with the enum's last enumerator plus one. It holds only
// while that enumerator stays last: one added after it needs a name and the check moved to it.
static_assert(boardKeyNames.size() == std::size_t(BoardKey::mark) + 1);
static_assert(commandNames.size() == std::size_t(Command::closeWindow) + 1);
static_assert(pressNames.size() == std::size_t(Press::mark) + 1);

// There is no bounds check: value must be an enumerator of the enum the table was written for.
template <std::size_t n, class Enum>
std::string nameOf(const std::array<std::string_view, n> &names, Enum value)
{
    return std::string(names[static_cast<std::size_t>(value)]);
}

}  // namespace

// std::visit does not compile if an alternative of Input has no handler here, and it needs the
// same return type from each of them, hence the std::string around the fixed words of
// KeyboardArrived.
std::string describe(const Input &input)
{
    return std::visit(
        Overloaded{
            [](const input::CommandChosen &c) { return "command " + nameOf(commandNames, c.command); },
            [](const input::SideButton &b) { return "side button " + std::to_string(b.row); },
            [](const input::CellPress &p) {
                return "press " + std::to_string(p.cell) + " " + nameOf(pressNames, p.press);
            },
            [](const input::KeyOnBoard &k) { return "key " + nameOf(boardKeyNames, k.key); },
            [](const input::Digit &d) { return "digit " + std::to_string(d.digit); },
            [](const input::ReadingAsked &r) { return "reading " + nameOf(readingNames, r.reading); },
            [](const input::KeyboardArrived &) { return std::string("keyboard arrived"); },
            [](const input::Hover &h) { return "hover " + std::to_string(h.cell); },
            [](const input::LevelChosen &l) { return "level " + std::string(levelWord(l.level)); },
            [](const input::CodeTyped &c) { return "code " + shownSafely(c.typed); },
            [](const input::StepShown &s) { return "step " + std::to_string(s.step); },
            [](const input::PractiseChosen &p) { return "practise " + std::to_string(static_cast<int>(p.rule)); },
            [](const input::LookChosen &l) { return "look " + std::string(lookWord(l.look)); },
            [](const input::DailyChosen &d) {
                // The calendar types turn into plain numbers by a cast, and to_string adds no
                // leading zeros, so March the 7th ends in "-3-7".
                return "day " + std::to_string(static_cast<int>(d.date.year())) + "-" +
                       std::to_string(static_cast<unsigned>(d.date.month())) + "-" +
                       std::to_string(static_cast<unsigned>(d.date.day()));
            },
        },
        input);
}

std::ostream &operator<<(std::ostream &out, const Input &input) { return out << describe(input); }

}  // namespace lumikado
