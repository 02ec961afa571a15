// SPDX-License-Identifier: MIT
// The rules of deduction against the solver: every step is true of every
// answer that fits what was known, the steps taken one after another reach
// a right answer, and the graded puzzles have one answer and their level.
#include <QtTest>

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/deduction.h"
#include "engine/generator.h"
#include "engine/solver.h"
#include "support/board_fixture.h"
#include "support/reference_tracer.h"
#include "support/scripted_random.h"

using namespace lumikado;

namespace {

bool fits(const PersonSquares &answer, const Candidates &known)
{
    for (int p = 0; p < personCount; ++p)
        if (!(known[p] & squareBit(answer[p])))
            return false;
    return true;
}

bool everybodyPlaced(const Candidates &known)
{
    return std::all_of(known.begin(), known.end(), [](SquareSet s) { return s && !(s & (s - 1)); });
}

// The steps from the start to the end, each checked against every answer
// that fits the free choices made before it; "" or what went wrong.
QString takeEveryStep(const Puzzle &puzzle, bool graded)
{
    const Grid squares = withoutPersons(puzzle.squares);
    std::vector<PersonSquares> answers;
    solve(squares, puzzle.seen, 5000, [&](const PersonSquares &a) { answers.push_back(a); });
    const Deduction deduction(squares, puzzle.seen);
    Candidates known = deduction.start();
    for (int steps = 0; const std::optional<Deduction::Step> step = deduction.next(known); ++steps) {
        if (steps > 400)
            return "no end to the steps";
        if (graded && step->rule == Rule::freeChoice)
            return "a graded puzzle left to a choice";
        for (const PersonSquares &a : answers)
            if (step->rule != Rule::freeChoice && fits(a, known) && !fits(a, step->after))
                return QString("rule %1 concluded what an answer breaks").arg(int(step->rule));
        if (step->after == known)
            return "a step that learnt nothing";
        // What a step says it shows is what it learnt.
        if (step->placed && !(step->after[step->placedPerson.value() - symbol::personA] == squareBit(*step->placed)))
            return "a placing step whose person stands elsewhere";
        known = step->after;
    }
    if (!everybodyPlaced(known))
        return "the steps ended before everybody stood";
    Grid placed = squares;
    for (int p = 0; p < personCount; ++p)
        placed[squaresOf(known[p]).front()] = static_cast<Symbol>(symbol::personA + p);
    if (lookoutsSeen(placed) != puzzle.seen)
        return "the steps ended on a wrong answer";
    return {};
}

// The explanation of a puzzle: every step true of each answer that fits
// what the steps before showed, and the last either places everybody on an
// answer or is the free choice where several answers part; "" or what is wrong.
QString explainedRightly(const Puzzle &puzzle)
{
    const Grid squares = withoutPersons(puzzle.squares);
    std::vector<PersonSquares> answers;
    solve(squares, puzzle.seen, 5000, [&](const PersonSquares &a) { answers.push_back(a); });
    const Deduction deduction(squares, puzzle.seen);
    const std::vector<Deduction::Step> steps = deduction.explanation();
    if (steps.empty())
        return "no steps";
    Candidates known = deduction.start();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Deduction::Step &step = steps[i];
        if (step.rule == Rule::freeChoice)
            return i + 1 == steps.size() ? QString() : "steps after a free choice";
        for (const PersonSquares &a : answers)
            if (fits(a, known) && !fits(a, step.after))
                return QString("step %1 concluded what an answer breaks").arg(i + 1);
        known = step.after;
    }
    if (!everybodyPlaced(known))
        return "the explanation ended before everybody stood";
    for (const PersonSquares &a : answers)
        if (fits(a, known))
            return {};
    return "the explanation ended on no answer";
}

// Whether no placement that fits `known` and the `heeded` lookouts breaks
// what `step` shows.
bool followsFrom(const Deduction::Step &step, const Puzzle &puzzle, const Candidates &known, LookoutSet heeded)
{
    for (int p = 0; p < personCount; ++p) {
        Candidates elsewhere = known;
        elsewhere[p] &= ~step.after[p];
        if (elsewhere[p] && solve(withoutPersons(puzzle.squares), puzzle.seen, 1, {}, elsewhere, heeded).count > 0)
            return false;
    }
    return true;
}

// Each step of the explanation cites lookouts that are enough for what it
// shows, with what the steps before showed, and none it could do without;
// "" or what is wrong.
QString citedExactly(const Puzzle &puzzle)
{
    const Deduction deduction(withoutPersons(puzzle.squares), puzzle.seen);
    Candidates known = deduction.start();
    for (const Deduction::Step &step : deduction.explanation()) {
        if (step.rule == Rule::freeChoice)
            break;
        LookoutSet cited = 0;
        for (const int e : step.lookouts)
            cited |= lookoutBit(e);
        if (std::popcount(cited) != int(step.lookouts.size()))
            return "a lookout cited twice";
        if (!followsFrom(step, puzzle, known, cited))
            return QString("a step of rule %1 that its lookouts do not show").arg(int(step.rule));
        for (const int e : step.lookouts)
            if (followsFrom(step, puzzle, known, cited & ~lookoutBit(e)))
                return QString("a step of rule %1 that does without lookout %2").arg(int(step.rule)).arg(e);
        known = step.after;
    }
    return {};
}

// The computer puzzle the window tests solve (support/scripted_random.h).
Puzzle samplePuzzle()
{
    testing::ScriptedRandom draws(testing::samplePuzzleDraws());
    RandomSource random = draws.source();
    return makePuzzle(random);
}

Deduction deduction(const Puzzle &puzzle) { return {withoutPersons(puzzle.squares), puzzle.seen}; }

}  // namespace

Q_DECLARE_METATYPE(Level)

class TestDeduction : public QObject {
    Q_OBJECT

private slots:
    void classicPuzzlesAreNeverToldAFalsehood()
    {
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            RandomSource random = seededRandom(seed);
            const Puzzle puzzle = makePuzzle(random);
            const QString broken = takeEveryStep(puzzle, false);
            QVERIFY2(broken.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(broken)));
            const QString explained = explainedRightly(puzzle);
            QVERIFY2(explained.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(explained)));
        }
    }

    void gradedPuzzles_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("seeds");
        QTest::newRow("easy") << Level::easy << 1000;
        // The medium draw takes longest (a few hundred draws a puzzle); make
        // bench draws a thousand.
        QTest::newRow("medium") << Level::medium << 100;
        QTest::newRow("hard") << Level::hard << 1000;
    }
    void gradedPuzzles()
    {
        QFETCH(Level, level);
        QFETCH(int, seeds);
        for (int seed = 1; seed <= seeds; ++seed) {
            RandomSource random = seededRandom(std::uint64_t(seed) * 7919);
            const Puzzle puzzle = makePuzzle(random, level);
            const Grid squares = withoutPersons(puzzle.squares);
            const Answers answers = solve(squares, puzzle.seen, 2);
            QCOMPARE(answers.count, 1);
            const std::optional<Level> drawn = levelOf(squares, puzzle.seen);
            QVERIFY2(drawn == level, qPrintable(QString("seed %1: a puzzle of level %2 came")
                                                    .arg(seed)
                                                    .arg(drawn ? int(*drawn) : -1)));
            const QString broken = takeEveryStep(puzzle, true);
            QVERIFY2(broken.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(broken)));
            // A graded puzzle's explanation ends on its one answer.
            const QString explained = explainedRightly(puzzle);
            QVERIFY2(explained.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(explained)));
            QVERIFY(deduction(puzzle).explanation().back().rule != Rule::freeChoice);
        }
    }

    // Over puzzles of every level, and the hardest rules most of all.
    void eachStepCitesAllItUsesAndNothingMore_data()
    {
        QTest::addColumn<Level>("level");
        for (const Level level : {Level::classic, Level::easy, Level::medium, Level::hard})
            QTest::newRow(levelWord(level).data()) << level;
    }
    void eachStepCitesAllItUsesAndNothingMore()
    {
        QFETCH(Level, level);
        std::array<int, ruleCount> stepsOf{};
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            RandomSource random = seededRandom(seed * 104729);
            const Puzzle puzzle = makePuzzle(random, level);
            const QString wrong = citedExactly(puzzle);
            QVERIFY2(wrong.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(wrong)));
            for (const Deduction::Step &step : deduction(puzzle).explanation())
                ++stepsOf[std::size_t(step.rule)];
        }
        // The hard puzzles hold suppositions, whose lookouts are found, not given.
        if (level == Level::hard)
            QVERIFY(stepsOf[std::size_t(Rule::ifThen)] > 0);
        if (level == Level::classic)
            QVERIFY(stepsOf[std::size_t(Rule::freeChoice)] > 0);
    }

    // The sample puzzle, step by step from the start: first the lookouts
    // that see nobody, in the order of `lookouts`, each clearing its line.
    void theEasiestRuleComesFirst()
    {
        const Puzzle puzzle = samplePuzzle();
        const Grid squares = withoutPersons(puzzle.squares);
        const Deduction deduction(squares, puzzle.seen);
        const std::optional<Deduction::Step> first = deduction.next(deduction.start());
        QVERIFY(first);
        QCOMPARE(first->rule, Rule::nobodySeen);
        QCOMPARE(first->lookouts.size(), std::size_t(1));
        const int e = first->lookouts.front();
        QCOMPARE(puzzle.seen[e], symbol::empty);
        for (int n = 0; n < e; ++n)
            QVERIFY(puzzle.seen[n] != symbol::empty);
        // Its marks are the free squares of that line, and nothing else.
        const LineSquares line = lineSquares(squares, lookouts[e]);
        SquareSet free = 0;
        for (const int n : line.squares)
            if (squares[squareAt(n)] == symbol::empty)
                free |= SquareSet{1} << n;
        QCOMPARE(first->nobody, free);
        QVERIFY(!first->placed);
    }

    // What contradicts: nowhere to stand, two on one square, a wrong lookout.
    void contradictions()
    {
        const Puzzle puzzle = samplePuzzle();
        const Grid squares = withoutPersons(puzzle.squares);
        const Deduction deduction(squares, puzzle.seen);
        QVERIFY(!deduction.contradicts(deduction.start()));
        Candidates nowhere = deduction.start();
        nowhere[2] = 0;
        QVERIFY(deduction.contradicts(nowhere));
        const Answers answers = solve(squares, puzzle.seen, 1);
        Candidates right{};
        for (int p = 0; p < personCount; ++p)
            right[p] = squareBit((*answers.first)[p]);
        QVERIFY(!deduction.contradicts(right));
        Candidates twoOnOne = right;
        twoOnOne[1] = twoOnOne[0];
        QVERIFY(deduction.contradicts(twoOnOne));
        Candidates swapped = right;
        std::swap(swapped[0], swapped[1]);
        QCOMPARE(deduction.contradicts(swapped), lookoutsSeen([&] {
                                                     Grid g = squares;
                                                     for (int p = 0; p < personCount; ++p)
                                                         g[squaresOf(swapped[p]).front()] =
                                                             static_cast<Symbol>(symbol::personA + p);
                                                     return g;
                                                 }()) != puzzle.seen);
    }

    // With everybody placed, every one of the 32 lookouts is held to what
    // it shows: the same placement contradicts once any one of them,
    // the last included, is made to show somebody else.
    void everyLookoutIsChecked()
    {
        const Grid squares = testing::squares({"........", "..／.....", "........", ".....＼..",
                                           "........", "........", ".＼......", "........"});
        const std::vector<Cell> people = {{1, 1}, {3, 5}, {6, 8}, {8, 3}, {5, 2}};
        Grid placed = squares;
        Candidates known{};
        for (int p = 0; p < personCount; ++p) {
            placed[people[std::size_t(p)]] = static_cast<Symbol>(symbol::personA + p);
            known[std::size_t(p)] = squareBit(people[std::size_t(p)]);
        }
        const LookoutsSeen seen = testing::referenceLookouts(placed);
        QVERIFY(!Deduction(squares, seen).contradicts(known));
        for (int e = 0; e < lookoutCount; ++e) {
            LookoutsSeen other = seen;
            other[std::size_t(e)] = seen[std::size_t(e)] == symbol::personE ? symbol::personA : symbol::personE;
            QVERIFY2(Deduction(squares, other).contradicts(known), qPrintable(QString("lookout %1").arg(e)));
        }
    }
};

QTEST_APPLESS_MAIN(TestDeduction)
#include "test_deduction.moc"
