// SPDX-License-Identifier: MIT
#include "toolkit/phrases.h"

#include <QStringList>

#include <algorithm>

namespace lumikado::toolkit {

namespace {

const QString phraseEnds = QStringLiteral("，、。：！？）」』 ");
const QString opening = QStringLiteral("（「『");
const QString closing = QStringLiteral("）」』");
// What a line never starts with.
const QString neverFirst = QStringLiteral("，、。：！？）」』");

// The particles that end a phrase, the longer first.
const QStringList particles = {QStringLiteral("から"), QStringLiteral("まで"), QStringLiteral("より"),
                               QStringLiteral("ので"), QStringLiteral("を"), QStringLiteral("に"),
                               QStringLiteral("が"), QStringLiteral("は"), QStringLiteral("で"),
                               QStringLiteral("と"), QStringLiteral("へ"), QStringLiteral("も"),
                               QStringLiteral("の")};

bool isHiragana(QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x309F; }
bool isKatakana(QChar c) { return c.unicode() >= 0x30A0 && c.unicode() <= 0x30FF; }
bool isKanji(QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; }

// Kana, kanji, and Japanese punctuation and full-width forms.
bool isJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return isHiragana(c) || isKatakana(c) || isKanji(c) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF);
}

}  // namespace

bool hasJapanese(const QString &text) { return std::any_of(text.begin(), text.end(), isJapanese); }

bool phraseEndsBefore(const QString &text, qsizetype at)
{
    if (at <= 0 || at >= text.size() || neverFirst.contains(text[at]))
        return false;
    int depth = 0;
    for (qsizetype i = 0; i < at; ++i) {
        if (opening.contains(text[i]))
            ++depth;
        else if (closing.contains(text[i]) && depth > 0)
            --depth;
    }
    if (depth > 0)
        return false;
    if (phraseEnds.contains(text[at - 1]))
        return true;
    // A particle after a word ends a phrase where a word follows: 「５人の|置き方」,
    // 「のぞき窓から|見える」, never 「置き|方」 or 「ます|目」.
    const QChar next = text[at];
    const bool wordFollows = isKanji(next) || (isKatakana(next) && next != QChar(0x30FC)) ||
                             (next.isLetterOrNumber() && !isHiragana(next));
    if (!wordFollows)
        return false;
    for (const QString &particle : particles) {
        const qsizetype from = at - particle.size();
        if (from > 0 && QStringView(text).mid(from, particle.size()) == particle && !isHiragana(text[from - 1]))
            return true;
    }
    return false;
}

QString wrappedByPhrase(const QString &text, const QFontMetrics &metrics, int width)
{
    if (!hasJapanese(text))
        return text;
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        qsizetype start = 0;
        qsizetype lastEnd = 0;  // the last phrase's end on the line being filled
        int filled = 0;         // the width of the line up to it
        for (qsizetype at = 1; at <= paragraph.size(); ++at) {
            if (at < paragraph.size() && !phraseEndsBefore(paragraph, at))
                continue;
            // Each phrase measured once; a line is as wide as its phrases.
            const int phrase = metrics.horizontalAdvance(paragraph.mid(lastEnd, at - lastEnd));
            // A pixel to spare: a label lays out in fractions of one.
            if (lastEnd > start && filled + phrase >= width) {
                lines << paragraph.mid(start, lastEnd - start);
                start = lastEnd;
                filled = 0;
            }
            filled += phrase;
            lastEnd = at;
        }
        lines << paragraph.mid(start);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace lumikado::toolkit
