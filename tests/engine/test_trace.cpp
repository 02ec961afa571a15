// SPDX-License-Identifier: MIT
#include <QtTest>

#include "board_fixture.h"
#include "recorded_texts.h"
#include "trace.h"

using namespace lumikado;
using testing::seenFromLookouts;
using testing::rows;
using testing::squares;

using testing::RecordedTexts;

namespace {

const QStringList examplePuzzle = {
    "......Ｅ.", "........", "...ＤＣ..＼", "........",
    ".Ｂ......", "........", "....＼...", "Ａ.......",
};

}  // namespace

class TestTrace : public QObject {
    Q_OBJECT

private slots:
    void lookoutResults_data()
    {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<QString>("seen");  // left right bottom top

        QTest::newRow("empty board") << QStringList(8, "........")
                                     << "-------- -------- -------- --------";
        QTest::newRow("persons next to the lookouts")
            << QStringList{".......Ｂ", "........", "........", "........",
                           "........", "Ａ.......", "........", "........"}
            << "--Ａ----Ｂ --Ａ----Ｂ Ａ------Ｂ Ａ------Ｂ";
        QTest::newRow("／ in the bottom left corner")
            << QStringList{"........", "........", "........", "Ａ.......",
                           "........", "........", "........", "／....Ｂ.."}
            << "Ａ---Ａ--- Ｂ---Ａ--- Ｂ----Ｂ-- Ａ----Ｂ--";
        QTest::newRow("＼ in the top left corner")
            << QStringList{"＼...Ｂ...", "........", "........", "........",
                           "Ａ.......", "........", "........", "........"}
            << "---Ａ---Ａ ---Ａ---Ｂ Ａ---Ｂ--- Ｂ---Ｂ---";
        QTest::newRow("／ on (1, 3), Ａ on (1, 7)")
            << QStringList{"........", "Ａ.......", "........", "........",
                           "........", "／.......", "........", "........"}
            << "--Ａ---Ａ- ------Ａ- -------- Ａ-------";
        QTest::newRow("two turns to Ｂ")
            << QStringList{"........", "........", "...／..Ｂ.", "........",
                           "........", "........", "...＼....", "........"}
            << "-------- -Ｂ---Ｂ-- ------Ｂ- ------Ｂ-";
        QTest::newRow("Ｅ hidden behind four persons")
            << QStringList{"........", "........", "........", "...Ｄ....",
                           "..ＡＥＢ...", "...Ｃ....", "........", "........"}
            << "--ＣＡＤ--- --ＣＢＤ--- --ＡＣＢ--- --ＡＤＢ---";
        QTest::newRow("the same without Ｅ")
            << QStringList{"........", "........", "........", "...Ｄ....",
                           "..Ａ.Ｂ...", "...Ｃ....", "........", "........"}
            << "--ＣＡＤ--- --ＣＢＤ--- --ＡＣＢ--- --ＡＤＢ---";
        QTest::newRow("nobody is seen past the nearest person")
            << QStringList{"........", "........", "........", "........",
                           ".Ａ..Ｂ...", "........", "........", "........"}
            << "---Ａ---- ---Ｂ---- -Ａ--Ｂ--- -Ａ--Ｂ---";
        QTest::newRow("the finish mark lets lines pass")
            << QStringList{"........", "..Ａ.....", "........", "........",
                           "........", "..終..Ｂ..", "........", "........"}
            << "--Ｂ---Ａ- --Ｂ---Ａ- --Ａ--Ｂ-- --Ａ--Ｂ--";
        QTest::newRow("the example puzzle")
            << examplePuzzle << "Ａ--Ｂ-Ｄ-Ｅ ＡＣ-Ｂ---Ｅ ＡＢ-Ｄ--ＥＣ ＡＢ-ＤＣ-Ｅ-";
    }
    void lookoutResults()
    {
        QFETCH(QStringList, board);
        QFETCH(QString, seen);
        Grid grid = squares(rows(board));
        Grid answer;
        NoCellTexts none;
        traceBorder(grid, answer, TraceMode::check, none);
        QCOMPARE(QString::fromStdString(seenFromLookouts(grid)), seen);
    }

    void displayModeShowsOnlyLookoutsThatSeeSomebody()
    {
        Grid board = squares({"........", "Ａ.......", "........", "........",
                              "........", "／.......", "........", "........"});
        Grid answer;
        RecordedTexts texts;
        traceBorder(board, answer, TraceMode::display, texts);
        const std::map<int, std::string> expected = {
            {cellIndex(0, 3), "Ａ"}, {cellIndex(0, 7), "Ａ"},
            {cellIndex(9, 7), "Ａ"}, {cellIndex(1, 9), "Ａ"}};
        QVERIFY(texts.written == expected);
    }

    void publishingTakesPersonsAndResultsOffTheBoard()
    {
        const Grid full = squares(rows(examplePuzzle));
        Grid board = full;
        board(3, 3) = code::finish;
        Grid answer;
        RecordedTexts texts;
        traceBorder(board, answer, TraceMode::display, texts);

        QCOMPARE(QString::fromStdString(seenFromLookouts(answer)),
                 QString("Ａ--Ｂ-Ｄ-Ｅ ＡＣ-Ｂ---Ｅ ＡＢ-Ｄ--ＥＣ ＡＢ-ＤＣ-Ｅ-"));
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                QCOMPARE(answer(x, y), x == 3 && y == 3 ? code::finish : full(x, y));

        Grid expectedBoard;
        expectedBoard(5, 2) = code::backslash;
        expectedBoard(8, 6) = code::backslash;
        expectedBoard(3, 3) = code::finish;
        QCOMPARE(board, expectedBoard);
    }

    void emptyBoardPublishesAnEmptyGrid()
    {
        Grid board;
        Grid answer;
        answer(4, 4) = code::personC;
        RecordedTexts texts;
        traceBorder(board, answer, TraceMode::display, texts);
        QCOMPARE(answer, Grid{});
        QCOMPARE(board, Grid{});
        QVERIFY(texts.written.empty());
    }

    void checkModeKeepsPersonsAndMatchesThePublishedPuzzle()
    {
        const Grid full = squares(rows(examplePuzzle));
        Grid board = full;
        Grid answer;
        RecordedTexts texts;
        traceBorder(board, answer, TraceMode::display, texts);
        texts.written.clear();

        // The player puts the persons back where they were.
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                board(x, y) = full(x, y);
        const Grid untouched = answer;
        traceBorder(board, answer, TraceMode::check, texts);

        QVERIFY(texts.written.empty());
        QCOMPARE(answer, untouched);
        for (int x = 0; x < gridSize; ++x)
            for (int y = 0; y < gridSize; ++y)
                QCOMPARE(board(x, y), isCorner(x, y) ? Code(0) : answer(x, y));
    }

    void checkModeOverwritesStaleLookoutResults()
    {
        Grid board;
        board(0, 4) = code::personE;  // left over from an earlier trace
        board(4, 9) = code::personB;
        Grid answer;
        NoCellTexts none;
        traceBorder(board, answer, TraceMode::check, none);
        QCOMPARE(board, Grid{});
    }
};

QTEST_APPLESS_MAIN(TestTrace)
#include "test_trace.moc"
