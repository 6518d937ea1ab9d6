// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PositionProbabilities.h"
#include "ShuffleDepths.h"

#include <cstdint>
#include <span>
#include <vector>

// The exact expectation of one method's position × card counts over a run, whatever the
// reset option was at each pass: made once per Start from the method's one-pass table,
// then asked with the run's ShuffleDepths as often as wanted, without allocating.
//
// A single card's position over passes that go on from the last deck is a Markov chain
// whose step is the one-pass table M, so a pass at depth d (the d-th shuffle since the
// deck was in order) leaves card v at position i with chance P_d(i, v), row v of M^d.
// The expected share of passes with card v at i is the mean of P_d over the passes'
// depths: with the reset option on, P_1 = M; with it off, after k passes, the mean of
// P_1 … P_k, which tends to 1/N. P_d reaches 1/N at double precision after a few passes
// (at most 13 for the naive shuffle at any N, 1 for Fisher–Yates); from that depth on a
// pass adds exactly 1/N, so the mean has a closed form and no step is worked out beyond.
class RunExpectation {
public:
    // Works out P_d up to the depth where it is uniform. Throws std::logic_error when it
    // is not uniform by ShuffleDepths::Deepest, which ShuffleDepths lumps together.
    explicit RunExpectation(PositionProbabilities onePass);

    std::int32_t deckSize() const { return onePass_.deckSize(); }
    const PositionProbabilities& onePass() const { return onePass_; }

    // The first depth at which every cell of P_d is 1/N to within half a unit in the
    // last place of the double 1/N: 1 for a fair shuffle.
    std::int32_t uniformDepth() const { return uniformDepth_; }

    // P_d(position, card) for a depth d >= 1; throws std::out_of_range for a depth below
    // 1 or a position or card outside the deck.
    double probabilityAtDepth(std::int32_t depth, std::int32_t position, std::int32_t card) const;

    // The expected share of the passes counted in `depths` that ended with `card` at
    // `position`, the counterpart of PositionCounts::frequency. Before any pass, the
    // first pass's chance P_1. Throws std::out_of_range outside the deck.
    double frequency(const ShuffleDepths& depths, std::int32_t position, std::int32_t card) const;
    // Every cell at once, position-major, into N * N doubles; throws
    // std::invalid_argument for another length.
    void frequencies(const ShuffleDepths& depths, std::span<double> cells) const;

    // The expected average card value at each position after the passes, into N doubles
    // (std::invalid_argument for another length): what the chart's lines tend to.
    void expectedAverages(const ShuffleDepths& depths, std::span<double> averages) const;

private:
    // The weight of depth d's deviations in the mean over the passes: its share of them.
    double depthWeight(const ShuffleDepths& depths, std::int32_t depth) const;
    std::span<const double> deviationsAt(std::int32_t depth) const;

    PositionProbabilities onePass_;
    std::int32_t uniformDepth_ = 1;
    // P_d - 1/N for d = 1 … uniformDepth_ - 1, each N × N position-major. Working on the
    // deviations, D_(d+1) = D_1 · D_d (M is doubly stochastic, so (M - U)^d = M^d - U for
    // the uniform U), keeps every product's error relative to deviations that shrink at
    // every step, rather than to 1/N.
    std::vector<double> deviations_;
    // Σ_v v · D_d(i, v) for the same depths, each N long, for the expected averages.
    std::vector<double> averageDeviations_;
};
