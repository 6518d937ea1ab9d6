// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TestedShuffleRun.h"

#include "CountsSignificance.h"

#include <utility>

namespace {

// As the run's own: each average in Extended, then as a double, and the squared
// deviations added in position order.
Extended averagesAndDeviationSum(const std::vector<std::int64_t>& sums,
                                 std::vector<double>& averages, Extended count,
                                 Extended expectedMean)
{
    Extended deviationSum = 0;
    averages.resize(sums.size());
    for (std::size_t j = 0; j < sums.size(); ++j) {
        const Extended average = static_cast<Extended>(sums[j]) / count;
        // The rounding to double touches only the stored average; the deviation below is taken
        // from the unrounded one.
        averages[j] = static_cast<double>(average);
        const Extended deviation = average - expectedMean;
        deviationSum = deviation * deviation + deviationSum;
    }
    return deviationSum;
}

} // namespace

// The loop only adds each deck to running totals; the averages and both tests are worked out once
// reading ends.
TestedShuffleOutcome RunTestedShuffle(PermutationReader& reader, std::string source,
                                      const std::atomic<bool>& stopRequested,
                                      const std::function<void(std::int64_t decks)>& progress)
{
    TestedShuffleOutcome outcome;
    TestedShuffle tested;
    tested.source = std::move(source);
    std::vector<std::int64_t> sums;
    bool stopped = false;
    while (reader.next()) {
        const Tdeck& deck = reader.deck();
        // The first deck sets the length of the sums, so every later deck must be no longer than
        // it.
        if (reader.decks() == 1) {
            tested.counts.start(reader.deckSize());
            sums.assign(deck.size(), 0);
        }
        for (std::size_t j = 0; j < deck.size(); ++j)
            sums[j] += deck[j];
        tested.counts.add(deck);
        // An empty function is allowed, and calling one would throw.
        if (progress && reader.decks() % ProgressInterval == 0)
            progress(reader.decks());
        // Checked after the deck has been added to both totals, so they cover the same decks.
        // Relaxed order is enough, as no other data is read on the strength of the flag.
        if (stopRequested.load(std::memory_order_relaxed)) {
            stopped = true;
            break;
        }
    }
    outcome.error = reader.error();
    tested.lines = reader.lines();

    RunResults& results = outcome.results;
    const std::int32_t passes = tested.counts.passes();
    results.deckSize = tested.counts.deckSize();
    results.shufflesDone = passes;
    results.shufflesAsked = passes;
    results.stopped = stopped;
    // The conversion comes before the division to keep the half: 52 cards give 51 / 2 = 25.5, not
    // 25.
    results.expectedMean = static_cast<Extended>(results.deckSize - 1) / 2;
    // Without a deck the averages would divide by zero, so they stay empty and both tests unset.
    if (passes > 0) {
        tested.deviationSum = averagesAndDeviationSum(sums, tested.averages, passes,
                                                      results.expectedMean);
        tested.significance = FairShuffleSignificance(results.deckSize, passes,
                                                      tested.deviationSum);
        tested.countsSignificance = CountsSignificance(tested.counts);
    }
    // Comes last, because the calls above still read the sums and counts being moved.
    results.tested = std::move(tested);
    return outcome;
}
