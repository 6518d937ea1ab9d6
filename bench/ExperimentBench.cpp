// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Speed of the core: one shuffle of each kind, one draw, one whole pass of a run at
// N = 52 against a view that does nothing but still gets every text formatted, the same
// pass in a batch run, and the
// significance text of a pass, and the variance text that every pass shows; and reading a
// million decks of 52 cards as --permutations reads another program's, through the
// figures.
#include "BatchExperiment.h"
#include "Deck.h"
#include "ExperimentRun.h"
#include "ExperimentTexts.h"
#include "ExperimentView.h"
#include "RandomSource.h"
#include "TestedShuffleRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>

namespace {

Tdeck orderedDeck(std::int32_t n)
{
    Tdeck deck(static_cast<std::size_t>(n));
    std::iota(deck.begin(), deck.end(), 0);
    return deck;
}

// One draw through the program-wide source, as any caller of Random() makes it.
void BM_Draw(benchmark::State& state)
{
    RandomSource& random = Random();
    for (auto _ : state)
        benchmark::DoNotOptimize(random.draw(52));
}
BENCHMARK(BM_Draw);

void BM_OldShuffle(benchmark::State& state)
{
    DeckSize = 52;
    Tdeck deck = orderedDeck(52);
    for (auto _ : state) {
        OldShuffle(deck);
        benchmark::ClobberMemory();
    }
    state.counters["per_draw"] = benchmark::Counter(52.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate
                                                        | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OldShuffle);

void BM_NewShuffle(benchmark::State& state)
{
    Tdeck deck = orderedDeck(52);
    for (auto _ : state) {
        NewShuffle(deck);
        benchmark::ClobberMemory();
    }
    state.counters["per_draw"] = benchmark::Counter(51.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate
                                                        | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NewShuffle);

// Lets a fixed number of passes through per run; the texts are built and dropped.
class SilentView final : public ExperimentView {
public:
    std::int32_t passes = 0;
    std::size_t textBytes = 0;

    std::int32_t deckSize() override { return 52; }
    void setChartMaximum(double) override {}
    void clearStopFlag() override {}
    void showStopButton() override {}
    void clearResults() override {}
    std::int32_t stopFlag() override { return 0; }
    std::int32_t shuffleTarget() override { return passes; }
    bool resetOption() override { return true; }
    void clearLine(ChartLine) override {}
    void appendPoint(ChartLine, double y) override { benchmark::DoNotOptimize(y); }
    bool detailOption() override { return false; }
    void appendResult(const std::string& text) override { textBytes += text.size(); }
    bool varianceOption() override { return false; }
    void setMeanText(const std::string& text) override { textBytes += text.size(); }
    void setCountText(const std::string& text) override { textBytes += text.size(); }
    void setVarianceText(const std::string& text) override { textBytes += text.size(); }
    void setPassFigures(const PassFigures& figures) override
    {
        benchmark::DoNotOptimize(figures.oldVariance);
    }
    void processEvents() override {}
    void hideStopButton() override {}
};

// Each iteration is one run of 1000 passes; the per-pass figure is the counter.
void BM_RunPass(benchmark::State& state)
{
    constexpr std::int32_t passesPerRun = 1000;
    SilentView view;
    view.passes = passesPerRun;
    ExperimentArrays arrays;
    for (auto _ : state)
        RunExperiment(view, arrays, ".");
    benchmark::DoNotOptimize(view.textBytes);
    state.counters["per_pass"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * passesPerRun,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunPass)->Unit(benchmark::kMicrosecond);

// The same passes as a batch run makes them: through the batch's own view, which keeps the
// chart's lines, and with the run's results gathered at its end.
void BM_BatchPass(benchmark::State& state)
{
    constexpr std::int32_t passesPerRun = 1000;
    BatchSettings settings;
    settings.deckSize = 52;
    settings.shuffles = passesPerRun;
    const std::atomic<bool> noStop{false};
    for (auto _ : state) {
        const RunResults results = RunBatch(settings, noStop);
        benchmark::DoNotOptimize(results.oldAverages.data());
        settings.start = *ProgramGeneratorState(); // each run goes on from the last
    }
    state.counters["per_pass"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * passesPerRun,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BatchPass)->Unit(benchmark::kMicrosecond);

// The variance text of one pass. Its deviation sums shrink as a run goes on: a small
// deck's fall below 0.001 within a few hundred passes and print as 0.0.
void BM_VarianceText(benchmark::State& state)
{
    const Extended scale = state.range(0) == 0 ? 1.0L : 1e-5L;
    Extended oldSum = 82.5L * scale;
    Extended newSum = 11.7L * scale;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VarianceText(oldSum, newSum, "."));
        oldSum += 1e-9L * scale; // a new value every time, as in a run
        newSum += 1e-9L * scale;
    }
}
BENCHMARK(BM_VarianceText)->ArgName("below_0.001")->Arg(0)->Arg(1);

// The significance text of one pass: two chi-square tails and their texts, for deviation
// sums of a fair and a biased shuffle at N = 52 after 1000 passes.
void BM_SignificanceText(benchmark::State& state)
{
    Extended fair = 111.8L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SignificanceText(52, 1000, 160.3L, fair, "."));
        fair += 1e-6L; // a new value every time, as in a run
    }
}
BENCHMARK(BM_SignificanceText);

} // namespace

// A million Fisher-Yates decks of 52 cards, one a line, as a program would print them
// (about 140 MB); handed to the reader a block at a time from memory, as read() would.
const std::string& millionDecks()
{
    static const std::string text = [] {
        SeedRandom(5);
        DeckSize = 52;
        std::string lines;
        lines.reserve(150'000'000);
        Tdeck deck = orderedDeck(52);
        for (int i = 0; i < 1'000'000; ++i) {
            NewShuffle(deck);
            for (std::size_t j = 0; j < deck.size(); ++j)
                lines.append(j > 0 ? " " : "").append(std::to_string(deck[j]));
            lines.push_back('\n');
        }
        return lines;
    }();
    return text;
}

void BM_ReadMillionDecks(benchmark::State& state)
{
    const std::string& text = millionDecks();
    const std::atomic<bool> neverStop{false};
    for (auto _ : state) {
        std::size_t at = 0;
        PermutationReader reader([&](std::span<char> into) -> std::optional<std::size_t> {
            const std::size_t n = std::min(into.size(), text.size() - at);
            std::memcpy(into.data(), text.data() + at, n);
            at += n;
            return n;
        });
        const TestedShuffleOutcome outcome = RunTestedShuffle(reader, "-", neverStop);
        if (outcome.error || outcome.results.shufflesDone != 1'000'000)
            state.SkipWithError("the decks did not read whole");
        benchmark::DoNotOptimize(outcome.results.tested->deviationSum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_ReadMillionDecks)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
