// SPDX-License-Identifier: MIT
// A puzzle travels: its code copied from one run and opened in another
// gives the same puzzle there, with its count of answers; a code that
// cannot be opened says why and changes nothing; the solution on request
// ends a puzzle without counting it. In each language.
#include <QtTest>

#include "game/words/notices.h"
#include "game/presentation/play.h"
#include "game/words/translation.h"
#include "support/board_fixture.h"
#include "support/inputs.h"
#include "support/language.h"
#include "support/scripted_random.h"

using namespace lumikado;
using namespace testing;

namespace {

// Plays whole sessions through Play and checks that a puzzle survives being copied as a code and
// opened elsewhere, that unusable codes are refused with a reason, and that showing the solution
// ends a puzzle without scoring it. Each Run is a separate game with scripted random draws, so a
// computer puzzle is the same one every time. Inputs go in through play.handle, which returns a
// Presentation with the sentence, note and clipboard text, while play.state() shows what really
// changed. Between two Runs only the code text is passed on. The expected wording is given in both
// languages, and inLanguage picks the one being tested.
QString q(const std::string &s) { return QString::fromStdString(s); }

// Enough draws for `puzzles` computer puzzles, each the sample one.
std::vector<double> drawsFor(int puzzles)
{
    // The scripts are laid end to end, so drawsFor(2) lets newPuzzle be chosen twice, with the
    // sample puzzle coming out both times.
    std::vector<double> draws;
    for (int i = 0; i < puzzles; ++i) {
        const std::vector<double> one = testing::samplePuzzleDraws();
        draws.insert(draws.end(), one.begin(), one.end());
    }
    return draws;
}

// A test that asks for more than one computer puzzle must say so, as
// theSolutionEndsThePuzzleUncounted does with Run(2); the default script holds draws for one.
struct Run {
    explicit Run(int puzzles = 1) : random(drawsFor(puzzles)), play(random.source()) {}
    // Declared before play because play is built from random.source(), and members are built in
    // the order of declaration.
    testing::ScriptedRandom random;
    Play play;
};

// The worked example, made and finished in `play`.
void makeTheExample(Play &play)
{
    // The order matters: making is started, a symbol is selected before the squares it goes on are
    // pressed, and finishing comes last, which turns the board into a puzzle to solve.
    play.handle(chosen(Command::startMaking), true);
    play.handle(sideButton(sideRowOf(symbol::backslash)), true);
    for (const Cell &at : testing::exampleBackslashes)
        play.handle(pressCell(cellIndex(at), Press::primary), true);
    // sideRowOf(p) is used twice, for the button that selects the person and as the index of that
    // person's square in examplePersons.
    for (Symbol p = symbol::personA; p <= symbol::personE; ++p) {
        play.handle(sideButton(sideRowOf(p)), true);
        play.handle(pressCell(cellIndex(testing::examplePersons[sideRowOf(p)]), Press::primary), true);
    }
    play.handle(finishButton(), true);
}

}  // namespace

class TestSharing : public QObject {
    Q_OBJECT

private slots:
    // The languages are global rows, so a test with its own table runs each of its rows in each
    // language.
    void initTestCase_data() { testing::addLanguageColumn(); }
    void init() { testing::speakRowLanguage(); }

    // A computer puzzle, a made one and an opened one: copied from one run,
    // opened in another, the same mirrors and lookouts.
    void aCopiedCodeOpensTheSamePuzzle_data()
    {
        // The first column picks the route by which the puzzle is obtained; the other two hold the
        // sentence on its solutions that copying and reading must both give.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("answersJa");
        QTest::addColumn<QString>("answersEn");
        QTest::newRow("a computer puzzle") << "computer" << "答えは1通りだけです。" << "This puzzle has exactly one solution.";
        // C and D, side by side on row 6, may change places.
        QTest::newRow("a made puzzle") << "made" << "答えは2通りです。" << "This puzzle has 2 solutions.";
        QTest::newRow("an opened code") << "opened" << "答えは1通りだけです。" << "This puzzle has exactly one solution.";
    }
    void aCopiedCodeOpensTheSamePuzzle()
    {
        QFETCH(QString, from);
        QFETCH(QString, answersJa);
        QFETCH(QString, answersEn);
        // reopened takes part only in the row for an opened code; in the other rows it stays
        // without a puzzle.
        Run computer, reopened;
        computer.play.handle(chosen(Command::newPuzzle), true);
        // The made puzzle replaces the computer puzzle just started, so the code copied below is
        // that of the example.
        if (from == "made")
            makeTheExample(computer.play);
        // For this row the code is copied from the first run, opened in the second, and copied
        // from there again below: an opened puzzle must be as good a source as an original.
        if (from == "opened")
            reopened.play.handle(codeTyped(computer.play.handle(chosen(Command::copyCode), true).clipboard), true);
        // A reference, not a copy: the commands below act on the chosen run itself.
        Play &first = from == "opened" ? reopened.play : computer.play;
        const Presentation copied = first.handle(chosen(Command::copyCode), true);
        QVERIFY(copied.clipboard.starts_with("LK1-"));
        QCOMPARE(copied.clipboard, first.puzzleCode());
        // Said, and shown under the menu bar.
        QCOMPARE(q(copied.sentence), inLanguage("問題コード %1 をコピーしました。", "Copied puzzle code %1 to the clipboard. ")
                                             .arg(q(copied.clipboard)) +
                                         inLanguage(answersJa, answersEn));
        QCOMPARE(copied.note, copied.sentence);
        QCOMPARE(copied.noteWhere, Presentation::Where::menuBar);

        Run second;
        // Reading the code gives the count of solutions before anything is opened; this run has no
        // puzzle yet.
        QCOMPARE(q(second.play.readCode(copied.clipboard).sentence), inLanguage(answersJa, answersEn));
        const Presentation opened = second.play.handle(codeTyped(copied.clipboard), true);
        const State &there = second.play.state();
        const State &here = first.state();
        // The lookouts are compared whole, the squares below only without persons. What is checked
        // is thus what a solver is given, mirrors and lookouts, and not where the persons stand in
        // the stored solution.
        QCOMPARE(there.puzzle.seen, here.puzzle.seen);
        QCOMPARE(withoutPersons(there.puzzle.squares), withoutPersons(here.puzzle.squares));
        // The solver's board starts with the mirrors alone, even though puzzle.squares also holds
        // the persons.
        QCOMPARE(there.position.board, withoutPersons(here.puzzle.squares));
        // Writing the opened puzzle as a code again must give the same text, so a code can be
        // passed on any number of times.
        QCOMPARE(second.play.puzzleCode(), copied.clipboard);
        // As a computer puzzle would be: a new puzzle, Ａ selected, the keyboard on the board.
        QCOMPARE(there.record.puzzles, 1);
        QCOMPARE(there.record.attemptNumber, 1);
        QCOMPARE(there.position.selected, symbol::personA);
        QVERIFY(opened.keyboardOnBoard);
        // The announcement may be in the sentence or in the description of the square under the
        // cursor. The two are joined so that either place will do.
        QVERIFY(q(opened.sentence + opened.screen.cells[opened.screen.cursor.cell].description)
                    .contains(inLanguage("新しい問題です。", "New puzzle.")));
    }

    void aCodeIsOnlyForAPuzzleToSolve()
    {
        Run run;
        // Without a puzzle the clipboard text stays empty, and the sentence says how to start one.
        Presentation p = run.play.handle(chosen(Command::copyCode), false);
        QVERIFY(p.clipboard.empty());
        QCOMPARE(q(p.sentence), inLanguage("まだ問題がありません。「ゲーム → 問題を解く」（Ctrl+N）で始めてください。",
                                         "No puzzle yet. Choose Game → New Puzzle (Ctrl+N) to start one."));
        run.play.handle(chosen(Command::newPuzzle), true);
        // A puzzle was there a moment ago, but making has begun, so there is no finished puzzle to
        // copy and the refusal gives a different reason.
        run.play.handle(chosen(Command::startMaking), true);
        p = run.play.handle(chosen(Command::copyCode), true);
        QVERIFY(p.clipboard.empty());
        QCOMPARE(q(p.sentence), inLanguage("作成中の問題は，完成するとコードをコピーできます。",
                                           "You can copy the code once the puzzle is finished."));
        QCOMPARE(q(p.note), q(p.sentence));
    }

    void aBadCodeSaysWhyAndChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        // The table is built from a real code, so that most rows differ from a valid one in a
        // single respect.
        Run run;
        run.play.handle(chosen(Command::newPuzzle), true);
        const QString code = q(run.play.handle(chosen(Command::copyCode), true).clipboard);
        QString wrong = code;
        // Index 7 is the fourth character after "LK1-". Choosing between A and B makes sure it
        // changes, and changes to a letter, so the row tests a typing error and not a forbidden
        // character.
        wrong[7] = wrong[7] == 'A' ? 'B' : 'A';
        // Mirrors on every square but four: no five persons fit.
        PuzzleFace crowded;
        // x * 8 + y exceeds 68 only for x = 8 with y from 5 to 8, as 64 + 5 = 69, while x = 7
        // reaches 64 at most. Four squares stay empty, one too few for five persons.
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                crowded.squares(x, y) = x * 8 + y > 68 ? symbol::empty : symbol::slash;
        // The face is written as a code without asking whether it can be solved, so this code is
        // well formed and fails only when a placement is looked for.
        const QString noPlacement = q(puzzleCode(crowded));
        QTest::newRow("not a code") << "hello" << "ルミカドの問題コードではありません。"
                                    << "This is not a Lumikado puzzle code.";
        // Nothing typed is no wrong code: one is asked for.
        QTest::newRow("nothing") << "" << "コードを入力してください。" << "Type or paste a puzzle code.";
        QTest::newRow("blanks") << " \t " << "コードを入力してください。" << "Type or paste a puzzle code.";
        // The sentence names the character found, so the reader knows what to look for in the
        // code.
        QTest::newRow("a character never in a code") << QString(code).replace(9, 1, "?")
                                                     << "「?」はコードに使えない文字です。"
                                                     << "A puzzle code cannot contain “?”.";
        // Shown, never acted on: a terminal's escape, a change of writing direction.
        QTest::newRow("a control character") << QString(code).replace(9, 1, "\x1b]0;x\a")
                                             << "「U+001B」はコードに使えない文字です。"
                                             << "A puzzle code cannot contain “U+001B”.";
        QTest::newRow("a change of direction") << QString(code).replace(9, 1, QChar(0x202E))
                                               << "「U+202E」はコードに使えない文字です。"
                                               << "A puzzle code cannot contain “U+202E”.";
        // Shown as what it is: a no-break space looks like the blank that would be allowed.
        QTest::newRow("a no-break space") << QString(code).replace(9, 1, QChar(0xA0))
                                          << "「U+00A0」はコードに使えない文字です。"
                                          << "A puzzle code cannot contain “U+00A0”.";
        QTest::newRow("too short") << code.left(20) << "コードが短すぎます。" << "The code is too short.";
        // The added groups look like parts of a code, so it is the length that is refused.
        QTest::newRow("too long") << code + "-ABCDE-FGHJK" << "コードが長すぎます。" << "The code is too long.";
        QTest::newRow("mistyped") << wrong << "打ち間違いがあるようです。確かめてください。"
                                  << "The code seems to be mistyped; please check it.";
        // Index 2 is the digit in "LK1", so the code now begins with "LK2". The answer is about
        // the version and not about a typing error, although the rest is unchanged.
        QTest::newRow("a later version") << QString(code).replace(2, 1, "2")
                                         << "新しいバージョンのルミカドのコードなので，開けません。"
                                         << "This code comes from a newer version of Lumikado and cannot be opened here.";
        QTest::newRow("no placement") << noPlacement << "このコードののぞき窓と合う５人の置き方がありません。"
                                      << "No placement of the five people gives these lookouts.";
    }
    void aBadCodeSaysWhyAndChangesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        Run run;
        // Starts a puzzle first, so that there is a board, a code and a count which a bad code
        // could disturb.
        run.play.handle(chosen(Command::newPuzzle), true);
        const Grid board = run.play.state().position.board;
        const std::string code = run.play.puzzleCode();
        // The same text is tried twice: readCode gives the verdict that is compared word for word,
        // and codeTyped then tries to open it. Board, code and the count of puzzles must be as
        // before.
        const CodeVerdict verdict = run.play.readCode(typed.toStdString());
        QVERIFY(!verdict.face);
        QCOMPARE(q(verdict.sentence), inLanguage(japanese, english));
        const Presentation p = run.play.handle(codeTyped(typed.toStdString()), true);
        QCOMPARE(run.play.state().position.board, board);
        QCOMPARE(run.play.puzzleCode(), code);
        QCOMPARE(run.play.state().record.puzzles, 1);
    }

    void whatCannotBeShownIsWrittenOut_data()
    {
        // Bytes and not QString, since some rows are not valid UTF-8 and would be altered by a
        // conversion.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain") << QByteArray("LK1-?") << QByteArray("LK1-?");
        QTest::newRow("Japanese") << QByteArray("「あ」") << QByteArray("「あ」");
        // Only the escape and the bell are written out; the printable characters between them stay
        // as they are.
        QTest::newRow("escape and bell") << QByteArray("\x1b]0;x\a") << QByteArray("U+001B]0;xU+0007");
        QTest::newRow("delete and a C1 control") << QByteArray("\x7f\xc2\x9b") << QByteArray("U+007FU+009B");
        // The literal is split because a hex escape takes in as many hex digits as follow: without
        // the break, "ab" would become part of the escape.
        QTest::newRow("bidi override and isolate")
            << QByteArray("\xe2\x80\xae" "ab" "\xe2\x81\xa6") << QByteArray("U+202EabU+2066");
        // 0xFF never occurs in UTF-8, and 0xC3 starts a character that does not follow. Such bytes
        // are shown one by one as 0x and not as U+.
        QTest::newRow("not UTF-8") << QByteArray("a\xff\xc3") << QByteArray("a0xFF0xC3");
        // Spaces but the plain one, and characters that show as nothing.
        QTest::newRow("a no-break space") << QByteArray("LK1\xc2\xa0" "2") << QByteArray("LK1U+00A02");
        QTest::newRow("a plain space stays") << QByteArray("LK1 2") << QByteArray("LK1 2");
        QTest::newRow("an ideographic and a thin space")
            << QByteArray("\xe3\x80\x80" "a" "\xe2\x80\x89") << QByteArray("U+3000aU+2009");
        QTest::newRow("a soft hyphen and a zero-width joiner")
            << QByteArray("a\xc2\xad" "b" "\xe2\x80\x8d") << QByteArray("aU+00ADbU+200D");
        QTest::newRow("a byte order mark and a tag")
            << QByteArray("\xef\xbb\xbf" "a" "\xf3\xa0\x80\x81") << QByteArray("U+FEFFaU+E0001");
        // Decoded carelessly, C0 AF would give 0x2F, a slash. UTF-8 forbids the longer form, so
        // both bytes are shown as invalid.
        QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << QByteArray("0xC00xAF");
    }
    void whatCannotBeShownIsWrittenOut()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(shownSafely(text.toStdString())), shown);
    }

    // Copied out of a sentence with its punctuation: the dialog fills in
    // the code as the program writes it.
    void aCodeInASentenceIsReadAsTheCode()
    {
        Run run;
        run.play.handle(chosen(Command::newPuzzle), true);
        const std::string code = run.play.handle(chosen(Command::copyCode), true).clipboard;
        for (const std::string &pasted : {code + ".", "「" + code + "」。", "(" + code + "),", "“" + code + ".”"}) {
            const CodeVerdict verdict = run.play.readCode(pasted);
            QVERIFY2(verdict.face, pasted.c_str());
            // verdict.written is the code without the punctuation around it, including two marks
            // in a row, as after the last of these.
            QCOMPARE(verdict.written, code);
        }
    }

    void howManyAnswers()
    {
        Answers answers;
        answers.count = 1;
        QCOMPARE(q(answersSentence(answers)), inLanguage("答えは1通りだけです。", "This puzzle has exactly one solution."));
        answers.count = 7;
        QCOMPARE(q(answersSentence(answers)), inLanguage("答えは7通りです。", "This puzzle has 7 solutions."));
        // The count stops at the limit, so the flag is what tells "more than 100" from exactly
        // 100.
        answers.count = 100;
        answers.moreThanLimit = true;
        QCOMPARE(q(answersSentence(answers)),
                 inLanguage("答えは100通りを超えます。", "This puzzle has more than 100 solutions."));
        // F2 says it too, for the puzzle to solve.
        Run run;
        run.play.handle(chosen(Command::newPuzzle), true);
        const QString status = q(run.play.handle(reading(Reading::status), true).sentence);
        QVERIFY2(status.contains(inLanguage("答えは1通りだけです。難易度：やさしい。",
                                            "This puzzle has exactly one solution. Level: Easy.")),
                 qPrintable(status));
        // And what it is made of, by rule.
        QVERIFY(status.contains(inLanguage("解き方の内訳：", "Solving it takes ")));
        // The game counts up to 100: a puzzle with 144 answers has more.
        const QString moreThan100 = inLanguage("答えは100通りを超えます。", "This puzzle has more than 100 solutions.");
        QCOMPARE(q(run.play.readCode(testing::manyAnswers).sentence), moreThan100);
        // Opening the code replaces the computer puzzle, so the status below is that of the puzzle
        // with many solutions. Its breakdown follows the count directly, with no level in between,
        // unlike the puzzle above.
        run.play.handle(codeTyped(testing::manyAnswers), true);
        QVERIFY(q(run.play.handle(reading(Reading::status), true).sentence).contains(moreThan100 + inLanguage("解き方の内訳：", " Solving it takes ")));
    }

    void theSolutionEndsThePuzzleUncounted()
    {
        // Draws for two puzzles, because a second one is started at the end.
        Run run(2);
        run.play.handle(chosen(Command::newPuzzle), true);
        const Presentation shown = run.play.handle(chosen(Command::showSolution), true);
        // A reference into play, so the checks further down see the state after each later
        // command.
        const State &game = run.play.state();
        QCOMPARE(game.position.board, game.puzzle.squares);
        QVERIFY(game.position.is(Phase::solutionShown));
        // The sample puzzle's persons, where each stands.
        QCOMPARE(q(shown.sentence), inLanguage("答え：Ａ（横2，縦2），Ｂ（横4，縦4），Ｃ（横6，縦6），"
                                               "Ｄ（横8，縦8），Ｅ（横1，縦8）。",
                                               "The solution: A at column 2, row 2; B at column 4, row 4; "
                                               "C at column 6, row 6; D at column 8, row 8; E at column 1, row 8."));
        // Entry 0 belongs to A, who stands in column 2.
        QCOMPARE(q(shown.screen.placedColumnText[0]), QString("2"));
        // Neither right nor wrong, and nothing more to do on it.
        QCOMPARE(game.record.correctAnswers, 0);
        QCOMPARE(game.record.wrongAnswers, 0);
        const QString over = inLanguage("答えを表示したので，この問題は終了です。次の問題は「ゲーム → 問題を解く」で始められます。",
                                        "You have seen the solution, so this puzzle is over. Choose Game → New Puzzle for another.");
        // Checking, pressing a square and asking for the solution again all get the same answer,
        // and the sum below shows that none of them was counted.
        QCOMPARE(q(run.play.handle(chosen(Command::check), true).sentence), over);
        QCOMPARE(q(run.play.handle(pressCell(cellIndex(3, 3), Press::primary), true).sentence), over);
        QCOMPARE(q(run.play.handle(chosen(Command::showSolution), true).sentence), over);
        QCOMPARE(game.record.correctAnswers + game.record.wrongAnswers, 0);
        // The next puzzle goes on as always.
        run.play.handle(chosen(Command::newPuzzle), true);
        QVERIFY(!game.position.is(Phase::solutionShown));
        // The new board is back to mirrors only, so no person of the solution shown before is left
        // on it.
        QCOMPARE(game.position.board, withoutPersons(game.puzzle.squares));
    }

    void theSolutionIsNotOfferedWhereThereIsNone()
    {
        Run run;
        QCOMPARE(q(run.play.handle(chosen(Command::showSolution), false).sentence), inLanguage("まだ問題がありません。「ゲーム → 問題を解く」（Ctrl+N）で始めてください。",
                                         "No puzzle yet. Choose Game → New Puzzle (Ctrl+N) to start one."));
        run.play.handle(chosen(Command::newPuzzle), true);
        // Making takes the place of the puzzle, so the request is refused and the phase must not
        // change to the solution being shown.
        run.play.handle(chosen(Command::startMaking), true);
        QVERIFY(q(run.play.handle(chosen(Command::showSolution), true).sentence).startsWith(inLanguage("問題を作っている途中です", "You are making")));
        QVERIFY(!run.play.state().position.is(Phase::solutionShown));
    }
};

// No window is needed: Play is driven directly and its answers are plain data.
QTEST_GUILESS_MAIN(TestSharing)
#include "test_sharing.moc"
