// SPDX-License-Identifier: MIT
// Marks and hints through the game's one way in, in each language: a mark
// comes and goes, a hint tells a step in three rungs and marks what it
// shows, says first what does not fit, and hints alone solve a graded
// puzzle.
#include <QtTest>

#include <bit>

#include "game/presentation/play.h"
#include "game/words/symbol_texts.h"
#include "support/board_fixture.h"
#include "support/inputs.h"
#include "support/language.h"
#include "support/scripted_random.h"

using namespace lumikado;
using namespace lumikado::testing;

namespace {

QString q(const std::string &s) { return QString::fromStdString(s); }

struct Sample {
    ScriptedRandom random{samplePuzzleDraws()};
    Play play{random.source()};
    Sample() { play.handle(chosen(Command::newPuzzle), true); }
    Presentation hint() { return play.handle(chosen(Command::hint), true); }
    const ShownCell &cell(int x, int y) const { return screen.cells[std::size_t(cellIndex(x, y))]; }
    Screen screen;
    void look() { screen = play.now().screen; }
};

int words(const QString &sentence) { return int(sentence.split(' ', Qt::SkipEmptyParts).size()); }

}  // namespace

Q_DECLARE_METATYPE(Level)

class TestHints : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { addLanguageColumn(); }
    void init() { speakRowLanguage(); }

    void aMarkComesAndGoes()
    {
        Sample s;
        // The cursor starts on (1, 8), a free square of the sample puzzle.
        Presentation p = s.play.handle(key(BoardKey::mark), true);
        QCOMPARE(q(p.sentence), inLanguage("（横1，縦8）に印をつけました。", "Marked column 1, row 8 as empty."));
        s.look();
        QVERIFY(s.cell(1, 8).marked);
        QCOMPARE(q(s.cell(1, 8).name), inLanguage("横1，縦8：誰もいない", "Column 1, row 8: nobody here"));
        // F3 counts the marks, F6 those of the cursor's row and column.
        QVERIFY(q(s.play.handle(reading(Reading::placements), true).sentence)
                    .contains(inLanguage("印は1か所です。", "1 square is marked nobody here.")));
        QVERIFY(q(s.play.handle(reading(Reading::cross), true).sentence)
                    .endsWith(inLanguage("この行と列の印は1か所です。", "1 mark on this row and column.")));
        // Ctrl+click takes it off again; a person may still be placed there.
        p = s.play.handle(press({1, 8}, Press::mark), false);
        QCOMPARE(q(p.sentence), inLanguage("（横1，縦8）の印を消しました。", "Removed the mark from column 1, row 8."));
        s.look();
        QVERIFY(!s.cell(1, 8).marked);
        s.play.handle(press({2, 3}, Press::mark), false);
        s.play.handle(press({2, 3}), false);
        s.look();
        QVERIFY(s.cell(2, 3).marked);
        QCOMPARE(s.cell(2, 3).held, symbol::personA);
        // A mirror's square takes none.
        p = s.play.handle(press({1, 1}, Press::mark), false);
        QCOMPARE(q(p.note), inLanguage("鏡のます目には印はつけられません。", "Squares with mirrors cannot be marked."));
        // A new puzzle starts clean.
        s.play.handle(chosen(Command::startMaking), false);
        QCOMPARE(s.play.state().position.marks, SquareSet{0});
        p = s.play.handle(press({4, 4}, Press::mark), false);
        QCOMPARE(q(p.note), inLanguage("印は問題を解くときだけつけられます。", "Marks can only be used while solving."));
    }

    void theCheckIgnoresMarks()
    {
        Sample s;
        for (Symbol p = symbol::personA; p <= symbol::personE; ++p) {
            s.play.handle(selectButton(p), false);
            s.play.handle(press(samplePersons[std::size_t(sideRowOf(p))]), false);
        }
        s.play.handle(press({3, 5}, Press::mark), false);
        s.play.handle(chosen(Command::check), false);
        QVERIFY(s.play.state().position.is(Phase::solved));
    }

    // Three rungs of one step: where to look, the rule, what follows.
    void aHintTellsMoreEachTime()
    {
        Sample s;
        const Presentation look = s.hint();
        QCOMPARE(q(look.sentence), inLanguage("ヒント：枠で囲んだところを見てください。", "Hint: look at the framed lookouts and squares."));
        QCOMPARE(look.note, look.sentence);
        const std::optional<Deduction::Step> step = s.play.state().position.hintStep;
        QVERIFY(step);
        QCOMPARE(step->rule, Rule::nobodySeen);
        const Cell lookout = lookouts[std::size_t(step->lookouts.front())].cell;
        QVERIFY(look.screen.cells[std::size_t(cellIndex(lookout))].framed);
        const Presentation rule = s.hint();
        QCOMPARE(s.play.state().position.hintStep, step);
        QVERIFY(q(rule.sentence).startsWith(inLanguage("", "The ")));
        QVERIFY(q(rule.sentence).endsWith(inLanguage("からは誰も見えません。", ".")));
        QCOMPARE(s.play.state().position.marks, SquareSet{0});
        const Presentation follows = s.hint();
        const int n = std::popcount(step->nobody);
        QCOMPARE(q(follows.sentence), inLanguage("つまり，この%1つのます目には誰もいません。",
                                                 n == 1 ? "So nobody can be on this square."
                                                        : "So nobody can be on these %1 squares.")
                                          .arg(n));
        QCOMPARE(s.play.state().position.marks, step->nobody);
        // The next press starts the next step, and the frames go with the next event.
        s.hint();
        QVERIFY(s.play.state().position.hintStep != step);
        QCOMPARE(s.play.state().position.hintRung, 1);
        for (const ShownCell &c : s.play.now().screen.cells)
            QVERIFY(!c.framed);
    }

    // The sample's first step, worked out by hand: from the left lookout of
    // row 3 the line runs to the ／ on (3, 3), turns up column 3 and leaves
    // at its top without meeting anybody; its seven free squares are empty.
    void theFirstStepNamesItsLookoutAndSquares()
    {
        Sample s;
        s.hint();
        const Presentation rule = s.hint();
        QCOMPARE(q(rule.sentence), inLanguage("左ののぞき窓（縦3）からは誰も見えません。", "The left lookout of row 3 sees nobody."));
        QVERIFY(rule.screen.cells[std::size_t(cellIndex(0, 3))].framed);
        const Presentation follows = s.hint();
        QCOMPARE(q(follows.sentence), inLanguage("つまり，この7つのます目には誰もいません。", "So nobody can be on these 7 squares."));
        SquareSet line = 0;
        for (const Cell at : {Cell{1, 3}, Cell{2, 3}, Cell{3, 4}, Cell{3, 5}, Cell{3, 6}, Cell{3, 7}, Cell{3, 8}})
            line |= squareBit(at);
        QCOMPARE(s.play.state().position.marks, line);
    }

    // Ｃ on (2, 4): the left lookout of row 4 would see Ｃ first, where it
    // shows Ｂ; no lookout before it in the order has (2, 4) on its line.
    void aLookoutSeeingTheWrongPersonFirstDoesNotFit()
    {
        Sample s;
        s.play.handle(selectButton(symbol::personC), false);
        s.play.handle(press({2, 4}), false);
        const Presentation p = s.hint();
        QCOMPARE(q(p.sentence), inLanguage("置いた人の位置が，左ののぞき窓（縦4）と合いません。",
                                           "Your people do not match the left lookout of row 4."));
        QVERIFY(p.screen.cells[std::size_t(cellIndex(0, 4))].framed);
        QVERIFY(!s.play.state().position.hintStep);
    }

    // A lookout that shows Ａ has Ａ on its line: marks on every square of
    // that line leave Ａ nowhere to stand.
    void aMarkWhereSomebodyMustStandIsTold()
    {
        Sample s;
        // The left lookout of row 2: along row 2, down at the ＼ on (8, 2).
        for (const Cell at : {Cell{1, 2}, Cell{2, 2}, Cell{3, 2}, Cell{4, 2}, Cell{5, 2}, Cell{6, 2}, Cell{7, 2}, Cell{8, 1}})
            s.play.handle(press(at, Press::mark), false);
        QCOMPARE(q(s.hint().sentence), inLanguage("印をつけたます目のどこかに，人がいるはずです。",
                                                  "Somebody must stand on one of your marked squares."));
        QVERIFY(!s.play.state().position.hintStep);
    }

    // However often it is asked, a hint only tells and marks: nobody is placed.
    void aHintNeverPlacesAnybody()
    {
        Sample s;
        for (int i = 0; i < 60; ++i)
            s.hint();
        for (const std::optional<Cell> &at : s.play.state().position.placed)
            QVERIFY(!at);
        for (int x = 1; x <= squaresPerSide; ++x)
            for (int y = 1; y <= squaresPerSide; ++y)
                QVERIFY(!isPerson(s.play.state().position.board(x, y)));
        QVERIFY(s.play.state().position.marks != 0);
    }

    // Marks and what the hints told belong to one puzzle: a shown
    // solution, a new puzzle and an opened code clear them.
    void marksAndHintsGoWithThePuzzle_data()
    {
        QTest::addColumn<Input>("input");
        QTest::newRow("show solution") << chosen(Command::showSolution);
        QTest::newRow("new puzzle") << chosen(Command::newPuzzle);
        QTest::newRow("a code") << codeTyped("LK1-22G15-SA06M-H87H0-KGCH3-4545S-TGW");
    }
    void marksAndHintsGoWithThePuzzle()
    {
        QFETCH(Input, input);
        ScriptedRandom random{samplePuzzleDraws(2)};
        Play play{random.source()};
        play.handle(chosen(Command::newPuzzle), true);
        play.handle(press({4, 5}, Press::mark), false);
        for (int i = 0; i < 3; ++i)
            play.handle(chosen(Command::hint), true);
        QVERIFY(play.state().position.hintStep && play.state().position.told != Position::everywhere());
        play.handle(input, true);
        QCOMPARE(play.state().position.marks, SquareSet{0});
        QVERIFY(!play.state().position.hintStep);
        QCOMPARE(play.state().position.hintRung, 0);
        QVERIFY(play.state().position.told == Position::everywhere());
        for (const ShownCell &c : play.now().screen.cells)
            QVERIFY(!c.marked && !c.framed);
    }

    void whatDoesNotFitComesFirst()
    {
        Sample s;
        // Ａ on the line of a lookout that sees nobody.
        const Deduction deduction(withoutPersons(s.play.state().puzzle.squares), s.play.state().puzzle.seen);
        const std::optional<Deduction::Step> first = deduction.next(deduction.start());
        QVERIFY(first && first->rule == Rule::nobodySeen);
        const Cell wrong = squaresOf(first->nobody).front();
        s.play.handle(press(wrong), false);
        const Presentation p = s.hint();
        QVERIFY2(q(p.sentence).startsWith(inLanguage("置いた人の位置が，", "Your people do not match ")), qPrintable(q(p.sentence)));
        QVERIFY(!s.play.state().position.hintStep);
    }

    // The line of sight drawn from the lookout under the mouse, or under
    // the cursor, through the mirrors, past the hidden people while solving.
    void theLineOfSightIsDrawn()
    {
        Sample s;
        QVERIFY(s.play.now().screen.sightLine.empty());  // the cursor is on a square
        const Cell lookout{0, 2};
        Screen shown = s.play.handle(input::Hover{cellIndex(lookout)}, false).screen;
        const Grid squares = withoutPersons(s.play.state().position.board);
        const LinePath path = pathOf(squares, lookouts[lookoutNumber(lookout)]);
        std::vector<Cell> expected{lookout};
        expected.insert(expected.end(), path.turns.begin(), path.turns.end());
        expected.push_back(path.end.at);
        QVERIFY(shown.sightLine == expected);
        QVERIFY(!isInterior(expected.back().x, expected.back().y));  // past the hidden people
        QVERIFY(shown.sightLine.size() > 2);                          // (0, 2) meets a mirror
        // No cell says anything new.
        for (int i = 0; i < cellCount; ++i)
            QCOMPARE(shown.cells[std::size_t(i)].name, s.play.now().screen.cells[std::size_t(i)].name);
        shown = s.play.handle(input::Hover{-1}, false).screen;
        QVERIFY(shown.sightLine.empty());
        // The keyboard's cursor on a lookout draws its line too.
        s.play.handle(key(BoardKey::left), true);
        QCOMPARE(s.play.now().screen.sightLine.front(), (Cell{0, 8}));
    }

    // Where the drawn line goes, written out: from the left lookout of row
    // 4 it turns down at the ＼ on (6, 4) and leaves at the foot of column
    // 6. While solving it passes a person placed on its way, whom the
    // puzzle's lookouts never saw there; while making it stops at one.
    void theLineStopsWhereTheRulesSay_data()
    {
        QTest::addColumn<bool>("making");
        QTest::addColumn<QList<QPoint>>("line");
        QTest::newRow("solving: past a placed person")
            << false << QList<QPoint>{{0, 4}, {6, 4}, {6, 0}};
        QTest::newRow("making: at the first person") << true << QList<QPoint>{{0, 4}, {3, 4}};
    }
    void theLineStopsWhereTheRulesSay()
    {
        QFETCH(bool, making);
        QFETCH(QList<QPoint>, line);
        Sample s;
        if (making) {
            s.play.handle(chosen(Command::startMaking), false);
            s.play.handle(press({3, 4}), false);
            s.play.handle(press({5, 4}, Press::primary), false);  // Ａ moves on: one person on the line
            s.play.handle(sideButton(1), false);
            s.play.handle(press({3, 4}), false);  // Ｂ nearer the lookout
        } else {
            s.play.handle(press({3, 4}), false);
            QCOMPARE(s.play.state().position.board(3, 4), symbol::personA);
        }
        const Screen shown = s.play.handle(input::Hover{cellIndex(0, 4)}, false).screen;
        QList<QPoint> drawn;
        for (const Cell &at : shown.sightLine)
            drawn << QPoint(at.x, at.y);
        QCOMPARE(drawn, line);
    }

    // F6 counts the marks of the cursor's row and of its column, not one alone.
    void theCrossCountsItsRowAndColumn()
    {
        Sample s;
        // A mark on the cursor's row, one on its column, one on neither.
        s.play.handle(press({4, 8}, Press::mark), false);
        s.play.handle(press({1, 5}, Press::mark), false);
        s.play.handle(press({3, 6}, Press::mark), false);
        s.play.handle(digit(1), true);
        s.play.handle(digit(8), true);
        QCOMPARE(s.play.now().screen.cursor.cell, cellIndex(1, 8));
        QVERIFY(q(s.play.handle(reading(Reading::cross), true).sentence)
                    .endsWith(inLanguage("この行と列の印は2か所です。", "2 marks on this row and column.")));
    }

    // A maker is told, after the box, how many answers the puzzle has, its
    // level, and where two answers differ.
    void aMakerIsTold()
    {
        Sample s;
        s.play.handle(chosen(Command::startMaking), false);
        s.play.handle(selectButton(symbol::backslash), false);
        for (const Cell &at : exampleBackslashes)
            s.play.handle(press(at), false);
        for (Symbol p = symbol::personA; p <= symbol::personE; ++p) {
            s.play.handle(selectButton(p), false);
            s.play.handle(press(examplePersons[std::size_t(sideRowOf(p))]), false);
        }
        const Presentation done = s.play.handle(finishButton(), false);
        QVERIFY(done.box);
        QCOMPARE(q(done.sentence), inLanguage("答えは2通りです。難易度：判定なし。枠のます目で答えが分かれます。",
                                              "This puzzle has 2 solutions. Level: Unrated. The solutions differ on the framed squares."));
        QCOMPARE(done.note, done.sentence);
        // The framed squares are those where somebody stands in one of its
        // two answers and not in the other.
        std::vector<PersonSquares> answers;
        solve(s.play.state().position.board, s.play.state().puzzle.seen, 5,
              [&](const PersonSquares &a) { answers.push_back(a); });
        QCOMPARE(answers.size(), std::size_t(2));
        for (int i = 0; i < cellCount; ++i) {
            const Cell at = cellAt(i);
            bool inOne = false;
            for (int p = 0; p < personCount; ++p)
                inOne = inOne || ((answers[0][std::size_t(p)] == at) != (answers[1][std::size_t(p)] == at));
            QCOMPARE(done.screen.cells[std::size_t(i)].framed, inOne);
        }
    }

    void hintsAloneSolveAGradedPuzzle_data()
    {
        QTest::addColumn<Level>("level");
        QTest::newRow("easy") << Level::easy;
        QTest::newRow("medium") << Level::medium;
        QTest::newRow("hard") << Level::hard;
    }
    void hintsAloneSolveAGradedPuzzle()
    {
        QFETCH(Level, level);
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            Play play(seededRandom(seed * 101));
            play.handle(input::LevelChosen{level}, false);
            play.handle(chosen(Command::newPuzzle), true);
            QVERIFY(play.state().puzzleLevel == level);
            const auto everybodyPlaced = [&] {
                for (Symbol p = symbol::personA; p <= symbol::personE; ++p)
                    if (!play.state().position.placed[std::size_t(sideRowOf(p))])
                        return false;
                return true;
            };
            for (int asked = 0; !everybodyPlaced(); ++asked) {
                QVERIFY2(asked < 300, "the hints went on and on");
                const Presentation p = play.handle(chosen(Command::hint), true);
                QVERIFY2(words(q(p.sentence)) <= 25, qPrintable(q(p.sentence)));
                QVERIFY(!p.sentence.empty());
                const std::optional<Deduction::Step> &step = play.state().position.hintStep;
                QVERIFY2(step, qPrintable(q(p.sentence)));
                QVERIFY(step->rule != Rule::freeChoice);
                // The third rung of a placing step says where; the player
                // places whom the hints have shown, as they are told.
                if (play.state().position.hintRung == 3 && step->placed)
                    QVERIFY(q(p.sentence).contains(q(spokenSymbol(*step->placedPerson))));
                for (int k = 0; k < personCount; ++k) {
                    const SquareSet told = play.state().position.told[std::size_t(k)];
                    if (!play.state().position.placed[std::size_t(k)] && std::popcount(told) == 1) {
                        play.handle(sideButton(k), true);
                        play.handle(press(squaresOf(told).front()), true);
                    }
                }
            }
            play.handle(chosen(Command::check), true);
            QVERIFY(play.state().position.is(Phase::solved));
        }
    }
};

QTEST_GUILESS_MAIN(TestHints)
#include "test_hints.moc"
