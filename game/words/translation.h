// SPDX-License-Identifier: MIT
// The game's texts are written in Japanese, the source language, and each
// passes through translate() where it is composed. The window hands it Qt's
// translations; until then, as in the tests of the game alone, the Japanese
// texts stand.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a constant text for the catalogue where it is written; translate()
// looks it up where it is used.
#define LUMIKADO_TEXT(context, source) source
// The same, for a source told apart from its twin by `disambiguation`.
#define LUMIKADO_TEXT_AS(context, source, disambiguation) source

namespace lumikado {

// Looks up the text of `source` in `context`, told apart from the same
// source by `disambiguation` (or nullptr); n >= 0 chooses a plural form.
using Translator = std::string (*)(const char *context, const char *source,
                                   const char *disambiguation, int n);

// nullptr for the Japanese texts.
void setTranslator(Translator translator);

std::string translate(const char *context, const char *source,
                      const char *disambiguation = nullptr, int n = -1);

// `pattern` with "%1" … "%9" replaced by the arguments in order, in one pass,
// so that an argument is never itself searched for markers.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Typed or pasted text as it may be shown or printed: a character that would
// act instead of showing (a control, such as a terminal's escape, or a
// change of writing direction) or that shows as nothing a player can tell
// apart (a no-break space, a zero-width joiner) is written as "U+001B", and
// a byte that is not UTF-8 as "0xFF".
std::string shownSafely(std::string_view text);

}  // namespace lumikado
