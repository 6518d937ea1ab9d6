// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// How long the chart takes to paint on a shown widget, through Qt's own path into the
// window's backing store.
//   passPicture           a pass's new lines over unchanged axes, painted in the event
//                         turn that ends the pass, as a run has it
//   firstPassPicture      the same with the lines of a first pass, which are permutations
//                         of the deck and so zigzag over the whole height
//   picturePerAxesChange  a pass whose axes changed as well (a Start with another N)
//   upToDateRepaint       repaint() of the whole chart while its picture is up to date,
//                         as when the window system asks for it
//   upToDatePaint         the chart's own paint in that repaint, without the flush

#include "TChart.h"

#include <QApplication>
#include <QImage>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int Deck = 52;

class WindowChart {
public:
    WindowChart()
    {
        chart_.setGeometry(216, 16, 568, 377);
        chart_.setTitleText({"Average Shuffled Card Value ", "(By position in deck)"});
        chart_.setLeftAxisFixedRange(0, 52);
        oldLine_ = chart_.addSeries("Old Shuffle", QColor(255, 0, 0));
        newLine_ = chart_.addSeries("New Shuffle", QColor(0, 128, 0));
        chart_.show();
        while (!chart_.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        midRunPass(Deck);
        eventTurn();
    }

    // Averages some hundred passes into a run: within a few card values of the mean.
    void midRunPass(int n)
    {
        const double mean = (n - 1) / 2.0;
        pass(
            n, [&](int) { return mean + nextNoise(); }, [&](int) { return mean + nextNoise(); });
    }

    // The first pass of a run: each line is its shuffled deck.
    void firstPass(int n, int round)
    {
        pass(
            n, [&](int j) { return (j * 7 + round) % n; },
            [&](int j) { return (j * 11 + 3 * round) % n; });
    }

    void setMaximum(double maximum) { chart_.setLeftAxisMaximum(maximum); }
    void repaint() { chart_.repaint(); }
    void renderInto(QImage& target) { chart_.render(&target); }
    QSize size() const { return chart_.size(); }
    static void eventTurn() { QCoreApplication::processEvents(); }

private:
    template <typename Old, typename New> void pass(int n, Old oldY, New newY)
    {
        oldLine_->Clear();
        newLine_->Clear();
        for (int j = 0; j < n; ++j) {
            oldLine_->Add(oldY(j));
            newLine_->Add(newY(j));
        }
    }

    // Deterministic noise in -3..3.
    double nextNoise()
    {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state_ >> 40) / static_cast<double>(1u << 24) * 6.0 - 3.0;
    }

    TChart chart_;
    TLineSeries* oldLine_ = nullptr;
    TLineSeries* newLine_ = nullptr;
    std::uint64_t state_ = 1;
};

void passPicture(benchmark::State& state)
{
    WindowChart chart;
    for (auto _ : state) {
        chart.midRunPass(Deck);
        WindowChart::eventTurn();
    }
}

void firstPassPicture(benchmark::State& state)
{
    WindowChart chart;
    int round = 0;
    for (auto _ : state) {
        chart.firstPass(Deck, ++round);
        WindowChart::eventTurn();
    }
}

void picturePerAxesChange(benchmark::State& state)
{
    WindowChart chart;
    int round = 0;
    for (auto _ : state) {
        // A new Start with another deck size: both axes change.
        const int n = ++round % 2 ? Deck - 1 : Deck;
        chart.setMaximum(n);
        chart.midRunPass(n);
        WindowChart::eventTurn();
    }
}

void upToDateRepaint(benchmark::State& state)
{
    WindowChart chart;
    for (auto _ : state)
        chart.repaint();
}

// The chart's own share of that repaint: its paint of the kept picture into a device of
// the same format, without the platform's flush of the window that repaint() adds.
void upToDatePaint(benchmark::State& state)
{
    WindowChart chart;
    QImage target(chart.size(), QImage::Format_RGB32);
    for (auto _ : state)
        chart.renderInto(target);
}

BENCHMARK(passPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstPassPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(picturePerAxesChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(upToDateRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(upToDatePaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The figures are for Qt's offscreen platform unless another is asked for.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
