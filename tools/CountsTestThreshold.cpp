// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// How many shuffles the position × card table's test needs to call the naive shuffle
// biased: for each of SEEDS seeds, the first count of passes at which CountsSignificance
// gives p < 0.001, and their median. `counts_test_threshold N [SEEDS]` (21 by default).
// Every count from the first the test takes is tried, so the first is the first.
#include "CountsSignificance.h"
#include "Deck.h"
#include "ExperimentRun.h"
#include "RandomSource.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

// The table's statistic after each pass, from a running sum of squares: the whole table
// each time would cost N² a pass. CountsSignificance confirms the pass found.
std::int32_t firstFlagged(std::int32_t n, std::uint64_t seed)
{
    SeedRandom(seed);
    DeckSize = n;
    PositionCounts counts;
    counts.start(n);
    std::uint64_t squares = 0;
    Tdeck deck(static_cast<std::size_t>(n));
    const std::int32_t most = LargestShuffleCount(n);
    for (std::int32_t k = 1; k <= most; ++k) {
        std::iota(deck.begin(), deck.end(), 0);
        OldShuffle(deck);
        for (std::int32_t position = 0; position < n; ++position)
            squares += 2
                    * static_cast<std::uint64_t>(
                           counts.count(position, deck[static_cast<std::size_t>(position)]))
                + 1;
        counts.add(deck);
        if (k < PassesForCountsTest(n))
            continue;
        const auto cards = static_cast<std::uint64_t>(n);
        const auto passes = static_cast<std::uint64_t>(k);
        const Extended statistic = static_cast<Extended>(cards * squares - cards * passes * passes)
            / static_cast<Extended>(passes);
        if (ChiSquareUpperTail((n - 1) * (n - 1), statistic) < BiasedBelow) {
            if (!IsBiased(*CountsSignificance(counts))) {
                std::fprintf(stderr, "the running sum and the table disagree at %d\n", k);
                std::exit(1);
            }
            return k;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const int n = argc >= 2 ? std::atoi(argv[1]) : 0;
    const int seeds = argc >= 3 ? std::atoi(argv[2]) : 21;
    if (argc > 3 || n < MinDeckSize || n > MaxDeckSize || seeds < 1) {
        std::fprintf(stderr, "usage: counts_test_threshold N [SEEDS]\n");
        return 2;
    }
    std::vector<std::int32_t> firsts;
    for (int seed = 1; seed <= seeds; ++seed) {
        firsts.push_back(firstFlagged(n, static_cast<std::uint64_t>(seed)));
        std::printf("seed %d: %d\n", seed, firsts.back());
    }
    std::sort(firsts.begin(), firsts.end());
    std::printf("N = %d: median %d, from %d to %d over %d seeds\n", n, firsts[firsts.size() / 2],
                firsts.front(), firsts.back(), seeds);
    return 0;
}
