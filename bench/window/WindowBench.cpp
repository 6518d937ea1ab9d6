// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Whole passes of a run through the real window: shuffles, texts, the chart refilled and
// the one event turn in which everything is repainted. What users wait for, two ways:
//
// BM_WindowPass times passes in the steady state of a long run: the run's first
// 10,000 passes go by untimed, then one iteration is one pass, counted from one event
// turn of the run to the next. Its variants rest the pointer where a tooltip follows
// the run.
// BM_WindowPassMatrixOpen is BM_WindowPass with the position × card window open beside
// the main window, following the run 30 times a second.
// BM_WindowPassExactLines is BM_WindowPass with the chart's exact lines shown.
// BM_WindowRunStart times whole runs of 1,000 passes from Start: the first passes,
// whose lines still swing across the chart and whose count grows a digit.
//
// On Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise: under an X server,
// xvfb-run -a env QT_QPA_PLATFORM=xcb window_bench, as scripts/bench-window does.
//
// BM_WindowPassReaderListening does the same with a screen reader listening: every
// accessibility event has the changed object's name and description read, as Qt's AT-SPI
// bridge does for a reader that follows property changes. It needs an active bridge:
// run it under tests/ui/window/with-accessibility-bus.sh.

#include "TForm1.h"

#include "ChartMenu.h"
#include "MatrixWindow.h"

#include "TChart.h"
#include "TSpinEdit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QTimer>
#include <QToolTip>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

namespace {

TForm1* window = nullptr;

double peakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Where the pointer rests during the timed passes.
enum class Pointer {
    Away, // no tooltip: what every pass costs
    OnChart, // the chart's readout on screen, rewritten every pass
    OnVarianceText, // the significance figure on screen, rewritten every pass
};

// Passes of a run before the steady state is timed: by then each average has settled
// to within about a tenth of a card of the expected mean.
constexpr int WarmUpPasses = 10'000;

void prepareWindow(benchmark::State& state, std::int32_t passesPerRun)
{
    window->SpinEdit1->setValue(static_cast<std::int32_t>(state.range(0)));
    window->SpinEdit2->setValue(passesPerRun);
    QToolTip::hideText();
    QCursor::setPos(window->mapToGlobal(QPoint(window->width() - 5, 5)));
    QCoreApplication::processEvents();
}

int shownPasses()
{
    // "After 12 shuffles"
    return window->Countlbl->text().section(QLatin1Char(' '), 1, 1).toInt();
}

void timePasses(benchmark::State& state, Pointer pointer)
{
    prepareWindow(state, window->SpinEdit2->MaxValue());

    // The run's event turn drives the benchmark: each turn ends one pass and begins the
    // next; when enough passes are timed, Stop ends the run. With a pointer resting on a
    // control, the timing starts once its tooltip is up. A run that reaches the field's
    // maximum is followed by another, whose first passes are not timed.
    bool finished = false;
    bool pointed = false;
    bool timing = false;
    bool paused = false;
    int lastPass = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (finished || !window->isRunning())
            return;
        const int pass = shownPasses();
        if (pass == lastPass)
            return;
        lastPass = pass;
        if (pass <= WarmUpPasses) {
            if (timing && !paused) {
                state.PauseTiming();
                paused = true;
            }
            return;
        }
        if (pointer != Pointer::Away) {
            if (!pointed) {
                pointed = true;
                QWidget* target = pointer == Pointer::OnChart
                    ? static_cast<QWidget*>(window->Chart1)
                    : window->VarLbl;
                const QPoint at = pointer == Pointer::OnChart ? window->Chart1->plotArea().center()
                                                              : QPoint(20, 10);
                QCursor::setPos(target->mapToGlobal(at));
            }
            if (!QToolTip::isVisible())
                return;
        }
        if (paused) {
            state.ResumeTiming();
            paused = false;
        }
        timing = true;
        if (!state.KeepRunning()) {
            finished = true;
            window->StopBtnClick();
        }
    });
    turn.start();
    while (!finished)
        window->StartBtnClick();

    state.counters["peak_rss_MB"] = peakMemoryMegabytes();
}

// With the chart's exact lines shown: the reset option on (the lines stay as they are)
// for range(1) 1, off (they are handed over afresh every pass) for 0.
void BM_WindowPassExactLines(benchmark::State& state)
{
    QAction* toggle = window->Chart1->contextMenu().showExactExpectation();
    window->ResetBox->setChecked(state.range(1) != 0);
    toggle->setChecked(true);
    timePasses(state, Pointer::Away);
    toggle->setChecked(false);
    window->ResetBox->setChecked(true);
}

void BM_WindowRunStart(benchmark::State& state)
{
    constexpr std::int32_t passesPerRun = 1000;
    prepareWindow(state, passesPerRun);
    for (auto _ : state)
        window->StartBtnClick();
    state.counters["per_pass"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * passesPerRun,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_rss_MB"] = peakMemoryMegabytes();
}

void BM_WindowPass(benchmark::State& state)
{
    timePasses(state, Pointer::Away);
}

void BM_WindowPassMatrixOpen(benchmark::State& state)
{
    window->OpenMatrixWindow();
    QCoreApplication::processEvents();
    timePasses(state, Pointer::Away);
    window->Matrix()->close();
    QCoreApplication::processEvents();
}

void BM_WindowPassReadoutShown(benchmark::State& state)
{
    timePasses(state, Pointer::OnChart);
}

void BM_WindowPassFigureShown(benchmark::State& state)
{
    timePasses(state, Pointer::OnVarianceText);
}

std::size_t textsRead = 0;

void readChangedObject(QAccessibleEvent* event)
{
    if (QAccessibleInterface* changed = event->accessibleInterface())
        textsRead += static_cast<std::size_t>(changed->text(QAccessible::Name).size()
                                              + changed->text(QAccessible::Description).size());
}

void BM_WindowPassReaderListening(benchmark::State& state)
{
    if (!QAccessible::isActive()) {
        state.SkipWithError("no active accessibility bridge: run under with-accessibility-bus.sh");
        return;
    }
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(
        readChangedObject);
    textsRead = 0;
    timePasses(state, Pointer::Away);
    QAccessible::installUpdateHandler(previous);
    state.counters["chars_read_per_pass"] = benchmark::Counter(static_cast<double>(textsRead),
                                                               benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_WindowPass)->Arg(52)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowPassMatrixOpen)->Arg(52)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowPassExactLines)->Args({52, 1})->Args({52, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowRunStart)->Arg(52)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowPassReadoutShown)->Arg(52)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_WindowPassFigureShown)->Arg(52)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_WindowPassReaderListening)->Arg(52)->Unit(benchmark::kMicrosecond)->Repetitions(10);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Card shuffling experiment"));

    TForm1 form;
    Form1 = window = &form;
    form.show();
    QCoreApplication::processEvents();
    // The accessibility bridge, where there is one, connects to its bus in the event loop.
    for (int turn = 0; turn < 100 && !QAccessible::isActive()
         && qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
         ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    benchmark::AddCustomContext("platform", QGuiApplication::platformName().toStdString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("peak memory of the whole process (ru_maxrss): %.1f MB\n", peakMemoryMegabytes());
    Form1 = nullptr;
    return 0;
}
