// SPDX-License-Identifier: MIT
// What is kept between runs: the run read back exactly as it was written,
// whatever random play made of it; text that is not a run told apart as
// damaged or newer; the statistics each event adds to; stepping back out of
// making; and what the player is told of it, in each language.
#include <QtTest>

#include "game/words/keeping_texts.h"
#include "game/presentation/play.h"
#include "game/kept/saved_run.h"
#include "game/kept/statistics.h"
#include "game/words/statistics_texts.h"
#include "support/inputs.h"
#include "support/language.h"
#include "support/random_inputs.h"
#include "support/scripted_random.h"
#include "support/test_seed.h"

using namespace lumikado;
using namespace lumikado::testing;

namespace {

QString q(const std::string &s) { return QString::fromStdString(s); }

// A run of the sample puzzle, and more of it, with a clock the test moves on.
struct Sample {
    // Milliseconds as the play reads them. The lambda below captures `this`, so a test moves time
    // by assigning to this field; a copied Sample would go on reading the clock of the one it was
    // copied from.
    std::int64_t clock = 0;
    // Must stand before `play`: members are initialised in the order they are declared, and `play`
    // takes its source from this one.
    ScriptedRandom random{samplePuzzleDraws(8)};
    Play play{random.source(), [this] { return clock; }};
    // One puzzle is already open when a test begins, so the counters start at puzzle 1, try 1.
    Sample() { play.handle(chosen(Command::newPuzzle), true); }
    // Puts the five people where the sample puzzle has them and asks for the check. People already
    // on the board need not be cleared first: choosing a person and pressing another square moves
    // them, which statisticsCountEachEvent relies on after its wrong try.
    void solve()
    {
        // Side row p and entry p of samplePersons stand for the same person. The side button has
        // to come first, since a press places whoever is chosen at that moment.
        for (int p = 0; p < personCount; ++p) {
            play.handle(sideButton(p), false);
            play.handle(press(samplePersons[std::size_t(p)]), false);
        }
        play.handle(chosen(Command::check), false);
    }
};

// The text of a run with one line changed: `key`'s value replaced, or the
// line taken out where `value` is null.
std::string withLine(std::string text, const std::string &key, const char *value)
{
    // The newline before the key and the space after it make this match a whole key at the start
    // of a line: `right` does not find `right-while-making`. The first line has no newline before
    // it, so the header cannot be changed this way. A key that is absent leaves the text as it
    // was.
    const std::size_t at = text.find("\n" + key + " ");
    if (at == std::string::npos)
        return text;
    const std::size_t end = text.find('\n', at + 1);
    // `at` is the newline before the line, so the line starts at `at + 1` and, with its own
    // newline, is `end - at` long. In "a 1\nb 2\nc 3\n" with key `b`, `at` is 3 and `end` is 7:
    // four characters from index 4 go, which is "b 2\n".
    text.replace(at + 1, end - at, value ? key + " " + value + "\n" : std::string());
    return text;
}

}  // namespace

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, which has to know these
// enums before the tests use them. The macro belongs at global scope, hence its place outside the
// unnamed namespace.
Q_DECLARE_METATYPE(SavedProblem)
Q_DECLARE_METATYPE(Level)

class TestKeeping : public QObject {
    Q_OBJECT

private slots:
    // Random play reaches every kind of run: each, written and read back
    // after every step, is the same state and cursor.
    void everyRunReadsBackAsItWas()
    {
        // One seed feeds both the generator that chooses the steps and the source the play draws
        // from, so the same seed and length give the same run again.
        const RandomRun run = startRandomRun("LUMIKADO_EVENTS", 3000, "steps");
        std::mt19937_64 draw(run.seed);
        // The clock gives a random reading at each call and so jumps backwards as well as
        // forwards; the state has to read back even then. It takes its numbers from `draw`, so how
        // often the play reads the clock also changes which steps follow.
        Play play(seededRandom(run.seed), [&draw] { return static_cast<std::int64_t>(draw() % 100000); });
        bool made = false, solved = false, shown = false, hinted = false;
        // After the random steps, one of each kind of run, whatever the
        // draws reached: a hint, a solve, a shown solution, a puzzle made.
        std::vector<std::vector<Input>> scripted = {{chosen(Command::stopMaking)}, {chosen(Command::newPuzzle)},
                                                    {chosen(Command::hint)}};
        // The six extra rounds are k = 0 to 5: stop making, new puzzle, hint, solve, show a
        // solution, start making.
        for (long long i = 0; i < run.length + 6; ++i) {
            std::vector<Input> step;
            if (i < run.length) {
                step = randomStep(draw, play.state());
            } else if (const long long k = i - run.length; k < 3) {
                // The order matters. Stopping first leaves any making the random steps ended in,
                // so the new puzzle is one to solve; the hint is then given on it, and the next
                // round solves that same puzzle.
                step = scripted[std::size_t(k)];
            } else if (k == 3) {
                for (int p = 0; p < personCount; ++p) {
                    step.push_back(sideButton(p));
                    // The whole step is gathered before any of it is handled, so the answer is
                    // read from the state as it was before the first press. Dereferencing `first`
                    // needs a puzzle that has an answer, which the new puzzle of round k = 1
                    // provides.
                    step.push_back(press((*play.state().answers.first)[std::size_t(p)]));
                }
                step.push_back(chosen(Command::check));
            } else {
                // The last round starts making on top of the shown solution, so that there is a
                // run set aside to be written and read back.
                step = {chosen(k == 4 ? Command::newPuzzle : Command::startMaking)};
                if (k == 4)
                    step.push_back(chosen(Command::showSolution));
            }
            // The second argument of handle is drawn anew for each input, so both values are mixed
            // even within one step. The reading back below happens once the whole step is done,
            // not after each input.
            for (const Input &input : step)
                play.handle(input, draw() % 2 == 0);
            const ReadRun read = readSavedRun(play.savedText());
            QVERIFY2(read.run, qPrintable(QString("step %1:\n%2").arg(i).arg(q(play.savedText()))));
            QVERIFY2(read.run->state == play.state(), qPrintable(QString("step %1").arg(i)));
            // The cursor is kept beside the state, not in it, so equal states say nothing about it
            // and its three parts are compared one by one.
            const Cursor &cursor = play.rules().cursor();
            QVERIFY(read.run->cursor.cell == cursor.cell && read.run->cursor.shown == cursor.shown &&
                    read.run->cursor.typedColumn == cursor.typedColumn);
            // Once set, a flag stays set: each tells whether that kind of run was written and read
            // back at least once.
            made |= !play.state().beforeMaking.empty();
            solved |= play.state().position.is(Phase::solved);
            shown |= play.state().position.is(Phase::solutionShown);
            hinted |= play.state().position.hintStep.has_value();
        }
        // Without this the test could pass having tried only plain runs, for instance after a
        // change to how random steps are drawn.
        QVERIFY(made && solved && shown && hinted);
    }

    void badTextIsToldApart_data()
    {
        // The column names and types must match the QFETCH lines of the test below, which look
        // them up by name.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<SavedProblem>("problem");
        // A true saved text is the base for many of the rows, so that what surrounds the damage is
        // what the play really writes.
        Sample s;
        s.play.handle(press({3, 4}), false);
        const std::string good = s.play.savedText();
        // The text goes through a byte array with its length, so the row of 4096 zero characters
        // keeps all of them instead of ending at the first.
        const auto row = [](const char *name, const std::string &text, SavedProblem problem) {
            QTest::newRow(name) << QByteArray::fromStdString(text) << problem;
        };
        row("empty", "", SavedProblem::damaged);
        row("cut short inside a line", good.substr(0, good.size() / 2), SavedProblem::damaged);
        // The text closes with the line `end`, and rfind finds that last one. What remains is
        // whole lines with nothing wrong in them, so only the missing end can give the cut away.
        row("cut short at a line", good.substr(0, good.rfind("end\n")), SavedProblem::damaged);
        // Even one character short counts as cut: `end` without its newline is refused.
        row("no last newline", good.substr(0, good.size() - 1), SavedProblem::damaged);
        row("another kind", "lumikado statistics 1\nend\n", SavedProblem::damaged);
        // The version has to be judged before the fields. Version 3 is one past the version
        // written now, and its second line is no field this reader knows, yet the answer must be
        // newer and not damaged.
        row("newer", "lumikado state 3\nwhatever it holds\nend\n", SavedProblem::newer);
        row("version 0", "lumikado state 0\nend\n", SavedProblem::damaged);
        row("zeros", std::string(4096, '\0'), SavedProblem::damaged);
        // Dropping the last 4 characters takes off "end\n", which is put back after the added
        // line. The text already has a `puzzles` line, so this one is the second.
        row("a field twice", good.substr(0, good.size() - 4) + "puzzles 2\nend\n", SavedProblem::damaged);
        row("a field unknown", good.substr(0, good.size() - 4) + "colour red\nend\n", SavedProblem::damaged);
        row("a field missing", withLine(good, "marks", nullptr), SavedProblem::damaged);
        row("a counter below zero", withLine(good, "puzzles", "-1"), SavedProblem::damaged);
        // A number that parses well is still held to a bound.
        row("a counter past its top", withLine(good, "wrong", "40000"), SavedProblem::damaged);
        row("a symbol unknown", withLine(good, "board", "..Z..... ........ ........ ........ "
                                                         "........ ........ ........ ........"),
            SavedProblem::damaged);
        row("seven rows", withLine(good, "board", "........ ........ ........ ........ ........ ........ ........"),
            SavedProblem::damaged);
        // Rows run from the top, row 8, downwards, so the sixth and seventh groups put the two A
        // on column 3 at rows 3 and 2.
        row("a person on two squares", withLine(good, "board", "........ ........ ........ ........ "
                                                                "........ ..A..... ..A..... ........"),
            SavedProblem::damaged);
        // The puzzle's own squares are kept apart from the board in play, so the two can
        // contradict each other. A wholly empty board lacks the mirrors the sample puzzle has.
        row("mirrors unlike the puzzle's", withLine(good, "board", "........ ........ ........ ........ "
                                                                    "........ ........ ........ ........"),
            SavedProblem::damaged);
        row("the cursor on a corner", withLine(good, "cursor", "0,0 shown -"), SavedProblem::damaged);
        // The third part of the line is the typed column; 10 here and -1 in the next row are both
        // outside what it may hold.
        row("a typed column past 9", withLine(good, "cursor", "1,8 shown 10"), SavedProblem::damaged);
        row("a typed column below 0", withLine(good, "cursor", "1,8 shown -1"), SavedProblem::damaged);
        row("a hint rung of 4", withLine(good, "hint-rung", "4"), SavedProblem::damaged);
        // `yes` is a proper value for this field; it is the phase that rules it out, as a run is
        // set aside only while making.
        row("a run before making while solving",
            withLine(good, "making-before", "yes"), SavedProblem::damaged);
        row("a level unknown", withLine(good, "level", "impossible"), SavedProblem::damaged);
        row("a set too short", withLine(good, "marks", "ff"), SavedProblem::damaged);
        // 225 is a whole number of steps of 25, so it is the upper bound that refuses it; 130 in
        // the next row lies within the bounds and fails on the step.
        row("a zoom past 200 %", withLine(good, "zoom", "225"), SavedProblem::damaged);
        row("a zoom between steps", withLine(good, "zoom", "130"), SavedProblem::damaged);
    }
    void badTextIsToldApart()
    {
        QFETCH(QByteArray, text);
        QFETCH(SavedProblem, problem);
        // The conversion keeps zero characters too, so the reader gets the row's text at its full
        // length.
        const ReadRun read = readSavedRun(text.toStdString());
        // A refused text must give no run at all, not a part of one beside the problem.
        QVERIFY(!read.run);
        QCOMPARE(read.problem, problem);
    }

    // The fields a person reads: the board as it is shown, top row first.
    void theTextReadsAsTheBoard()
    {
        Sample s;
        // No side button is pressed before this, so the first person is the one chosen when a
        // puzzle opens.
        s.play.handle(press({1, 8}), false);  // Ａ at the top left
        const QString text = q(s.play.savedText());
        QVERIFY(text.startsWith("lumikado state 2\n"));
        QVERIFY(text.endsWith("\nend\n"));
        // The doubled backslash is C++ escaping: the text holds A on column 1 and a single mirror
        // character on column 2, then six empty squares.
        QVERIFY(text.contains("\nboard A\\......"));
        // A's square is written column first, and a dash stands for each of the four people not
        // yet on the board.
        QVERIFY(text.contains("\nplaced 1,8 - - - - "));
        // Searching for the four lines in one piece fixes their order as well as their values.
        QVERIFY(text.contains("\npuzzles 1\ntry 1\nright 0\nwrong 0\n"));
    }

    // The zoom is kept with the run; a file from before the zoom has none
    // and reads as the window's own size.
    void theZoomIsKept()
    {
        Sample s;
        // Each zoom in adds 25 to the starting 100, so two of them make 150.
        s.play.handle(chosen(Command::zoomIn), false);
        s.play.handle(chosen(Command::zoomIn), false);
        const std::string text = s.play.savedText();
        QVERIFY(q(text).contains("\nzoom 150\n"));
        const ReadRun read = readSavedRun(text);
        QVERIFY(read.run);
        QCOMPARE(read.run->view.zoom, 150);
        // A missing zoom is forgiven where a missing `marks` line is damage. Making this field
        // required would refuse runs written before it existed.
        const ReadRun older = readSavedRun(withLine(text, "zoom", nullptr));
        QVERIFY(older.run);
        QCOMPARE(older.run->view.zoom, 100);
        // The zoom belongs to the view and not to the state, so the states are equal although one
        // reads 150 and the other 100.
        QVERIFY(older.run->state == s.play.state());
    }

    // Stopping brings back the run as it was, counters, placements and all;
    // only the level and the zoom chosen meanwhile stay.
    void stoppingBringsBackTheRunBefore()
    {
        Sample s;
        s.play.handle(press({3, 4}), false);
        s.play.handle(chosen(Command::check), false);  // wrong: try 2
        s.play.handle(key(BoardKey::mark), true);
        // A copy, since the inputs that follow change the play's own state.
        const State before = s.play.state();
        s.play.handle(chosen(Command::startMaking), false);
        s.play.handle(press({4, 4}), false);
        s.play.handle(input::LevelChosen{Level::hard}, false);
        s.play.handle(chosen(Command::zoomIn), false);
        QVERIFY(s.play.state().position.is(Phase::making));
        const Presentation p = s.play.handle(chosen(Command::stopMaking), false);
        // The expected run is the one from before with the level alone changed, so comparing whole
        // records also catches a counter that making had moved.
        State expected = before;
        expected.record.level = Level::hard;
        const State &after = s.play.state();
        QVERIFY(after.puzzle == expected.puzzle);
        QVERIFY(after.position == expected.position);
        QVERIFY(after.record == expected.record);
        QCOMPARE(s.play.rules().view().zoom, 125);
        // The puzzle's moves are back, and stopping is the latest of them.
        QCOMPARE(after.history.undo.size(), before.history.undo.size() + 1);
        // std::equal with three iterators trusts the second range to be at least as long as the
        // first. The size comparison above ends the test if it is not, so it has to stay ahead of
        // this line.
        QVERIFY(std::equal(before.history.undo.begin(), before.history.undo.end(), after.history.undo.begin()));
        QVERIFY(after.history.undo.back().kind == Move::Kind::stopMaking);
        QVERIFY(p.keyboardOnBoard);
        QVERIFY(q(p.note).contains(inLanguage("作るのをやめて，前の問題に戻りました。",
                                                  "Stopped making. Your previous puzzle is back as you left it.")));
        // Not making: nothing to stop, and the menu offers none.
        const State now = s.play.state();
        QVERIFY(s.play.handle(chosen(Command::stopMaking), false).sentence.empty());
        // Comparing the whole state covers the history too: a stop that does nothing must not add
        // a move to undo.
        QVERIFY(s.play.state() == now);
        // A finished puzzle leaves nothing to step back to.
        s.play.handle(chosen(Command::startMaking), false);
        // The same placements as in Sample::solve but without the check command, as the puzzle is
        // being made here and not solved.
        for (int p = 0; p < personCount; ++p) {
            s.play.handle(sideButton(p), false);
            s.play.handle(press(samplePersons[std::size_t(p)]), false);
        }
        s.play.handle(finishButton(), false);
        s.play.handle(finishButton(), false);
        QVERIFY(!s.play.state().position.is(Phase::making));
        QVERIFY(s.play.state().beforeMaking.empty());
    }

    // The time counts while a puzzle is open and stops once it is solved.
    void statisticsCountEachEvent()
    {
        Sample s;
        s.clock = 5000;
        s.play.handle(press({3, 4}), false);
        s.play.handle(chosen(Command::check), false);  // wrong
        s.clock = 65000;
        // The puzzle was opened at reading 0 and is solved at 65000, with the wrong check in
        // between. The time of a puzzle therefore runs on through a failed try.
        s.solve();
        s.clock = 99000;
        s.play.handle(chosen(Command::check), false);  // already solved: no check counted
        Statistics st = s.play.statistics();
        QCOMPARE(st.rightChecks, 1);
        QCOMPARE(st.wrongChecks, 1);
        QCOMPARE(st.withoutHint, 1);
        QCOMPARE(st.streak, 1);
        const Level level = Level::classic;  // the sample comes from the classic draw
        QCOMPARE(st.solved[std::size_t(level)].count, 1);
        // 65000 - 0 from the opening to the solve. The 34000 that pass until the clock reads 99000
        // come after it and are not added.
        QCOMPARE(st.solved[std::size_t(level)].times, std::vector<std::int64_t>{65000});

        // A hint: solved, but not without one.
        s.play.handle(chosen(Command::newPuzzle), false);
        s.play.handle(chosen(Command::hint), false);
        s.solve();
        // A fresh copy is needed: `st` still holds the numbers from before the second puzzle.
        st = s.play.statistics();
        QCOMPARE(st.withoutHint, 1);
        // A hint costs the count of solves without one, which stays at 1, but it does not end the
        // streak, which goes from 1 to 2.
        QCOMPARE(st.streak, 2);
        QCOMPARE(st.longestStreak, 2);
        // Making and stopping leaves the streak; a shown solution ends it.
        s.play.handle(chosen(Command::newPuzzle), false);
        s.play.handle(chosen(Command::startMaking), false);
        s.play.handle(chosen(Command::stopMaking), false);
        QCOMPARE(s.play.statistics().streak, 2);
        s.play.handle(chosen(Command::showSolution), false);
        QCOMPARE(s.play.statistics().streak, 0);
        QCOMPARE(s.play.statistics().solutionsShown, 1);
        // The longest streak keeps its 2 when the current one falls to 0.
        QCOMPARE(s.play.statistics().longestStreak, 2);
        // A puzzle left unsolved for another ends the streak too.
        s.play.handle(chosen(Command::newPuzzle), false);
        s.solve();
        QCOMPARE(s.play.statistics().streak, 1);
        // Two new puzzles are needed. The first leaves a solved puzzle and keeps the streak; the
        // second leaves one unsolved, and that is what brings it to 0.
        s.play.handle(chosen(Command::newPuzzle), false);
        s.play.handle(chosen(Command::newPuzzle), false);
        QCOMPARE(s.play.statistics().streak, 0);
    }

    // Each solve counts under its level, written out: a computer puzzle
    // under the draw it came from, whatever its grade; one from a code
    // under its own grade, or classic where it has none.
    void eachSolveCountsUnderItsLevel_data()
    {
        QTest::addColumn<QString>("code");  // "" for the sample's classic draw
        QTest::addColumn<Level>("level");
        QTest::newRow("a classic draw") << "" << Level::classic;
        // The same code as in the next row, but played as a draw. The pair shows that the way a
        // puzzle came to the board decides the level, not the puzzle itself.
        QTest::newRow("a classic draw that grades easy") << "draw LK1-226G6-VW47H-B62V7-XE5PD-PF5B2-0GD" << Level::classic;
        QTest::newRow("a code that grades easy") << "LK1-226G6-VW47H-B62V7-XE5PD-PF5B2-0GD" << Level::easy;
        QTest::newRow("a code that grades medium") << "LK1-23EWP-Q4FC5-APWCQ-V760Q-4H006-KG1" << Level::medium;
        QTest::newRow("a code that grades hard") << "LK1-23YQ7-FSDFF-62TT0-FMM28-D0804-7C5" << Level::hard;
        QTest::newRow("a code of several answers") << "LK1-22G15-SA06M-H87H0-KGCH3-4545S-TGW" << Level::classic;
    }
    void eachSolveCountsUnderItsLevel()
    {
        QFETCH(QString, code);
        QFETCH(Level, level);
        const bool drawn = code.isEmpty() || code.startsWith("draw ");
        // Section -1 is the last part between spaces: the code itself out of "draw LK1-…", a bare
        // code unchanged, and nothing from an empty string.
        const std::string written = code.section(' ', -1).toStdString();
        // Three cases: the sample's draws, the draws that lead to the given code, or an empty
        // script for a code that is typed in.
        ScriptedRandom random{code.isEmpty() ? samplePuzzleDraws() : drawn ? drawsOfCode(written) : std::vector<double>{}};
        Play play{random.source()};
        play.handle(drawn ? chosen(Command::newPuzzle) : codeTyped(written), true);
        QVERIFY(play.state().record.puzzles == 1);
        // These inputs have to include the check as well as the placements, since nothing else
        // here asks for it and the puzzle must be solved afterwards.
        for (const Input &in : answering(*play.state().answers.first))
            play.handle(in, false);
        QVERIFY(play.state().position.is(Phase::solved));
        // Going through all the levels also catches a solve counted under two of them.
        for (int l = 0; l < levelCount; ++l)
            QCOMPARE(play.statistics().solved[std::size_t(l)].count, l == int(level) ? 1 : 0);
    }

    // The puzzles of the days, played through the rules: "solve 2@3" solves
    // the puzzle of January 2nd on the 3rd; "open" leaves it unsolved,
    // "show" shows its solution, "peek" shows it, undoes that and solves.
    void theDaysInARow_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("inARow");
        QTest::addColumn<int>("longest");
        QTest::newRow("three days solved") << "solve 1@1 solve 2@2 solve 3@3" << 3 << 3 << 3;
        // A day that is not over does not break the row: with the 3rd still unplayed, the count
        // runs back from the 2nd and gives 2.
        QTest::newRow("today still to play") << "solve 1@1 solve 2@2" << 3 << 2 << 2;
        QTest::newRow("today opened, not solved") << "solve 1@1 solve 2@2 open 3@3" << 3 << 2 << 2;
        // On the 4th the missed day is the 3rd. It is over and unsolved, so the row is 0 while the
        // longest stays 2.
        QTest::newRow("yesterday missed") << "solve 1@1 solve 2@2" << 4 << 0 << 2;
        QTest::newRow("a day missed between") << "solve 1@1 solve 3@3" << 3 << 1 << 1;
        // The 2nd was solved on the 3rd and not on its date, so it counts for neither row and only
        // the 3rd remains.
        QTest::newRow("a missed day played later") << "solve 1@1 solve 2@3 solve 3@3" << 3 << 1 << 1;
        QTest::newRow("a solution seen") << "solve 1@1 show 2@2 solve 3@3" << 3 << 1 << 1;
        // Unlike a puzzle merely opened, a solution seen today ends the row at once, although the
        // 1st and 2nd were solved.
        QTest::newRow("today's solution seen") << "solve 1@1 solve 2@2 show 3@3" << 3 << 0 << 2;
        QTest::newRow("solved after a look") << "solve 1@1 peek 2@2" << 2 << 0 << 1;
        // What a day earned is not lost: showing the solution after the solve changes nothing. The
        // next row has the opposite order and earns nothing.
        QTest::newRow("a solved day played again") << "solve 1@1 show 1@1 open 1@1" << 1 << 1 << 1;
        QTest::newRow("a seen day played again") << "show 1@1 solve 1@1" << 1 << 0 << 0;
        // Today is the 2nd, so the 3rd and 4th lie ahead and the current row is 1. The longest row
        // takes the days by date and not by order of play: 2, 3 and 4 make 3.
        QTest::newRow("the clock set back") << "solve 3@3 solve 4@4 solve 2@2" << 2 << 1 << 3;
        QTest::newRow("another puzzle between") << "solve 1@1 new solve 2@2" << 2 << 2 << 2;
    }
    void theDaysInARow()
    {
        QFETCH(QString, script);
        QFETCH(int, today);
        QFETCH(int, inARow);
        QFETCH(int, longest);
        using namespace std::chrono;
        // The day type takes an unsigned number only, hence the cast.
        const auto january = [](int d) { return year{2027} / January / day{unsigned(d)}; };
        ScriptedRandom random{samplePuzzleDraws(4)};
        Play play{random.source()};
        const QStringList words = script.split(' ');
        for (int w = 0; w < words.size(); w += 2) {
            if (words[w] == "new") {
                play.handle(chosen(Command::newPuzzle), true);
                // `new` has no date after it, so the step of two must become one. In "solve 1@1
                // new solve 2@2" it stands at index 2; w drops to 1 and the loop takes it to 3,
                // the second `solve`.
                --w;
                continue;
            }
            // Before the @ is the day whose puzzle is played, after it the day on which that
            // happens.
            const QStringList dates = words[w + 1].split('@');
            play.handle(input::DailyChosen{january(dates[0].toInt()), january(dates[1].toInt())}, true);
            // Choosing a day again starts it afresh, even where it was solved or shown before. The
            // scripts that play one day more than once depend on this.
            QVERIFY(play.state().position.is(Phase::solving));
            if (words[w] == "show" || words[w] == "peek")
                play.handle(chosen(Command::showSolution), false);
            if (words[w] == "peek")
                play.handle(chosen(Command::undo), false);
            // `peek` passes through all three conditions in turn: shown, undone, then solved like
            // any other. It does reach the solved phase, so what keeps the day out of the row is
            // the solution seen.
            if (words[w] == "solve" || words[w] == "peek") {
                for (const Input &in : answering(*play.state().answers.first))
                    play.handle(in, false);
                QVERIFY(play.state().position.is(Phase::solved));
            }
        }
        // The current row depends on what day it is, so today is passed in; the longest one needs
        // only the statistics.
        QCOMPARE(daysInARow(play.statistics(), january(today)), inARow);
        QCOMPARE(longestDaysInARow(play.statistics()), longest);
    }

    // A day keeps what its first solve took; played again, nothing changes.
    void aDayKeepsItsFirstSolve()
    {
        using namespace std::chrono;
        const year_month_day date = year{2027} / January / 3;
        std::int64_t clock = 0;
        Play play{ScriptedRandom{{}}.source(), [&clock] { return clock; }};
        const auto solve = [&](bool hinted) {
            play.handle(input::DailyChosen{date}, true);
            // 4 minutes 12 seconds, added after the puzzle is opened and before its first input,
            // so that all of it counts as time spent on this puzzle.
            clock += 252000;
            if (hinted)
                play.handle(chosen(Command::hint), false);
            for (const Input &in : answering(*play.state().answers.first))
                play.handle(in, false);
        };
        // Opening a day is enough to enter it, with every flag unset and no time.
        play.handle(input::DailyChosen{date}, true);
        QCOMPARE(play.statistics().days, (std::vector<Statistics::Day>{{.date = date}}));
        solve(true);
        // The day was opened twice by now, yet one entry is expected: solving fills in the one
        // made at the first opening.
        const Statistics::Day first{.date = date, .solved = true, .onItsDate = true, .ms = 252000, .hints = 1};
        QCOMPARE(play.statistics().days, std::vector<Statistics::Day>{first});
        // This solve takes the same 252000 ms but uses no hint. An entry overwritten by it would
        // have 0 hints, so the 1 is what shows that the first solve was kept.
        solve(false);
        QCOMPARE(play.statistics().days, std::vector<Statistics::Day>{first});
        // The day on the board is kept with the run, and so goes on counting.
        const std::string text = play.savedText();
        QVERIFY(q(text).contains("\nday 2027-01-03 on-its-date\n"));
    }

    // At most `keptTimes` times are kept a level: a new one pushes out the oldest.
    void theNewestTimesAreKept()
    {
        // No play is needed here: `record` compares the standing before an event with the one
        // after it, so both are made by hand.
        Statistics st;
        std::vector<std::int64_t> full;
        // The list is filled exactly to its limit with 1000, 2000 and so on, so that one more
        // solve has to push something out.
        for (std::size_t i = 1; i <= Statistics::keptTimes; ++i)
            full.push_back(std::int64_t(i) * 1000);
        st.solved[std::size_t(Level::classic)] = {int(full.size()), full};
        Standing before;
        before.phase = Phase::solving;
        before.record.puzzles = 1;
        // Copied first, so that the three fields set below are the whole difference: the phase,
        // one more right answer and the time spent.
        Standing after = before;
        after.phase = Phase::solved;
        after.record.correctAnswers = 1;
        // Far shorter than the times already there, so a list that kept its best or sorted its
        // times would not pass the checks below.
        after.record.msSpent = 5;
        record(st, before, after);
        const std::vector<std::int64_t> &kept = st.solved[std::size_t(Level::classic)].times;
        QCOMPARE(kept.size(), Statistics::keptTimes);
        QCOMPARE(kept.front(), std::int64_t(2000));
        QCOMPARE(kept.back(), std::int64_t(5));
        // The count goes on past the list, so the number solved cannot be taken from how many
        // times are kept.
        QCOMPARE(st.solved[std::size_t(Level::classic)].count, int(Statistics::keptTimes) + 1);
    }

    void bestAndMedian_data()
    {
        QTest::addColumn<std::vector<std::int64_t>>("times");
        QTest::addColumn<qint64>("best");
        QTest::addColumn<qint64>("median");
        QTest::newRow("one") << std::vector<std::int64_t>{7000} << qint64(7000) << qint64(7000);
        // Out of order on purpose: sorted, these are 1000, 5000 and 9000, with 5000 in the middle.
        QTest::newRow("odd") << std::vector<std::int64_t>{9000, 1000, 5000} << qint64(1000) << qint64(5000);
        // Sorted, the two in the middle are 2000 and 4000, and their mean is 3000.
        QTest::newRow("even") << std::vector<std::int64_t>{4000, 1000, 2000, 9000} << qint64(1000) << qint64(3000);
    }
    void bestAndMedian()
    {
        QFETCH(std::vector<std::int64_t>, times);
        QFETCH(qint64, best);
        QFETCH(qint64, median);
        const Statistics::Solved solved{int(times.size()), times};
        // The cast gives both sides the same type, which QCOMPARE requires; std::int64_t is not
        // the same type as qint64 on every platform.
        QCOMPARE(qint64(*bestTime(solved)), best);
        QCOMPARE(qint64(*medianTime(solved)), median);
        // With nothing solved there is no time at all, as opposed to a time of zero.
        QVERIFY(!bestTime({}) && !medianTime({}));
    }

    void statisticsReadBackAndRefuseDamage()
    {
        Statistics st;
        st.solved[1] = {2, {61000, 125000}};
        st.rightChecks = 3;
        st.wrongChecks = 4;
        st.withoutHint = 1;
        st.solutionsShown = 5;
        st.streak = 2;
        st.longestStreak = 7;
        st.hintsByRule[std::size_t(Rule::crossing)] = 3;
        st.hintsByRule[std::size_t(Rule::ifThen)] = 1;
        using namespace std::chrono;
        st.days = {{.date = year{2026} / December / 31, .solved = true, .onItsDate = true, .ms = 252000, .hints = 2},
                   {.date = year{2027} / January / 2, .solutionSeen = true},
                   {.date = year{2027} / January / 3, .solved = true, .onItsDate = false, .ms = 61000}};
        const std::string text = statisticsText(st);
        QVERIFY(readStatistics(text).statistics == st);
        // One number for each rule in the order of the enum, zeros included: the 3 for `crossing`
        // stands at index 1 and the 1 for `ifThen` at index 4.
        QVERIFY(q(text).contains("\nhints-by-rule 0 3 0 0 1 0\n"));
        // Each flag is written as a word for either case, then the milliseconds and the hints.
        // January 2nd was only looked at, and its unset date flag is written as `later`.
        QVERIFY(q(text).contains("\nday-2026-12-31 solved on-its-date solution-unseen 252000 2\n"
                                 "day-2027-01-02 unsolved later solution-seen 0 0\n"
                                 "day-2027-01-03 solved later solution-unseen 61000 0\n"));
        // Older files lack the days, and the first the hints by rule too.
        std::string second = text;
        for (const char *day : {"day-2026-12-31", "day-2027-01-02", "day-2027-01-03"})
            second = withLine(second, day, nullptr);
        // The header is replaced directly because withLine cannot reach the first line.
        second.replace(second.find("statistics 3"), 12, "statistics 2");
        Statistics older = st;
        older.days = {};
        QVERIFY(readStatistics(second).statistics == older);
        // Made from the second version's text, so it lacks the days as well as the hints by rule.
        std::string first = withLine(second, "hints-by-rule", nullptr);
        first.replace(first.find("statistics 2"), 12, "statistics 1");
        older.hintsByRule = {};
        QVERIFY(readStatistics(first).statistics == older);
        QCOMPARE(readStatistics("lumikado statistics 9\nend\n").problem, SavedProblem::newer);
        // Among these are a word for a number, a misspelt flag, a number left out, a number below
        // zero and a day February does not have. The replaced dates keep the length of 14, so the
        // rest of the line stays where it was.
        for (const std::string &bad :
             {text.substr(0, 40), withLine(text, "streak", "many"), withLine(text, "times-easy", "61000 x"),
              std::string("lumikado state 2\nend\n"), withLine(text, "day-2027-01-02", "unsolved later seen 0 0"),
              withLine(text, "day-2027-01-02", "unsolved later solution-seen 0"),
              withLine(text, "day-2027-01-02", "unsolved later solution-seen -1 0"),
              std::string(text).replace(text.find("day-2027-01-02"), 14, "day-2027-02-30"),
              std::string(text).replace(text.find("day-2027-01-02"), 14, "day-2027-1-02x")})
            QVERIFY(!readStatistics(bad).statistics);
    }

    // What is said at start-up and in the window, in each language.
    void initTestCase_data() { addLanguageColumn(); }
    // Qt calls this before each test and each of its rows. Together with the table of languages
    // above, every test in the class runs once for each language.
    void init() { speakRowLanguage(); }

    void theStartIsTold()
    {
        Sample s;
        s.play.handle(press({3, 4}), false);
        s.play.handle(sideButton(1), false);
        s.play.handle(press({4, 5}), false);
        // Two people on wrong squares make this a failed check, which moves the run on to try 2,
        // as the sentence below tells.
        s.play.handle(chosen(Command::check), false);
        State st = s.play.state();
        QCOMPARE(q(startSentence({.resumed = true}, st)),
                 inLanguage("前回の続きから：1問目の2回目，5人のうち2人を置いてあります。", "Welcome back: puzzle 1, try 2, 2 of 5 people placed."));
        // With a puzzle on the board and no news, there is nothing to say.
        QCOMPARE(q(startSentence({}, st)), QString());
        // An empty board says how to begin, where nothing else fills the note;
        // not where a code comes to the board next, nor while making.
        const QString wayIn = inLanguage("「ゲーム → 問題を解く」（Ctrl+N）で始めてください。問題の種類は「ゲーム → 難易度」で選べます。",
                                         "To begin, choose Game → New Puzzle (Ctrl+N). Game → Difficulty chooses the kind of puzzle.");
        // An empty board wins over `resumed`: there is no game to welcome the player back to.
        QCOMPARE(q(startSentence({.resumed = true}, State{})), wayIn);
        QCOMPARE(q(startSentence({}, State{})), wayIn);
        QCOMPARE(q(startSentence({.puzzleFollows = true}, State{})), QString());
        const StartNews bad{.run = StartNews::SetAside{KeptTrouble::damaged, "state.bad-2026-12-21-101500"}};
        // The bad news takes the note for itself, so the way to begin is left out even though the
        // board is empty.
        QVERIFY(!q(startSentence(bad, State{})).contains(wayIn));
        QCOMPARE(q(startSentence(bad, st)),
                 inLanguage("保存していた続きは壊れていたので，最初から始めます。そのファイルは state.bad-2026-12-21-101500 "
                            "として残しました。",
                            "The saved game was damaged, so this is a fresh start. The file is kept as "
                            "state.bad-2026-12-21-101500."));
        QCOMPARE(q(startSentence({.anotherRunning = true}, st)),
                 inLanguage("別のルミカドが起動中なので，こちらでは続きを保存しません。",
                            "Lumikado is already open in another window, so this window will not save your game."));
        QCOMPARE(q(startSentence({.cannotSave = true}, st)),
                 inLanguage("保存できません。このまま遊べますが，続きは残りません。",
                            "Cannot save: play on, but this game will not be kept."));
        s.play.handle(chosen(Command::startMaking), false);
        // While making, the sentence names no puzzle or try number, and it counts the people on
        // the board being made, not the two on the puzzle set aside.
        QCOMPARE(q(startSentence({.resumed = true}, s.play.state())),
                 inLanguage("前回の続きから：問題を作っています。5人のうち0人を置いてあります。",
                            "Welcome back: making a puzzle, 0 of 5 people placed."));
        // The phase alone is set and the board is empty, which shows that making by itself
        // silences the way to begin.
        State makingFirst;
        makingFirst.position.phase = Phase::making;
        QCOMPARE(q(startSentence({}, makingFirst)), QString());
    }

    void theStatisticsAreSentences()
    {
        Statistics st;
        // The best is 61 seconds, 1:01; the median is (61000 + 125000) / 2 = 93000 ms, 1:33.
        st.solved[std::size_t(Level::easy)] = {2, {61000, 125000}};
        st.rightChecks = 2;
        st.wrongChecks = 1;
        st.streak = 2;
        st.longestStreak = 2;
        st.hintsByRule[std::size_t(Rule::nobodySeen)] = 4;
        st.hintsByRule[std::size_t(Rule::ifThen)] = 1;
        using namespace std::chrono;
        // Days are subtracted on the sys_days count and only then turned back into a date, which
        // carries over the year's end: three days before January 3rd, 2027 is December 31st, 2026.
        const sys_days sunday{year_month_day{year{2027}, January, day{3}}};
        const auto before = [&](int n) { return year_month_day{sunday - days{n}}; };
        // Saturday solved on its date, Friday after seeing the solution,
        // Thursday later, and Sunday, today, not yet solved.
        st.days = {{.date = before(3), .solved = true, .onItsDate = false, .ms = 90000, .hints = 0},
                   {.date = before(2), .solved = true, .solutionSeen = true, .onItsDate = true},
                   {.date = before(1), .solved = true, .onItsDate = true, .ms = 252000, .hints = 2},
                   {.date = before(0)}};
        const StatisticsTexts t = statisticsTexts(st, before(0));
        QCOMPARE(q(t.windowTitle), inLanguage("ルミカドの記録", "Lumikado Statistics"));
        QCOMPARE(q(t.heading), inLanguage("記録", "Statistics"));
        // One line for each of the four levels, then six more; so the answers checked are at index
        // 4 and the hints at index 9, the last.
        QCOMPARE(int(t.lines.size()), levelCount + 6);
        QCOMPARE(q(t.lines[0]), inLanguage("クラシック：まだ解いていません。", "Classic: none solved yet."));
        QCOMPARE(q(t.lines[1]), inLanguage("やさしい：2問解きました。最速1分1秒，中央値1分33秒。",
                                           "Easy: 2 solved; best time 1:01, median 1:33."));
        QCOMPARE(q(t.lines[4]), inLanguage("答え合わせ：正解2回，不正解1回。", "Answers checked: 2 right, 1 wrong."));
        QCOMPARE(q(t.lines[7]), inLanguage("連続で解いた問題：現在2問（最高2問）。", "Winning streak: 2 (best 2)."));
        // Sunday is still open and does not break the row, Saturday counts, and Friday's seen
        // solution ends it: 1 day. Thursday was solved later and adds nothing to the best.
        QCOMPARE(q(t.lines[8]), inLanguage("今日の問題を続けて解いた日数：現在1日（最高1日）。",
                                           "Daily streak: 1 day (best 1)."));
        QCOMPARE(q(t.daysHeading), inLanguage("最近30日の今日の問題", "Puzzles of the Day, Last 30 Days"));
        // The statistics hold four days, and the list still has a row for each of the 30.
        QCOMPARE(int(t.days.size()), 30);
        // Newest first, the reverse of the order in the statistics. Wednesday has no entry there
        // and still shows a level, so the level comes from the date and not from what was kept.
        const QStringList rows = {
            inLanguage("1月3日（日）：ふつう，途中", "Sun, Jan 3: Medium, unfinished"),
            inLanguage("1月2日（土）：むずかしい，4分12秒で解きました（ヒント2回）", "Sat, Jan 2: Hard, solved in 4:12 with 2 hints"),
            inLanguage("1月1日（金）：むずかしい，答えを見ました", "Fri, Jan 1: Hard, solution seen"),
            inLanguage("12月31日（木）：ふつう，後日1分30秒で解きました（ヒントなし）",
                       "Thu, Dec 31: Medium, solved later in 1:30 with no hints"),
            inLanguage("12月30日（水）：ふつう，未挑戦", "Wed, Dec 30: Medium, not played"),
        };
        for (int k = 0; k < rows.size(); ++k)
            QCOMPARE(q(t.days[std::size_t(k)].text), rows[k]);
        // Today is one of the 30, so the oldest is 29 days back: December 5th.
        QCOMPARE(t.days.back().date, before(29));
        QCOMPARE(q(t.days.back().text), inLanguage("12月5日（土）：むずかしい，未挑戦", "Sat, Dec 5: Hard, not played"));
        // The & marks the letter Qt underlines as the button's shortcut and is not shown itself.
        QCOMPARE(q(t.playDay), inLanguage("この日の問題を解く", "&Play This Day"));
        // The rules are not sorted by how often they were asked for, as 1 comes before 4, and
        // those without a hint are not named.
        QCOMPARE(q(t.lines[9]), inLanguage("ヒントを聞いたステップ：もし～なら1回と誰も見えない視線4回。",
                                           "Hints asked for, by step: 1 supposition and 4 lines that see nobody."));
        // 3723 seconds are 3600 + 2 × 60 + 3. Shorter times, as in 1:01 above, have no part for
        // the hours.
        QCOMPARE(q(shownTime(3723000)), inLanguage("1時間2分3秒", "1:02:03"));
    }
};

// The guiless main sets up a core application only, so the tests need no display. The moc output
// is included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestKeeping)
#include "test_keeping.moc"
