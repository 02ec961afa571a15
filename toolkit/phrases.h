// SPDX-License-Identifier: MIT
// Japanese lines that end where a phrase ends. A line of Japanese may end
// after any character, so a label wraps one inside a word (「くださ/い。」)
// or a bracket (「（横/2，縦5）」); these texts end theirs only outside
// brackets, after a comma, a full stop, a colon, a closing bracket or a
// space, or after a particle that follows a word where a word follows.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace lumikado::toolkit {

// Whether `text` holds a Japanese character.
bool hasJapanese(const QString &text);

// Whether a line of `text` may end before its character `at` (0 < at < size).
bool phraseEndsBefore(const QString &text, qsizetype at);

// `text` with a line break at the last phrase's end that keeps each line
// within `width`; a text without Japanese, or a phrase longer than the
// width, is left to the label to wrap.
QString wrappedByPhrase(const QString &text, const QFontMetrics &metrics, int width);

}  // namespace lumikado::toolkit
