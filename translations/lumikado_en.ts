<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Accessible</name>
    <message>
        <source>%1，サブメニュー</source>
        <extracomment>A menu item that opens a menu of its own, as a screen reader names it: %1 the item.</extracomment>
        <translation>%1, submenu</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>ます目（横%1，縦%2）</source>
        <translation>square at column %1, row %2</translation>
    </message>
    <message>
        <source>左ののぞき窓（縦%1）</source>
        <translation>left lookout, row %1</translation>
    </message>
    <message>
        <source>右ののぞき窓（縦%1）</source>
        <translation>right lookout, row %1</translation>
    </message>
    <message>
        <source>下ののぞき窓（横%1）</source>
        <translation>bottom lookout, column %1</translation>
    </message>
    <message>
        <source>上ののぞき窓（横%1）</source>
        <translation>top lookout, column %1</translation>
    </message>
    <message>
        <source>横%1，縦%2</source>
        <translation>Column %1, row %2</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>nobody</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A cell&apos;s place, then what it holds.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ます目</source>
        <translation>square</translation>
    </message>
    <message>
        <source>のぞき窓&#x3000;Lで視線</source>
        <translation>lookout; press L to follow its line of sight</translation>
    </message>
    <message>
        <source>（横%1，縦%2）</source>
        <extracomment>Follows a symbol: &quot;Ａ（横3，縦5）&quot;.</extracomment>
        <translation> at column %1, row %2</translation>
    </message>
    <message>
        <source>%1を置きました%2</source>
        <extracomment>%1 the symbol, %2 its square as in &quot;（横3，縦5）&quot;, %3 %4 its column and row.</extracomment>
        <translation>%1 placed at column %3, row %4</translation>
    </message>
    <message>
        <source>%1を動かしました%2</source>
        <extracomment>%1 the symbol, %2 its square as in &quot;（横3，縦5）&quot;, %3 %4 its column and row.</extracomment>
        <translation>%1 moved to column %3, row %4</translation>
    </message>
    <message>
        <source>%1を取り除きました%2</source>
        <extracomment>%1 the symbol, %2 its square as in &quot;（横3，縦5）&quot;, %3 %4 its column and row.</extracomment>
        <translation>%1 removed from column %3, row %4</translation>
    </message>
    <message>
        <source>%1を選びました</source>
        <translation>%1 selected</translation>
    </message>
    <message>
        <source>%1の横</source>
        <translation>column of %1</translation>
    </message>
    <message>
        <source>%1の縦</source>
        <translation>row of %1</translation>
    </message>
    <message>
        <source>縦の番号</source>
        <translation>row number</translation>
    </message>
    <message>
        <source>横の番号</source>
        <translation>column number</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>score</translation>
    </message>
    <message>
        <source>%1&#x3000;枠で囲んであります</source>
        <extracomment>A cell&apos;s kind, when a hint or a check frames it for the player to look at.</extracomment>
        <translation>%1, framed</translation>
    </message>
    <message>
        <source>と</source>
        <comment>last</comment>
        <extracomment>Before the last item of a list.</extracomment>
        <translation> and </translation>
    </message>
    <message>
        <source>，</source>
        <comment>list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>縦%2の横%1</source>
        <extracomment>A square in a list: %1 its column, %2 its row.</extracomment>
        <translation>column %1 of row %2</translation>
    </message>
    <message>
        <source>縦%3の横%1～%2</source>
        <extracomment>A run of squares in one row: columns %1 to %2 of row %3.</extracomment>
        <translation>columns %1 to %2 of row %3</translation>
    </message>
    <message>
        <source>横%1の縦%2～%3</source>
        <extracomment>A run of squares in one column: rows %2 to %3 of column %1.</extracomment>
        <translation>rows %2 to %3 of column %1</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>鏡とのぞき窓の論理パズルです。</source>
        <translation>A logic puzzle of mirrors and lookouts.</translation>
    </message>
    <message>
        <source>起動時に開く問題コード（スペースとハイフンは省略可）</source>
        <translation>A puzzle code to start with; spaces and hyphens may be left out.</translation>
    </message>
    <message>
        <source>この説明を表示して終わります。</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>バージョンを表示して終わります。</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>ゲームを表示する画面がありません。X11かWaylandのデスクトップで起動してください。</source>
        <translation>There is no display to show the game on; start it on an X11 or Wayland desktop.</translation>
    </message>
    <message>
        <source>今日の問題で始めます。</source>
        <translation>Start on the puzzle of the day.</translation>
    </message>
    <message>
        <source>--daily と問題コードは一緒には使えません。</source>
        <translation>--daily and a puzzle code cannot be used together.</translation>
    </message>
</context>
<context>
    <name>Days</name>
    <message>
        <source>1月</source>
        <comment>month</comment>
        <extracomment>A month&apos;s name in the list of puzzles of the day; 2月 to 12月 likewise.</extracomment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>2月</source>
        <comment>month</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>3月</source>
        <comment>month</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>4月</source>
        <comment>month</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>5月</source>
        <comment>month</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>6月</source>
        <comment>month</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>7月</source>
        <comment>month</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>8月</source>
        <comment>month</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <source>9月</source>
        <comment>month</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>10月</source>
        <comment>month</comment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>11月</source>
        <comment>month</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>12月</source>
        <comment>month</comment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>日</source>
        <comment>weekday</comment>
        <extracomment>A weekday&apos;s short name, Sunday first; 月 is Monday, 火 Tuesday and so on.</extracomment>
        <translation>Sun</translation>
    </message>
    <message>
        <source>月</source>
        <comment>weekday</comment>
        <translation>Mon</translation>
    </message>
    <message>
        <source>火</source>
        <comment>weekday</comment>
        <translation>Tue</translation>
    </message>
    <message>
        <source>水</source>
        <comment>weekday</comment>
        <translation>Wed</translation>
    </message>
    <message>
        <source>木</source>
        <comment>weekday</comment>
        <translation>Thu</translation>
    </message>
    <message>
        <source>金</source>
        <comment>weekday</comment>
        <translation>Fri</translation>
    </message>
    <message>
        <source>土</source>
        <comment>weekday</comment>
        <translation>Sat</translation>
    </message>
    <message>
        <source>%1%2日（%3）</source>
        <extracomment>A day in the list of puzzles of the day: %1 the month&apos;s name, %2 the day, %3 the weekday&apos;s.</extracomment>
        <translation>%3, %1 %2</translation>
    </message>
    <message>
        <source>未挑戦</source>
        <extracomment>A day whose puzzle was never opened.</extracomment>
        <translation>not played</translation>
    </message>
    <message>
        <source>答えを見ました</source>
        <translation>solution seen</translation>
    </message>
    <message>
        <source>途中</source>
        <extracomment>A day whose puzzle was opened and not solved.</extracomment>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>ヒントなし</source>
        <translation>no hints</translation>
    </message>
    <message numerus="yes">
        <source>ヒント%1回</source>
        <translation>
            <numerusform>%1 hint</numerusform>
            <numerusform>%1 hints</numerusform>
        </translation>
    </message>
    <message>
        <source>後日%1で解きました（%2）</source>
        <extracomment>Solved when played again on a later date: it keeps no days in a row. %1 the time, %2 the hints.</extracomment>
        <translation>solved later in %1 with %2</translation>
    </message>
    <message>
        <source>%1で解きました（%2）</source>
        <extracomment>%1 the time, %2 the hints (&quot;no hints&quot;, &quot;2 hints&quot;).</extracomment>
        <translation>solved in %1 with %2</translation>
    </message>
    <message>
        <source>%1：%2，%3</source>
        <extracomment>A row of the last days: %1 the date, %2 the level, %3 what came of it.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>答えを見てから解きました</source>
        <translation>solved after seeing the solution</translation>
    </message>
    <message>
        <source>ルミカド&#x3000;今日の問題&#x3000;%1年%2月%3日（%5）：%6。コード：%7</source>
        <extracomment>Copied to tell a friend: %1 %2 %3 the year, month and day; %4 the date written 2027-01-03; %5 the level; %6 how it was solved; %7 the puzzle&apos;s code.</extracomment>
        <translation>Lumikado puzzle of the day, %4 (%5): %6. Code: %7</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>ルミカドの解き方</source>
        <extracomment>The window of the steps that solve the puzzle on the board.</extracomment>
        <translation>How to Solve This Puzzle</translation>
    </message>
    <message>
        <source>解き方</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1．%2</source>
        <extracomment>A step in the list: its number, then the step.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>ルミカド</source>
        <translation>Lumikado</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>制作&#x3000;ルミカド工房</source>
        <translation>By Lumikado Workshop</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>  水色の８×８ますの鏡の国です。その中にＡさんからＥさんの５人と両面鏡が８枚置いてあります。紫色のところには，そこからのぞくと見える人が書いてあります。これをヒントに，どこにその人がいるか当てるパズルです。</source>
        <translation>These 8 × 8 cyan squares hold eight two-sided mirrors and five people, A to E. Each magenta lookout shows who can be seen from it. Find where each person stands.</translation>
    </message>
    <message>
        <source>&#x3000;メニューのゲームをクリックすると，「問題を解く」「作って解かせる」「終わり」が出ます。コンピュータの作った問題を解く場合は「問題を解く」を，自分で作って誰かに解かせる場合は「作って解かせる」を，終了する場合は「終わり」をクリックします。「作って解かせる」場合は，鏡の枚数の制限はありません。画面上部には，何問め（この問題を解いた回数）正答の回数，誤答の回数が表示されます。</source>
        <translation>The Game menu holds New Puzzle, Make a Puzzle and Quit, among others: solve a puzzle the computer makes, make one for somebody else, or quit. A puzzle you make may have any number of mirrors. The top line shows the puzzle number, your tries at it, and your right and wrong answers.</translation>
    </message>
    <message>
        <source>&#x3000;人の位置を決めるのは，横のアルファベットのボタンをクリックし，その横を緑にして，水色のます目をクリックします。間違えた場合は，正しいところをクリックすればいいです。５人とも位置を決めたら，メニューの「評価」をクリックし，出た「答え合わせ」をまたクリックします。周りの紫色から見える人が，問題と同じ場合は「正解」で，違う場合は「何ヶ所違うか」が表示されます。直してもう１度「答え合わせ」をしましょう。</source>
        <translation>To place a person, click their button on the right (the X and Y boxes beside it turn green), then a cyan square; to move that person, click another square. With all five placed, choose Check Answer in the Check menu: it says you are right, or how many lookouts do not match. Move people and check again.</translation>
    </message>
    <message>
        <source>&#x3000;作成の仕方は，５人の居場所を，上記の人の位置の決め方でセットします。鏡はクリックするとその場所に次々セットされます。鏡の取り消しは，その場所で右クリックです。人と鏡のセットが終わったら「終」をクリックしてください。紫色のところはコンピュータが調べて表示します。さあ誰かに解かせましょう。</source>
        <translation>To make a puzzle, place the five people as above. Choose a mirror button (/ or \) and click squares to place mirrors; right-click one to remove it. When everything is in place, click ✓ (Done): the computer fills in the lookouts. Now let somebody solve it.</translation>
    </message>
    <message>
        <source>ルミカド</source>
        <comment>window title</comment>
        <translation>How to Play — Lumikado</translation>
    </message>
    <message>
        <source>ヒント，印，元に戻す，難易度，問題コード，拡大については「ヘルプ → 遊び方」（Ctrl+?）を見てください。</source>
        <extracomment>Under the rules: what the newer parts of the game are and where they are told.</extracomment>
        <translation>Hints, marks, undo, difficulty, puzzle codes and zoom are in Help → Rules and Keys (Ctrl+?).</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <comment>window name</comment>
        <extracomment>The help window as a screen reader names it: the game, then the heading.</extracomment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>左ののぞき窓（縦%1）</source>
        <translation>the left lookout of row %1</translation>
    </message>
    <message>
        <source>右ののぞき窓（縦%1）</source>
        <translation>the right lookout of row %1</translation>
    </message>
    <message>
        <source>下ののぞき窓（横%1）</source>
        <translation>the bottom lookout of column %1</translation>
    </message>
    <message>
        <source>上ののぞき窓（横%1）</source>
        <translation>the top lookout of column %1</translation>
    </message>
    <message>
        <source>（横%1，縦%2）</source>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <source>%1からは誰も見えません。</source>
        <translation>%1 sees nobody.</translation>
    </message>
    <message>
        <source>%1から最初に見えるのは%2です。</source>
        <translation>The first person seen from %1 is %2.</translation>
    </message>
    <message>
        <source>%1はどののぞき窓からも見えないので，どの視線でも誰かの後ろにいます。</source>
        <translation>No lookout sees %1, so every line of sight through %1 meets somebody else first.</translation>
    </message>
    <message>
        <source>もし%1が%2にいたら，のぞき窓と合わなくなります。</source>
        <translation>If %1 were at %2, some lookout would not match.</translation>
    </message>
    <message>
        <source>%1は枠のます目のどれにいても正解になります。</source>
        <extracomment>Several answers remain; the framed squares are where this person stands in one of them.</extracomment>
        <translation>%1 may stand on any of the framed squares; each leads to a solution.</translation>
    </message>
    <message>
        <source>%1を%2に置いてみましょう。</source>
        <translation>Try %1 at %2.</translation>
    </message>
    <message>
        <source>印をつけたます目のどこかに，人がいるはずです。</source>
        <translation>Somebody must stand on one of your marked squares.</translation>
    </message>
    <message>
        <source>%1に印をつけました。</source>
        <translation>Marked %1 as empty.</translation>
    </message>
    <message>
        <source>%1の印を消しました。</source>
        <translation>Removed the mark from %1.</translation>
    </message>
    <message>
        <source>誰もいない</source>
        <translation>nobody here</translation>
    </message>
    <message>
        <source>難易度：%1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>%1は%2にいます。置いてみましょう。</source>
        <extracomment>A person whose square the hints have shown, not yet placed.</extracomment>
        <translation>%1 belongs at %2. Place %1 there.</translation>
    </message>
    <message>
        <source>%1が見えるのぞき窓の視線は，どれも%1を通ります。</source>
        <translation>Every lookout that shows %1 has %1 on its line of sight.</translation>
    </message>
    <message>
        <source>つまり，%1は%2にいます。</source>
        <translation>So %1 must be at %2.</translation>
    </message>
    <message>
        <source>つまり，%1は%2にはいません。</source>
        <translation>So %1 cannot be at %2.</translation>
    </message>
    <message>
        <source>つまり，%1は枠のます目のどれかにいます。</source>
        <translation>So %1 must be on one of the framed squares.</translation>
    </message>
    <message>
        <source>置いた人の位置が，%1と合いません。</source>
        <translation>Your people do not match %1.</translation>
    </message>
    <message>
        <source>置いた人の位置が，のぞき窓と合いません。</source>
        <translation>Your people do not match the lookouts.</translation>
    </message>
    <message>
        <source>全員置きました。答え合わせ（%1）をしてみましょう。</source>
        <extracomment>Everyone stands; %1 is the key of Check Answer.</extracomment>
        <translation>Everyone is placed. Now choose Check Answer (%1).</translation>
    </message>
    <message>
        <source>難易度：判定なし</source>
        <extracomment>Beside the status line: the puzzle has several answers, or the hints cannot reach its answer.</extracomment>
        <translation>Level: Unrated</translation>
    </message>
    <message numerus="yes">
        <source>つまり，%1には誰もいません。</source>
        <extracomment>The squares a step shows empty, named: &quot;columns 2 to 5 of row 4 and column 7 of row 1&quot;.</extracomment>
        <translation>
            <numerusform>So nobody can be on %1.</numerusform>
            <numerusform>So nobody can be on %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒント：%1と，ます目%2を見てください。</source>
        <extracomment>%1 the lookouts to look at, %2 a square: &quot;column 3, row 5&quot;.</extracomment>
        <translation>Hint: look at %1 and the square at %2.</translation>
    </message>
    <message numerus="yes">
        <source>ヒント：枠で囲んだ%1か所ののぞき窓と，その視線が通るます目を見てください。</source>
        <extracomment>More lookouts than a sentence can name: they are framed.</extracomment>
        <translation>
            <numerusform>Hint: look at the framed lookout and the squares its line crosses.</numerusform>
            <numerusform>Hint: look at the %n framed lookouts and the squares their lines cross.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ヒント：%1と，その視線が通るます目を見てください。</source>
        <extracomment>%1 the lookouts to look at: &quot;the left lookout of row 4&quot;.</extracomment>
        <translation>
            <numerusform>Hint: look at %1 and the squares its line crosses.</numerusform>
            <numerusform>Hint: look at %1, and the squares their lines cross.</numerusform>
        </translation>
    </message>
    <message>
        <source>ヒント：%1のます目を見てください。</source>
        <extracomment>No lookout: the squares to look at, named.</extracomment>
        <translation>Hint: look at %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1の位置が，%2と合いません。</source>
        <extracomment>%1 the people who do not fit, each with their square; %2 the lookout they break.</extracomment>
        <translation>
            <numerusform>%1 does not fit %2.</numerusform>
            <numerusform>%1 do not fit %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1の位置が，のぞき窓と合いません。</source>
        <extracomment>%1 the people who do not fit, each with their square.</extracomment>
        <translation>
            <numerusform>%1 does not fit the lookouts.</numerusform>
            <numerusform>%1 do not fit the lookouts.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>step</comment>
        <extracomment>A step of the explanation: the rule, then what follows.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>どれでも正解%1回</source>
        <extracomment>How many steps of a rule: in what a puzzle&apos;s solution takes, and in the hints asked for.</extracomment>
        <translation>
            <numerusform>%n free choice</numerusform>
            <numerusform>%n free choices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>もし～なら%1回</source>
        <translation>
            <numerusform>%n supposition</numerusform>
            <numerusform>%n suppositions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>見えない人%1回</source>
        <translation>
            <numerusform>%n unseen person</numerusform>
            <numerusform>%n unseen people</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>最初に見える人%1回</source>
        <translation>
            <numerusform>%n first on the line</numerusform>
            <numerusform>%n first on the line</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>視線の交わり%1回</source>
        <translation>
            <numerusform>%n crossing</numerusform>
            <numerusform>%n crossings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>誰も見えない視線%1回</source>
        <translation>
            <numerusform>%n line that sees nobody</numerusform>
            <numerusform>%n lines that see nobody</numerusform>
        </translation>
    </message>
    <message>
        <source>解き方の内訳：%1。</source>
        <extracomment>What the steps that solve the puzzle are made of, by rule.</extracomment>
        <translation>Solving it takes %1.</translation>
    </message>
    <message>
        <source>答えは複数</source>
        <extracomment>Beside the status line, in place of a level: the puzzle has more than one answer.</extracomment>
        <translation>Several solutions</translation>
    </message>
    <message>
        <source>練習：次の一手は「%1」です。ヒント（%2）で確かめられます。</source>
        <extracomment>A practice position on the board: %1 the rule its next step needs, %2 the key of Hint.</extracomment>
        <translation>Practice: the next step needs %1. Hint (%2) shows it.</translation>
    </message>
    <message>
        <source>。印は消しました。</source>
        <extracomment>After &quot;Placed A (column 3, row 5)&quot;: the square had a &quot;nobody here&quot; mark.</extracomment>
        <translation>. Its mark was removed.</translation>
    </message>
    <message>
        <source>今日の問題（%1年%2月%3日）です。難易度は「%5」です。</source>
        <extracomment>%1 %2 %3 the year, month and day; %4 the date written 2027-01-03; %5 the level.</extracomment>
        <translation>The puzzle of the day for %4. Difficulty: %5.</translation>
    </message>
    <message>
        <source>%1年%2月%3日の「今日の問題」です。難易度は「%5」です。</source>
        <extracomment>A past day&apos;s puzzle, played from the statistics: %1 %2 %3 the year, month and day; %4 the date written 2027-01-03; %5 the level.</extracomment>
        <translation>The puzzle of the day for %4. Difficulty: %5.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>元に戻しました：ヒントがつけた印を消しました。</source>
        <translation>Undone: the hint&apos;s marks taken off.</translation>
    </message>
    <message>
        <source>元に戻しました：最初からやり直す前の盤です。</source>
        <translation>Undone: Restart. The board is as it was before.</translation>
    </message>
    <message>
        <source>元に戻しました：答えを隠しました。答えを見たことは記録に残ります。</source>
        <extracomment>The statistics keep that the solution was seen.</extracomment>
        <translation>Undone: Show Solution. The solution still counts as seen.</translation>
    </message>
    <message>
        <source>元に戻しました：作っていた問題に戻りました。</source>
        <translation>Undone: Stop Making. Back to the puzzle you were making.</translation>
    </message>
    <message>
        <source>やり直しました：ヒントの印をつけました。</source>
        <translation>Redone: the hint&apos;s marks put back.</translation>
    </message>
    <message>
        <source>やり直しました：最初からにしました。</source>
        <translation>Redone: Restart.</translation>
    </message>
    <message>
        <source>やり直しました：答えを表示しました。</source>
        <translation>Redone: Show Solution.</translation>
    </message>
    <message>
        <source>やり直しました：作るのをやめて前の問題に戻りました。</source>
        <translation>Redone: Stop Making. Back to the puzzle before.</translation>
    </message>
    <message numerus="yes">
        <source>%1手戻しました。いまの盤は答えに合っています。</source>
        <extracomment>&quot;間違いの前まで戻す&quot; took back %1 moves; what stands now fits an answer.</extracomment>
        <translation>
            <numerusform>Took back 1 move. The board now fits an answer.</numerusform>
            <numerusform>Took back %n moves. The board now fits an answer.</numerusform>
        </translation>
    </message>
    <message>
        <source>元に戻しました：%1を取り除きました%2。</source>
        <extracomment>Undo took a person or mirror off the board. %1 the symbol, %2 its square as &quot;（横3，縦5）&quot;, %3 %4 its column and row.</extracomment>
        <translation>Undone: %1 taken off column %3, row %4.</translation>
    </message>
    <message>
        <source>元に戻しました：%1を前の場所に戻しました%2。</source>
        <extracomment>Undo put a moved person back where it stood. %1 the symbol, %2 its square as &quot;（横3，縦5）&quot;, %3 %4 its column and row.</extracomment>
        <translation>Undone: %1 back on column %3, row %4.</translation>
    </message>
    <message>
        <source>元に戻しました：%1を置き直しました%2。</source>
        <extracomment>Undo put back a mirror taken away. %1 the symbol, %2 its square as &quot;（横3，縦5）&quot;, %3 %4 its column and row.</extracomment>
        <translation>Undone: %1 put back on column %3, row %4.</translation>
    </message>
    <message>
        <source>元に戻しました：印を消しました%1。</source>
        <extracomment>Undo took a &quot;nobody here&quot; mark away. %1 the square as &quot;（横3，縦5）&quot;, %2 %3 its column and row.</extracomment>
        <translation>Undone: mark taken off column %2, row %3.</translation>
    </message>
    <message>
        <source>元に戻しました：印を戻しました%1。</source>
        <extracomment>Undo put a &quot;nobody here&quot; mark back. %1 the square as &quot;（横3，縦5）&quot;, %2 %3 its column and row.</extracomment>
        <translation>Undone: mark put back on column %2, row %3.</translation>
    </message>
    <message>
        <source>やり直しました：%1を置きました%2。</source>
        <extracomment>%1 the symbol, %2 its square as &quot;（横3，縦5）&quot;, %3 %4 its column and row.</extracomment>
        <translation>Redone: %1 placed at column %3, row %4.</translation>
    </message>
    <message>
        <source>やり直しました：%1を動かしました%2。</source>
        <extracomment>%1 the symbol, %2 its square as &quot;（横3，縦5）&quot;, %3 %4 its column and row.</extracomment>
        <translation>Redone: %1 moved to column %3, row %4.</translation>
    </message>
    <message>
        <source>やり直しました：%1を取り除きました%2。</source>
        <extracomment>%1 the symbol, %2 its square as &quot;（横3，縦5）&quot;, %3 %4 its column and row.</extracomment>
        <translation>Redone: %1 removed from column %3, row %4.</translation>
    </message>
    <message>
        <source>やり直しました：印をつけました%1。</source>
        <extracomment>%1 the square as &quot;（横3，縦5）&quot;, %2 %3 its column and row.</extracomment>
        <translation>Redone: column %2, row %3 marked.</translation>
    </message>
    <message>
        <source>やり直しました：印を消しました%1。</source>
        <extracomment>%1 the square as &quot;（横3，縦5）&quot;, %2 %3 its column and row.</extracomment>
        <translation>Redone: mark taken off column %2, row %3.</translation>
    </message>
</context>
<context>
    <name>How to play</name>
    <message>
        <source>ルミカドの遊び方</source>
        <extracomment>The How to Play window&apos;s title bar.</extracomment>
        <translation>Rules and Keys — Lumikado</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Rules and Keys</translation>
    </message>
    <message>
        <source>盤の８×８ますは鏡の国です。そのうち５ますにＡさんからＥさんの５人が隠れています。盤の周りののぞき窓からは視線がまっすぐ伸び，鏡（／か＼，両面とも反射します）に当たるたびに直角に曲がって，最初に出会った人で止まります。のぞき窓にはその人が書かれ，誰にも出会わずに外へ出たときは何も書かれません。５人の居場所を当ててください。３２か所ののぞき窓がすべて問題と同じになる置き方なら，どれでも正解です。</source>
        <extracomment>The one rule of the game, in a few sentences; the help window&apos;s paragraphs tell how to work the menus and buttons.</extracomment>
        <translation>The 8 × 8 squares of the board are a land of mirrors. Five people, A to E, hide on five of them. From each lookout round the edge, a line of sight runs straight in; at every mirror (slash or backslash; both sides reflect) it turns through a right angle, and it stops at the first person it meets. The lookout shows that person, or nothing if the line leaves the land without meeting anybody. Find where the five stand: any placement that makes all 32 lookouts match the puzzle is correct.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Keeping</name>
    <message>
        <source>壊れていた</source>
        <extracomment>Why a kept file was not read: it was cut short or corrupted.</extracomment>
        <translation>was damaged</translation>
    </message>
    <message>
        <source>新しい版のルミカドが書いたものだった</source>
        <translation>was saved by a newer Lumikado</translation>
    </message>
    <message>
        <source>ファイルではなかった</source>
        <translation>was not a file</translation>
    </message>
    <message>
        <source>読めなかった</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>そのファイルは別の名前にできなかったので，上書きしません。</source>
        <extracomment>A bad kept file could not be renamed aside, so it is not written over.</extracomment>
        <translation>It could not be moved aside, so nothing will be saved over it.</translation>
    </message>
    <message>
        <source>そのファイルは %1 として残しました。</source>
        <translation>The file is kept as %1.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>sentences</comment>
        <extracomment>One sentence after another.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>保存していた続きは%1ので，最初から始めます。</source>
        <extracomment>The kept run could not be read (why), so the run starts afresh.</extracomment>
        <translation>The saved game %1, so this is a fresh start.</translation>
    </message>
    <message>
        <source>記録のファイルは%1ので，記録は0から始めます。</source>
        <translation>The statistics file %1, so the statistics start again from zero.</translation>
    </message>
    <message>
        <source>保存できません。このまま遊べますが，続きは残りません。</source>
        <translation>Cannot save: play on, but this game will not be kept.</translation>
    </message>
    <message>
        <source>「%1」（%2）で始めてください。問題の種類は「ゲーム → 難易度」で選べます。</source>
        <extracomment>Said at start while there is no puzzle: the menu item (%1) and key (%2) that draw one.</extracomment>
        <translation>To begin, choose %1 (%2). Game → Difficulty chooses the kind of puzzle.</translation>
    </message>
    <message>
        <source>前回の続きから：問題を作っています。5人のうち%1人を置いてあります。</source>
        <translation>Welcome back: making a puzzle, %1 of 5 people placed.</translation>
    </message>
    <message>
        <source>前回の続きから：%1問目，正解しています。</source>
        <translation>Welcome back: puzzle %1 (solved).</translation>
    </message>
    <message>
        <source>前回の続きから：%1問目，答えを見ました。</source>
        <translation>Welcome back: puzzle %1 (solution shown).</translation>
    </message>
    <message>
        <source>前回の続きから：%1問目の%2回目，5人のうち%3人を置いてあります。</source>
        <extracomment>The kept run is back: the puzzle&apos;s number, the try, and how many of the five people stand.</extracomment>
        <translation>Welcome back: puzzle %1, try %2, %3 of 5 people placed.</translation>
    </message>
    <message>
        <source>別のルミカドが起動中なので，こちらでは続きを保存しません。</source>
        <translation>Lumikado is already open in another window, so this window will not save your game.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>矢印で移動</source>
        <translation>arrows move</translation>
    </message>
    <message>
        <source>HomeとEndで行の端</source>
        <translation>Home and End go to the ends of a row</translation>
    </message>
    <message>
        <source>PageUpとPageDownで列の端</source>
        <translation>Page Up and Page Down go to the ends of a column</translation>
    </message>
    <message>
        <source>数字を2つで横と縦の場所へ</source>
        <translation>two digits go to a column and a row</translation>
    </message>
    <message>
        <source>AからEで人を選ぶ</source>
        <translation>A to E select a person</translation>
    </message>
    <message>
        <source>ShiftとAからEで選んで置く</source>
        <translation>Shift+A to Shift+E select and place</translation>
    </message>
    <message>
        <source>スラッシュと円記号で鏡を選ぶ</source>
        <translation>slash and backslash select a mirror</translation>
    </message>
    <message>
        <source>EnterかSpaceで置く</source>
        <translation>Enter or Space places</translation>
    </message>
    <message>
        <source>DeleteかBackspaceで右クリック（解くときは置く，作るときは鏡を取り除く）</source>
        <translation>Delete or Backspace acts as a right click (placing while solving, removing a mirror while making)</translation>
    </message>
    <message>
        <source>のぞき窓でLを押すと視線</source>
        <translation>L on a lookout follows its line of sight</translation>
    </message>
    <message>
        <source>Hか?でこの一覧</source>
        <translation>H or ? repeats this list</translation>
    </message>
    <message>
        <source>F2で成績</source>
        <translation>F2 reads the score</translation>
    </message>
    <message>
        <source>F3で置いた場所</source>
        <translation>F3 reads where each person stands</translation>
    </message>
    <message>
        <source>F4でのぞき窓</source>
        <translation>F4 reads the lookouts</translation>
    </message>
    <message>
        <source>F5で鏡</source>
        <translation>F5 reads the mirrors</translation>
    </message>
    <message>
        <source>F6でカーソルの行と列</source>
        <translation>F6 reads the cursor&apos;s row and column</translation>
    </message>
    <message>
        <source>Ctrl+Nで問題を解く</source>
        <translation>Ctrl+N starts a new puzzle</translation>
    </message>
    <message>
        <source>Ctrl+Mで作って解かせる</source>
        <translation>Ctrl+M makes a puzzle</translation>
    </message>
    <message>
        <source>Ctrl+Kで答え合わせ</source>
        <translation>Ctrl+K checks the answer</translation>
    </message>
    <message>
        <source>F1で説明</source>
        <translation>F1 shows how to play</translation>
    </message>
    <message>
        <source>F10でメニュー</source>
        <translation>F10 opens the menus</translation>
    </message>
    <message>
        <source>Ctrl+Qで終わり</source>
        <translation>Ctrl+Q quits</translation>
    </message>
    <message>
        <source>，</source>
        <comment>board</comment>
        <extracomment>Between two of the board&apos;s keys.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>，</source>
        <comment>window</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>盤のキー：%1。%2。</source>
        <extracomment>The board&apos;s keys, then the window&apos;s.</extracomment>
        <translation>Board keys: %1. %2.</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>カーソルをます目と周りののぞき窓の上で動かす</source>
        <translation>move the cursor over the squares and the lookouts round them</translation>
    </message>
    <message>
        <source>Home，End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>カーソルの行の最初か最後へ</source>
        <translation>go to the start or end of the cursor&apos;s row</translation>
    </message>
    <message>
        <source>PageUp，PageDown</source>
        <translation>Page Up, Page Down</translation>
    </message>
    <message>
        <source>カーソルの列の一番上か一番下へ</source>
        <translation>go to the top or bottom of the cursor&apos;s column</translation>
    </message>
    <message>
        <source>数字を2つ</source>
        <translation>Two digits</translation>
    </message>
    <message>
        <source>その場所へ：先に横，次に縦の数字（0と9はのぞき窓）</source>
        <translation>go there: the column first, then the row (0 and 9 are the lookouts)</translation>
    </message>
    <message>
        <source>A～E</source>
        <translation>A to E</translation>
    </message>
    <message>
        <source>その人を選ぶ（ボタンと同じ）</source>
        <translation>select that person, as their button does</translation>
    </message>
    <message>
        <source>Shift+A～E</source>
        <translation>Shift+A to Shift+E</translation>
    </message>
    <message>
        <source>その人を選んでカーソルの場所に置く</source>
        <translation>select that person and place them at the cursor</translation>
    </message>
    <message>
        <source>鏡を選ぶ（問題を作るとき）</source>
        <translation>select a mirror (only while making a puzzle)</translation>
    </message>
    <message>
        <source>SpaceかEnter</source>
        <translation>Space or Enter</translation>
    </message>
    <message>
        <source>DeleteかBackspace</source>
        <translation>Delete or Backspace</translation>
    </message>
    <message>
        <source>右クリックと同じ：解くときは選んだ人を置き，作るときは鏡を取り除く</source>
        <translation>same as a right click: while solving, place the selected person; while making, remove a mirror</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>のぞき窓で：視線がどこへ行くかを聞く</source>
        <translation>on a lookout: hear where its line of sight goes</translation>
    </message>
    <message>
        <source>Hか?</source>
        <translation>H or ?</translation>
    </message>
    <message>
        <source>盤のキーの一覧を聞く</source>
        <translation>hear the list of the board&apos;s keys</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>成績と選んでいるものを聞く</source>
        <translation>hear the score and what is selected</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>人を置いた場所を聞く（作るときは鏡も）</source>
        <translation>hear where each person was placed (while making, every mirror too)</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>のぞき窓をまとめて聞く</source>
        <translation>hear all the lookouts in one go</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>すべての鏡とその場所を聞く</source>
        <translation>hear every mirror and its square</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>カーソルの行と列を聞く</source>
        <translation>hear the cursor&apos;s row and column</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>ゲーム → 問題を解く</source>
        <translation>Game → New Puzzle</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>ゲーム → 作って解かせる</source>
        <translation>Game → Make a Puzzle</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>評価 → 答え合わせ</source>
        <translation>Check → Check Answer</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>ヘルプ → 説明</source>
        <translation>Help → How to Play</translation>
    </message>
    <message>
        <source>Ctrl+?</source>
        <translation>Ctrl+?</translation>
    </message>
    <message>
        <source>Ctrl+?で遊び方とキーの表</source>
        <translation>Ctrl+? shows the rules and keys</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>メニューバーを開く</source>
        <translation>open the menu bar</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>ゲーム → 終わり</source>
        <translation>Game → Quit</translation>
    </message>
    <message>
        <source>盤の上で</source>
        <extracomment>The How to Play window&apos;s key table: the keys on the board&apos;s cursor.</extracomment>
        <translation>On the board</translation>
    </message>
    <message>
        <source>メニュー</source>
        <extracomment>The menu commands&apos; keys.</extracomment>
        <translation>Menu commands</translation>
    </message>
    <message>
        <source>。</source>
        <comment>table</comment>
        <extracomment>Ends the heading and each row of the key table, as a screen reader reads it.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>A key and what it does, as a screen reader reads the table.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>ゲーム → 問題コードをコピー</source>
        <translation>Game → Copy Puzzle Code</translation>
    </message>
    <message>
        <source>Ctrl+Cで問題コードをコピー</source>
        <translation>Ctrl+C copies the puzzle code</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>ゲーム → 問題コードを入力…</source>
        <translation>Game → Enter Puzzle Code…</translation>
    </message>
    <message>
        <source>Ctrl+Oで問題コードを入力</source>
        <translation>Ctrl+O enters a puzzle code</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Xで印</source>
        <translation>X marks a square nobody here</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>評価 → ヒント（押すたびに詳しく）</source>
        <translation>Check → Hint (a little more each time)</translation>
    </message>
    <message>
        <source>Ctrl+Hでヒント</source>
        <translation>Ctrl+H gives a hint</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>ゲーム → 作るのをやめる（前の問題に戻る）</source>
        <translation>Game → Stop Making (the previous puzzle returns)</translation>
    </message>
    <message>
        <source>Escで作るのをやめる</source>
        <translation>Esc stops making</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>表示 → 拡大（200%まで）</source>
        <translation>View → Zoom In (up to 200%)</translation>
    </message>
    <message>
        <source>Ctrlとプラスで拡大</source>
        <translation>Ctrl+Plus zooms in</translation>
    </message>
    <message>
        <source>Ctrl+−</source>
        <translation>Ctrl+−</translation>
    </message>
    <message>
        <source>表示 → 縮小</source>
        <translation>View → Zoom Out</translation>
    </message>
    <message>
        <source>Ctrlとマイナスで縮小</source>
        <translation>Ctrl+Minus zooms out</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>表示 → 元の大きさ（100%）</source>
        <translation>View → Normal Size (100%)</translation>
    </message>
    <message>
        <source>Ctrlとゼロで元の大きさ</source>
        <translation>Ctrl+0 returns to normal size</translation>
    </message>
    <message>
        <source>/ か \（¥キー）</source>
        <translation>/ or \ (or ¥)</translation>
    </message>
    <message>
        <source>カーソルの場所を左クリックするのと同じ</source>
        <translation>same as left-clicking the square under the cursor</translation>
    </message>
    <message>
        <source>カーソルのます目に「誰もいない」の印をつける。もう一度押すと消す（Ctrl+クリックでも同じ）</source>
        <translation>mark the square under the cursor “nobody here”; press again to remove it (Ctrl+click too)</translation>
    </message>
    <message>
        <source>ヘルプ → 遊び方（この画面）</source>
        <translation>Help → Rules and Keys (this window)</translation>
    </message>
    <message>
        <source>読み上げ（声だけで，画面には出ません）</source>
        <extracomment>The keys that read the board aloud.</extracomment>
        <translation>Reading aloud (heard, not shown)</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>編集 → 元に戻す</source>
        <translation>Edit → Undo</translation>
    </message>
    <message>
        <source>Ctrl+Zで元に戻す</source>
        <translation>Ctrl+Z undoes the last move</translation>
    </message>
    <message>
        <source>編集 → やり直し</source>
        <translation>Edit → Redo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+ZかCtrl+Yでやり直し</source>
        <translation>Ctrl+Shift+Z or Ctrl+Y redoes it</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z，Ctrl+Y</source>
        <translation>Ctrl+Shift+Z, Ctrl+Y</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>ルミカドの解き方</source>
        <translation>How to Solve Lumikado</translation>
    </message>
    <message>
        <source>解き方の手筋</source>
        <extracomment>The heading over the rules of deduction, each with an example.</extracomment>
        <translation>Solving Techniques</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>例：%1</source>
        <extracomment>Before the step that the small board shows.</extracomment>
        <translation>For example: %1</translation>
    </message>
    <message>
        <source>%1：%2%3</source>
        <extracomment>A rule as the screen reader reads it: %1 its name, %2 what it says, %3 the example.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>何も見えないのぞき窓の視線の上には，誰もいません。</source>
        <translation>Nobody stands anywhere on the line of sight of a lookout that sees nobody.</translation>
    </message>
    <message>
        <source>のぞき窓から見える人は，そののぞき窓の視線の上にいます。同じ人が見えるのぞき窓が複数あれば，その人は視線が交わるところにいます。</source>
        <translation>A person a lookout sees stands on its line of sight. Where several lookouts see the same person, that person stands where their lines cross.</translation>
    </message>
    <message>
        <source>のぞき窓から見えるのは，視線の上で最初にいる人です。のぞき窓とその人の間には，誰もいません。</source>
        <translation>A lookout sees the first person on its line of sight, so nobody stands between the lookout and that person.</translation>
    </message>
    <message>
        <source>どののぞき窓からも見えない人は，自分を通るどの視線でも，ほかの誰かの後ろに隠れています。</source>
        <translation>A person no lookout sees is hidden behind somebody else on every line of sight through their square.</translation>
    </message>
    <message>
        <source>ある人があるます目にいるとして考えを進め，のぞき窓と合わなくなれば，その人はそこにはいません。</source>
        <translation>Suppose a person stands on a square and follow where it leads: if the lookouts can then no longer be right, that person is not there.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>問題を解く</source>
        <translation>&amp;New Puzzle</translation>
    </message>
    <message>
        <source>作って解かせる</source>
        <translation>&amp;Make a Puzzle</translation>
    </message>
    <message>
        <source>問題コードをコピー</source>
        <extracomment>Puts the code of the puzzle on the board on the clipboard.</extracomment>
        <translation>&amp;Copy Puzzle Code</translation>
    </message>
    <message>
        <source>問題コードを入力…</source>
        <extracomment>Opens a dialog where a puzzle code is typed or pasted.</extracomment>
        <translation>&amp;Enter Puzzle Code…</translation>
    </message>
    <message>
        <source>答え合わせ</source>
        <translation>Check &amp;Answer</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>&amp;How to Play</translation>
    </message>
    <message>
        <source>遊び方</source>
        <extracomment>The Help menu&apos;s window of the rules in short and the keys.</extracomment>
        <translation>Rules and &amp;Keys</translation>
    </message>
    <message>
        <source>終わり</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>答えを見る</source>
        <extracomment>Puts the answer&apos;s persons on the board; the puzzle then ends.</extracomment>
        <translation>&amp;Show Solution</translation>
    </message>
    <message>
        <source>ルミカドについて</source>
        <translation>&amp;About Lumikado</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>評価</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ヒント</source>
        <extracomment>Tells the next step of deduction; asked again, a little more.</extracomment>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>やさしい</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>むずかしい</source>
        <translation>Ha&amp;rd</translation>
    </message>
    <message>
        <source>作るのをやめる</source>
        <translation>&amp;Stop Making</translation>
    </message>
    <message>
        <source>記録</source>
        <extracomment>Opens the window of the puzzles solved, the best times and the streaks.</extracomment>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>元の大きさ</source>
        <translation>&amp;Normal Size</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>難易度</source>
        <extracomment>The Game menu&apos;s choice of how hard the computer&apos;s puzzles are.</extracomment>
        <translation>&amp;Difficulty</translation>
    </message>
    <message>
        <source>クラシック</source>
        <extracomment>The puzzles the computer has always made: any number of answers.</extracomment>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <extracomment>Takes back the last move.</extracomment>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <extracomment>Makes again the move last taken back.</extracomment>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>最初から</source>
        <extracomment>The puzzle&apos;s start again: nobody placed and nothing marked.</extracomment>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>間違いの前まで戻す</source>
        <extracomment>Undoes move after move until what is placed and marked fits an answer again.</extracomment>
        <translation>Undo &amp;Mistakes</translation>
    </message>
    <message>
        <source>編集</source>
        <extracomment>The menu of Undo and Redo.</extracomment>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>解き方を見る…</source>
        <extracomment>Opens a window with every step from the puzzle&apos;s start to its answer.</extracomment>
        <translation>&amp;Explain the Solution…</translation>
    </message>
    <message>
        <source>誰も見えない視線</source>
        <extracomment>Practice of one rule: a lookout that sees nobody.</extracomment>
        <translation>&amp;Lines That See Nobody</translation>
    </message>
    <message>
        <source>練習</source>
        <extracomment>The Game menu&apos;s practice of one rule at a time.</extracomment>
        <translation>&amp;Practise</translation>
    </message>
    <message>
        <source>視線の交わり</source>
        <extracomment>Practice of one rule: a person stands where the lines of the lookouts that see them cross.</extracomment>
        <translation>&amp;Crossings</translation>
    </message>
    <message>
        <source>最初に見える人</source>
        <extracomment>Practice of one rule: nobody stands before the first person a lookout sees.</extracomment>
        <translation>&amp;First on the Line</translation>
    </message>
    <message>
        <source>見えない人</source>
        <extracomment>Practice of one rule: a person no lookout sees.</extracomment>
        <translation>&amp;Unseen People</translation>
    </message>
    <message>
        <source>もし～なら</source>
        <extracomment>Practice of one rule: one step of &quot;if … then&quot;.</extracomment>
        <translation>&amp;Suppositions</translation>
    </message>
    <message>
        <source>解き方の手筋</source>
        <extracomment>The Help menu&apos;s window of the rules of deduction, each with an example.</extracomment>
        <translation>Solving &amp;Techniques</translation>
    </message>
    <message>
        <source>デスクトップに合わせる</source>
        <extracomment>The View menu&apos;s choice of colours: as the desktop&apos;s style asks (dark, high contrast), else Classic.</extracomment>
        <translation>&amp;Follow the Desktop</translation>
    </message>
    <message>
        <source>配色</source>
        <extracomment>The View menu&apos;s choice of the colours the game is drawn in.</extracomment>
        <translation>&amp;Colours</translation>
    </message>
    <message>
        <source>いつもの色</source>
        <extracomment>The game&apos;s own colours, as it has always been drawn.</extracomment>
        <translation>C&amp;lassic</translation>
    </message>
    <message>
        <source>ダーク</source>
        <translation>&amp;Dark</translation>
    </message>
    <message>
        <source>ハイコントラスト</source>
        <translation>&amp;High Contrast</translation>
    </message>
    <message>
        <source>今日の問題</source>
        <extracomment>The puzzle everyone gets on the same date, drawn from the date.</extracomment>
        <translation>Puzzle of the Da&amp;y</translation>
    </message>
    <message>
        <source>時間を表示</source>
        <extracomment>The View menu&apos;s switch of the clock: the time spent on the puzzle, beside the menus.</extracomment>
        <translation>Show &amp;Clock</translation>
    </message>
    <message>
        <source>結果をコピー</source>
        <extracomment>Puts one line on the clipboard that tells a solved puzzle of the day without giving it away.</extracomment>
        <translation>Copy Res&amp;ult</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>アルファベットや鏡をセットしましょう。<byte value="xd"/>
できたら「終」をクリックしてください。</source>
        <translation>Place the five people and any number of mirrors,<byte value="xd"/>
then click ✓ (Done).</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Make a Puzzle</translation>
    </message>
    <message>
        <source>アルファベットをすべてセットしてください。</source>
        <translation>Place all five people, A to E, before clicking ✓.</translation>
    </message>
    <message>
        <source>[OK]をクリックして，誰かに解かせましょう。</source>
        <translation>Your puzzle is ready. Click OK, then let somebody solve it.</translation>
    </message>
    <message>
        <source>おめでとう！&#x3000;正解です。</source>
        <translation>Congratulations! That&apos;s right.</translation>
    </message>
    <message>
        <source>いい</source>
        <translation>Solved</translation>
    </message>
    <message numerus="yes">
        <source>残念です！%1ヵ所間違っています。</source>
        <translation>
            <numerusform>Sorry! %n lookout does not match.</numerusform>
            <numerusform>Sorry! %n lookouts do not match.</numerusform>
        </translation>
    </message>
    <message>
        <source>わるい</source>
        <translation>Not Yet</translation>
    </message>
    <message>
        <source>ルミカドについて</source>
        <comment>box title</comment>
        <extracomment>The about box&apos;s title.</extracomment>
        <translation>About Lumikado</translation>
    </message>
    <message>
        <source>ルミカド %1

鏡の国に隠れた５人を，のぞき窓から見える人を手がかりに探す論理パズルです。

MITライセンス&#x3000;© 2026 ルミカド工房
Qt %2 を使用しています。

言語：日本語（原文），英語（翻訳：ルミカド工房）</source>
        <extracomment>The about box: the game&apos;s name and version, what it is, its licence, the Qt it runs on, and its languages with their translators.</extracomment>
        <translation>Lumikado %1

A logic puzzle: five people hide in a land of mirrors; find them from what the lookouts see.

MIT License, © 2026 Lumikado Workshop
Running on Qt %2.

Languages: Japanese (the original), English (translated by Lumikado Workshop)</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>%1，%2</source>
        <extracomment>What was selected, then what else happened.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <extracomment>The cell under the cursor, then the news.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>&#x3000;%1</source>
        <extracomment>The news, after the kind of the cell under the cursor.</extracomment>
        <translation>. %1</translation>
    </message>
    <message>
        <source>%1枠のます目で答えが分かれます。</source>
        <translation>%1 The solutions differ on the framed squares.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>and then</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>，</source>
        <translation>; </translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>%1を選んでいます。</source>
        <translation>%1 is selected.</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>nobody</translation>
    </message>
    <message>
        <source>横%1 %2</source>
        <translation>column %1 %2</translation>
    </message>
    <message>
        <source>縦%1 %2</source>
        <translation>row %1 %2</translation>
    </message>
    <message>
        <source>ます目は空き</source>
        <translation>all squares empty</translation>
    </message>
    <message>
        <source>%1，%2。%3</source>
        <extracomment>The status line&apos;s name, the line itself, then which symbol is selected.</extracomment>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>%1（なし）</source>
        <translation>%1 not placed</translation>
    </message>
    <message>
        <source>%1（横%2，縦%3）</source>
        <translation>%1 at column %2, row %3</translation>
    </message>
    <message>
        <source>上：%1。下：%2。左：%3。右：%4。</source>
        <translation>Top: %1. Bottom: %2. Left: %3. Right: %4.</translation>
    </message>
    <message>
        <source>鏡はありません。</source>
        <translation>No mirrors.</translation>
    </message>
    <message numerus="yes">
        <source>鏡は%1枚：%2。</source>
        <translation>
            <numerusform>%n mirror: %2.</numerusform>
            <numerusform>%n mirrors: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>縦%1：左 %2，%3，右 %4。</source>
        <translation>Row %1: left %2; %3; right %4.</translation>
    </message>
    <message>
        <source>横%1：下 %2，%3，上 %4。</source>
        <translation>Column %1: bottom %2; %3; top %4.</translation>
    </message>
    <message>
        <source>のぞき窓でLを押すと視線をたどれます。</source>
        <translation>Press L on a lookout to follow its line of sight.</translation>
    </message>
    <message>
        <source>%1から：</source>
        <translation>From the %1: </translation>
    </message>
    <message>
        <source>まっすぐ</source>
        <translation>straight on, </translation>
    </message>
    <message>
        <source>%1%2で曲がり，</source>
        <translation>turns at the %1%2, </translation>
    </message>
    <message>
        <source>%1の%2に当たります。</source>
        <translation>meets %2%1.</translation>
    </message>
    <message>
        <source>%1へ出ます。</source>
        <translation>comes out at the %1.</translation>
    </message>
    <message numerus="yes">
        <source>新しい問題です。鏡は%1枚です。</source>
        <translation>
            <numerusform>New puzzle. %n mirror.</numerusform>
            <numerusform>New puzzle. %n mirrors.</numerusform>
        </translation>
    </message>
    <message>
        <source>問題を作っている途中です。できたら「終」を押してください。</source>
        <translation>You are making a puzzle. When it is finished, click ✓ (Done).</translation>
    </message>
    <message>
        <source>横%1。次に縦の数字を押してください。</source>
        <translation>Column %1; now type the row.</translation>
    </message>
    <message>
        <source>Ａを置いてから答え合わせをしてください。</source>
        <translation>Place A before checking the answer.</translation>
    </message>
    <message>
        <source>もう正解しています。</source>
        <translation>Already solved.</translation>
    </message>
    <message>
        <source>のぞき窓には置けません。</source>
        <translation>Nothing can be placed on a lookout.</translation>
    </message>
    <message>
        <source>鏡は問題を作るときだけ選べます。</source>
        <translation>Mirrors can only be selected while making a puzzle.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <extracomment>One sentence after another.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>のぞき窓は，問題ができあがると表示されます。</source>
        <translation>The lookouts are filled in once the puzzle is finished.</translation>
    </message>
    <message>
        <source>作成中の問題は，完成するとコードをコピーできます。</source>
        <translation>You can copy the code once the puzzle is finished.</translation>
    </message>
    <message>
        <source>答え：%1。</source>
        <extracomment>The solution on the board: where each person stands.</extracomment>
        <translation>The solution: %1.</translation>
    </message>
    <message numerus="yes">
        <source>答えは%1通りです。</source>
        <translation>
            <numerusform>This puzzle has %n solution.</numerusform>
            <numerusform>This puzzle has %n solutions.</numerusform>
        </translation>
    </message>
    <message>
        <source>ルミカドの問題コードではありません。</source>
        <translation>This is not a Lumikado puzzle code.</translation>
    </message>
    <message>
        <source>「%1」はコードに使えない文字です。</source>
        <translation>A puzzle code cannot contain “%1”.</translation>
    </message>
    <message>
        <source>新しいバージョンのルミカドのコードなので，開けません。</source>
        <translation>This code comes from a newer version of Lumikado and cannot be opened here.</translation>
    </message>
    <message>
        <source>コードが短すぎます。</source>
        <translation>The code is too short.</translation>
    </message>
    <message>
        <source>コードが長すぎます。</source>
        <translation>The code is too long.</translation>
    </message>
    <message>
        <source>打ち間違いがあるようです。確かめてください。</source>
        <translation>The code seems to be mistyped; please check it.</translation>
    </message>
    <message>
        <source>このコードののぞき窓と合う５人の置き方がありません。</source>
        <translation>No placement of the five people gives these lookouts.</translation>
    </message>
    <message>
        <source>問題コードを入力</source>
        <extracomment>The title of the dialog that opens a puzzle code.</extracomment>
        <translation>Enter Puzzle Code</translation>
    </message>
    <message>
        <source>問題コード：</source>
        <extracomment>Above the line where the code is typed.</extracomment>
        <translation>Puzzle &amp;code:</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>問題コード %1 をコピーしました。%2</source>
        <extracomment>The puzzle&apos;s code was put on the clipboard; then how many answers it has.</extracomment>
        <translation>Copied puzzle code %1 to the clipboard. %2</translation>
    </message>
    <message>
        <source>鏡のます目には印はつけられません。</source>
        <translation>Squares with mirrors cannot be marked.</translation>
    </message>
    <message>
        <source>作っている問題にはヒントはありません。</source>
        <translation>There are no hints for a puzzle you are making.</translation>
    </message>
    <message>
        <source>%1%2。</source>
        <comment>level</comment>
        <extracomment>The news of a new puzzle, then its level (&quot;Level: easy&quot;).</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1。</source>
        <comment>level</comment>
        <extracomment>A puzzle&apos;s level after its count of answers: &quot;Level: easy&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>作るのをやめて，前の問題に戻りました。</source>
        <extracomment>Making a puzzle was given up; the puzzle on the board before is back as it was.</extracomment>
        <translation>Stopped making. Your previous puzzle is back as you left it.</translation>
    </message>
    <message>
        <source>コードを入力してください。</source>
        <translation>Type or paste a puzzle code.</translation>
    </message>
    <message>
        <source>答えは%1通りを超えます。</source>
        <translation>This puzzle has more than %1 solutions.</translation>
    </message>
    <message>
        <source>答えは1通りだけです。</source>
        <translation>This puzzle has exactly one solution.</translation>
    </message>
    <message>
        <source>拡大率 %1%</source>
        <extracomment>The whole window is now drawn at this size, in per cent of its own.</extracomment>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>これ以上は拡大できません。</source>
        <translation>The window cannot be made any larger.</translation>
    </message>
    <message>
        <source>これ以上は縮小できません。</source>
        <translation>The window cannot be made any smaller.</translation>
    </message>
    <message>
        <source>もう%1を選んでいます。</source>
        <extracomment>Why a symbol&apos;s key did nothing: that symbol is selected already.</extracomment>
        <translation>%1 is already selected.</translation>
    </message>
    <message>
        <source>まだ問題がありません。「%1」（%2）で始めてください。</source>
        <extracomment>The way to a first puzzle follows: the menu item (%1) and its key (%2).</extracomment>
        <translation>No puzzle yet. Choose %1 (%2) to start one.</translation>
    </message>
    <message>
        <source>いまは問題を作っていません。</source>
        <translation>You are not making a puzzle.</translation>
    </message>
    <message>
        <source>盤の端です。</source>
        <translation>The cursor is at the edge of the board.</translation>
    </message>
    <message>
        <source>盤の角です。</source>
        <translation>Corner of the board.</translation>
    </message>
    <message>
        <source>そこにはもう%1がいます。</source>
        <comment>person</comment>
        <translation>%1 is already there.</translation>
    </message>
    <message>
        <source>そこにはもう%1があります。</source>
        <comment>mirror</comment>
        <translation>There is already a %1 mirror there.</translation>
    </message>
    <message>
        <source>そこには取り除ける鏡がありません。</source>
        <translation>There is no mirror here to remove.</translation>
    </message>
    <message>
        <source>答えを表示したので，この問題は終了です。次の問題は「ゲーム → 問題を解く」で始められます。</source>
        <translation>You have seen the solution, so this puzzle is over. Choose Game → New Puzzle for another.</translation>
    </message>
    <message>
        <source>印は問題を解くときだけつけられます。</source>
        <translation>Marks can only be used while solving.</translation>
    </message>
    <message>
        <source>元に戻せる手はありません。</source>
        <translation>Nothing to undo.</translation>
    </message>
    <message>
        <source>やり直せる手はありません。</source>
        <translation>Nothing to redo.</translation>
    </message>
    <message>
        <source>最初からやり直します。「%1」（%2）で元の盤に戻せます。</source>
        <extracomment>Restart done; %1 the Undo menu item as the key table names it, %2 its key.</extracomment>
        <translation>Back to the start. %1 (%2) brings your moves back.</translation>
    </message>
    <message>
        <source>まだ何も置いていません。最初のままです。</source>
        <translation>Nothing placed or marked yet: this is the start.</translation>
    </message>
    <message>
        <source>間違いはありません。置いた人も印も答えに合っています。</source>
        <translation>No mistakes: everyone placed and every mark fits an answer.</translation>
    </message>
    <message numerus="yes">
        <source>印は%1か所：%2。</source>
        <extracomment>%1 how many squares are marked &quot;nobody here&quot;, %2 which.</extracomment>
        <translation>
            <numerusform>%n square is marked nobody here: %2.</numerusform>
            <numerusform>%n squares are marked nobody here: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>枠で囲んだのぞき窓：%1。</source>
        <extracomment>The lookouts framed on the board, after the reading of all of them.</extracomment>
        <translation>Framed: %1.</translation>
    </message>
    <message numerus="yes">
        <source>この行と列の印は%1か所：%2。</source>
        <extracomment>%1 how many squares of the cursor&apos;s row and column are marked, %2 which.</extracomment>
        <translation>
            <numerusform>%n mark on this row and column: %2.</numerusform>
            <numerusform>%n marks on this row and column: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>次の問題の難易度は「%1」です。</source>
        <extracomment>A level chosen during a puzzle; %1 the level, as the menu names it.</extracomment>
        <translation>Difficulty for the next puzzle: %1.</translation>
    </message>
    <message>
        <source>作っている問題には解き方はありません。</source>
        <translation>A puzzle being made has no solution to explain yet.</translation>
    </message>
    <message>
        <source>練習の問題を用意できませんでした。もう一度選んでください。</source>
        <translation>No practice position came up. Please choose it again.</translation>
    </message>
    <message>
        <source>時間を表示します。</source>
        <translation>Clock shown.</translation>
    </message>
    <message>
        <source>時間を隠します。</source>
        <translation>Clock hidden.</translation>
    </message>
    <message>
        <source>結果をコピーしました。答えは書かれていないので，そのまま友だちに送れます。</source>
        <extracomment>The line telling a solved puzzle of the day was put on the clipboard.</extracomment>
        <translation>Result copied. It gives nothing of the answer away, so you can send it to a friend as it is.</translation>
    </message>
    <message>
        <source>結果をコピーできるのは，今日の問題を解いたあとです。</source>
        <translation>Copy Result works once you have solved a puzzle of the day.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1時間%2分%3秒</source>
        <extracomment>Hours, minutes and seconds; written with &quot;:&quot; the minutes and seconds get two digits.</extracomment>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <extracomment>Minutes and seconds; written with &quot;:&quot; the seconds get two digits.</extracomment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>ルミカドの記録</source>
        <extracomment>The statistics window&apos;s title.</extracomment>
        <translation>Lumikado Statistics</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>%1：まだ解いていません。</source>
        <translation>%1: none solved yet.</translation>
    </message>
    <message numerus="yes">
        <source>%1：%2問解きました。最速%3，中央値%4。</source>
        <extracomment>A level: puzzles solved, the fastest time and the median time.</extracomment>
        <translation>
            <numerusform>%1: %n solved; best time %3, median %4.</numerusform>
            <numerusform>%1: %n solved; best time %3, median %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>答え合わせ：正解%1回，不正解%2回。</source>
        <translation>Answers checked: %1 right, %2 wrong.</translation>
    </message>
    <message numerus="yes">
        <source>ヒントなしで解いた問題：%1問。</source>
        <translation>
            <numerusform>Solved without a hint: %n.</numerusform>
            <numerusform>Solved without a hint: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>答えを見た問題：%1問。</source>
        <translation>
            <numerusform>Solutions shown: %n.</numerusform>
            <numerusform>Solutions shown: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>記録を消す…</source>
        <translation>&amp;Reset…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>消す</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>消さない</source>
        <translation>&amp;Keep</translation>
    </message>
    <message>
        <source>連続で解いた問題：現在%1問（最高%2問）。</source>
        <extracomment>Puzzles solved in a row: the run going on now and the longest.</extracomment>
        <translation>Winning streak: %1 (best %2).</translation>
    </message>
    <message>
        <source>これまでの記録をすべて消しますか？&#x3000;元には戻せません。</source>
        <translation>Reset all statistics? This cannot be undone.</translation>
    </message>
    <message>
        <source>ヒントを聞いたステップ：まだありません。</source>
        <translation>Hints asked for: none yet.</translation>
    </message>
    <message>
        <source>ヒントを聞いたステップ：%1。</source>
        <translation>Hints asked for, by step: %1.</translation>
    </message>
    <message>
        <source>%1で解きました。ヒントは使いませんでした。</source>
        <extracomment>After a right answer: %1 the time the window was active on the puzzle.</extracomment>
        <translation>Solved in %1 with no hints.</translation>
    </message>
    <message numerus="yes">
        <source>%1で解きました。ヒントは%2回です。</source>
        <extracomment>After a right answer: %1 the time, %2 how many hints were asked for.</extracomment>
        <translation>
            <numerusform>Solved in %1 with %2 hint.</numerusform>
            <numerusform>Solved in %1 with %2 hints.</numerusform>
        </translation>
    </message>
    <message>
        <source>時間は%1です。</source>
        <extracomment>%1 the time spent on the puzzle, as the clock beside the menus shows it.</extracomment>
        <translation>Time: %1.</translation>
    </message>
    <message numerus="yes">
        <source>今日の問題を続けて解いた日数：現在%1日（最高%2日）。</source>
        <extracomment>The puzzles of the day solved day after day: the run going on now and the longest.</extracomment>
        <translation>
            <numerusform>Daily streak: %1 day (best %2).</numerusform>
            <numerusform>Daily streak: %1 days (best %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>最近%1日の今日の問題</source>
        <translation>
            <numerusform>Puzzles of the Day, Last %1 Day</numerusform>
            <numerusform>Puzzles of the Day, Last %1 Days</numerusform>
        </translation>
    </message>
    <message>
        <source>この日の問題を解く</source>
        <extracomment>Plays the chosen day&apos;s puzzle again.</extracomment>
        <translation>&amp;Play This Day</translation>
    </message>
</context>
<context>
    <name>Status line</name>
    <message>
        <source>%1問目(%2)%3問正答%4問誤答</source>
        <extracomment>%1 %2 %3 %4: the puzzle, the attempt at it, the right and the wrong answers, each after a blank; %5 %6 %7 %8: the same without it.</extracomment>
        <translation>No. %5, try %6: %7 right, %8 wrong</translation>
    </message>
    <message>
        <source>%1問目(%2)%3回正答%4回誤答</source>
        <extracomment>As the start form, counting times; %5 %6 %7 %8: the numbers without a blank.</extracomment>
        <translation>No. %5, try %6: %7 right, %8 wrong</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>Ａ</source>
        <extracomment>Person Ａ, as a screen reader says it; Ｂ to Ｅ likewise.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>Ｂ</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Ｃ</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Ｄ</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Ｅ</source>
        <translation>E</translation>
    </message>
    <message>
        <source>／</source>
        <extracomment>The mirror ／ (lower left to upper right), as a screen reader says it.</extracomment>
        <translation>slash</translation>
    </message>
    <message>
        <source>＼</source>
        <extracomment>The mirror ＼ (upper left to lower right), as a screen reader says it.</extracomment>
        <translation>backslash</translation>
    </message>
    <message>
        <source>終</source>
        <extracomment>The finish mark, as a screen reader says it.</extracomment>
        <translation>Done</translation>
    </message>
    <message>
        <source>終</source>
        <comment>shown</comment>
        <extracomment>The finish mark: a button, and a mark a square can hold. One character.</extracomment>
        <translation>✓</translation>
    </message>
    <message>
        <source>Ａ</source>
        <comment>button</comment>
        <extracomment>The button that selects person Ａ, as a screen reader names it; Ｂ to Ｅ likewise.</extracomment>
        <translation>Person A</translation>
    </message>
    <message>
        <source>Ｂ</source>
        <comment>button</comment>
        <translation>Person B</translation>
    </message>
    <message>
        <source>Ｃ</source>
        <comment>button</comment>
        <translation>Person C</translation>
    </message>
    <message>
        <source>Ｄ</source>
        <comment>button</comment>
        <translation>Person D</translation>
    </message>
    <message>
        <source>Ｅ</source>
        <comment>button</comment>
        <translation>Person E</translation>
    </message>
    <message>
        <source>／</source>
        <comment>button</comment>
        <extracomment>The button that selects the mirror ／.</extracomment>
        <translation>Slash mirror</translation>
    </message>
    <message>
        <source>＼</source>
        <comment>button</comment>
        <extracomment>The button that selects the mirror ＼.</extracomment>
        <translation>Backslash mirror</translation>
    </message>
    <message>
        <source>終</source>
        <comment>button</comment>
        <extracomment>The button that finishes a made puzzle.</extracomment>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>lumikado::MainWindow</name>
    <message>
        <source>ルミカド</source>
        <translation>Lumikado</translation>
    </message>
    <message>
        <source>横</source>
        <extracomment>The heading over the column where each symbol stands: one letter fits, after a blank.</extracomment>
        <translation> X</translation>
    </message>
    <message>
        <source>縦</source>
        <extracomment>The heading over the row where each symbol stands: one letter fits, after a blank.</extracomment>
        <translation> Y</translation>
    </message>
</context>
</TS>
