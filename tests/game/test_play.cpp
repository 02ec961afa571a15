// SPDX-License-Identifier: MIT
// The handlers of the play, without any window.
#include <QtTest>

#include <tuple>

#include <optional>
#include <vector>

#include "game/words/box_texts.h"
#include "game/rules/commands.h"
#include "game/rules/rules.h"
#include "game/presentation/screen.h"
#include "support/board_fixture.h"
#include "support/reference_tracer.h"
#include "support/scripted_random.h"

using namespace lumikado;
using testing::rows;
using testing::samplePersons;
using testing::ScriptedRandom;
using testing::squareRows;

namespace {

// What the player does, for the tables below.
using Steps = std::vector<Input>;

// Side buttons are addressed by row, so the symbol is turned into its row here and the tables can
// name symbols instead of numbers. The free functions below share names with members of Play,
// which is why calls from inside Play or beside a using enum are written with a leading ::.
Input select(Symbol symbol) { return input::SideButton{sideRowOf(symbol)}; }
// The press counts as a primary one unless told otherwise. The square is given as {x, y} and
// becomes a flat cell index, because that is what the input carries; coordinates 0 and 9 are
// allowed and reach the ring of lookouts.
Input press(Cell square, Press how = Press::primary) { return input::CellPress{cellIndex(square), how}; }
Input key(BoardKey k) { return input::KeyOnBoard{k}; }
Input digit(int d) { return input::Digit{d}; }
Input chosen(Command c) { return input::CommandChosen{c}; }

// The situation a table row starts from. Play::enter turns it into commands; none leaves a freshly
// built game untouched.
enum class Mode { none, solving, making };

// Where each symbol of the side column was last placed, as the screen says it.
using Placements = std::vector<std::pair<Symbol, Cell>>;

}  // namespace

// The data tables carry these types through Qt's meta-type system. The macro has to stand at
// global scope, so the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Phase)
Q_DECLARE_METATYPE(Placements)
Q_DECLARE_METATYPE(std::optional<Symbol>)
Q_DECLARE_METATYPE(std::optional<Notice>)

namespace {

// Expected boxes are compared whole, so text, title and icon must all match. The 4 in this text is
// the number of differing lookouts that the worked example below produces.
const Message wrongFour{"残念です！ 4ヵ所間違っています。", "わるい", MessageIcon::exclamation};
const Message right{"おめでとう！　正解です。", "いい", MessageIcon::exclamation};
const Message missing{"アルファベットをすべてセットしてください。", "作成", MessageIcon::exclamation};
const Message finished{"[OK]をクリックして，誰かに解かせましょう。", "作成",
                       MessageIcon::exclamation};

// The squares of the sample computer puzzle as the solver first sees them.
const QStringList mirrorRows = testing::sampleMirrorRows();
// Parentheses matter here: they ask for eight copies of the row, one string for each row of the
// board.
const QStringList emptyBoard(8, "........");

// The squares as the screen shows them, in the form of the board fixtures.
std::vector<std::string> shownRows(const Screen &screen)
{
    // Rows are built from the highest y down, so out[0] is y = 8 and the last entry is y = 1, the
    // way the board is seen. A symbol on (8, 8) is therefore the last one in the first string.
    std::vector<std::string> out;
    for (int y = squaresPerSide; y >= 1; --y) {
        std::string row;
        for (int x = 1; x <= squaresPerSide; ++x) {
            // A glyph can take several bytes in UTF-8, so whole strings are appended rather than
            // characters. An empty glyph becomes "." to match the fixtures.
            const std::string &text = screen.cells[cellIndex(x, y)].glyph;
            row += text.empty() ? "." : text;
        }
        out.push_back(row);
    }
    return out;
}

// The side column's coordinates as "x,y" for each row, "," where there are none.
QStringList coordinates(const Screen &screen)
{
    // Both texts of a row are joined with a comma, so a row with empty texts gives "," and one on
    // (2, 3) gives "2,3". Visibility is not looked at, only the texts.
    QStringList out;
    for (int k = 0; k < sideRows; ++k)
        out << QString::fromStdString(screen.placedColumnText[k] + "," + screen.placedRowText[k]);
    return out;
}

// The expected counterpart of the overload above: every row starts as ",", and only the symbols
// listed get coordinates. A table row thus also claims that each symbol it leaves out has none.
// Listing a symbol twice would keep the later square.
QStringList coordinates(const Placements &placements)
{
    QStringList out(sideRows, ",");
    for (const auto &[symbol, at] : placements)
        out[sideRowOf(symbol)] = QString("%1,%2").arg(at.x).arg(at.y);
    return out;
}

// Gives the symbol rather than the row number, so that tables can be read without knowing the
// order of the side column. No highlighted row is a result of its own, different from Ａ being
// highlighted.
std::optional<Symbol> highlighted(const Screen &screen)
{
    if (!screen.highlightedRow)
        return std::nullopt;
    return symbolOfRow(*screen.highlightedRow);
}

// One game with its scripted draws, plus a log of what it answered. Inputs sent through apply are
// logged in shown and last; a test that calls game.apply directly bypasses both, so afterwards
// those two still describe the earlier inputs.
struct Play {
    // The default script holds the draws of one sample puzzle. A test that opens a second puzzle
    // has to pass a longer script.
    explicit Play(std::vector<double> draws = testing::samplePuzzleDraws())
        : random(std::move(draws)), game(random.source())
    {
    }

    // The outcome is handed back as well as stored, so a test can look at it at once or ask for
    // last after a whole run of steps.
    Outcome note(Outcome outcome)
    {
        // Only outcomes that have a box add to the log, so an unchanged shown.size() proves that
        // no box came up in between.
        if (const std::optional<Message> box = boxOf(outcome))
            shown.push_back(*box);
        last = outcome;
        return outcome;
    }
    Outcome apply(const Input &input) { return note(game.apply(input)); }

    // Entering making leaves its question box in shown already, so a test that counts boxes has to
    // start counting after this call. Mode::none sends nothing at all.
    void enter(Mode mode)
    {
        if (mode == Mode::solving)
            newPuzzle();
        else if (mode == Mode::making)
            startMaking();
    }
    // Uses up draws from the script when the game accepts the command; while making it is refused
    // before anything is drawn.
    Outcome newPuzzle() { return apply(chosen(Command::newPuzzle)); }
    Outcome startMaking() { return apply(chosen(Command::startMaking)); }
    Outcome check() { return apply(chosen(Command::check)); }
    Outcome select(Symbol symbol) { return apply(input::SideButton{sideRowOf(symbol)}); }
    Outcome finish() { return apply(input::SideButton{finishRow}); }
    // The :: is needed: inside Play the plain name finds this member and not the free function
    // that builds the input.
    Outcome press(Cell square, Press how = Press::primary) { return apply(::press(square, how)); }
    Outcome key(BoardKey k) { return apply(::key(k)); }

    // Each step overwrites last, so after a run it holds the outcome of the final step only. With
    // no steps it stays as it was.
    void run(const Steps &steps)
    {
        for (const Input &step : steps)
            apply(step);
    }

    // Built anew from state, cursor and view at each call. A Screen kept in a variable is a
    // snapshot that later inputs do not change, which the before and after comparisons depend on.
    Screen screen() const { return screenOf(game.state(), game.cursor(), game.view()); }
    const State &state() const { return game.state(); }

    // Ａ, Ｂ, … on these squares, each selected and pressed in turn.
    void placePersons(const std::vector<Cell> &squares)
    {
        // Counts up from Ａ, so it needs the persons' symbols to be consecutive, and the length of
        // the list decides who is left out: four squares leave Ｅ unplaced. A refused press still
        // moves on to the next person. The last one stays selected.
        Symbol person = symbol::personA;
        for (const Cell &at : squares) {
            select(person++);
            press(at);
        }
    }

    QString status() const { return QString::fromStdString(screen().status); }
    std::string cellText(int x, int y) const { return screen().cells[cellIndex(x, y)].glyph; }

    // Must stay declared before game. Members are initialised in the order of their declaration,
    // and the constructor of game is given random.source().
    ScriptedRandom random;
    Rules game;
    std::vector<Message> shown;  // every message box, in order
    // The outcome of the latest input sent through apply, with or without a box.
    Outcome last;
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once for each row. Each test builds its own game, so no
// state passes from one to the next and their order does not matter.
class TestGame : public QObject {
    Q_OBJECT

private slots:
    void startUp()
    {
        // No input is sent, so this fixes what a player sees before touching anything.
        Play play;
        const Screen screen = play.screen();
        // Before the first puzzle the two answer counters are worded with 問, while after one has
        // been opened they are worded with 回. The difference is part of the expected text.
        QCOMPARE(play.status(), QString(" 0問目(0) 0問正答 0問誤答"));
        // Deliberate: Ａ is selected, but no row is green yet.
        QVERIFY(!screen.highlightedRow);
        QCOMPARE(play.state().position.selected, symbol::personA);
        // Rows 0 to 4 are the five persons. The mirrors in rows 5 and 6 and the finish button are
        // hidden until a puzzle is being made.
        for (int k = 0; k < sideRows; ++k) {
            QCOMPARE(screen.symbolButtonVisible[k], k < 5);
            QCOMPARE(screen.coordinatesVisible[k], k < 5);
        }
        for (const ShownCell &cell : screen.cells)
            QVERIFY(cell.glyph.empty() && cell.held == symbol::empty);
        QVERIFY(!play.state().position.is(Phase::making) && !play.state().position.is(Phase::solved));
    }

    void newPuzzleMakesAndShowsAPuzzle()
    {
        Play play;
        const Outcome outcome = play.newPuzzle();

        // The script is used up exactly: a draw too few or too many would shift what every later
        // puzzle gets from the same script.
        QCOMPARE(play.random.used(), play.random.size());
        // The player's board holds the mirrors alone. The persons are looked up in puzzle.squares
        // below, which keeps the solution apart from position.board.
        QCOMPARE(squareRows(play.state().position.board), rows(mirrorRows));
        QCOMPARE(shownRows(play.screen()), rows(mirrorRows));
        for (const Cell &p : samplePersons)
            QVERIFY(isPerson(play.state().puzzle.squares[p]));
        // Every lookout shows what it sees of the hidden persons.
        for (int n = 0; n < lookoutCount; ++n)
            QCOMPARE(play.screen().cells[cellIndex(lookouts[n].cell)].glyph,
                     std::string(glyphs[play.state().puzzle.seen[n]]));
        // The lookouts are worked out a second time by the tests' own tracer, so the game is not
        // merely compared with itself.
        QVERIFY(play.state().puzzle.seen == testing::referenceLookouts(play.state().puzzle.squares));
        QCOMPARE(play.status(), QString(" 1問目(1) 0回正答 0回誤答"));
        QCOMPARE(highlighted(play.screen()), std::optional(symbol::personA));
        QVERIFY(!boxOf(outcome) && !outcome.placement);
    }

    void newPuzzleAgainReplacesThePuzzle()
    {
        // Two scripts are joined, one for each puzzle. The second has its eight mirrors on the
        // diagonal and its persons next to it, so its board cannot be mistaken for that of the
        // sample.
        std::vector<double> draws = testing::samplePuzzleDraws();
        const std::vector<testing::Mirror> second = {
            {{8, 8}, symbol::backslash}, {{7, 7}, symbol::backslash}, {{6, 6}, symbol::backslash},
            {{5, 5}, symbol::backslash}, {{4, 4}, symbol::backslash}, {{3, 3}, symbol::backslash},
            {{2, 2}, symbol::backslash}, {{1, 1}, symbol::backslash}};
        const std::vector<double> more =
            testing::puzzleDraws(second, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
        draws.insert(draws.end(), more.begin(), more.end());
        Play play(draws);
        play.newPuzzle();
        // Ｃ alone is not enough for a check to count. Once Ａ is placed too, the check counts
        // although Ｂ, Ｄ and Ｅ are still missing: the attempt goes from 1 to 2 and the wrong
        // answers from 0 to 1.
        play.select(symbol::personC);
        play.press({3, 4});
        play.check();  // Ａ not placed: nothing counted
        play.select(symbol::personA);
        play.press({3, 5});
        play.check();
        QCOMPARE(play.status(), QString(" 1問目(2) 0回正答 1回誤答"));

        play.newPuzzle();
        // The puzzle number goes up to 2 and the attempt starts again at 1, but the wrong answer
        // is kept, because it belongs to the whole run and not to one puzzle.
        QCOMPARE(play.status(), QString(" 2問目(1) 0回正答 1回誤答"));
        QCOMPARE(coordinates(play.screen()), coordinates(Placements{}));
        QCOMPARE(highlighted(play.screen()), std::optional(symbol::personA));
        const QStringList diagonal = {".......＼", "......＼.", ".....＼..", "....＼...",
                                      "...＼....", "..＼.....", ".＼......", "＼......."};
        QCOMPARE(squareRows(play.state().position.board), rows(diagonal));
        QCOMPARE(shownRows(play.screen()), rows(diagonal));
        // The same counters once more, read as numbers from the record, so that a fault in the
        // wording and one in the counting can be told apart.
        QCOMPARE(play.state().record.attemptNumber, Record::Counter(1));
        QCOMPARE(play.state().record.wrongAnswers, Record::Counter(1));
    }

    void newPuzzleIsIgnoredWhileMaking()
    {
        Play play;
        play.startMaking();
        play.press({4, 4});
        play.newPuzzle();
        // No draw was taken, so the command was refused before a puzzle was generated and not
        // thrown away afterwards. The Ａ on (4, 4) and the puzzle count show that nothing else
        // changed either.
        QCOMPARE(play.random.used(), std::size_t(0));
        QCOMPARE(play.state().position.board(4, 4), symbol::personA);
        QCOMPARE(play.state().record.puzzles, Record::Counter(0));
    }

    void clicks_data()
    {
        // The values of a row must be streamed in the order of these columns and with exactly
        // their types. That is why the highlight is written as std::optional(B) and not as a bare
        // symbol.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<Placements>("placed");
        QTest::addColumn<std::optional<Symbol>>("highlight");

        using enum Press;
        constexpr Symbol A = symbol::personA, B = symbol::personB, C = symbol::personC;
        constexpr Symbol slash = symbol::slash, backslash = symbol::backslash;

        // Selecting needs no puzzle: the presses leave the board empty, yet the highlight moves to
        // Ｂ.
        QTest::newRow("before any puzzle every click is ignored")
            << Mode::none
            << Steps{press({2, 3}), press({4, 4}, secondary), select(B), press({5, 5}, other)}
            << emptyBoard << Placements{} << std::optional(B);
        // The squares have coordinates 1 to 8; a 0 or a 9 in either place is a lookout on the
        // ring. All four sides are pressed, and one of them with the secondary button.
        QTest::newRow("solve: lookout cells ignore clicks")
            << Mode::solving
            << Steps{press({0, 3}), press({9, 5}), press({4, 0}), press({4, 9}),
                     press({0, 4}, secondary)}
            << mirrorRows << Placements{} << std::optional(A);
        // A person stands on one square at most. The press on (5, 6) empties (2, 3), and the side
        // column gives the new place only.
        QTest::newRow("solve: a person moves")
            << Mode::solving << Steps{press({2, 3}), press({5, 6})}
            << QStringList{".＼......", "......／.", "...＼Ａ...", "....／...",
                           ".....＼..", "..／.....", ".......＼", "／......."}
            << Placements{{A, {5, 6}}} << std::optional(A);
        // Ｂ is refused on (2, 3), where Ａ stands, and on (1, 1), which holds a mirror, then lands
        // on (4, 5). Ａ is then refused on its own square and on Ｂ's. A refused press leaves the
        // symbol where it was instead of taking it off the board.
        QTest::newRow("solve: taken squares refuse")
            << Mode::solving
            << Steps{press({2, 3}), select(B), press({2, 3}), press({1, 1}), press({4, 5}),
                     select(A), press({2, 3}), press({4, 5})}
            << QStringList{".＼......", "......／.", "...＼....", "...Ｂ／...",
                           ".....＼..", ".Ａ／.....", ".......＼", "／......."}
            << Placements{{A, {2, 3}}, {B, {4, 5}}} << std::optional(A);
        // While solving, the button makes no difference: secondary and other presses place just as
        // a primary one does. While making, they do not.
        QTest::newRow("solve: every press places")
            << Mode::solving
            << Steps{press({2, 3}, secondary), select(B), press({4, 5}, other), select(C),
                     press({6, 7}, other)}
            << QStringList{".＼......", ".....Ｃ／.", "...＼....", "...Ｂ／...",
                           ".....＼..", ".Ａ／.....", ".......＼", "／......."}
            << Placements{{A, {2, 3}}, {B, {4, 5}}, {C, {6, 7}}} << std::optional(C);
        // Unlike a person, a mirror kind can stand on many squares. The side column has room for
        // one, the latest, so three presses end with 4,4.
        QTest::newRow("make: each left click adds a mirror")
            << Mode::making << Steps{select(slash), press({2, 2}), press({3, 3}), press({4, 4})}
            << QStringList{"........", "........", "........", "........",
                           "...／....", "..／.....", ".／......", "........"}
            << Placements{{slash, {4, 4}}} << std::optional(slash);
        QTest::newRow("make: a person moves")
            << Mode::making << Steps{press({1, 1}), press({2, 2})}
            << QStringList{"........", "........", "........", "........",
                           "........", "........", ".Ａ......", "........"}
            << Placements{{A, {2, 2}}} << std::optional(A);
        // Two things are touched by the right click on (2, 2). The board loses the ／ that stands
        // there, while the side column loses the entry of the selected ＼. So ＼ remains on (3, 3)
        // without coordinates, and ／ keeps its entry 2,2.
        QTest::newRow("make: right click removes any mirror, and the selected kind's square")
            << Mode::making
            << Steps{select(slash), press({2, 2}), select(backslash), press({3, 3}),
                     press({2, 2}, secondary)}
            << QStringList{"........", "........", "........", "........",
                           "........", "..＼.....", "........", "........"}
            << Placements{{slash, {2, 2}}} << std::optional(backslash);
        // The selected symbol decides whether a right click may remove something: with Ａ selected,
        // even a mirror stays where it is.
        QTest::newRow("make: right click with a person selected does nothing")
            << Mode::making << Steps{select(slash), press({2, 2}), select(A), press({2, 2}, secondary)}
            << QStringList{"........", "........", "........", "........",
                           "........", "........", ".／......", "........"}
            << Placements{{slash, {2, 2}}} << std::optional(A);
        // The other half of that rule: with a mirror kind selected, a person under the pointer is
        // not removed.
        QTest::newRow("make: right click on a person does nothing")
            << Mode::making << Steps{press({4, 4}), select(slash), press({4, 4}, secondary)}
            << QStringList{"........", "........", "........", "........",
                           "...Ａ....", "........", "........", "........"}
            << Placements{{A, {4, 4}}} << std::optional(slash);
        QTest::newRow("make: other buttons do nothing")
            << Mode::making
            << Steps{press({4, 4}, other), press({5, 5}, other), select(slash), press({6, 6}, other)}
            << emptyBoard << Placements{} << std::optional(slash);
        // ／ is refused on Ａ's square and goes to (5, 5), where Ｂ is refused in turn. Ｂ is left
        // selected without a place, so it is highlighted but has no coordinates.
        QTest::newRow("make: taken squares refuse")
            << Mode::making
            << Steps{press({4, 4}), select(slash), press({4, 4}), press({5, 5}), select(B),
                     press({5, 5})}
            << QStringList{"........", "........", "........", "....／...",
                           "...Ａ....", "........", "........", "........"}
            << Placements{{A, {4, 4}}, {slash, {5, 5}}} << std::optional(B);
        QTest::newRow("make: lookout cells ignore clicks")
            << Mode::making
            << Steps{press({0, 4}), press({4, 0}), select(slash), press({9, 2}), press({3, 9})}
            << emptyBoard << Placements{} << std::optional(slash);
    }
    void clicks()
    {
        QFETCH(Mode, mode);
        QFETCH(Steps, steps);
        QFETCH(QStringList, board);
        QFETCH(Placements, placed);
        QFETCH(std::optional<Symbol>, highlight);

        // One scripted puzzle is enough here, since entering solving draws once and entering
        // making does not draw.
        Play play;
        play.enter(mode);
        play.run(steps);

        // The board is compared twice, once in the game's state and once as shown, so a screen
        // that no longer matches the state is noticed as well.
        QCOMPARE(squareRows(play.state().position.board), rows(board));
        QCOMPARE(shownRows(play.screen()), rows(board));
        QCOMPARE(coordinates(play.screen()), coordinates(placed));
        QCOMPARE(highlighted(play.screen()), highlight);
    }

    // Each key does what the matching click does, on the cursor's cell.
    void keys_data()
    {
        // The cursor column is a QPoint of column and row, in the same coordinates as the squares.
        // It starts on (1, 8), and the paths in the rows below are counted from there.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<std::optional<Symbol>>("highlight");

        using enum BoardKey;
        constexpr Symbol A = symbol::personA;
        // The using enum above makes press and slash mean keys in this function. Hence ::press for
        // a mouse press, and symbol::personB where the symbol is meant rather than its key.
        const auto k = [](BoardKey b) { return key(b); };

        QTest::newRow("the cursor starts top left, not drawn")
            << Mode::none << Steps{} << QPoint(1, 8) << false << QStringList(8, "........")
            << std::optional<Symbol>();
        // Opening a puzzle is enough to make the cursor visible; no board key has to be pressed
        // first.
        QTest::newRow("a new puzzle from the menu draws it")
            << Mode::solving << Steps{} << QPoint(1, 8) << true << mirrorRows << std::optional(A);
        // From (1, 8) two steps down lead to (1, 6), right to (2, 6) and up to (2, 7).
        QTest::newRow("arrows move it, up is a higher row")
            << Mode::solving << Steps{k(down), k(down), k(right), k(up)} << QPoint(2, 7) << true
            << mirrorRows << std::optional(A);
        QTest::newRow("it reaches the lookouts and stops at the edge")
            << Mode::solving << Steps{k(left), k(left), k(left)} << QPoint(0, 8) << true
            << mirrorRows << std::optional(A);
        // From (0, 8) a step up would end on the corner (0, 9), which is no cell for the cursor,
        // so it stays. It neither jumps over the corner nor turns along the other side.
        QTest::newRow("corners are skipped: it stays")
            << Mode::solving << Steps{k(left), k(up)} << QPoint(0, 8) << true << mirrorRows
            << std::optional(A);
        // Up leads to (1, 9). Left would be the corner (0, 9) and is refused, and two steps right
        // end on (3, 9).
        QTest::newRow("the ring goes on past a corner's neighbour")
            << Mode::solving << Steps{k(up), k(left), k(right), k(right)} << QPoint(3, 9)
            << true << mirrorRows << std::optional(A);
        QTest::newRow("enter places the selected person")
            << Mode::solving << Steps{k(down), k(right), k(press)} << QPoint(2, 7) << true
            << QStringList{".＼......", ".Ａ....／.", "...＼....", "....／...",
                           ".....＼..", "..／.....", ".......＼", "／......."}
            << std::optional(A);
        // Ｂ is placed on (1, 8) first. The second press, one square lower, moves it to (1, 7) and
        // leaves nothing behind.
        QTest::newRow("a letter selects, and the person moves")
            << Mode::solving << Steps{k(personB), k(press), k(down), k(press)} << QPoint(1, 7)
            << true
            << QStringList{".＼......", "Ｂ.....／.", "...＼....", "....／...",
                           ".....＼..", "..／.....", ".......＼", "／......."}
            << std::optional(symbol::personB);
        QTest::newRow("delete is a right press: a person is placed while solving")
            << Mode::solving << Steps{k(personE), k(secondaryPress)} << QPoint(1, 8) << true
            << QStringList{"Ｅ＼......", "......／.", "...＼....", "....／...",
                           ".....＼..", "..／.....", ".......＼", "／......."}
            << std::optional(symbol::personE);
        // The refused mirror keys leave the selection alone, so the press after them still places
        // Ｂ.
        QTest::newRow("a mirror key does nothing while its button is hidden")
            << Mode::solving << Steps{k(personB), k(slash), k(backslash), k(press)}
            << QPoint(1, 8) << true
            << QStringList{"Ｂ＼......", "......／.", "...＼....", "....／...",
                           ".....＼..", "..／.....", ".......＼", "／......."}
            << std::optional(symbol::personB);
        QTest::newRow("enter on a lookout does nothing")
            << Mode::solving << Steps{k(up), k(press)} << QPoint(1, 9) << true << mirrorRows
            << std::optional(A);
        // The press overrides the step down before it: the cursor goes to the pressed cell and is
        // no longer drawn. Its place is still kept, so the next key carries on from there, as the
        // following row shows.
        QTest::newRow("a mouse press moves the cursor and hides it")
            << Mode::solving << Steps{k(down), ::press({3, 4})} << QPoint(3, 4) << false
            << QStringList{".＼......", "......／.", "...＼....", "....／...",
                           "..Ａ..＼..", "..／.....", ".......＼", "／......."}
            << std::optional(A);
        QTest::newRow("a key after a press draws it there")
            << Mode::solving << Steps{::press({3, 4}), k(right)} << QPoint(4, 4) << true
            << QStringList{".＼......", "......／.", "...＼....", "....／...",
                           "..Ａ..＼..", "..／.....", ".......＼", "／......."}
            << std::optional(A);
        // The cursor follows the mouse even onto a lookout, where the press itself places nothing.
        QTest::newRow("a press on a lookout moves the cursor there")
            << Mode::solving << Steps{::press({0, 4})} << QPoint(0, 4) << false << mirrorRows
            << std::optional(A);
        // Keys move and draw the cursor without a puzzle. The highlight stays empty, because
        // neither of these keys selects a symbol.
        QTest::newRow("before any puzzle keys move but place nothing")
            << Mode::none << Steps{k(right), k(press)} << QPoint(2, 8) << true << emptyBoard
            << std::optional<Symbol>();
        // ／ goes on (1, 8) and ＼ on (2, 8). Then ／ is selected again and delete still takes away
        // the ＼ under the cursor, since any mirror may be removed while a mirror kind is selected.
        QTest::newRow("make: mirrors by their keys, removed with delete")
            << Mode::making
            << Steps{k(slash), k(press), k(right), k(backslash), k(press), k(slash), k(secondaryPress)}
            << QPoint(2, 8) << true
            << QStringList{"／.......", "........", "........", "........",
                           "........", "........", "........", "........"}
            << std::optional(symbol::slash);
        QTest::newRow("home and end: the ends of the row, lookouts included")
            << Mode::solving << Steps{k(down), k(rowEnd)} << QPoint(9, 7) << true << mirrorRows
            << std::optional(A);
        QTest::newRow("home from the first square")
            << Mode::solving << Steps{k(rowStart)} << QPoint(0, 8) << true << mirrorRows
            << std::optional(A);
        QTest::newRow("page up and down: the ends of the column")
            << Mode::solving << Steps{k(right), k(columnBottom)} << QPoint(2, 0) << true
            << mirrorRows << std::optional(A);
        // Up leads to (1, 9). On this row the end is (8, 9) and the start (1, 9), because 0 and 9
        // would be corners; the column top is where the cursor already stands.
        QTest::newRow("the ring's own row ends short of the corners")
            << Mode::solving << Steps{k(up), k(rowEnd), k(rowStart), k(columnTop)} << QPoint(1, 9)
            << true << mirrorRows << std::optional(A);
        QTest::newRow("a lookout's column runs along the ring")
            << Mode::solving << Steps{k(left), k(columnBottom)} << QPoint(0, 1) << true
            << mirrorRows << std::optional(A);
        QTest::newRow("two digits: column, then row")
            << Mode::solving << Steps{digit(3), digit(5)} << QPoint(3, 5) << true << mirrorRows
            << std::optional(A);
        QTest::newRow("digits reach the lookouts")
            << Mode::solving << Steps{digit(9), digit(4)} << QPoint(9, 4) << true << mirrorRows
            << std::optional(A);
        // The jump as a whole is refused: the cursor stays on (1, 8) and does not take over the
        // column alone.
        QTest::newRow("two digits onto a corner leave the cursor")
            << Mode::solving << Steps{digit(0), digit(0)} << QPoint(1, 8) << true << mirrorRows
            << std::optional(A);
        // The 3 is forgotten when the arrow is pressed, so 4 and 2 make a new pair and lead to (4,
        // 2). Had it been kept, the 4 would have completed a jump to (3, 4).
        QTest::newRow("another key between the digits starts them over")
            << Mode::solving << Steps{digit(3), k(right), digit(4), digit(2)} << QPoint(4, 2) << true
            << mirrorRows << std::optional(A);
        QTest::newRow("shift and a letter select and place in one key")
            << Mode::solving << Steps{k(placePersonC)} << QPoint(1, 8) << true
            << QStringList{"Ｃ＼......", "......／.", "...＼....", "....／...",
                           ".....＼..", "..／.....", ".......＼", "／......."}
            << std::optional(symbol::personC);
        // Ａ is put on (3, 5) first. After the jump to (3, 4) the same key moves it, although it
        // was selected already.
        QTest::newRow("shift and a letter move a person placed before")
            << Mode::solving << Steps{digit(3), digit(5), k(placePersonA), digit(3), digit(4), k(placePersonA)}
            << QPoint(3, 4) << true
            << QStringList{".＼......", "......／.", "...＼....", "....／...",
                           "..Ａ..＼..", "..／.....", ".......＼", "／......."}
            << std::optional(A);
        QTest::newRow("make: backspace with a person selected removes nothing")
            << Mode::making << Steps{k(press), k(secondaryPress)} << QPoint(1, 8) << true
            << QStringList{"Ａ.......", "........", "........", "........",
                           "........", "........", "........", "........"}
            << std::optional(A);
    }
    void keys()
    {
        QFETCH(Mode, mode);
        QFETCH(Steps, steps);
        QFETCH(QPoint, cursor);
        QFETCH(bool, shown);
        QFETCH(QStringList, board);
        QFETCH(std::optional<Symbol>, highlight);

        Play play;
        play.enter(mode);
        play.run(steps);

        const Screen screen = play.screen();
        // The cell is compared as a flat index, the form the screen uses, so the table's column
        // and row are converted first.
        QCOMPARE(screen.cursor.cell, cellIndex(cursor.x(), cursor.y()));
        QCOMPARE(screen.cursor.shown, shown);
        QCOMPARE(squareRows(play.state().position.board), rows(board));
        QCOMPARE(shownRows(screen), rows(board));
        QCOMPARE(highlighted(screen), highlight);
    }

    // What the last step says it changed, for a screen reader.
    void outcomes_data()
    {
        // Only the outcome of the last step is compared. The steps before it merely set the scene
        // and may report things of their own.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("placement");  // kind, symbol and square, or ""
        QTest::addColumn<std::optional<Symbol>>("newlySelected");
        QTest::addColumn<std::optional<Notice>>("notice");
        // Named so that an empty notice has the exact type of its column; noSelection below serves
        // the column before it in the same way.
        const std::optional<Notice> none;

        using K = BoardKey;
        const std::optional<Symbol> noSelection;
        QTest::newRow("a person placed")
            << Mode::solving << Steps{press({2, 3})} << "placed Ａ 2,3" << noSelection << none;
        QTest::newRow("a person moved") << Mode::solving << Steps{press({2, 3}), press({5, 6})}
                                        << "moved Ａ 5,6" << noSelection << none;
        QTest::newRow("a press on a mirror: the square is taken")
            << Mode::solving << Steps{press({1, 1})} << "" << noSelection
            << std::optional(Notice::squareTaken);
        QTest::newRow("a press on a lookout")
            << Mode::solving << Steps{press({0, 1})} << "" << noSelection
            << std::optional(Notice::notASquare);
        QTest::newRow("a press before any puzzle")
            << Mode::none << Steps{press({4, 4})} << "" << noSelection
            << std::optional(Notice::noPuzzleYet);
        QTest::newRow("a mirror placed") << Mode::making << Steps{select(symbol::slash), press({2, 2})}
                                         << "placed ／ 2,2" << noSelection << none;
        // ＼ is selected but ／ stands on the square. The report names what left the board and not
        // what was selected.
        QTest::newRow("the mirror on the square is the one taken away")
            << Mode::making
            << Steps{select(symbol::slash), press({2, 2}), select(symbol::backslash),
                     press({2, 2}, Press::secondary)}
            << "removed ／ 2,2" << noSelection << none;
        QTest::newRow("nothing to take away with a person selected")
            << Mode::making << Steps{select(symbol::slash), press({2, 2}), select(symbol::personA),
                                     press({2, 2}, Press::secondary)}
            << "" << noSelection << std::optional(Notice::nothingToTakeAway);
        // Ａ is selected when a puzzle opens, so the key for Ｂ is a real change. Pressing it again,
        // as in the next row, reports no new selection but a notice.
        QTest::newRow("a symbol selected") << Mode::solving << Steps{key(K::personB)} << ""
                                           << std::optional(symbol::personB) << none;
        QTest::newRow("the same symbol again is said to be selected")
            << Mode::solving << Steps{key(K::personB), key(K::personB)} << "" << noSelection
            << std::optional(Notice::alreadySelected);
        QTest::newRow("a mirror's key while solving")
            << Mode::solving << Steps{key(K::slash)} << "" << noSelection
            << std::optional(Notice::onlyWhileMaking);
        QTest::newRow("a key that places")
            << Mode::solving << Steps{key(K::down), key(K::press)} << "placed Ａ 1,7" << noSelection
            << none;
        // One key gives two reports, the placement and the new selection, since Ａ was selected
        // until then.
        QTest::newRow("shift and a letter: selected and placed")
            << Mode::solving << Steps{key(K::placePersonD)} << "placed Ｄ 1,8"
            << std::optional(symbol::personD) << none;
        // The first step left goes from (1, 8) to the lookout (0, 8); only the second one finds
        // the edge.
        QTest::newRow("an arrow at the edge")
            << Mode::solving << Steps{key(K::left), key(K::left)} << "" << noSelection
            << std::optional(Notice::atEdge);
        QTest::newRow("an arrow against a corner")
            << Mode::solving << Steps{key(K::left), key(K::up)} << "" << noSelection
            << std::optional(Notice::atCorner);
        // The cursor has not moved yet, and the notice is the only sign that the digit was taken.
        QTest::newRow("the first digit waits for the second")
            << Mode::solving << Steps{digit(4)} << "" << noSelection
            << std::optional(Notice::columnTyped);
        // The cursor starts on (1, 8), so this is a valid jump that changes nothing. It has a
        // notice of its own, different from that for a corner or an edge.
        QTest::newRow("a jump to where the cursor is")
            << Mode::solving << Steps{digit(1), digit(8)} << "" << noSelection
            << std::optional(Notice::cursorStays);
        QTest::newRow("home where the row starts")
            << Mode::solving << Steps{key(K::left), key(K::rowStart)} << "" << noSelection
            << std::optional(Notice::cursorStays);
        QTest::newRow("two digits onto a corner")
            << Mode::solving << Steps{digit(9), digit(9)} << "" << noSelection
            << std::optional(Notice::atCorner);
    }
    void outcomes()
    {
        QFETCH(Mode, mode);
        QFETCH(Steps, steps);
        QFETCH(QString, placement);
        QFETCH(std::optional<Symbol>, newlySelected);
        QFETCH(std::optional<Notice>, notice);

        Play play;
        play.enter(mode);
        play.run(steps);

        // Stays empty when the outcome has no placement, which is what the rows with "" expect.
        QString said;
        if (const std::optional<Placement> &p = play.last.placement) {
            // Indexed with the numeric value of the placement's kind, so the words must stand in
            // the order of that enumeration.
            const char *kinds[] = {"placed", "moved", "removed"};
            said = QString("%1 %2 %3,%4")
                       .arg(kinds[int(p->kind)], QString::fromUtf8(glyphs[p->symbol].data()))
                       .arg(p->square.x)
                       .arg(p->square.y);
        }
        QCOMPARE(said, placement);
        QCOMPARE(play.last.newlySelected, newlySelected);
        QCOMPARE(play.last.notice, notice);
        // None of these final steps may bring up a box or judge an answer.
        QVERIFY(!boxOf(play.last) && !play.last.verdict);
    }

    // The cursor stays where it was across new puzzles and made ones.
    void cursorOutlivesPuzzles()
    {
        // The keys come before any puzzle and take the cursor from (1, 8) to (2, 6). Both commands
        // then have to leave it there.
        Play play;
        play.run({key(BoardKey::down), key(BoardKey::down), key(BoardKey::right)});
        play.newPuzzle();
        play.startMaking();
        QCOMPARE(play.screen().cursor.cell, cellIndex(2, 6));
    }

    void startMakingAsksThenStartsMaking()
    {
        Play play;
        play.newPuzzle();
        const Outcome outcome = play.startMaking();

        // Opening the puzzle brought no box, so the question about making is the only one.
        QCOMPARE(play.shown.size(), std::size_t(1));
        QCOMPARE(*boxOf(outcome),
                 (Message{"アルファベットや鏡をセットしましょう。\r\nできたら「終」をクリックしてください。",
                          "作成", MessageIcon::question}));
        // The box is read over the screen of the making: no screen of its own.
        QVERIFY(!outcome.behindBox);
        QVERIFY(play.state().position.is(Phase::making));
        // The mirrors of the open puzzle are cleared as well, so making starts on an empty grid.
        QCOMPARE(play.state().position.board, Grid{});
        const Screen screen = play.screen();
        for (const ShownCell &cell : screen.cells)
            QVERIFY(cell.glyph.empty() && cell.held == symbol::empty);
        // All buttons are offered now, but coordinates are visible for the five persons and two
        // mirrors only, not for the finish row.
        for (int k = 0; k < sideRows; ++k) {
            QVERIFY(screen.symbolButtonVisible[k]);
            QCOMPARE(screen.coordinatesVisible[k], k < 7);
        }
        QCOMPARE(highlighted(screen), std::optional(symbol::personA));
        // Still the one puzzle opened before: starting to make does not count as a puzzle, and
        // only finishing one raises the number.
        QCOMPARE(play.state().record.puzzles, Record::Counter(1));
    }

    // The worked example: made, then solved wrong and right.
    void examplePuzzleMadeAndSolved()
    {
        // The mirrors go on (5, 2) and (8, 6). Together with (5, 6) and (8, 2) they are the
        // corners of a rectangle, which matters for the answer accepted further down.
        Play play;
        play.startMaking();
        play.run({select(symbol::backslash), press({5, 2}), press({8, 6})});
        play.placePersons(testing::examplePersons);
        const Outcome done = play.finish();

        QCOMPARE(*boxOf(done), finished);
        // Behind the box the board stands as it was made, 終 selected.
        QVERIFY(done.behindBox);
        // The game itself has already gone on to the finished puzzle, so the screen behind the box
        // is drawn from the state carried by the outcome and not from play.state().
        const Screen behind = screenOf(*done.behindBox, play.game.cursor(), play.game.view());
        QCOMPARE(shownRows(behind),
                 rows({"......Ｅ.", "........", "...ＤＣ..＼", "........", ".Ｂ......",
                       "........", "....＼...", "Ａ......."}));
        QVERIFY(behind.symbolButtonVisible[sideRowOf(symbol::finish)]);
        QCOMPARE(highlighted(behind), std::optional(symbol::finish));
        // The count goes up after the box, so the old status, with its wording from before the
        // first puzzle, is still shown behind it.
        QCOMPARE(behind.status, std::string(" 0問目(0) 0問正答 0問誤答"));

        QVERIFY(!play.state().position.is(Phase::making));
        // After finishing, the attempt is written with a space, as "( 1)"; a drawn puzzle has
        // "(1)", and the first counted check turns this one into "(2)".
        QCOMPARE(play.status(), QString(" 1問目( 1) 0回正答 0回誤答"));
        // Four groups of eight lookouts, for the left, right, bottom and top sides, with "-" where
        // no person is seen. On the right side the second lookout sees Ｃ: its line runs left along
        // row 2, is turned up by the mirror on (5, 2) and reaches (5, 6).
        QCOMPARE(QString::fromStdString(testing::seenFromLookouts(play.state().puzzle.seen)),
                 QString("Ａ--Ｂ-Ｄ-Ｅ ＡＣ-Ｂ---Ｅ ＡＢ-Ｄ--ＥＣ ＡＢ-ＤＣ-Ｅ-"));
        const QStringList mirrors = {"........", "........", ".......＼", "........",
                                     "........", "........", "....＼...", "........"};
        // The solver gets the mirrors only. The persons just placed are now the hidden solution.
        QCOMPARE(squareRows(play.state().position.board), rows(mirrors));
        QCOMPARE(shownRows(play.screen()), rows(mirrors));
        for (int k = 0; k < sideRows; ++k)
            QCOMPARE(play.screen().symbolButtonVisible[k], k < 5);
        QCOMPARE(highlighted(play.screen()), std::optional(symbol::personA));

        // Ａ, Ｂ, Ｄ and Ｅ stand as in the solution; Ｃ is on (8, 3) instead of (5, 6).
        play.placePersons({{1, 1}, {2, 4}, {8, 3}, {4, 6}, {7, 8}});
        Outcome checked = play.check();
        QCOMPARE(*boxOf(checked), wrongFour);
        // Differing lookouts are counted, not misplaced persons. With Ｃ on (8, 3), both ends of
        // row 3 see it though they should see nobody, while the right end of row 2 and the top of
        // column 5 no longer see it. That makes 4; the bottom of column 8 sees Ｃ either way.
        QCOMPARE(checked.verdict->differing, 4);
        QVERIFY(!checked.behindBox);
        QCOMPARE(play.status(), QString(" 1問目(2) 0回正答 1回誤答"));
        QVERIFY(!play.state().position.is(Phase::solved));
        QCOMPARE(play.cellText(8, 3), std::string("Ｃ"));  // left for the player to correct

        play.select(symbol::personC);
        // Not the square it was made on, yet right: through the two mirrors (8, 2) lies on the
        // same lines as (5, 6). The right end of row 2, the bottom of column 8 and the top of
        // column 5 all see Ｃ again, and the check compares views only.
        play.press({8, 2});
        checked = play.check();
        QCOMPARE(*boxOf(checked), right);
        QVERIFY(checked.verdict->right());
        // A right answer raises its own counter and leaves the attempt at 2, whereas a wrong one
        // raises the attempt too.
        QCOMPARE(play.status(), QString(" 1問目(2) 1回正答 1回誤答"));
        QVERIFY(play.state().position.is(Phase::solved));

        // Solved: the board and the check are closed until the next puzzle.
        const std::size_t boxes = play.shown.size();
        // Selecting comes first so that the refusal of the press is due to the solved puzzle and
        // not to the selection.
        play.select(symbol::personA);
        play.press({3, 3});
        QCOMPARE(play.last.notice, std::optional(Notice::alreadySolved));
        play.check();
        QCOMPARE(play.last.notice, std::optional(Notice::alreadySolved));
        QCOMPARE(play.shown.size(), boxes);
        QCOMPARE(play.state().position.board(3, 3), Symbol(0));
        QCOMPARE(play.status(), QString(" 1問目(2) 1回正答 1回誤答"));
    }

    // The table of commands says who carries out each: what the window does
    // itself, or the presentation only words, leaves the run as it was, and
    // each command of the rules does something or says why not.
    void theTableSaysWhoDoesEachCommand()
    {
        for (const CommandRow &row : commands)
            for (const Input &input : row.inputs) {
                // The rules' other inputs (keys, levels, practice) have tests of their own.
                if (row.who == Doer::rules && !std::holds_alternative<input::CommandChosen>(input))
                    continue;
                // Draws for two puzzles: a new puzzle while one is open draws a second.
                Play play(testing::samplePuzzleDraws(2));
                // Each input gets a new game with an open puzzle and Ａ on the board, so no command
                // works on what an earlier one left behind, and a check has something to judge.
                play.newPuzzle();
                play.press({3, 5});
                // A copy, not a reference, since it has to survive the input that follows.
                const State before = play.state();
                const Cursor cursor = play.game.cursor();
                const Outcome outcome = play.apply(input);
                // Gathers every way an outcome can speak. A field newly added to Outcome has to be
                // listed here too, or a command that reports through it alone would count as
                // silent.
                const bool said = outcome.placement || outcome.notice || outcome.newlySelected || outcome.verdict ||
                                  outcome.mark || outcome.hint || outcome.retold || outcome.mistakesUndone ||
                                  outcome.madeDiffers || outcome.box || outcome.explained || outcome.stepShown;
                // Names the input in the failure message, because one test function goes through
                // the whole table. It is kept in a variable so that the text lives as long as the
                // checks need it.
                const QByteArray what = QByteArray::fromStdString(describe(input));
                // Commands that do not belong to the rules must pass through without a trace:
                // nothing said, and state and cursor equal to before.
                if (row.who != Doer::rules) {
                    QVERIFY2(!said && play.state() == before && play.game.cursor() == cursor, what);
                } else if (std::holds_alternative<input::CommandChosen>(input)) {
                    QVERIFY2(said, what);
                }
            }
    }

    // Every command and board key in every phase: what it does, or the
    // reason it names for doing nothing.
    void everyCommandInEveryPhase_data()
    {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<Input>("input");
        QTest::addColumn<std::optional<Notice>>("notice");
        QTest::addColumn<QString>("other");  // "box", "placement", "mark", "hint" or ""
        using N = Notice;
        const std::optional<Notice> none;
        // In the order of Phase, since the loop below uses one number both for the name and for
        // the cast to Phase.
        const char *phases[] = {"no puzzle", "solving", "solved", "solution shown", "making"};
        // The default for other lets an entry be just a notice in braces, which then also claims
        // that there is no box, placement, mark or hint.
        struct Expected {
            std::optional<Notice> notice;
            const char *other = "";
        };
        // Spreads one command over five table rows with names such as "check, solving". The five
        // expectations are matched by position, so they must follow the order of the phases.
        const auto row = [&](const char *what, Input input, std::array<Expected, 5> byPhase) {
            for (int phase = 0; phase < 5; ++phase)
                QTest::addRow("%s, %s", what, phases[phase])
                    << Phase(phase) << input << byPhase[phase].notice << QString(byPhase[phase].other);
        };
        const Expected placed{none, "placement"};
        // The set-up places nobody, hence the refusals while solving and while making. With Ａ on
        // the board, a check while making is judged, as a later test shows.
        row("check", chosen(Command::check),
            {{{N::noPuzzleYet}, {N::nobodyPlaced}, {N::alreadySolved}, {N::puzzleOver}, {N::stillMaking}}});
        row("hint", chosen(Command::hint),
            {{{N::noPuzzleYet}, {none, "hint"}, {N::alreadySolved}, {N::puzzleOver}, {N::hintWhileMaking}}});
        row("show solution", chosen(Command::showSolution),
            {{{N::noPuzzleYet}, {N::solutionShown}, {N::alreadySolved}, {N::puzzleOver}, {N::stillMaking}}});
        // A code can be copied as soon as there is a puzzle, whether it is open, solved or given
        // up. Only a game without one and one still being made refuse.
        row("copy code", chosen(Command::copyCode),
            {{{N::noPuzzleYet}, {N::codeCopied}, {N::codeCopied}, {N::codeCopied}, {N::codeWhenFinished}}});
        row("new puzzle", chosen(Command::newPuzzle),
            {{{N::newPuzzle}, {N::newPuzzle}, {N::newPuzzle}, {N::newPuzzle}, {N::stillMaking}}});
        const Expected box{none, "box"};
        // The box comes in all phases, also when a puzzle is being made already.
        row("make a puzzle", chosen(Command::startMaking), {{box, box, box, box, box}});
        row("stop making", chosen(Command::stopMaking),
            {{{N::notMaking}, {N::notMaking}, {N::notMaking}, {N::notMaking}, {N::stoppedMaking}}});
        row("press", key(BoardKey::press),
            {{{N::noPuzzleYet}, placed, {N::alreadySolved}, {N::puzzleOver}, placed}});
        // The two roles of the right press side by side: it places while solving, but while making
        // it would remove, and with Ａ selected there is nothing it may take away.
        row("right press", key(BoardKey::secondaryPress),
            {{{N::noPuzzleYet}, placed, {N::alreadySolved}, {N::puzzleOver}, {N::nothingToTakeAway}}});
        // A level chosen brings a puzzle where none is under way.
        row("choose a level", input::LevelChosen{Level::classic},
            {{{N::newPuzzle}, {N::levelNext}, {N::newPuzzle}, {N::newPuzzle}, {N::levelNext}}});
        row("mark", key(BoardKey::mark),
            {{{N::noPuzzleYet}, {none, "mark"}, {N::alreadySolved}, {N::puzzleOver}, {N::marksWhenSolving}}});
    }
    void everyCommandInEveryPhase()
    {
        QFETCH(Phase, phase);
        QFETCH(Input, input);
        QFETCH(std::optional<Notice>, notice);
        QFETCH(QString, other);

        // Draws for two puzzles: a new puzzle while one is open draws a second.
        std::vector<double> draws = testing::samplePuzzleDraws();
        draws.insert(draws.end(), draws.begin(), draws.end());
        Play play(draws);
        switch (phase) {
        case Phase::noPuzzle: break;
        case Phase::solving: play.newPuzzle(); break;
        // Reached the way a player would, with the persons on their own squares and a check. The
        // phase is verified at once, so that a failing set-up is not taken for a failure of the
        // command.
        case Phase::solved:
            play.newPuzzle();
            play.placePersons(samplePersons);
            play.check();
            QVERIFY(play.state().position.is(Phase::solved));
            break;
        case Phase::solutionShown:
            play.newPuzzle();
            play.apply(chosen(Command::showSolution));
            break;
        case Phase::making: play.startMaking(); break;
        }
        // The board's keys act on the cursor's square, free in every phase.
        play.run({digit(3), digit(5)});
        // A taken square would change the answers to the press keys, so the precondition is tested
        // before the input is sent.
        QCOMPARE(play.state().position.board[cellAt(play.game.cursor().cell)], symbol::empty);
        const Outcome outcome = play.apply(input);
        QCOMPARE(outcome.notice, notice);
        // Reduces the outcome to one word. The order matters if several parts are set, since the
        // box is asked first.
        QString did;
        if (outcome.box)
            did = "box";
        else if (outcome.placement)
            did = "placement";
        else if (outcome.mark)
            did = "mark";
        else if (outcome.hint)
            did = "hint";
        QCOMPARE(did, other);
    }

    // Follows the notices through one game: the new puzzle is announced, a check without persons
    // is refused, and a new puzzle is refused while making, which goes on undisturbed.
    void commandsSayWhyNothingHappened()
    {
        Play play;
        play.newPuzzle();
        QCOMPARE(play.last.notice, std::optional(Notice::newPuzzle));
        QCOMPARE(play.check().notice, std::optional(Notice::nobodyPlaced));
        play.startMaking();
        QCOMPARE(play.newPuzzle().notice, std::optional(Notice::stillMaking));
        QVERIFY(play.state().position.is(Phase::making));
    }

    void checkNeedsPersonA()
    {
        Play play;
        play.newPuzzle();
        play.placePersons({{1, 1}});  // Ａ on a mirror: refused
        // The other four land on free squares, so Ａ is the only one missing. That alone keeps the
        // check from counting: no box, and the attempt stays at 1.
        play.run({select(symbol::personB), press({3, 4}), select(symbol::personC), press({4, 5}),
                  select(symbol::personD), press({5, 7}), select(symbol::personE), press({6, 8})});
        play.check();
        QVERIFY(play.shown.empty());
        QCOMPARE(play.status(), QString(" 1問目(1) 0回正答 0回誤答"));
    }

    void checkInCreationModeBeforeAnyPuzzle()
    {
        Play play;
        play.startMaking();
        // Ａ is selected when making starts, so this press places it, and the check then has enough
        // to judge.
        play.press({4, 4});
        play.check();
        QCOMPARE(play.shown.back().title, std::string("わるい"));
        // The attempt goes from 0 to 1 and one wrong answer is counted although the puzzle number
        // is still 0. The units have changed to 回 even without a puzzle.
        QCOMPARE(play.status(), QString(" 0問目(1) 0回正答 1回誤答"));
        QVERIFY(play.state().position.is(Phase::making));
    }

    // Deliberately kept: a right answer counted while making leaves the
    // finished puzzle closed.
    void rightCheckWhileMakingLocksTheMadePuzzle()
    {
        Play play;
        // The sample puzzle is opened first, then its mirrors and persons are set again by hand
        // while making. The check compares them with the open puzzle and finds them right.
        play.newPuzzle();
        play.startMaking();
        for (const testing::Mirror &m : testing::sampleMirrors) {
            play.select(m.kind);
            play.press(m.square);
        }
        play.placePersons(samplePersons);
        play.check();
        QCOMPARE(play.shown.back(), right);
        QVERIFY(play.state().record.rightWhileMaking);

        play.finish();
        QCOMPARE(play.shown.back(), finished);
        // The phase comes from the right answer counted earlier: the finished puzzle starts out as
        // solved, and the press and the check below change nothing and bring no box.
        QVERIFY(play.state().position.is(Phase::solved));
        QCOMPARE(play.status(), QString(" 2問目( 1) 1回正答 0回誤答"));
        const std::size_t boxes = play.shown.size();
        play.press({2, 2});
        play.check();
        QCOMPARE(play.state().position.board(2, 2), Symbol(0));
        QCOMPARE(play.shown.size(), boxes);
    }

    void finishRefusedUntilAllPersonsArePlaced()
    {
        Play play;
        play.startMaking();
        play.run({select(symbol::slash), press({3, 3})});
        // Four squares, so Ｅ is missing, and that is enough to refuse the finish.
        play.placePersons({{1, 1}, {2, 2}, {4, 4}, {5, 5}});
        // A copy of the grid, to show that the refusal leaves every symbol in place.
        const Grid before = play.state().position.board;
        const Outcome refused = play.finish();

        QCOMPARE(*boxOf(refused), missing);
        QVERIFY(!refused.behindBox);
        QVERIFY(play.state().position.is(Phase::making));
        QCOMPARE(play.state().position.selected, symbol::finish);
        QCOMPARE(play.state().position.board, before);
        QCOMPARE(play.state().record.puzzles, Record::Counter(0));
        // The highlight is on 終's row, which is never shown: no green row is seen.
        QCOMPARE(highlighted(play.screen()), std::optional(symbol::finish));
        QVERIFY(!play.screen().coordinatesVisible[sideRowOf(symbol::finish)]);
        QCOMPARE(play.cellText(2, 2), std::string("Ｂ"));

        // Selecting Ｅ replaces the finish mark, which the refused finish had left selected. The
        // second finish is then accepted and counts as the first puzzle.
        play.run({select(symbol::personE), press({6, 6})});
        play.finish();
        QCOMPARE(play.shown.back(), finished);
        QVERIFY(!play.state().position.is(Phase::making));
        QCOMPARE(play.state().record.puzzles, Record::Counter(1));
        QCOMPARE(play.status(), QString(" 1問目( 1) 0回正答 0回誤答"));
    }

    // Deliberate: a refused finish leaves the finish mark selected, and a
    // press then puts it on a square, where it stays; lines pass through it.
    void finishMarkOnTheBoard()
    {
        Play play;
        play.startMaking();
        play.placePersons({{1, 1}, {2, 2}, {4, 4}, {5, 5}});
        play.finish();  // refused; "終" stays selected
        // The mark behaves like a mirror here: it can stand on several squares, and a right click
        // removes one. The one on (3, 3) stays, but the entry in the side column is gone, so the
        // row reads "," below.
        play.run({press({3, 3}), press({6, 3}), press({6, 3}, Press::secondary)});
        QCOMPARE(play.state().position.board(3, 3), symbol::finish);
        QCOMPARE(play.state().position.board(6, 3), Symbol(0));
        QCOMPARE(play.cellText(3, 3), std::string("終"));
        QCOMPARE(coordinates(play.screen())[sideRowOf(symbol::finish)], QString(","));

        play.run({press({3, 3}), press({6, 3})});  // (3, 3) is taken; (6, 3) gets one again
        QCOMPARE(coordinates(play.screen())[sideRowOf(symbol::finish)], QString("6,3"));
        play.run({select(symbol::personE), press({3, 7})});
        play.finish();
        QVERIFY(!play.state().position.is(Phase::making));
        QCOMPARE(play.state().position.board(3, 3), symbol::finish);
        // The mark goes into the solution as well as onto the solver's board, so it stays visible,
        // as mirrors do.
        QCOMPARE(play.state().puzzle.squares(6, 3), symbol::finish);
        QCOMPARE(play.cellText(3, 3), std::string("終"));
        // Lines pass the mark: Ｅ on (3, 7) is seen from below through (3, 3).
        QCOMPARE(play.state().puzzle.seen[lookoutNumber({3, 0})], symbol::personE);
        play.press({3, 3});
        QCOMPARE(play.state().position.board(3, 3), symbol::finish);
    }

    void madePuzzleWithoutMirrors()
    {
        Play play;
        play.startMaking();
        play.placePersons({{1, 1}, {3, 2}, {5, 3}, {7, 4}, {8, 8}});
        play.finish();
        // Without mirrors a line runs straight, so opposite sides see the same. Persons in rows 1,
        // 2, 3, 4 and 8 give ＡＢＣＤ---Ｅ on the left and right, and those in columns 1, 3, 5, 7 and 8
        // give Ａ-Ｂ-Ｃ-ＤＥ at the bottom and top.
        QCOMPARE(QString::fromStdString(testing::seenFromLookouts(play.state().puzzle.seen)),
                 QString("ＡＢＣＤ---Ｅ ＡＢＣＤ---Ｅ Ａ-Ｂ-Ｃ-ＤＥ Ａ-Ｂ-Ｃ-ＤＥ"));
        QCOMPARE(play.state().position.board, Grid{});
        QCOMPARE(shownRows(play.screen()), rows(emptyBoard));
    }

    // One that would pass 32767 stays there instead of turning negative.
    void countersStopAtTheirLargestValue()
    {
        Play play;
        play.newPuzzle();
        play.press({3, 5});
        // Three rounds more than the limit of 32767, so both counters would pass it. The inputs go
        // straight to the game, which keeps thousands of boxes out of the log.
        for (int i = 0; i < 32770; ++i)
            play.game.apply(chosen(Command::check));
        QCOMPARE(play.state().record.wrongAnswers, Record::Counter(32767));
        QCOMPARE(play.state().record.attemptNumber, Record::Counter(32767));
        QCOMPARE(play.status(), QString(" 1問目(32767) 0回正答 32767回誤答"));

        // A script would need draws for 32770 puzzles, so real random numbers are used. The
        // counters do not depend on which puzzles come up.
        Rules many(clockSeededRandom());
        for (int i = 0; i < 32770; ++i)
            many.apply(chosen(Command::newPuzzle));
        QCOMPARE(many.state().record.puzzles, Record::Counter(32767));
        QCOMPARE(QString::fromStdString(screenOf(many.state(), many.cursor(), many.view()).status), QString(" 32767問目(1) 0回正答 0回誤答"));
    }

    void outOfRangeEventsAreIgnored()
    {
        Play play;
        play.newPuzzle();
        const Screen before = play.screen();
        // Cells are numbered 0 to 99, ten by ten with the ring, and side rows start at 0. The four
        // inputs lie just outside at either end.
        play.game.apply(input::CellPress{-1});
        play.game.apply(input::CellPress{100});
        play.game.apply(input::SideButton{8});
        play.game.apply(input::SideButton{-1});
        const Screen after = play.screen();
        QCOMPARE(after.status, before.status);
        QCOMPARE(play.state().position.selected, symbol::personA);
        for (int index = 0; index < cellCount; ++index)
            QCOMPARE(after.cells[index].name, before.cells[index].name);
        QVERIFY(after.cursor == before.cursor);
    }

    // What the screen does not offer at the moment changes nothing, in
    // every mode: a hidden button, the finish button while solving, a
    // digit or a cell that is not there.
    void whatIsNotOfferedChangesNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("event");
        for (const auto &[name, mode] : {std::pair{"before a puzzle", Mode::none},
                                         std::pair{"solving", Mode::solving},
                                         std::pair{"making", Mode::making}}) {
            // Cells 0 and 99 have valid numbers but are corners, so they test another rule than
            // cell 100, which does not exist.
            for (const char *event : {"row -1", "row 8", "cell -1", "cell 100", "corner 0",
                                      "corner 99", "digit -1", "digit 10"})
                QTest::addRow("%s: %s", name, event) << int(mode) << QString(event);
            // While making, the mirrors and the finish button are offered, so these rows would not
            // hold there.
            if (mode != Mode::making) {
                QTest::addRow("%s: finish", name) << int(mode) << "finish";
                QTest::addRow("%s: the slash's hidden button", name) << int(mode) << "row 5";
                QTest::addRow("%s: the backslash's hidden button", name) << int(mode) << "row 6";
            }
        }
    }
    void whatIsNotOfferedChangesNothing()
    {
        QFETCH(int, mode);
        QFETCH(QString, event);
        Play play;
        play.enter(Mode(mode));
        // Before a puzzle the presses do nothing, but the selection still ends on Ｅ. In the other
        // modes there are persons on the board that a wrongly accepted event could move.
        play.placePersons({{2, 2}, {4, 4}, {6, 6}, {8, 8}, {1, 8}});
        const auto snapshot = [&] {
            // The tuple holds copies, so the earlier snapshot stays as it was while the game goes
            // on.
            return std::tuple(play.state(), play.screen().highlightedRow, play.screen().status, play.game.cursor());
        };
        const auto before = snapshot();
        const QStringList words = event.split(' ');
        // "finish" has no second word; value(1) then gives an empty string and n becomes 0, which
        // that branch does not use.
        const int n = words.value(1).toInt();
        Outcome done;
        if (words[0] == "row")
            done = play.game.apply(input::SideButton{n});
        else if (words[0] == "cell" || words[0] == "corner")
            done = play.game.apply(input::CellPress{n});
        else if (words[0] == "digit")
            done = play.game.apply(input::Digit{n});
        else
            done = play.game.apply(input::SideButton{finishRow});
        QVERIFY(before == snapshot());
        // Silence is required too: for things that are not offered there is not even a notice
        // giving a reason.
        QVERIFY(!done.placement && !done.notice && !boxOf(done) && !done.verdict &&
                !done.newlySelected);
    }
    // The zoom steps by a quarter from 100 % to 200 %, never past the room
    // the screen has, which rounds down to a step.
    void zoomStepsWithinTheRoom_data()
    {
        // The room is the largest zoom in percent that the screen can hold. The notice is that of
        // the last step only, so it tells whether that step was still carried out.
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("steps");  // + larger, - smaller, 0 the window's own size
        QTest::addColumn<int>("zoom");
        QTest::addColumn<std::optional<Notice>>("last");
        QTest::newRow("a step") << 200 << "+" << 125 << std::optional(Notice::zoomed);
        QTest::newRow("to the top") << 200 << "++++" << 200 << std::optional(Notice::zoomed);
        QTest::newRow("past the top") << 200 << "+++++" << 200 << std::optional(Notice::zoomLargest);
        QTest::newRow("past the bottom") << 200 << "-" << 100 << std::optional(Notice::zoomSmallest);
        QTest::newRow("up and down") << 200 << "++-" << 125 << std::optional(Notice::zoomed);
        // Three steps lead to 175, and one command goes straight back to 100 instead of step by
        // step.
        QTest::newRow("back at once") << 200 << "+++0" << 100 << std::optional(Notice::zoomed);
        // Steps of 125 and 150 fit into 160. The third would be 175 and is refused, so the zoom
        // stays at 150.
        QTest::newRow("a room between steps") << 160 << "+++" << 150 << std::optional(Notice::zoomLargest);
        // A room below 100 does not shrink the window: 100 is kept as the smallest zoom, and the
        // step up is refused.
        QTest::newRow("no room") << 90 << "+" << 100 << std::optional(Notice::zoomLargest);
        QTest::newRow("more room than 200 %") << 500 << "+++++" << 200 << std::optional(Notice::zoomLargest);
    }
    void zoomStepsWithinTheRoom()
    {
        QFETCH(int, room);
        QFETCH(QString, steps);
        QFETCH(int, zoom);
        QFETCH(std::optional<Notice>, last);
        Rules rules{ScriptedRandom({}).source()};
        rules.setZoomRoom(room);
        Outcome outcome;
        for (const QChar step : steps)
            outcome = rules.apply(chosen(step == '+' ? Command::zoomIn
                                         : step == '-' ? Command::zoomOut
                                                       : Command::zoomNormal));
        QCOMPARE(rules.view().zoom, zoom);
        QCOMPARE(outcome.notice, last);
        // The screen must report the same zoom as the view it was built from.
        QCOMPARE(screenOf(rules.state(), rules.cursor(), rules.view()).zoom, zoom);
    }

    // A zoom kept on a larger screen comes down to what this one holds.
    void zoomComesDownToTheRoom()
    {
        Rules rules{ScriptedRandom({}).source()};
        // Set before any room has been given, and four steps of 25 still reach the full 200.
        for (int k = 0; k < 4; ++k)
            rules.apply(chosen(Command::zoomIn));
        QCOMPARE(rules.view().zoom, 200);
        rules.setZoomRoom(170);
        // 170 lies between two steps and is rounded down to 150, at once and without a zoom
        // command.
        QCOMPARE(rules.view().zoom, 150);
        rules.setZoomRoom(200);
        // More room only permits a larger zoom. The former 200 is not brought back by itself.
        QCOMPARE(rules.view().zoom, 150);
    }
};

// Supplies a main function without an application object, which is enough because no window is
// opened. The moc file is included after it because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_APPLESS_MAIN(TestGame)
#include "test_play.moc"
