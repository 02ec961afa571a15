// SPDX-License-Identifier: MIT
#include "game/input.h"

#include <array>
#include <string_view>

#include "game/overloaded.h"
#include "game/translation.h"

namespace lumikado {

namespace {

// Writes an Input as one short line of text, such as "press 35 primary" or "key slash". The
// visitor in describe picks the wording for the alternative held, and the stream operator writes
// the same text. Enum values find their word by their number, so these tables must list the words
// in the order of the enumerators.
constexpr std::array<std::string_view, 12> commandNames = {
    "newPuzzle", "startMaking", "copyCode", "openCode", "quit", "check", "showSolution",
    "help", "howToPlay", "about", "openMenus", "closeWindow"};
constexpr std::array<std::string_view, 7> readingNames = {
    "status", "placements", "lookouts", "mirrors", "cross", "lineOfSight", "keys"};
constexpr std::array<std::string_view, 3> pressNames = {"primary", "secondary", "other"};
constexpr std::array<std::string_view, 22> boardKeyNames = {
    "left", "right", "up", "down", "rowStart", "rowEnd", "columnTop", "columnBottom",
    "personA", "personB", "personC", "personD", "personE", "slash", "backslash",
    "placePersonA", "placePersonB", "placePersonC", "placePersonD", "placePersonE",
    "press", "secondaryPress"};
// This holds only while secondaryPress is the last key. A key added before it without a word stops
// the build, but two words swapped would not.
static_assert(boardKeyNames.size() == std::size_t(BoardKey::secondaryPress) + 1);
static_assert(commandNames.size() == std::size_t(Command::closeWindow) + 1);

// The value is an index with no range check, so it must be one of the table's enumerators.
template <std::size_t n, class Enum>
std::string nameOf(const std::array<std::string_view, n> &names, Enum value)
{
    return std::string(names[static_cast<std::size_t>(value)]);
}

}  // namespace

std::string describe(const Input &input)
{
    // An alternative that no lambda accepts does not compile. The lambdas must agree on one return
    // type, hence the std::string around a bare literal.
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
            [](const input::CodeTyped &c) { return "code " + shownSafely(c.typed); },
        },
        input);
}

std::ostream &operator<<(std::ostream &out, const Input &input) { return out << describe(input); }

}  // namespace lumikado
