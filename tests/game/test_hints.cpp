// SPDX-License-Identifier: MIT
// Marks and hints through the game's one way in, in each language: a mark
// comes and goes, a hint tells a step in three rungs and marks what it
// shows, says first what does not fit, and hints alone solve a graded
// puzzle.
#include <QtTest>

#include <algorithm>
#include <bit>

#include "game/presentation/lessons.h"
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

Q_DECLARE_METATYPE(lumikado::Rule)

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
        // F3 says where the marks are, F6 those of the cursor's row and column.
        QVERIFY(q(s.play.handle(reading(Reading::placements), true).sentence)
                    .contains(inLanguage("印は1か所：縦8の横1。", "1 square is marked nobody here: column 1 of row 8.")));
        QVERIFY(q(s.play.handle(reading(Reading::cross), true).sentence)
                    .endsWith(inLanguage("この行と列の印は1か所：縦8の横1。", "1 mark on this row and column: column 1 of row 8.")));
        // Runs of a column or a row are named together.
        for (const Cell at : {Cell{1, 7}, Cell{1, 6}, Cell{3, 8}, Cell{4, 8}}) {
            s.play.handle(input::Digit{at.x}, true);
            s.play.handle(input::Digit{at.y}, true);
            s.play.handle(key(BoardKey::mark), true);
        }
        QCOMPARE(q(s.play.handle(reading(Reading::placements), true).sentence).section(inLanguage("。", ". "), 1, 1),
                 inLanguage("印は5か所：横1の縦6～8と縦8の横3～4",
                            "5 squares are marked nobody here: rows 6 to 8 of column 1 and columns 3 to 4 of row 8"));
        // Ctrl+click takes it off again; a person may still be placed there.
        p = s.play.handle(press({1, 8}, Press::mark), false);
        QCOMPARE(q(p.sentence), inLanguage("（横1，縦8）の印を消しました。", "Removed the mark from column 1, row 8."));
        s.look();
        QVERIFY(!s.cell(1, 8).marked);
        // A person placed on a marked square takes its mark away, and says
        // so; one Undo brings back the mark and the empty square.
        s.play.handle(press({2, 3}, Press::mark), false);
        p = s.play.handle(press({2, 3}), false);
        QCOMPARE(q(p.sentence), inLanguage("Ａを置きました（横2，縦3）。印は消しました。",
                                           "A placed at column 2, row 3. Its mark was removed."));
        s.look();
        QVERIFY(!s.cell(2, 3).marked);
        QCOMPARE(s.cell(2, 3).held, symbol::personA);
        s.play.handle(chosen(Command::undo), false);
        s.look();
        QVERIFY(s.cell(2, 3).marked);
        QCOMPARE(s.cell(2, 3).held, symbol::empty);
        // Placing on an unmarked square says nothing of marks.
        p = s.play.handle(press({2, 4}), false);
        QCOMPARE(q(p.sentence), inLanguage("Ａを置きました（横2，縦4）", "A placed at column 2, row 4"));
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
        QCOMPARE(q(look.sentence), inLanguage("ヒント：左ののぞき窓（縦3）と，その視線が通るます目を見てください。",
                                              "Hint: look at the left lookout of row 3 and the squares its line crosses."));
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
        QVERIFY(q(follows.sentence).startsWith(inLanguage("つまり，", "So nobody can be on ")));
        QVERIFY(q(follows.sentence).endsWith(inLanguage("には誰もいません。", ".")));
        QCOMPARE(s.play.state().position.marks, step->nobody);
        // The next press starts the next step. Its frames stay while the
        // cursor moves to them, each framed cell saying so, and go with the
        // next move.
        const Presentation next = s.hint();
        QVERIFY(s.play.state().position.hintStep != step);
        QCOMPARE(s.play.state().position.hintRung, 1);
        s.play.handle(key(BoardKey::down), true);
        const auto framedCells = [&] {
            std::vector<int> framed;
            for (int i = 0; i < cellCount; ++i)
                if (s.play.now().screen.cells[std::size_t(i)].framed)
                    framed.push_back(i);
            return framed;
        };
        const std::vector<int> stillFramed = framedCells();
        QVERIFY(!stillFramed.empty());
        for (int i = 0; i < cellCount; ++i)
            QCOMPARE(next.screen.cells[std::size_t(i)].framed,
                     std::find(stillFramed.begin(), stillFramed.end(), i) != stillFramed.end());
        const ShownCell first = s.play.now().screen.cells[std::size_t(stillFramed.front())];
        QVERIFY(q(first.description).endsWith(inLanguage("枠で囲んであります", "framed")));
        s.play.handle(chosen(Command::restart), true);
        QVERIFY(framedCells().empty());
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
        // The statistics count the step once, by its rule, however many rungs.
        QCOMPARE(s.play.statistics().hintsByRule[std::size_t(Rule::nobodySeen)], 1);
        QVERIFY(rule.screen.cells[std::size_t(cellIndex(0, 3))].framed);
        const Presentation follows = s.hint();
        QCOMPARE(q(follows.sentence), inLanguage("つまり，横3の縦4～8と縦3の横1～2には誰もいません。",
                                                 "So nobody can be on rows 4 to 8 of column 3 and columns 1 to 2 of row 3."));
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
        QCOMPARE(q(p.sentence), inLanguage("Ｃ（横2，縦4）の位置が，左ののぞき窓（縦4）と合いません。",
                                           "C at column 2, row 4 does not fit the left lookout of row 4."));
        // Both the lookout and the person who does not fit are framed.
        QVERIFY(p.screen.cells[std::size_t(cellIndex(0, 4))].framed);
        QVERIFY(p.screen.cells[std::size_t(cellIndex(2, 4))].framed);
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
        QVERIFY2(q(p.sentence).startsWith(inLanguage("Ａ（横%1，縦%2）の位置が，", "A at column %1, row %2 does not fit ")
                                              .arg(wrong.x)
                                              .arg(wrong.y)),
                 qPrintable(q(p.sentence)));
        QVERIFY(p.screen.cells[std::size_t(cellIndex(wrong))].framed);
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
    // A wrong check frames the lookouts that do not match, until the next
    // move, and F4 names them.
    void aWrongCheckFramesItsLookouts()
    {
        Sample s;
        s.play.handle(press({3, 4}), false);  // Ａ, where it is not
        const Presentation checked = s.play.handle(chosen(Command::check), false);
        QVERIFY(checked.box);
        std::vector<Cell> framed;
        for (const Lookout &l : lookouts)
            if (s.play.now().screen.cells[std::size_t(cellIndex(l.cell))].framed)
                framed.push_back(l.cell);
        // Ａ on (3, 4) is seen from the left of row 4 and the bottom of
        // column 3, where the puzzle's lookouts show others; and where Ａ
        // should be seen, nobody is.
        QVERIFY(framed.size() >= 2);
        const QString heard = q(s.play.handle(reading(Reading::lookouts), true).sentence);
        QVERIFY2(heard.contains(inLanguage("枠で囲んだのぞき窓：", "Framed: ")), qPrintable(heard));
        QVERIFY(heard.contains(inLanguage("左ののぞき窓（縦4）", "the left lookout of row 4")) ||
                heard.contains(inLanguage("下ののぞき窓（横3）", "the bottom lookout of column 3")));
        // The cursor moves and they stay; a move takes them away.
        s.play.handle(key(BoardKey::right), true);
        QVERIFY(s.play.now().screen.cells[std::size_t(cellIndex(framed.front()))].framed);
        s.play.handle(press({5, 6}), false);
        for (const Cell &at : framed)
            QVERIFY(!s.play.now().screen.cells[std::size_t(cellIndex(at))].framed);
    }

    // A level chosen during a puzzle is said, on screen and aloud, and
    // comes with the next one.
    void aLevelChosenDuringAPuzzleComesNext()
    {
        Sample s;
        const Presentation p = s.play.handle(input::LevelChosen{Level::hard}, false);
        QCOMPARE(q(p.sentence), inLanguage("次の問題の難易度は「むずかしい」です。", "Difficulty for the next puzzle: Hard."));
        QCOMPARE(p.note, p.sentence);
        QCOMPARE(s.play.state().record.puzzles, Record::Counter(1));
    }

    // Game → Practise: for each rule, positions whose next step, as the hint
    // finds it from what stands and is marked, needs that rule and no easier.
    void practiceNeedsItsRule_data()
    {
        QTest::addColumn<Rule>("rule");
        QTest::newRow("nobody seen") << Rule::nobodySeen;
        QTest::newRow("crossing") << Rule::crossing;
        QTest::newRow("first on the line") << Rule::firstOnLine;
        QTest::newRow("unseen person") << Rule::unseenPerson;
        QTest::newRow("if then") << Rule::ifThen;
    }
    void practiceNeedsItsRule()
    {
        QFETCH(Rule, rule);
        const int positions = englishSpoken() ? 5 : 200;
        for (int seed = 1; seed <= positions; ++seed) {
            Play play(seededRandom(std::uint64_t(seed) * 104729));
            const Presentation p = play.handle(input::PractiseChosen{rule}, true);
            QVERIFY2(q(p.sentence).contains(inLanguage("練習：次の一手は「", "Practice: the next step needs ")),
                     qPrintable(q(p.sentence)));
            QVERIFY(play.state().position.is(Phase::solving));
            play.handle(chosen(Command::hint), true);
            const std::optional<Deduction::Step> &next = play.state().position.hintStep;
            QVERIFY2(next && next->rule == rule,
                     qPrintable(QString("seed %1: the next step's rule is %2").arg(seed).arg(next ? int(next->rule) : -1)));
        }
    }

    // After the box of a right answer, the note and the reader say how long
    // the window was active on the puzzle and how many hints it took.
    void aSolveSaysItsTimeAndHints_data()
    {
        QTest::addColumn<int>("hints");
        QTest::addColumn<QString>("ja");
        QTest::addColumn<QString>("en");
        QTest::newRow("none") << 0 << "4分12秒で解きました。ヒントは使いませんでした。" << "Solved in 4:12 with no hints.";
        QTest::newRow("one") << 1 << "4分12秒で解きました。ヒントは1回です。" << "Solved in 4:12 with 1 hint.";
        QTest::newRow("three") << 3 << "4分12秒で解きました。ヒントは3回です。" << "Solved in 4:12 with 3 hints.";
    }
    void aSolveSaysItsTimeAndHints()
    {
        QFETCH(int, hints);
        QFETCH(QString, ja);
        QFETCH(QString, en);
        const QString told = inLanguage(ja, en);
        std::int64_t now = 0;
        ScriptedRandom random{samplePuzzleDraws()};
        Play play(random.source(), [&now] { return now; });
        play.handle(chosen(Command::newPuzzle), true);
        for (int h = 0; h < hints; ++h)
            play.handle(chosen(Command::hint), true);
        for (int p = 0; p < personCount; ++p) {
            play.handle(selectButton(static_cast<Symbol>(symbol::personA + p)), false);
            play.handle(press(samplePersons[std::size_t(p)]), false);
        }
        now = 252000;
        const Presentation checked = play.handle(chosen(Command::check), false);
        QVERIFY(play.state().position.is(Phase::solved));
        QVERIFY(checked.box);
        QCOMPARE(q(checked.sentence), told);
        QCOMPARE(q(checked.note), told);
        // A wrong answer says nothing of time.
        if (hints == 0) {
            ScriptedRandom again{samplePuzzleDraws()};
            Play wrong(again.source(), [&now] { return now; });
            wrong.handle(chosen(Command::newPuzzle), true);
            wrong.handle(press(samplePersons[1]), false);
            QVERIFY(q(wrong.handle(chosen(Command::check), false).sentence).isEmpty());
        }
    }

    // Game → Puzzle of the Day: the date's puzzle on the board, its date and
    // level said; refused while a puzzle is made.
    void thePuzzleOfTheDayComesWithItsDate()
    {
        using namespace std::chrono;
        Play play(seededRandom(1));
        const input::DailyChosen sunday{year_month_day{year{2027}, month{1}, day{3}}};
        const Presentation p = play.handle(sunday, true);
        QCOMPARE(q(play.puzzleCode()), QString("LK1-219R2-RS5AR-004G3-YA6J0-HG030-88S"));
        // After the cursor's square, as for any new puzzle; seen in the note.
        const QString told = inLanguage("今日の問題（2027年1月3日）です。難易度は「ふつう」です。",
                                        "The puzzle of the day for 2027-01-03. Difficulty: Medium.");
        QVERIFY2(q(p.sentence).endsWith(told), qPrintable(q(p.sentence)));
        QVERIFY2(q(p.note).contains(told), qPrintable(q(p.note)));
        QVERIFY(play.state().position.is(Phase::solving));
        QCOMPARE(play.state().record.drawnAt, Level::medium);
        // The same day again is the same puzzle; another day another.
        play.handle(sunday, true);
        QCOMPARE(q(play.puzzleCode()), QString("LK1-219R2-RS5AR-004G3-YA6J0-HG030-88S"));
        play.handle(input::DailyChosen{year_month_day{year{2027}, month{1}, day{4}}}, true);
        QCOMPARE(q(play.puzzleCode()), QString("LK1-20K20-8WS1J-5PDM3-7ZRG3-FGGEW-50H"));
        // Played again on a later date, from the statistics, it says its date.
        const Presentation later = play.handle(input::DailyChosen{sunday.date, year{2027} / January / 9}, true);
        QCOMPARE(q(play.puzzleCode()), QString("LK1-219R2-RS5AR-004G3-YA6J0-HG030-88S"));
        const QString again = inLanguage("2027年1月3日の「今日の問題」です。難易度は「ふつう」です。",
                                         "The puzzle of the day for 2027-01-03. Difficulty: Medium.");
        QVERIFY2(q(later.sentence).endsWith(again), qPrintable(q(later.sentence)));
        QCOMPARE(play.state().record.day, (Record::Day{sunday.date, false}));
        play.handle(chosen(Command::startMaking), false);
        const Presentation refused = play.handle(sunday, true);
        QVERIFY(play.state().position.is(Phase::making));
        QVERIFY(!q(refused.note).isEmpty());
    }

    // Game → Copy Result: one line for a friend, only of a solved puzzle of
    // the day; it names no square, so it gives nothing of the answer away.
    void theResultLineGivesNothingAway()
    {
        using namespace std::chrono;
        std::int64_t now = 0;
        Play play(seededRandom(1), [&now] { return now; });
        const auto copied = [&play] { return play.handle(chosen(Command::copyResult), false); };
        const QString refusal = inLanguage("結果をコピーできるのは，今日の問題を解いたあとです。",
                                           "Copy Result works once you have solved a puzzle of the day.");
        const auto refused = [&] {
            const Presentation p = copied();
            QVERIFY(p.clipboard.empty());
            QCOMPARE(q(p.sentence), refusal);
        };
        refused();  // no puzzle yet
        const input::DailyChosen sunday{year{2027} / January / 3};
        const auto solve = [&play] {
            for (const Input &in : answering(*play.state().answers.first))
                play.handle(in, false);
        };
        play.handle(sunday, true);
        refused();  // not yet solved
        play.handle(chosen(Command::hint), false);
        play.handle(chosen(Command::hint), false);
        now = 252000;
        solve();
        const Presentation p = copied();
        const QString code = "LK1-219R2-RS5AR-004G3-YA6J0-HG030-88S";
        QCOMPARE(q(p.clipboard),
                 inLanguage("ルミカド　今日の問題　2027年1月3日（ふつう）：4分12秒で解きました（ヒント2回）。コード：" + code,
                            "Lumikado puzzle of the day, 2027-01-03 (Medium): solved in 4:12 with 2 hints. Code: " + code));
        QCOMPARE(q(p.sentence), inLanguage("結果をコピーしました。答えは書かれていないので，そのまま友だちに送れます。",
                                           "Result copied. It gives nothing of the answer away, so you can send it to a friend as it is."));
        // After a look at the solution, the line says so.
        play.handle(sunday, true);
        play.handle(chosen(Command::showSolution), false);
        refused();  // the solution shown is no solve
        play.handle(chosen(Command::undo), false);
        solve();
        QVERIFY2(q(copied().clipboard).contains(inLanguage("：答えを見てから解きました。", ": solved after seeing the solution.")),
                 qPrintable(q(copied().clipboard)));
        // Any other puzzle solved has no result to copy.
        play.handle(chosen(Command::newPuzzle), true);
        solve();
        QVERIFY(play.state().position.is(Phase::solved));
        refused();
    }

    // Help → Solving Techniques: each rule, in the order of the Practise
    // menu, with what it says and a real step of it drawn on a small board.
    void eachRuleIsTaughtByARealStep()
    {
        const Lessons taught = lessons();
        const std::vector<std::pair<Rule, QString>> rules = {
            {Rule::nobodySeen,
             inLanguage("何も見えないのぞき窓の視線の上には，誰もいません。",
                        "Nobody stands anywhere on the line of sight of a lookout that sees nobody.")},
            {Rule::crossing,
             inLanguage("のぞき窓から見える人は，そののぞき窓の視線の上にいます。同じ人が見えるのぞき窓が複数あれば，"
                        "その人は視線が交わるところにいます。",
                        "A person a lookout sees stands on its line of sight. Where several lookouts see the same "
                        "person, that person stands where their lines cross.")},
            {Rule::firstOnLine,
             inLanguage("のぞき窓から見えるのは，視線の上で最初にいる人です。のぞき窓とその人の間には，誰もいません。",
                        "A lookout sees the first person on its line of sight, so nobody stands between the lookout "
                        "and that person.")},
            {Rule::unseenPerson,
             inLanguage("どののぞき窓からも見えない人は，自分を通るどの視線でも，ほかの誰かの後ろに隠れています。",
                        "A person no lookout sees is hidden behind somebody else on every line of sight through "
                        "their square.")},
            {Rule::ifThen,
             inLanguage("ある人があるます目にいるとして考えを進め，のぞき窓と合わなくなれば，その人はそこにはいません。",
                        "Suppose a person stands on a square and follow where it leads: if the lookouts can then no "
                        "longer be right, that person is not there.")},
        };
        QCOMPARE(q(taught.heading), inLanguage("解き方の手筋", "Solving Techniques"));
        QCOMPARE(taught.lessons.size(), rules.size());
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const Lesson &lesson = taught.lessons[i];
            QCOMPARE(lesson.rule, rules[i].first);
            QCOMPARE(q(lesson.about), rules[i].second);
            QVERIFY(q(lesson.example).startsWith(inLanguage("例：", "For example: ")));
            QCOMPARE(q(lesson.spoken), inLanguage(q(lesson.name) + "：" + q(lesson.about) + q(lesson.example),
                                                  q(lesson.name) + ". " + q(lesson.about) + " " + q(lesson.example)));
            // The step is one that solving its puzzle takes.
            const std::vector<Deduction::Step> steps =
                Deduction(withoutPersons(lesson.puzzle.squares), lesson.puzzle.seen).explanation();
            QVERIFY(std::find(steps.begin(), steps.end(), lesson.step) != steps.end());
            QCOMPARE(lesson.step.rule, lesson.rule);
            // The board draws that puzzle and that step: its lookouts framed,
            // what it reads, what it shows.
            int cited = 0, read = 0, emptied = 0;
            for (int x = 0; x < gridSize; ++x)
                for (int y = 0; y < gridSize; ++y) {
                    const LessonCell &cell = lesson.board[std::size_t(cellIndex(x, y))];
                    QCOMPARE(cell.lookout, isLookout(x, y));
                    cited += cell.cited;
                    read += cell.read;
                    emptied += cell.shownEmpty;
                    if (cell.cited)
                        QVERIFY(isLookout(x, y));
                    if (isInterior(x, y) && isMirrorOrFinish(lesson.puzzle.squares(x, y)))
                        QCOMPARE(cell.glyph, std::string(glyphs[std::size_t(lesson.puzzle.squares(x, y))]));
                }
            for (int e = 0; e < lookoutCount; ++e)
                QCOMPARE(lesson.board[std::size_t(cellIndex(lookouts[e].cell))].glyph,
                         std::string(glyphs[std::size_t(lesson.puzzle.seen[e])]));
            for (const int e : lesson.step.lookouts)
                QVERIFY(lesson.board[std::size_t(cellIndex(lookouts[e].cell))].cited);
            QCOMPARE(cited, int(lesson.step.lookouts.size()));
            QCOMPARE(read, std::popcount(lesson.step.looked));
            QCOMPARE(emptied, std::popcount(lesson.step.nobody));
            if (lesson.step.placed) {
                const LessonCell &there = lesson.board[std::size_t(cellIndex(*lesson.step.placed))];
                QVERIFY(there.shownPlaced);
                // Where the puzzle's answer has that person.
                QCOMPARE(lesson.puzzle.squares[*lesson.step.placed], *lesson.step.placedPerson);
            }
        }
    }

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
                    .endsWith(inLanguage("この行と列の印は2か所：縦8の横4と縦5の横1。",
                                         "2 marks on this row and column: column 4 of row 8 and column 1 of row 5.")));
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
        QCOMPARE(q(done.sentence), inLanguage("答えは2通りです。枠のます目で答えが分かれます。",
                                              "This puzzle has 2 solutions. The solutions differ on the framed squares."));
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
                // Short, but for what follows, which names its squares.
                const bool follows = q(p.sentence).startsWith(inLanguage("つまり，", "So "));
                QVERIFY2(words(q(p.sentence)) <= (follows ? 45 : 25), qPrintable(q(p.sentence)));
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
