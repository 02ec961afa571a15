// SPDX-License-Identifier: MIT
// One placement as the player makes it, with the mouse and with the keyboard:
// the event goes through the handler, the screen is updated and the window
// repainted. Headless; in Japanese (english:0) and in English (english:1).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/look.h"
#include "window/language.h"
#include "window/main_window.h"

using namespace lumikado;

namespace {

// The median and the worst of `times`, in `unit`, as the benchmark's counters.
void report(benchmark::State &state, std::vector<double> times, const std::string &unit)
{
    std::sort(times.begin(), times.end());
    state.counters["median_" + unit] = times[times.size() / 2];
    state.counters["worst_" + unit] = times.back();
}

void press(QWidget *cell)
{
    const QPointF at(cell->width() / 2.0, cell->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonPress, at, cell->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &event);
}

void speakTheArgument(const benchmark::State &state)
{
    speak(state.range(0) ? QStringLiteral("en") : sourceLanguage);
}

void placementWithRepaint(benchmark::State &state)
{
    speakTheArgument(state);
    MainWindow window(firstBuild, seededRandom(20261220));
    window.show();
    window.newPuzzleAction()->trigger();
    // Two free squares, so that every press moves person Ａ.
    std::vector<int> free;
    for (int x = 1; x <= 8 && free.size() < 2; ++x)
        for (int y = 1; y <= 8 && free.size() < 2; ++y)
            if (window.state().position.board(x, y) == symbol::empty)
                free.push_back(cellIndex(x, y));
    QCoreApplication::processEvents();

    std::size_t n = 0;
    for (auto _ : state) {
        press(window.cell(free[n++ % 2]));
        window.repaint();
    }
    if (window.state().position.board(free[0] / 10, free[0] % 10) != symbol::personA &&
        window.state().position.board(free[1] / 10, free[1] % 10) != symbol::personA)
        state.SkipWithError("the presses did not place Ａ");
}
BENCHMARK(placementWithRepaint)->ArgName("english")->Arg(0)->Arg(1);

// An arrow key on the board: the cursor moves, the focus follows and the
// reader's texts are set, and the window is repainted.
void keyWithRepaint(benchmark::State &state)
{
    speakTheArgument(state);
    MainWindow window(firstBuild, seededRandom(20261220));
    window.show();
    window.newPuzzleAction()->trigger();
    QCoreApplication::processEvents();
    std::size_t n = 0;
    for (auto _ : state) {
        const Qt::Key key = n++ % 2 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.cell(window.play().now().screen.cursor.cell), &event);
        window.repaint();
    }
    if (!window.play().now().screen.cursor.shown)
        state.SkipWithError("the keys did not reach the board");
}
BENCHMARK(keyWithRepaint)->ArgName("english")->Arg(0)->Arg(1);

// An arrow key on the board with the run kept after it, as the program
// runs: each key changes the cursor, so each is written. The counters give
// the median and the worst time of the key as the player waits for it.
void keyKept(benchmark::State &state)
{
    QTemporaryDir home;
    MainWindow window(firstBuild, seededRandom(20261220), std::make_unique<Keeper>(home.path() + "/lumikado"));
    window.show();
    window.newPuzzleAction()->trigger();
    QCoreApplication::processEvents();
    std::vector<double> times;
    std::size_t n = 0;
    for (auto _ : state) {
        const Qt::Key key = n++ % 2 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        const auto start = std::chrono::steady_clock::now();
        QCoreApplication::sendEvent(window.cell(window.play().now().screen.cursor.cell), &event);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, times, "us");
}
BENCHMARK(keyKept)->Unit(benchmark::kMicrosecond);

// Writing an event's run alone: the text composed, written, synced and
// renamed over the last; the median and the worst of all writes.
void saveOneEvent(benchmark::State &state)
{
    QTemporaryDir home;
    Keeper keeper(home.path() + "/lumikado");
    Play play(seededRandom(20261220));
    play.handle(input::CommandChosen{Command::newPuzzle}, true);
    std::vector<double> times;
    std::size_t n = 0;
    for (auto _ : state) {
        play.handle(input::KeyOnBoard{n++ % 2 ? BoardKey::left : BoardKey::right}, true);
        const auto start = std::chrono::steady_clock::now();
        if (keeper.keep(play) != Keeper::Kept::written)
            state.SkipWithError("the run could not be written");
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, times, "us");
}
BENCHMARK(saveOneEvent)->Unit(benchmark::kMicrosecond);

// An undo, or a redo, with its save, on a run whose history is full: the
// longest text the state file holds for one puzzle.
void undoWithItsSave(benchmark::State &state)
{
    QTemporaryDir home;
    Keeper keeper(home.path() + "/lumikado");
    Play play(seededRandom(20261220));
    play.handle(input::CommandChosen{Command::newPuzzle}, true);
    for (std::size_t i = 0; i < History::kept; ++i) {
        play.handle(input::Digit{static_cast<int>(1 + i % squaresPerSide)}, true);
        play.handle(input::Digit{static_cast<int>(1 + i / squaresPerSide % squaresPerSide)}, true);
        play.handle(input::KeyOnBoard{BoardKey::mark}, true);
    }
    std::vector<double> times;
    std::size_t n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        play.handle(input::CommandChosen{n++ % 2 ? Command::redo : Command::undo}, true);
        if (keeper.keep(play) != Keeper::Kept::written)
            state.SkipWithError("the run could not be written");
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, times, "us");
    state.counters["file_bytes"] = static_cast<double>(play.savedText().size());
}
BENCHMARK(undoWithItsSave)->Unit(benchmark::kMicrosecond);

// A practice position of each rule, 200 seeds: the median and the worst.
void practicePosition(benchmark::State &state)
{
    const Rule rule = static_cast<Rule>(state.range(0));
    std::vector<double> times;
    for (auto _ : state)
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Play play(seededRandom(seed * 104729));
            const auto start = std::chrono::steady_clock::now();
            play.handle(input::PractiseChosen{rule}, true);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    report(state, times, "ms");
}
BENCHMARK(practicePosition)->ArgName("rule")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform reports each window it cannot resize to fit.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtWarningMsg || !text.startsWith(QLatin1String("This plugin does not support")))
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
