<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Cells</name>
    <message>
        <source>ます目（横%1，縦%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左ののぞき窓（縦%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右ののぞき窓（縦%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下ののぞき窓（横%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上ののぞき窓（横%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横%1，縦%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空き</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A cell&apos;s place, then what it holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ます目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>のぞき窓&#x3000;Lで視線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（横%1，縦%2）</source>
        <extracomment>Follows a symbol: &quot;Ａ（横3，縦5）&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を置きました%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を動かしました%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を取り除きました%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を選びました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の横</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の縦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦の番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横の番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成績</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>ルミカド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>制作&#x3000;ルミカド工房</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戻る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  水色の８×８ますの鏡の国です。その中にＡさんからＥさんの５人と両面鏡が８枚置いてあります。紫色のところには，そこからのぞくと見える人が書いてあります。これをヒントに，どこにその人がいるか当てるパズルです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;メニューのゲームをクリックすると，「問題を解く」「作って解かせる」「終わり」が出ます。コンピュータの作った問題を解く場合は「問題を解く」を，自分で作って誰かに解かせる場合は「作って解かせる」を，終了する場合は「終わり」をクリックします。「作って解かせる」場合は，鏡の枚数の制限はありません。画面上部には，何問め（この問題を解いた回数）正答の回数，誤答の回数が表示されます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;人の位置を決めるのは，横のアルファベットのボタンをクリックし，その横を緑にして，水色のます目をクリックします。間違えた場合は，正しいところをクリックすればいいです。５人とも位置を決めたら，メニューの「評価」をクリックし，出た「答え合わせ」をまたクリックします。周りの紫色から見える人が，問題と同じ場合は「正解」で，違う場合は「何ヶ所違うか」が表示されます。直してもう１度「答え合わせ」をしましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;作成の仕方は，５人の居場所を，上記の人の位置の決め方でセットします。鏡はクリックするとその場所に次々セットされます。鏡の取り消しは，その場所で右クリックです。人と鏡のセットが終わったら「終」をクリックしてください。紫色のところはコンピュータが調べて表示します。さあ誰かに解かせましょう。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>アルファベットや鏡をセットしましょう。<byte value="xd"/>
できたら「終」をクリックしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アルファベットをすべてセットしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[OK]をクリックして，誰かに解かせましょう。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>おめでとう！&#x3000;正解です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いい</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>残念です！%1ヵ所間違っています。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>わるい</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を選んでいます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ます目は空き</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，%2。%3</source>
        <extracomment>The status line&apos;s name, the line itself, then which symbol is selected.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（なし）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（横%2，縦%3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上：%1。下：%2。左：%3。右：%4。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鏡はありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>鏡は%1枚：%2。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>縦%1：左 %2，%3，右 %4。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横%1：下 %2，%3，上 %4。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>視線はのぞき窓からたどります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1から：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まっすぐ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2で曲がり，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の%2に当たります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1へ出ます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盤のキー：矢印で移動，HomeとEndで行の端，PageUpとPageDownで列の端，数字を2つで横と縦の場所へ，AからEで人を選ぶ，ShiftとAからEで選んで置く，スラッシュと円記号で鏡を選ぶ，EnterかSpaceで置く，DeleteかBackspaceで取り除く，のぞき窓でLを押すと視線，F2で成績，F3で置いた場所，F4でのぞき窓，F5で鏡，F6でカーソルの行と列，Hでこの一覧。Ctrl+Nで問題を解く，Ctrl+Mで作って解かせる，Ctrl+Kで答え合わせ，F1で説明，Ctrl+Qで終わり。</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>新しい問題です。鏡は%1枚です。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>問題を作っている途中です。できたら「終」を押してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横%1，次は縦の数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ａを置いてから答え合わせをしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もう正解しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まだ問題がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>のぞき窓には置けません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>そこには%1があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り除ける鏡はありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鏡は問題を作るときに選べます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status line</name>
    <message>
        <source>%1問目(%2)%3問正答%4問誤答</source>
        <extracomment>%1 to %4: the puzzle, the attempt at it, right and wrong answers, each after a blank; %5 to %8: the same numbers without it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1問目(%2)%3回正答%4回誤答</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>Ａ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｂ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｃ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｄ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｅ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>／</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>＼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終</source>
        <comment>shown</comment>
        <extracomment>The finish mark: a button, and a mark a square can hold. One character.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumikado::MainWindow</name>
    <message>
        <source>ルミカド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横</source>
        <extracomment>The heading over the column where each symbol stands. At most three letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦</source>
        <extracomment>The heading over the row where each symbol stands. At most three letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，%2</source>
        <extracomment>What was selected, then what else happened.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1。%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;%1</source>
        <extracomment>The news, after the kind of the cell under the cursor.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>問題を解く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作って解かせる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終わり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>評価</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答え合わせ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>説明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
