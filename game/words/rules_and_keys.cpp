// SPDX-License-Identifier: MIT
#include "game/words/rules_and_keys.h"

#include "game/words/translation.h"

namespace lumikado {

RulesAndKeys rulesAndKeys()
{
    return {
        //: The How to Play window's title bar.
        .windowTitle = translate("How to play", "ルミカドの遊び方"),
        .heading = translate("How to play", "遊び方"),
        //: The one rule of the game, in a few sentences; the help window's
        //: paragraphs tell how to work the menus and buttons.
        .rules = translate("How to play",
                           "盤の８×８ますは鏡の国です。そのうち５ますにＡさんからＥさんの５人が隠れています。"
                           "盤の周りののぞき窓からは視線がまっすぐ伸び，鏡（／か＼，両面とも反射します）に"
                           "当たるたびに直角に曲がって，最初に出会った人で止まります。"
                           "のぞき窓にはその人が書かれ，誰にも出会わずに外へ出たときは何も書かれません。"
                           "５人の居場所を当ててください。３２か所ののぞき窓がすべて問題と同じになる置き方なら，"
                           "どれでも正解です。"),
        .keys = keyTable(),
        .close = translate("How to play", "閉じる"),
    };
}

}  // namespace lumikado
