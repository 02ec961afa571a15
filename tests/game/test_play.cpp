// SPDX-License-Identifier: MIT
// The handlers of the play, without any window.
#include <QtTest>

#include <functional>

#include "board_fixture.h"
#include "game.h"
#include "scripted_random.h"

using namespace lumikado;
using testing::Placed;
using testing::puzzleDraws;
using testing::rows;
using testing::sampleMirrors;
using testing::samplePersons;
using testing::ScriptedRandom;
using testing::squareRows;

namespace {

class RecordingBoxes final : public MessageBoxes {
public:
    void showMessage(const Message &message) override
    {
        shown.push_back(message);
        if (onShow)
            onShow();
    }
    std::vector<Message> shown;
    std::function<void()> onShow;  // sees the state while the box is open
};

const std::vector<std::string> puzzleMirrorRows = rows(testing::sampleMirrorRows());

const Message wrongFour{"残念です！ 4ヵ所間違っています。", "わるい", MessageIcon::exclamation};
const Message right{"おめでとう！　正解です。", "いい", MessageIcon::exclamation};
const Message missing{"アルファベットをすべてセットしてください。", "作成", MessageIcon::exclamation};
const Message finished{"[OK]をクリックして，誰かに解かせましょう。", "作成",
                       MessageIcon::exclamation};

struct Play {
    explicit Play(std::vector<double> draws = testing::samplePuzzleDraws())
        : random(std::move(draws)), game(random.source(), boxes)
    {
    }

    // A short script of clicks: "k5" clicks side button 5; "L2,3" presses the
    // left button on square (2, 3), "R" the right, "M" the middle, "X" a fourth;
    // "@up", "@A", "@/", "@enter", "@del" are keys on the board.
    void run(const QString &script)
    {
        static const QMap<QString, BoardKey> keys = {
            {"@left", BoardKey::left},   {"@right", BoardKey::right}, {"@up", BoardKey::up},
            {"@down", BoardKey::down},   {"@A", BoardKey::personA},   {"@B", BoardKey::personB},
            {"@E", BoardKey::personE},   {"@/", BoardKey::slash},     {"@\\", BoardKey::backslash},
            {"@enter", BoardKey::press}, {"@del", BoardKey::clear},
        };
        for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
            if (step.startsWith('@')) {
                QVERIFY2(keys.contains(step), qPrintable(step));
                game.pressKey(keys[step]);
                continue;
            }
            if (step.startsWith('k')) {
                game.selectSymbol(step.mid(1).toInt());
                continue;
            }
            const QStringList xy = step.mid(1).split(',');
            const int button = QString("LR.M....X").indexOf(step[0]) + 1;
            QVERIFY2(button > 0 && xy.size() == 2, qPrintable(step));
            game.pressCell(cellIndex(xy[0].toInt(), xy[1].toInt()), button);
        }
    }

    // "none" leaves the run as it started; "solve" starts a puzzle, "make" the making of one.
    void enter(const QString &mode)
    {
        if (mode == "solve")
            game.newPuzzle();
        else if (mode == "make")
            game.startMaking();
    }

    void placePersons(const std::vector<Placed> &persons)
    {
        for (std::size_t k = 0; k < persons.size(); ++k) {
            game.selectSymbol(int(k));
            game.pressCell(cellIndex(persons[k].x, persons[k].y), mouse::left);
        }
    }

    // The side column's coordinates as "x,y" per row, "," for none.
    QStringList coordinates() const
    {
        QStringList out;
        for (int k = 0; k < sideRows; ++k)
            out << QString::fromStdString(game.screen().placedColumnText[k] + "," +
                                          game.screen().placedRowText[k]);
        return out;
    }

    // The one light-green row of rows 0 to 6 (row 7 is never shown), -1 for
    // none, -2 for more than one; every other row must be yellow.
    int highlightedRow() const
    {
        int found = -1;
        for (int k = 0; k < sideRows - 1; ++k) {
            const Colour c = game.screen().coordinateColour[k];
            if (c == Colour::lightGreen)
                found = found == -1 ? k : -2;
            else if (c != Colour::yellow)
                return -3;
        }
        return found;
    }

    QString status() const { return QString::fromStdString(game.screen().status); }
    std::string cellText(int x, int y) const { return game.screen().cellText[cellIndex(x, y)]; }

    RecordingBoxes boxes;
    ScriptedRandom random;
    Game game;
};

// Every square's text shows exactly what the board holds there.
bool squareTextsFollowBoard(const Game &game)
{
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (game.screen().cellText[cellIndex(x, y)] != glyphs[game.board()(x, y)])
                return false;
    return true;
}

}  // namespace

class TestGame : public QObject {
    Q_OBJECT

private slots:
    void startUp()
    {
        Play play;
        QCOMPARE(play.status(), QString(" 0問目(0) 0問正答 0問誤答"));
        QCOMPARE(play.highlightedRow(), -1);
        QCOMPARE(play.game.selected(), code::personA);
        for (int k = 0; k < sideRows; ++k) {
            QCOMPARE(play.game.screen().symbolButtonVisible[k], k < 5);
            QCOMPARE(play.game.screen().coordinatesVisible[k], k < 5);
        }
        for (const std::string &text : play.game.screen().cellText)
            QVERIFY(text.empty());
        QVERIFY(!play.game.making() && !play.game.solved());
    }

    void newPuzzleMakesAndShowsAPuzzle()
    {
        Play play;
        play.game.newPuzzle();

        QCOMPARE(play.random.used(), play.random.size());
        QCOMPARE(squareRows(play.game.board()), puzzleMirrorRows);
        QVERIFY(squareTextsFollowBoard(play.game));
        for (const Placed &p : samplePersons)
            QVERIFY(isPerson(play.game.answer()(p.x, p.y)));
        for (int x = 0; x < gridSize; ++x) {
            for (int y = 0; y < gridSize; ++y) {
                if (!isLookout(x, y))
                    continue;
                QCOMPARE(play.game.board()(x, y), Code(0));
                QCOMPARE(play.cellText(x, y), std::string(glyphs[play.game.answer()(x, y)]));
            }
        }
        QCOMPARE(play.status(), QString(" 1問目(1) 0回正答 0回誤答"));
        QCOMPARE(play.highlightedRow(), 0);
        QCOMPARE(play.game.selected(), code::personA);
        QVERIFY(play.boxes.shown.empty());
    }

    void newPuzzleAgainReplacesThePuzzle()
    {
        std::vector<double> draws = testing::samplePuzzleDraws();
        const std::vector<Placed> second = {{8, 8, 7}, {7, 7, 7}, {6, 6, 7}, {5, 5, 7},
                                            {4, 4, 7}, {3, 3, 7}, {2, 2, 7}, {1, 1, 7}};
        const std::vector<double> more =
            puzzleDraws(second, {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 5, 0}, {5, 6, 0}});
        draws.insert(draws.end(), more.begin(), more.end());
        Play play(draws);
        play.game.newPuzzle();
        play.run("k2 L3,4");
        play.game.check();  // Ａ not placed: nothing counted
        play.run("k0 L3,5");
        play.game.check();
        QCOMPARE(play.status(), QString(" 1問目(2) 0回正答 1回誤答"));

        play.game.newPuzzle();
        QCOMPARE(play.status(), QString(" 2問目(1) 0回正答 1回誤答"));
        QCOMPARE(play.coordinates(), QStringList(8, ","));
        QCOMPARE(play.highlightedRow(), 0);
        QCOMPARE(squareRows(play.game.board()),
                 rows({".......＼", "......＼.", ".....＼..", "....＼...", "...＼....",
                       "..＼.....", ".＼......", "＼......."}));
        QVERIFY(squareTextsFollowBoard(play.game));
        QCOMPARE(play.game.attempt(), Game::Counter(1));
        QCOMPARE(play.game.wrongs(), Game::Counter(1));
    }

    void newPuzzleIsIgnoredWhileMaking()
    {
        Play play;
        play.game.startMaking();
        play.run("L4,4");
        play.game.newPuzzle();
        QCOMPARE(play.random.used(), std::size_t(0));
        QCOMPARE(play.game.board()(4, 4), code::personA);
        QCOMPARE(play.game.puzzles(), Game::Counter(0));
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("mode");  // "none", "solve" or "make"
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<QStringList>("coordinates");
        QTest::addColumn<int>("highlight");

        const QStringList mirrorsOnly = testing::sampleMirrorRows();
        const QStringList emptyBoard = testing::emptyRows();
        const QStringList none(8, ",");
        const auto with = testing::withGlyph;
        const auto coords = [](std::initializer_list<std::pair<int, QString>> set) {
            QStringList c(8, ",");
            for (const auto &[k, v] : set)
                c[k] = v;
            return c;
        };

        QTest::newRow("before any puzzle every click is ignored")
            << "none" << "L2,3 R4,4 k1 M5,5" << emptyBoard << none << 1;
        QTest::newRow("solve: lookout cells ignore clicks")
            << "solve" << "L0,3 L9,5 L4,0 L4,9 R0,4" << mirrorsOnly << none << 0;
        QTest::newRow("solve: a person moves")
            << "solve" << "L2,3 L5,6" << with(mirrorsOnly, 5, 6, "Ａ") << coords({{0, "5,6"}}) << 0;
        QTest::newRow("solve: taken squares refuse")
            << "solve" << "L2,3 k1 L2,3 L1,1 L4,5 k0 L2,3 L4,5"
            << with(with(mirrorsOnly, 2, 3, "Ａ"), 4, 5, "Ｂ") << coords({{0, "2,3"}, {1, "4,5"}})
            << 0;
        QTest::newRow("solve: every button places")
            << "solve" << "R2,3 k1 M4,5 k2 X6,7"
            << with(with(with(mirrorsOnly, 2, 3, "Ａ"), 4, 5, "Ｂ"), 6, 7, "Ｃ")
            << coords({{0, "2,3"}, {1, "4,5"}, {2, "6,7"}}) << 2;
        QTest::newRow("make: each left click adds a mirror")
            << "make" << "k5 L2,2 L3,3 L4,4"
            << with(with(with(emptyBoard, 2, 2, "／"), 3, 3, "／"), 4, 4, "／")
            << coords({{5, "4,4"}}) << 5;
        QTest::newRow("make: a person moves")
            << "make" << "L1,1 L2,2" << with(emptyBoard, 2, 2, "Ａ") << coords({{0, "2,2"}}) << 0;
        QTest::newRow("make: right click removes any mirror")
            << "make" << "k5 L2,2 k6 L3,3 R2,2" << with(emptyBoard, 3, 3, "＼")
            << coords({{5, "2,2"}}) << 6;
        QTest::newRow("make: right click with a person selected does nothing")
            << "make" << "k5 L2,2 k0 R2,2" << with(emptyBoard, 2, 2, "／")
            << coords({{5, "2,2"}}) << 0;
        QTest::newRow("make: right click on a person does nothing")
            << "make" << "L4,4 k5 R4,4" << with(emptyBoard, 4, 4, "Ａ") << coords({{0, "4,4"}})
            << 5;
        QTest::newRow("make: other buttons do nothing")
            << "make" << "M4,4 X5,5 k5 M6,6" << emptyBoard << none << 5;
        QTest::newRow("make: taken squares refuse")
            << "make" << "L4,4 k5 L4,4 L5,5 k1 L5,5" << with(with(emptyBoard, 4, 4, "Ａ"), 5, 5, "／")
            << coords({{0, "4,4"}, {5, "5,5"}}) << 1;
        QTest::newRow("make: lookout cells ignore clicks")
            << "make" << "L0,4 L4,0 k5 L9,2 L3,9" << emptyBoard << none << 5;
    }
    void clicks()
    {
        QFETCH(QString, mode);
        QFETCH(QString, script);
        QFETCH(QStringList, board);
        QFETCH(QStringList, coordinates);
        QFETCH(int, highlight);

        Play play;
        play.enter(mode);
        play.run(script);

        QCOMPARE(squareRows(play.game.board()), rows(board));
        QVERIFY(squareTextsFollowBoard(play.game));
        QCOMPARE(play.coordinates(), coordinates);
        QCOMPARE(play.highlightedRow(), highlight);
    }

    // Each key does what the matching click does, on the cursor's cell.
    void keys_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("highlight");

        const QStringList mirrors = testing::sampleMirrorRows();
        const QStringList empty = testing::emptyRows();
        const auto with = testing::withGlyph;

        QTest::newRow("the cursor starts top left, not drawn")
            << "solve" << "" << QPoint(1, 8) << false << mirrors << 0;
        QTest::newRow("arrows move it, up is a higher row")
            << "solve" << "@down @down @right @up" << QPoint(2, 7) << true << mirrors << 0;
        QTest::newRow("it reaches the lookouts and stops at the edge")
            << "solve" << "@left @left @left" << QPoint(0, 8) << true << mirrors << 0;
        QTest::newRow("corners are skipped: it stays")
            << "solve" << "@left @up" << QPoint(0, 8) << true << mirrors << 0;
        QTest::newRow("the ring goes on past a corner's neighbour")
            << "solve" << "@up @left @right @right" << QPoint(3, 9) << true << mirrors << 0;
        QTest::newRow("enter places the selected person")
            << "solve" << "@down @right @enter" << QPoint(2, 7) << true << with(mirrors, 2, 7, "Ａ")
            << 0;
        QTest::newRow("a letter selects, and the person moves")
            << "solve" << "@B @enter @down @enter" << QPoint(1, 7) << true << with(mirrors, 1, 7, "Ｂ")
            << 1;
        QTest::newRow("delete is a right press: a person is placed while solving")
            << "solve" << "@E @del" << QPoint(1, 8) << true << with(mirrors, 1, 8, "Ｅ") << 4;
        QTest::newRow("a mirror key does nothing while its button is hidden")
            << "solve" << "@B @/ @\\ @enter" << QPoint(1, 8) << true << with(mirrors, 1, 8, "Ｂ")
            << 1;
        QTest::newRow("enter on a lookout does nothing")
            << "solve" << "@up @enter" << QPoint(1, 9) << true << mirrors << 0;
        QTest::newRow("a mouse press moves the cursor and hides it")
            << "solve" << "@down L3,4" << QPoint(3, 4) << false << with(mirrors, 3, 4, "Ａ") << 0;
        QTest::newRow("a key after a press draws it there")
            << "solve" << "L3,4 @right" << QPoint(4, 4) << true << with(mirrors, 3, 4, "Ａ") << 0;
        QTest::newRow("a press on a lookout moves the cursor there")
            << "solve" << "L0,4" << QPoint(0, 4) << false << mirrors << 0;
        QTest::newRow("before any puzzle keys move but place nothing")
            << "none" << "@right @enter" << QPoint(2, 8) << true << empty << -1;
        QTest::newRow("make: mirrors by their keys, removed with delete")
            << "make" << "@/ @enter @right @\\ @enter @/ @del" << QPoint(2, 8) << true
            << with(empty, 1, 8, "／") << 5;
        QTest::newRow("make: backspace with a person selected removes nothing")
            << "make" << "@enter @del" << QPoint(1, 8) << true << with(empty, 1, 8, "Ａ") << 0;
    }
    void keys()
    {
        QFETCH(QString, mode);
        QFETCH(QString, script);
        QFETCH(QPoint, cursor);
        QFETCH(bool, shown);
        QFETCH(QStringList, board);
        QFETCH(int, highlight);

        Play play;
        play.enter(mode);
        play.run(script);

        QCOMPARE(play.game.screen().cursor, cellIndex(cursor.x(), cursor.y()));
        QCOMPARE(play.game.screen().cursorShown, shown);
        QCOMPARE(squareRows(play.game.board()), rows(board));
        QVERIFY(squareTextsFollowBoard(play.game));
        QCOMPARE(play.highlightedRow(), highlight);
    }

    // The cursor stays where it was across new puzzles and made ones.
    void cursorOutlivesPuzzles()
    {
        Play play(puzzleDraws(sampleMirrors, samplePersons));
        play.run("@down @down @right");
        play.game.newPuzzle();
        play.game.startMaking();
        QCOMPARE(play.game.screen().cursor, cellIndex(2, 6));
    }

    void startMakingAsksThenStartsMaking()
    {
        Play play;
        play.game.newPuzzle();
        bool makingWhileAsked = true;
        bool mirrorsShownWhileAsked = false;
        play.boxes.onShow = [&] {
            makingWhileAsked = play.game.making();
            mirrorsShownWhileAsked = play.game.screen().symbolButtonVisible[5];
        };
        play.game.startMaking();

        QCOMPARE(play.boxes.shown.size(), std::size_t(1));
        QCOMPARE(play.boxes.shown[0],
                 (Message{"アルファベットや鏡をセットしましょう。\r\nできたら「終」をクリックしてください。",
                          "作成", MessageIcon::question}));
        QVERIFY(!makingWhileAsked);
        QVERIFY(mirrorsShownWhileAsked);
        QVERIFY(play.game.making());
        QCOMPARE(play.game.board(), Grid{});
        for (const std::string &text : play.game.screen().cellText)
            QVERIFY(text.empty());
        for (int k = 0; k < sideRows; ++k) {
            QVERIFY(play.game.screen().symbolButtonVisible[k]);
            QCOMPARE(play.game.screen().coordinatesVisible[k], k < 7);
        }
        QCOMPARE(play.highlightedRow(), 0);
        QCOMPARE(play.game.puzzles(), Game::Counter(1));
    }

    // The worked example: made, then solved wrong and right.
    void examplePuzzleMadeAndSolved()
    {
        Play play;
        play.game.startMaking();
        play.run("k6 L5,2 L8,6");
        play.placePersons({{1, 1, 0}, {2, 4, 0}, {5, 6, 0}, {4, 6, 0}, {7, 8, 0}});
        QString statusAtBox;
        play.boxes.onShow = [&] { statusAtBox = play.status(); };
        play.game.selectSymbol(7);

        QCOMPARE(play.boxes.shown.back(), finished);
        QVERIFY(!play.game.making());
        QCOMPARE(play.status(), QString(" 1問目( 1) 0回正答 0回誤答"));
        QCOMPARE(QString::fromStdString(testing::seenFromLookouts(play.game.answer())),
                 QString("Ａ--Ｂ-Ｄ-Ｅ ＡＣ-Ｂ---Ｅ ＡＢ-Ｄ--ＥＣ ＡＢ-ＤＣ-Ｅ-"));
        QCOMPARE(squareRows(play.game.board()),
                 rows({"........", "........", ".......＼", "........", "........", "........",
                       "....＼...", "........"}));
        QVERIFY(squareTextsFollowBoard(play.game));
        for (int k = 0; k < sideRows; ++k)
            QCOMPARE(play.game.screen().symbolButtonVisible[k], k < 5);
        QCOMPARE(play.highlightedRow(), 0);

        play.placePersons({{1, 1, 0}, {2, 4, 0}, {8, 3, 0}, {4, 6, 0}, {7, 8, 0}});
        play.game.check();
        QCOMPARE(play.boxes.shown.back(), wrongFour);
        QCOMPARE(statusAtBox, QString(" 1問目(2) 0回正答 1回誤答"));
        QCOMPARE(play.status(), QString(" 1問目(2) 0回正答 1回誤答"));
        QVERIFY(!play.game.solved());
        QCOMPARE(play.cellText(8, 3), std::string("Ｃ"));  // left for the player to correct

        play.run("k2 L8,2");
        play.game.check();
        QCOMPARE(play.boxes.shown.back(), right);
        QCOMPARE(statusAtBox, QString(" 1問目(2) 1回正答 1回誤答"));
        QCOMPARE(play.status(), QString(" 1問目(2) 1回正答 1回誤答"));
        QVERIFY(play.game.solved());

        // Solved: the board and the check are closed until the next puzzle.
        const std::size_t boxes = play.boxes.shown.size();
        play.run("k0 L3,3");
        play.game.check();
        QCOMPARE(play.boxes.shown.size(), boxes);
        QCOMPARE(play.game.board()(3, 3), Code(0));
        QCOMPARE(play.status(), QString(" 1問目(2) 1回正答 1回誤答"));
    }

    void checkNeedsPersonA()
    {
        Play play;
        play.game.newPuzzle();
        play.run("k1 L3,4 k2 L4,5 k3 L5,7 k4 L6,8");
        play.game.check();
        QVERIFY(play.boxes.shown.empty());
        QCOMPARE(play.status(), QString(" 1問目(1) 0回正答 0回誤答"));
    }

    void checkInCreationModeBeforeAnyPuzzle()
    {
        Play play;
        play.game.startMaking();
        play.run("L4,4");
        play.game.check();
        QCOMPARE(play.boxes.shown.back().title, std::string("わるい"));
        QCOMPARE(play.status(), QString(" 0問目(1) 0回正答 1回誤答"));
        QVERIFY(play.game.making());
    }

    // A right answer counted while making leaves the finished puzzle closed.
    void rightCheckWhileMakingLocksTheMadePuzzle()
    {
        Play play;
        play.game.newPuzzle();
        play.game.startMaking();
        for (const Placed &m : sampleMirrors) {
            play.game.selectSymbol(m.code - 1);
            play.game.pressCell(cellIndex(m.x, m.y), mouse::left);
        }
        play.placePersons(samplePersons);
        play.game.check();
        QCOMPARE(play.boxes.shown.back(), right);
        QVERIFY(play.game.solved());

        play.game.selectSymbol(7);
        QCOMPARE(play.boxes.shown.back(), finished);
        QVERIFY(play.game.solved());
        QCOMPARE(play.status(), QString(" 2問目( 1) 1回正答 0回誤答"));
        const std::size_t boxes = play.boxes.shown.size();
        play.run("L2,2");
        play.game.check();
        QCOMPARE(play.game.board()(2, 2), Code(0));
        QCOMPARE(play.boxes.shown.size(), boxes);
    }

    void finishRefusedUntilAllPersonsArePlaced()
    {
        Play play;
        play.game.startMaking();
        play.run("k5 L3,3");
        play.placePersons({{1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {5, 5, 0}});
        const Grid before = play.game.board();
        play.game.selectSymbol(7);

        QCOMPARE(play.boxes.shown.back(), missing);
        QVERIFY(play.game.making());
        QCOMPARE(play.game.selected(), code::finish);
        QCOMPARE(play.game.board(), before);
        QCOMPARE(play.game.puzzles(), Game::Counter(0));
        QCOMPARE(play.highlightedRow(), -1);  // the green row is the hidden row 7
        QCOMPARE(play.game.screen().coordinateColour[7], Colour::lightGreen);
        QCOMPARE(play.cellText(2, 2), std::string("Ｂ"));

        play.run("k4 L6,6 k7");
        QCOMPARE(play.boxes.shown.back(), finished);
        QVERIFY(!play.game.making());
        QCOMPARE(play.game.puzzles(), Game::Counter(1));
        QCOMPARE(play.status(), QString(" 1問目( 1) 0回正答 0回誤答"));
    }

    void finishMarkOnTheBoard()
    {
        Play play;
        play.game.startMaking();
        play.placePersons({{1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {5, 5, 0}});
        play.game.selectSymbol(7);  // refused; "終" stays selected
        play.run("L3,3 L6,3 R6,3");
        QCOMPARE(play.game.board()(3, 3), code::finish);
        QCOMPARE(play.game.board()(6, 3), Code(0));
        QCOMPARE(play.cellText(3, 3), std::string("終"));
        QCOMPARE(play.coordinates()[7], QString(","));  // emptied by the removal

        play.run("L3,3 L6,3");  // (3, 3) is taken; (6, 3) gets one again
        QCOMPARE(play.coordinates()[7], QString("6,3"));
        play.run("k4 L3,7 k7");
        QVERIFY(!play.game.making());
        QCOMPARE(play.game.board()(3, 3), code::finish);
        QCOMPARE(play.game.answer()(6, 3), code::finish);
        QCOMPARE(play.cellText(3, 3), std::string("終"));
        QCOMPARE(play.game.screen().coordinateColour[7], Colour::lightGreen);  // marks keep row 7
        // Lines pass the mark: Ｅ on (3, 7) is seen from below through (3, 3).
        QCOMPARE(play.game.answer()(3, 0), code::personE);
        play.run("L3,3");
        QCOMPARE(play.game.board()(3, 3), code::finish);
    }

    void madePuzzleWithoutMirrors()
    {
        Play play;
        play.game.startMaking();
        play.placePersons({{1, 1, 0}, {3, 2, 0}, {5, 3, 0}, {7, 4, 0}, {8, 8, 0}});
        play.game.selectSymbol(7);
        QCOMPARE(QString::fromStdString(testing::seenFromLookouts(play.game.answer())),
                 QString("ＡＢＣＤ---Ｅ ＡＢＣＤ---Ｅ Ａ-Ｂ-Ｃ-ＤＥ Ａ-Ｂ-Ｃ-ＤＥ"));
        QCOMPARE(play.game.board(), Grid{});
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                QVERIFY(play.cellText(x, y).empty());
    }

    // One that would pass 32767 stays there instead of turning negative.
    void countersStopAtTheirLargestValue()
    {
        Play play;
        play.game.newPuzzle();
        play.run("L3,5");
        for (int i = 0; i < 32770; ++i)
            play.game.check();
        QCOMPARE(play.game.wrongs(), Game::Counter(32767));
        QCOMPARE(play.game.attempt(), Game::Counter(32767));
        QCOMPARE(play.status(), QString(" 1問目(32767) 0回正答 32767回誤答"));

        Game many(clockSeededRandom(), play.boxes);
        for (int i = 0; i < 32770; ++i)
            many.newPuzzle();
        QCOMPARE(many.puzzles(), Game::Counter(32767));
        QCOMPARE(QString::fromStdString(many.screen().status), QString(" 32767問目(1) 0回正答 0回誤答"));
    }

    void outOfRangeEventsAreIgnored()
    {
        Play play;
        play.game.newPuzzle();
        const Screen before = play.game.screen();
        play.game.pressCell(-1, mouse::left);
        play.game.pressCell(100, mouse::left);
        play.game.selectSymbol(8);
        play.game.selectSymbol(-1);
        QCOMPARE(play.game.screen().status, before.status);
        QCOMPARE(play.game.selected(), code::personA);
        QVERIFY(play.game.screen().cellText == before.cellText);
    }
};

QTEST_APPLESS_MAIN(TestGame)
#include "test_play.moc"
