// SPDX-License-Identifier: MIT
#include "game/words/code_texts.h"

#include "engine/solver.h"
#include "game/words/notices.h"
#include "game/words/translation.h"

namespace lumikado {

CodeVerdict codeVerdict(std::string_view typed, int answerLimit)
{
    // Nothing typed yet is no wrong code: it is asked for.
    if (typed.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {{}, translate("Readings", "コードを入力してください。")};
    const ReadCode read = readPuzzleCode(typed);
    if (!read.face) {
        switch (read.error) {
        case CodeError::notACode: return {{}, translate("Readings", "ルミカドの問題コードではありません。")};
        case CodeError::badCharacter:
            //: A character that is never part of a puzzle code, as it was typed.
            return {{}, fill(translate("Readings", "「%1」はコードに使えない文字です。"), {shownSafely(read.character)})};
        case CodeError::unknownVersion:
            return {{}, translate("Readings", "新しいバージョンのルミカドのコードなので，開けません。")};
        case CodeError::tooShort: return {{}, translate("Readings", "コードが短すぎます。")};
        case CodeError::tooLong: return {{}, translate("Readings", "コードが長すぎます。")};
        case CodeError::mistyped:
            return {{}, translate("Readings", "打ち間違いがあるようです。確かめてください。")};
        }
    }
    const Answers answers = solve(read.face->squares, read.face->seen, answerLimit);
    if (answers.count == 0)
        return {{}, translate("Readings", "このコードののぞき窓と合う５人の置き方がありません。")};
    return {read.face, answersSentence(answers), puzzleCode(*read.face)};
}

CodeDialogTexts codeDialogTexts()
{
    return {
        //: The title of the dialog that opens a puzzle code.
        .title = translate("Readings", "問題コードを入力"),
        //: Above the line where the code is typed.
        .prompt = translate("Readings", "問題コード："),
        .open = translate("Readings", "開く"),
        .cancel = translate("Readings", "キャンセル"),
    };
}

}  // namespace lumikado
