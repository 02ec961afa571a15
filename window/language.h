// SPDX-License-Identifier: MIT
// The language the program speaks: Japanese, in which its texts are written,
// or one with a catalogue built in (translations/lumikado_<language>.ts).
#pragma once

#include <QString>
#include <QStringList>

namespace lumikado {

inline const QString sourceLanguage = QStringLiteral("ja");

// Japanese first, then each language with a catalogue.
QStringList spokenLanguages();

// The first of the desktop's languages the program speaks (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG); English for a desktop that asks only for
// others, and Japanese for one that asks for none, as in the C locale.
QString desktopLanguage();

// Speaks `language` from now on: in the windows made after this and in every
// text the game composes. Japanese where there is no catalogue for it.
void speak(const QString &language);

}  // namespace lumikado
