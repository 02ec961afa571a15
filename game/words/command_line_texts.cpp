// SPDX-License-Identifier: MIT
#include "game/words/command_line_texts.h"

#include "game/words/translation.h"

namespace lumikado {

// Looks up every command-line text at the moment of the call and returns them together, so the
// player's language must be in place before it is called.
CommandLineTexts commandLineTexts()
{
    // Designated initialisers have to follow the order in which the struct declares its fields.
    return {
        .description = translate("Command line", "鏡とのぞき窓の論理パズルです。"),
        .helpOption = translate("Command line", "この説明を表示して終わります。"),
        .versionOption = translate("Command line", "バージョンを表示して終わります。"),
        .codeArgument = translate("Command line", "起動時に開く問題コード（スペースとハイフンは省略可）"),
        .dailyOption = translate("Command line", "今日の問題で始めます。"),
        .dailyWithCode = translate("Command line", "--daily と問題コードは一緒には使えません。"),
        .noDisplay = translate("Command line",
                               "ゲームを表示する画面がありません。X11かWaylandのデスクトップで起動してください。"),
    };
}

}  // namespace lumikado
