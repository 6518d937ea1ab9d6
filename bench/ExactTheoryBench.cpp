// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Speed of the exact theory at N = 52, which a window or a batch run works out once per
// Start: each method's one-pass table, followed card by card (BM_ExactMatrix); the
// chances after successive shuffles of the same deck, up to the depth where they are
// uniform (BM_RunExpectation); and asking the expectation of a run's whole table and
// averages, as a window repaint would, with the reset option off (BM_ExpectedFrequencies).
#include "ExactShuffle.h"
#include "RunExpectation.h"
#include "ShuffleDepths.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr std::int32_t n = 52;

void BM_ExactMatrix(benchmark::State& state)
{
    const bool naive = state.range(0) == 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(naive ? ExactOldShuffle(n) : ExactNewShuffle(n));
}
BENCHMARK(BM_ExactMatrix)->ArgName("fisher_yates")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RunExpectation(benchmark::State& state)
{
    const PositionProbabilities onePass = ExactOldShuffle(n);
    std::int32_t depth = 0;
    for (auto _ : state) {
        RunExpectation expectation(onePass);
        depth = expectation.uniformDepth();
        benchmark::DoNotOptimize(expectation);
    }
    // Each depth below the uniform one is one product of two 52 × 52 tables.
    state.counters["uniform_depth"] = depth;
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * (depth - 1),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunExpectation)->Unit(benchmark::kMicrosecond);

void BM_ExpectedFrequencies(benchmark::State& state)
{
    const RunExpectation expectation(ExactOldShuffle(n));
    ShuffleDepths depths;
    depths.start();
    for (int pass = 0; pass < 1000; ++pass)
        depths.add(false);
    std::vector<double> cells(n * n);
    std::vector<double> averages(n);
    for (auto _ : state) {
        expectation.frequencies(depths, cells);
        expectation.expectedAverages(depths, averages);
        benchmark::DoNotOptimize(cells.data());
        benchmark::DoNotOptimize(averages.data());
    }
}
BENCHMARK(BM_ExpectedFrequencies)->Unit(benchmark::kMicrosecond);

} // namespace
