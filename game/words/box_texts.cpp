// SPDX-License-Identifier: MIT
#include "game/words/box_texts.h"

#include "game/words/number_text.h"
#include "game/words/translation.h"

namespace lumikado {

namespace {

// Words the message box an Outcome asks for, and the about box, which needs no outcome. boxOf
// picks a builder by BoxKind, and each builder looks its words up when called. Only the verdict
// box depends on more than its kind: it also reads the outcome's verdict.
Message makeStartMessage()
{
    return {translate("Messages", "アルファベットや鏡をセットしましょう。\r\nできたら「終」をクリックしてください。"),
            translate("Messages", "作成"), MessageIcon::question};
}

Message missingPersonsMessage()
{
    return {translate("Messages", "アルファベットをすべてセットしてください。"),
            translate("Messages", "作成"), MessageIcon::exclamation};
}

Message finishedMessage()
{
    return {translate("Messages", "[OK]をクリックして，誰かに解かせましょう。"),
            translate("Messages", "作成"), MessageIcon::exclamation};
}

Message verdictMessage(Verdict verdict)
{
    if (verdict.right())
        return {translate("Messages", "おめでとう！　正解です。"), translate("Messages", "いい"),
                MessageIcon::exclamation};
    // The count is used twice: as a number, so the translation can suit its wording to it, and as
    // the text that replaces %1.
    return {fill(translate("Messages", "残念です！%1ヵ所間違っています。", nullptr, verdict.differing),
                 {withLeadingBlank(verdict.differing)}),
            translate("Messages", "わるい"), MessageIcon::exclamation};
}

}  // namespace

std::optional<Message> boxOf(const Outcome &outcome)
{
    if (!outcome.box)
        return std::nullopt;
    switch (*outcome.box) {
    case BoxKind::makeStart: return makeStartMessage();
    case BoxKind::missingPersons: return missingPersonsMessage();
    case BoxKind::finished: return finishedMessage();
    // Verdict{0} stands in when the outcome asks for this box but carries no verdict.
    case BoxKind::verdict: return verdictMessage(outcome.verdict.value_or(Verdict{0}));
    }
    return std::nullopt;
}

AboutBox aboutBox(std::string_view version, std::string_view qtVersion)
{
    // %1 takes version and %2 qtVersion by their place in the list, so a translation may reorder
    // the marks but the list must keep its order.
    return {
        //: The about box's title.
        .title = translate("Messages", "ルミカドについて", "box title"),
        //: The about box: the game's name and version, what it is, its licence,
        //: the Qt it runs on, and its languages with their translators.
        .text = fill(translate("Messages", "ルミカド %1\n\n鏡の国に隠れた５人を，のぞき窓から見える人を手がかりに探す論理パズルです。\n\n"
                                           "MITライセンス　© 2026 ルミカド工房\nQt %2 を使用しています。\n\n"
                                           "言語：日本語（原文），英語（翻訳：ルミカド工房）"),
                     {version, qtVersion}),
    };
}

}  // namespace lumikado
