// SPDX-License-Identifier: MIT
#include "game/words/help_texts.h"

#include "game/words/translation.h"

namespace lumikado {

namespace {

// Gathers the help window's words into one HelpTexts. The paragraphs are kept here as untranslated
// source strings, and helpTexts() translates them on each call, so the texts follow the language
// in use at that moment. The name for screen readers is put together last, from words already
// translated.
constexpr std::array<const char *, 4> paragraphs = {
    LUMIKADO_TEXT("Help",
        "  水色の８×８ますの鏡の国です。その中にＡさんからＥさんの５人と両面鏡が８枚置いてあります。"
        "紫色のところには，そこからのぞくと見える人が書いてあります。"
        "これをヒントに，どこにその人がいるか当てるパズルです。"),

    LUMIKADO_TEXT("Help",
        "　メニューのゲームをクリックすると，「問題を解く」「作って解かせる」「終わり」が出ます。"
        "コンピュータの作った問題を解く場合は「問題を解く」を，"
        "自分で作って誰かに解かせる場合は「作って解かせる」を，"
        "終了する場合は「終わり」をクリックします。"
        "「作って解かせる」場合は，鏡の枚数の制限はありません。"
        "画面上部には，何問め（この問題を解いた回数）正答の回数，誤答の回数が表示されます。"),

    LUMIKADO_TEXT("Help",
        "　人の位置を決めるのは，横のアルファベットのボタンをクリックし，その横を緑にして，"
        "水色のます目をクリックします。間違えた場合は，正しいところをクリックすればいいです。"
        "５人とも位置を決めたら，メニューの「評価」をクリックし，"
        "出た「答え合わせ」をまたクリックします。"
        "周りの紫色から見える人が，問題と同じ場合は「正解」で，"
        "違う場合は「何ヶ所違うか」が表示されます。"
        "直してもう１度「答え合わせ」をしましょう。"),

    LUMIKADO_TEXT("Help",
        "　作成の仕方は，５人の居場所を，上記の人の位置の決め方でセットします。"
        "鏡はクリックするとその場所に次々セットされます。鏡の取り消しは，その場所で右クリックです。"
        "人と鏡のセットが終わったら「終」をクリックしてください。"
        "紫色のところはコンピュータが調べて表示します。さあ誰かに解かせましょう。"),
};

}  // namespace

HelpTexts helpTexts()
{
    // windowName and paragraphs start empty and are filled below: the name needs windowTitle and
    // heading first. The title is looked up twice, once with a note, so the title bar can be
    // worded differently.
    HelpTexts texts{
        .windowTitle = translate("Help", "ルミカド", "window title"),
        .windowName = {},
        .title = translate("Help", "ルミカド"),
        .heading = translate("Help", "ゲームの説明"),
        .paragraphs = {},
        //: Under the rules: what the newer parts of the game are and where they are told.
        .moreHelp = translate("Help", "ヒント，印，元に戻す，難易度，問題コード，拡大については「ヘルプ → 遊び方」（Ctrl+?）を見てください。"),
        .credit = translate("Help", "制作　ルミカド工房"),
        .back = translate("Help", "戻る"),
    };
    // The bound is the source table's length, and the target also holds four; a fifth paragraph
    // needs both arrays enlarged, or this would write past the end.
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        texts.paragraphs[i] = translate("Help", paragraphs[i]);
    //: The help window as a screen reader names it: the game, then the heading.
    texts.windowName = fill(translate("Help", "%1　%2", "window name"), {texts.windowTitle, texts.heading});
    return texts;
}

}  // namespace lumikado
