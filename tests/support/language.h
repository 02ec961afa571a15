// SPDX-License-Identifier: MIT
// Tests of what the program says run once in each language it speaks: a
// global "language" column (from initTestCase_data), spoken from init(), and
// every expected text written in both, side by side: inLanguage("横1", "Column 1").
#pragma once

#include <QString>
#include <QtTest>

#include "window/language.h"

namespace lumikado::testing {

inline QString &spokenInTest()
{
    static QString language = sourceLanguage;
    return language;
}

// For initTestCase_data().
inline void addLanguageColumn()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ja", "en"})
        QTest::newRow(language) << QString(language);
}

// For init(): the program speaks the row's language from here on.
inline void speakRowLanguage()
{
    QFETCH_GLOBAL(QString, language);
    spokenInTest() = language;
    speak(language);
}

inline bool englishSpoken() { return spokenInTest() == QLatin1String("en"); }

inline QString inLanguage(const QString &japanese, const QString &english)
{
    return englishSpoken() ? english : japanese;
}

// The first character in `text` that only Japanese uses: kana, ideographs,
// Japanese punctuation, full-width forms; but not the board's letters Ａ–Ｅ
// and mirrors ／ ＼, which every language shows. 0 where there is none.
inline char32_t japaneseCharacter(const QString &text)
{
    for (char32_t c : text.toUcs4()) {
        const bool boardSymbol = (c >= U'Ａ' && c <= U'Ｅ') || c == U'／' || c == U'＼';
        if (!boardSymbol && ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
                             (c >= 0xFF00 && c <= 0xFFEF)))
            return c;
    }
    return 0;
}

}  // namespace lumikado::testing
