// SPDX-License-Identifier: MIT
// What every line of sight must do, checked on many random boards.
#include <QtTest>

#include <random>

#include "support/board_fixture.h"
#include "support/test_seed.h"
#include "support/trace_properties.h"

using namespace lumikado;

namespace {

// Squares hold codes 0 to 8 (the fuzzer tries every other 16-bit value); the share of empty squares
// varies from board to board so that both long lines and crowded fields come up.
Grid randomBoard(std::mt19937_64 &random)
{
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::uniform_int_distribution<int> occupant(symbol::personA, symbol::finish);
    const double emptyShare = share(random);
    Grid board;
    for (int x = 1; x <= squaresPerSide; ++x)
        for (int y = 1; y <= squaresPerSide; ++y)
            board(x, y) = share(random) < emptyShare ? symbol::empty : Symbol(occupant(random));
    return board;
}

std::string describe(const Grid &board)
{
    std::string out;
    for (const std::string &row : testing::squareRows(board))
        out += "\n  " + row;
    return out;
}

}  // namespace

class TestTraceProperties : public QObject {
    Q_OBJECT

private slots:
    void everyRandomBoardKeepsTheRules()
    {
        const auto run = testing::startRandomRun("LUMIKADO_BOARDS", 100000, "boards");
        std::mt19937_64 random(run.seed);
        for (long long n = 0; n < run.length; ++n) {
            const Grid board = randomBoard(random);
            const std::string broken = testing::brokenTraceProperty(board, random);
            if (!broken.empty())
                QFAIL(qPrintable(QString::fromStdString(
                    "board " + std::to_string(n) + ": " + broken + describe(board))));
        }
    }
};

QTEST_APPLESS_MAIN(TestTraceProperties)
#include "test_trace_properties.moc"
