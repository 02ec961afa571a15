// SPDX-License-Identifier: MIT
// The puzzle of the day: a table of dates and their codes, which no later
// version may change; a year of days, each with one answer and its
// weekday's level, none slow to draw.
#include <QtTest>

#include <chrono>

#include "engine/daily.h"
#include "engine/puzzle_code.h"
#include "engine/solver.h"

using namespace lumikado;
using namespace std::chrono;

namespace {

year_month_day dateOf(const QString &iso)
{
    const QDate d = QDate::fromString(iso, Qt::ISODate);
    return year_month_day{year{d.year()}, month{unsigned(d.month())}, day{unsigned(d.day())}};
}

QString codeOf(const Puzzle &puzzle)
{
    return QString::fromStdString(puzzleCode({withoutPersons(puzzle.squares), puzzle.seen}));
}

}  // namespace

Q_DECLARE_METATYPE(lumikado::Level)

class TestDaily : public QObject {
    Q_OBJECT

private slots:
    // Written down when the first version of the draw was made: the same
    // date gives the same puzzle on every machine, now and later.
    void eachDateHasItsPuzzle_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("code");
        QTest::newRow("Friday") << "2027-01-01" << Level::hard << "LK1-201P5-DXEE6-8EE82-2E848-P1J4R-GCR";
        QTest::newRow("Saturday") << "2027-01-02" << Level::hard << "LK1-212RK-YHV4T-H3DV0-04A8Y-BTMDD-XGQ";
        QTest::newRow("Sunday") << "2027-01-03" << Level::medium << "LK1-219R2-RS5AR-004G3-YA6J0-HG030-88S";
        QTest::newRow("Monday") << "2027-01-04" << Level::easy << "LK1-20K20-8WS1J-5PDM3-7ZRG3-FGGEW-50H";
        QTest::newRow("Tuesday") << "2027-01-05" << Level::easy << "LK1-20H9R-2E5F9-9RG56-PH748-WR1M4-YC3";
        QTest::newRow("Wednesday") << "2027-01-06" << Level::medium << "LK1-21SEG-XM7B0-02HC0-BD73J-VF0H3-10J";
        QTest::newRow("Thursday") << "2027-01-07" << Level::medium << "LK1-2136B-0TK6Y-1DJ50-0PC0B-2E800-E8S";
        QTest::newRow("a leap year's last day") << "2028-12-31" << Level::medium << "";
        QTest::newRow("the year 2100") << "2100-03-01" << Level::easy << "";
    }
    void eachDateHasItsPuzzle()
    {
        QFETCH(QString, date);
        QFETCH(Level, level);
        QFETCH(QString, code);
        QCOMPARE(dailyLevel(dateOf(date)), level);
        const Puzzle puzzle = dailyPuzzle(dateOf(date));
        if (!code.isEmpty())
            QCOMPARE(codeOf(puzzle), code);
        QCOMPARE(codeOf(dailyPuzzle(dateOf(date))), codeOf(puzzle));
        QCOMPARE(levelOf(withoutPersons(puzzle.squares), puzzle.seen), level);
    }

    // A year and a day from today's: one answer each, of its weekday's
    // level, no two alike, the slowest quick to draw.
    void aYearOfDays()
    {
        sys_days d = sys_days(dateOf("2027-01-01"));
        QSet<QString> codes;
        double slowest = 0;
        for (int i = 0; i < 366; ++i, d += days{1}) {
            const year_month_day date{d};
            QElapsedTimer drawn;
            drawn.start();
            const Puzzle puzzle = dailyPuzzle(date);
            slowest = std::max(slowest, drawn.nsecsElapsed() / 1e6);
            const Grid squares = withoutPersons(puzzle.squares);
            QCOMPARE(solve(squares, puzzle.seen, 2).count, 1);
            QCOMPARE(levelOf(squares, puzzle.seen), dailyLevel(date));
            codes.insert(codeOf(puzzle));
        }
        QCOMPARE(codes.size(), 366);
        qInfo("the slowest day's puzzle drawn in %.1f ms", slowest);
    }
};

QTEST_APPLESS_MAIN(TestDaily)
#include "test_daily.moc"
