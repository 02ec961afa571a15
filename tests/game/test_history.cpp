// SPDX-License-Identifier: MIT
// Undo, Redo, Restart and Undo Mistakes through Play, as the player gives
// them: what each takes back and says, that the record stays, and that the
// history is kept with the run.
#include <QtTest>

#include <random>

#include "engine/random_source.h"
#include "game/kept/saved_run.h"
#include "game/presentation/play.h"
#include "support/inputs.h"
#include "support/language.h"
#include "support/random_inputs.h"
#include "support/scripted_random.h"
#include "support/test_seed.h"

using namespace lumikado;
using namespace lumikado::testing;

namespace {

QString q(const std::string &s) { return QString::fromStdString(s); }
Input chosenCommand(Command c) { return input::CommandChosen{c}; }
const Input undo = chosenCommand(Command::undo);
const Input redo = chosenCommand(Command::redo);

// A run on the sample puzzle, as the tests of play know it.
struct Sample {
    ScriptedRandom random{samplePuzzleDraws(3)};
    Play play{random.source()};
    Sample() { play.handle(chosenCommand(Command::newPuzzle), false); }
    Presentation at(Cell square, Symbol person)
    {
        play.handle(sideButton(sideRowOf(person)), false);
        return play.handle(press(square), false);
    }
};

}  // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addLanguageColumn(); }
    void init() { testing::speakRowLanguage(); }

    // What Undo and Redo say, for each kind of move.
    void eachUndoSaysWhatItTookBack()
    {
        Sample s;
        s.at({3, 5}, symbol::personC);
        QCOMPARE(q(s.play.handle(undo, false).sentence),
                 inLanguage("元に戻しました：Ｃを取り除きました（横3，縦5）。", "Undone: C taken off column 3, row 5."));
        QCOMPARE(q(s.play.handle(redo, false).sentence),
                 inLanguage("やり直しました：Ｃを置きました（横3，縦5）。", "Redone: C placed at column 3, row 5."));
        s.at({4, 2}, symbol::personC);
        QCOMPARE(q(s.play.handle(undo, false).sentence),
                 inLanguage("元に戻しました：Ｃを前の場所に戻しました（横3，縦5）。", "Undone: C back on column 3, row 5."));
        s.play.handle(digit(6), true);
        s.play.handle(digit(6), true);
        s.play.handle(key(BoardKey::mark), true);
        QCOMPARE(q(s.play.handle(undo, false).sentence),
                 inLanguage("元に戻しました：印を消しました（横6，縦6）。", "Undone: mark taken off column 6, row 6."));
        QCOMPARE(s.play.state().position.marks, SquareSet{0});
        // The note shows what the reader hears.
        const Presentation nothing = Sample().play.handle(undo, false);
        QCOMPARE(q(nothing.sentence), inLanguage("元に戻せる手はありません。", "Nothing to undo."));
        QCOMPARE(nothing.note, nothing.sentence);
        QCOMPARE(q(Sample().play.handle(redo, false).sentence), inLanguage("やり直せる手はありません。", "Nothing to redo."));
    }

    // A new move after an undo drops what could be redone; the cursor, a
    // reading and a check add no move.
    void onlyMovesAreSteps()
    {
        Sample s;
        s.at({3, 5}, symbol::personA);
        s.play.handle(key(BoardKey::right), true);
        s.play.handle(reading(Reading::status), true);
        s.play.handle(chosenCommand(Command::check), false);
        s.play.handle(chosenCommand(Command::zoomIn), false);
        QCOMPARE(s.play.state().history.undo.size(), std::size_t(1));
        s.play.handle(undo, false);
        QCOMPARE(s.play.state().history.redo.size(), std::size_t(1));
        s.at({2, 2}, symbol::personB);
        QVERIFY(s.play.state().history.redo.empty());
        QCOMPARE(s.play.handle(redo, false).sentence, s.play.handle(redo, false).sentence);
        QCOMPARE(s.play.rules().view().zoom, 125);  // the view is no move
    }

    // Show Solution can be undone; the solution stays seen, and a solve after
    // it is not the player's own.
    void aSolutionSeenStaysSeen()
    {
        Sample s;
        s.play.handle(chosenCommand(Command::showSolution), false);
        QCOMPARE(s.play.statistics().solutionsShown, 1);
        const Presentation back = s.play.handle(undo, false);
        QVERIFY(q(back.sentence).startsWith(inLanguage("元に戻しました：答えを隠しました。", "Undone: Show Solution.")));
        QVERIFY(s.play.state().position.is(Phase::solving));
        QVERIFY(s.play.state().record.solutionSeen);
        for (int p = 0; p < personCount; ++p)
            s.at(samplePersons[std::size_t(p)], static_cast<Symbol>(symbol::personA + p));
        s.play.handle(chosenCommand(Command::check), false);
        QVERIFY(s.play.state().position.is(Phase::solved));
        const Statistics &st = s.play.statistics();
        QCOMPARE(st.solved[std::size_t(Level::classic)].count, 1);
        QCOMPARE(st.solutionsShown, 1);
        QCOMPARE(st.withoutHint, 0);
        QCOMPARE(st.streak, 0);
        // Solved, the puzzle is over: nothing is taken back.
        const std::size_t moves = s.play.state().history.undo.size();
        QVERIFY(!s.play.handle(undo, false).sentence.empty());
        QVERIFY(s.play.state().position.is(Phase::solved));
        QCOMPARE(s.play.state().history.undo.size(), moves);
    }

    // Stop Making is a move: its undo brings back the puzzle being made,
    // with its own moves, and redo stops again.
    void stopMakingCanBeUndone()
    {
        Sample s;
        s.at({3, 5}, symbol::personA);
        const State solving = s.play.state();
        s.play.handle(chosenCommand(Command::startMaking), false);
        s.play.handle(sideButton(sideRowOf(symbol::slash)), false);
        s.play.handle(press({2, 2}), false);
        const State making = s.play.state();
        s.play.handle(chosenCommand(Command::stopMaking), false);
        QVERIFY(s.play.state().position == solving.position);
        const Presentation back = s.play.handle(undo, false);
        QCOMPARE(q(back.sentence), inLanguage("元に戻しました：作っていた問題に戻りました。",
                                              "Undone: Stop Making. Back to the puzzle you were making."));
        QVERIFY(s.play.state().position == making.position);
        QCOMPARE(s.play.state().history.undo.size(), making.history.undo.size());
        // The mirror is one undo further back.
        s.play.handle(undo, false);
        QCOMPARE(s.play.state().position.board(2, 2), symbol::empty);
        s.play.handle(redo, false);
        s.play.handle(redo, false);
        QVERIFY(s.play.state().position == solving.position);
        QVERIFY(s.play.state().beforeMaking.empty());
        s.play.handle(undo, false);
        QVERIFY(s.play.state().position.is(Phase::making));
    }

    // Restart: the start again as one move, refused where there is nothing
    // to take away.
    void restartIsOneMove()
    {
        Sample s;
        s.at({3, 5}, symbol::personA);
        s.at({4, 4}, symbol::personB);
        s.play.handle(key(BoardKey::mark), true);
        const Position before = s.play.state().position;
        const Presentation p = s.play.handle(chosenCommand(Command::restart), false);
        QVERIFY(q(p.sentence).startsWith(inLanguage("最初からやり直します。", "Back to the start.")));
        QVERIFY(q(p.sentence).contains(inLanguage("Ctrl+Z", "Ctrl+Z")));
        QVERIFY(s.play.state().position.board == withoutPersons(s.play.state().puzzle.squares));
        QCOMPARE(s.play.state().position.marks, SquareSet{0});
        QCOMPARE(q(s.play.handle(chosenCommand(Command::restart), false).sentence),
                 inLanguage("まだ何も置いていません。最初のままです。", "Nothing placed or marked yet: this is the start."));
        s.play.handle(undo, false);
        QVERIFY(s.play.state().position == before);
        // A new puzzle begins a history of its own.
        s.play.handle(chosenCommand(Command::newPuzzle), false);
        QCOMPARE(q(s.play.handle(undo, false).sentence), inLanguage("元に戻せる手はありません。", "Nothing to undo."));
    }

    // Undo Mistakes goes back to the last position that fits an answer.
    void undoMistakesStopsWhereItFits()
    {
        Sample s;
        s.at(samplePersons[0], symbol::personA);  // right
        s.at(samplePersons[1], symbol::personB);  // right
        Cell wrong{1, 1};
        while (wrong == samplePersons[2] || s.play.state().position.board[wrong] != symbol::empty)
            wrong.x++;
        s.at(wrong, symbol::personC);
        s.at(samplePersons[3], symbol::personD);
        const Presentation p = s.play.handle(chosenCommand(Command::undoMistakes), false);
        QCOMPARE(q(p.sentence), inLanguage("2手戻しました。いまの盤は答えに合っています。",
                                           "Took back 2 moves. The board now fits an answer."));
        QCOMPARE(s.play.state().position.placed[2], std::optional<Cell>());
        QCOMPARE(s.play.state().position.placed[1], std::optional(samplePersons[1]));
        QCOMPARE(q(s.play.handle(chosenCommand(Command::undoMistakes), false).sentence),
                 inLanguage("間違いはありません。置いた人も印も答えに合っています。",
                            "No mistakes: everyone placed and every mark fits an answer."));
    }

    // The oldest moves go beyond the bound; the newest stay.
    void aLongHistoryKeepsItsNewest()
    {
        Sample s;
        s.play.handle(digit(6), true);
        s.play.handle(digit(6), true);
        for (std::size_t i = 0; i < History::kept + 5; ++i)
            s.play.handle(key(BoardKey::mark), true);
        QCOMPARE(s.play.state().history.undo.size(), History::kept);
        // Undone as far as it goes, the first five toggles stay: marked.
        for (std::size_t i = 0; i < History::kept; ++i)
            s.play.handle(undo, false);
        QVERIFY(s.play.state().history.undo.empty());
        QCOMPARE(s.play.state().position.marks, squareBit({6, 6}));
        QCOMPARE(s.play.state().history.redo.size(), History::kept);
    }

    // Random play with Undo and Redo among the inputs: undo then redo gives
    // the run back exactly, each is heard, and undoing everything gives the
    // puzzle's start with the record as it was.
    void randomPlayUndoesAndRedoesExactly()
    {
        if (englishSpoken())
            QSKIP("the moves are the same in every language");
        const RandomRun run = startRandomRun("LUMIKADO_HISTORY_SEEDS", 1000, "seeds");
        for (long long seed = 0; seed < run.length; ++seed) {
            std::mt19937_64 draw(run.seed + std::uint64_t(seed));
            Play play(seededRandom(run.seed + std::uint64_t(seed)));
            for (int event = 0; event < 300; ++event) {
                const std::uint64_t roll = draw() % 10;
                if (roll < 2) {
                    const State before = play.state();
                    const Presentation undone = play.handle(undo, false);
                    QVERIFY2(!undone.sentence.empty(), "an undo was not heard");
                    if (play.state().history.redo.size() == before.history.redo.size() + 1 ||
                        play.state().position.is(Phase::making) != before.position.is(Phase::making)) {
                        QVERIFY2(!play.handle(redo, false).sentence.empty(), "a redo was not heard");
                        QVERIFY2(play.state() == before, qPrintable(QString("seed %1 event %2: undo then redo")
                                                                         .arg(run.seed + std::uint64_t(seed))
                                                                         .arg(event)));
                    }
                    continue;
                }
                // Graded draws take long and change nothing of the history.
                for (const Input &step : randomStep(draw, play.state()))
                    if (!std::holds_alternative<input::LevelChosen>(step))
                        play.handle(step, false);
            }
            if (play.state().position.is(Phase::solved) || play.state().position.is(Phase::noPuzzle))
                continue;
            const Record record = play.state().record;
            for (std::size_t n = 0; n < 3 * History::kept && !play.state().history.undo.empty(); ++n)
                play.handle(undo, false);
            const State &start = play.state();
            QVERIFY(start.history.undo.empty());
            QVERIFY(start.record == record);
            const Grid startBoard = start.position.is(Phase::making) ? Grid{} : withoutPersons(start.puzzle.squares);
            // A history cut at its bound starts later than the puzzle did.
            if (start.history.redo.size() < History::kept) {
                QVERIFY2(start.position.board == startBoard,
                         qPrintable(QString("seed %1").arg(run.seed + std::uint64_t(seed))));
                QCOMPARE(start.position.marks, SquareSet{0});
            }
        }
    }

    // The history is kept with the run: read back, it is the same, with a
    // stop of making and the moves of what was made inside it.
    void theHistoryIsKept()
    {
        Sample s;
        s.at({3, 5}, symbol::personA);
        s.play.handle(key(BoardKey::mark), true);
        s.play.handle(chosenCommand(Command::hint), false);
        s.play.handle(chosenCommand(Command::startMaking), false);
        s.play.handle(sideButton(sideRowOf(symbol::backslash)), false);
        s.play.handle(press({5, 5}), false);
        s.play.handle(chosenCommand(Command::stopMaking), false);
        s.play.handle(undo, false);
        s.play.handle(undo, false);  // the mirror, within the making
        const std::string text = s.play.savedText();
        const ReadRun read = readSavedRun(text);
        QVERIFY(read.run);
        QVERIFY(read.run->state == s.play.state());
        QCOMPARE(read.run->state.history.redo.size(), std::size_t(2));
        // One that could not have been made is damaged.
        std::string broken = text;
        const std::size_t redo = broken.find("\nredo-count 2\n");
        QVERIFY(redo != std::string::npos);
        broken.replace(redo, 14, "\nredo-count 3\n");
        QVERIFY(!readSavedRun(broken).run);
        // A move of the puzzle set aside that would undo into another phase.
        std::string solved = text;
        const std::size_t move = solved.find("\nbefore-undo-1-move ");
        QVERIFY(move != std::string::npos);
        solved.insert(move + 1, "before-undo-1-phase solved\n");
        QVERIFY(!readSavedRun(solved).run);
        solved.replace(solved.find("phase solved"), 12, "phase solving");
        QVERIFY(readSavedRun(solved).run);
    }

    // A file of the first version, which had three flags and no history.
    void aFirstVersionFileIsRead()
    {
        Sample s;
        s.at({3, 5}, symbol::personA);
        s.play.handle(chosenCommand(Command::showSolution), false);
        std::string text = s.play.savedText();
        // What the first version wrote instead of the phase and the history.
        const auto drop = [&text](const std::string &key) {
            const std::size_t at = text.find("\n" + key + " ");
            QVERIFY(at != std::string::npos);
            text.erase(at + 1, text.find('\n', at + 1) - at);
        };
        for (const char *key : {"phase", "framed-squares", "framed-lookouts", "solution-seen", "right-while-making",
                                "undo-count", "redo-count"})
            drop(key);
        while (text.find("\nundo-") != std::string::npos)
            drop(text.substr(text.find("\nundo-") + 1, text.find(' ', text.find("\nundo-")) - text.find("\nundo-") - 1));
        text.replace(text.find("state 2"), 7, "state 1");
        text.insert(text.find("\nselected "), "\nmaking no\nsolved no\nsolution-shown yes");
        const ReadRun read = readSavedRun(text);
        QVERIFY(read.run);
        QVERIFY(read.run->state.position.is(Phase::solutionShown));
        QVERIFY(read.run->state.record.solutionSeen);
        QVERIFY(read.run->state.history.undo.empty());
        QVERIFY(read.run->state.position == s.play.state().position);
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
