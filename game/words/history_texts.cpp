// SPDX-License-Identifier: MIT
#include "game/words/history_texts.h"

#include "game/words/accessible_texts.h"
#include "game/words/number_text.h"
#include "game/words/symbol_texts.h"
#include "game/words/translation.h"

namespace lumikado {

namespace {

// %1 the symbol, %2 its square as "（横3，縦5）", %3 %4 its column and row.
std::string placed(const char *pattern, Symbol symbol, Cell at)
{
    return fill(translate("History", pattern), {spokenSymbol(symbol), squarePlace(at.x, at.y), plainText(at.x),
                                                plainText(at.y)});
}

// %1 the square as "（横3，縦5）", %2 %3 its column and row.
std::string marked(const char *pattern, Cell at)
{
    return fill(translate("History", pattern), {squarePlace(at.x, at.y), plainText(at.x), plainText(at.y)});
}

std::string undone(const Retold &r)
{
    switch (r.kind) {
    case Move::Kind::placement: {
        const Placement &p = *r.placement;
        switch (p.kind) {
        case Placement::Kind::placed:
            //: Undo took a person or mirror off the board. %1 the symbol, %2 its square as "（横3，縦5）", %3 %4 its column and row.
            return placed(LUMIKADO_TEXT("History", "元に戻しました：%1を取り除きました%2。"), p.symbol, p.square);
        case Placement::Kind::moved:
            //: Undo put a moved person back where it stood. %1 the symbol, %2 its square as "（横3，縦5）", %3 %4 its column and row.
            return placed(LUMIKADO_TEXT("History", "元に戻しました：%1を前の場所に戻しました%2。"), p.symbol, p.from.value_or(p.square));
        case Placement::Kind::removed:
            //: Undo put back a mirror taken away. %1 the symbol, %2 its square as "（横3，縦5）", %3 %4 its column and row.
            return placed(LUMIKADO_TEXT("History", "元に戻しました：%1を置き直しました%2。"), p.symbol, p.square);
        }
        break;
    }
    case Move::Kind::mark:
        if (r.mark->marked)
            //: Undo took a "nobody here" mark away. %1 the square as "（横3，縦5）", %2 %3 its column and row.
            return marked(LUMIKADO_TEXT("History", "元に戻しました：印を消しました%1。"), r.mark->square);
        //: Undo put a "nobody here" mark back. %1 the square as "（横3，縦5）", %2 %3 its column and row.
        return marked(LUMIKADO_TEXT("History", "元に戻しました：印を戻しました%1。"), r.mark->square);
    case Move::Kind::hintMarks: return translate("History", "元に戻しました：ヒントがつけた印を消しました。");
    case Move::Kind::restart: return translate("History", "元に戻しました：最初からやり直す前の盤です。");
    case Move::Kind::showSolution:
        //: The statistics keep that the solution was seen.
        return translate("History", "元に戻しました：答えを隠しました。答えを見たことは記録に残ります。");
    case Move::Kind::stopMaking: return translate("History", "元に戻しました：作っていた問題に戻りました。");
    }
    return {};
}

std::string redone(const Retold &r)
{
    switch (r.kind) {
    case Move::Kind::placement: {
        const Placement &p = *r.placement;
        switch (p.kind) {
        case Placement::Kind::placed:
            //: %1 the symbol, %2 its square as "（横3，縦5）", %3 %4 its column and row.
            return placed(LUMIKADO_TEXT("History", "やり直しました：%1を置きました%2。"), p.symbol, p.square);
        case Placement::Kind::moved:
            //: %1 the symbol, %2 its square as "（横3，縦5）", %3 %4 its column and row.
            return placed(LUMIKADO_TEXT("History", "やり直しました：%1を動かしました%2。"), p.symbol, p.square);
        case Placement::Kind::removed:
            //: %1 the symbol, %2 its square as "（横3，縦5）", %3 %4 its column and row.
            return placed(LUMIKADO_TEXT("History", "やり直しました：%1を取り除きました%2。"), p.symbol, p.square);
        }
        break;
    }
    case Move::Kind::mark:
        if (r.mark->marked)
            //: %1 the square as "（横3，縦5）", %2 %3 its column and row.
            return marked(LUMIKADO_TEXT("History", "やり直しました：印をつけました%1。"), r.mark->square);
        //: %1 the square as "（横3，縦5）", %2 %3 its column and row.
        return marked(LUMIKADO_TEXT("History", "やり直しました：印を消しました%1。"), r.mark->square);
    case Move::Kind::hintMarks: return translate("History", "やり直しました：ヒントの印をつけました。");
    case Move::Kind::restart: return translate("History", "やり直しました：最初からにしました。");
    case Move::Kind::showSolution: return translate("History", "やり直しました：答えを表示しました。");
    case Move::Kind::stopMaking: return translate("History", "やり直しました：作るのをやめて前の問題に戻りました。");
    }
    return {};
}

}  // namespace

std::string retoldSentence(const Retold &retold) { return retold.undone ? undone(retold) : redone(retold); }

std::string mistakesUndoneSentence(int moves)
{
    //: "間違いの前まで戻す" took back %1 moves; what stands now fits an answer.
    return fill(translate("History", "%1手戻しました。いまの盤は答えに合っています。", nullptr, moves), {plainText(moves)});
}

}  // namespace lumikado
