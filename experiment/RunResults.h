// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Extended.h"
#include "GeneratorState.h"
#include "MethodMatrices.h"
#include "PassFigures.h"
#include "Significance.h"
#include "TestedShuffle.h"

#include <cstdint>
#include <optional>
#include <vector>

// What repeats a run: where the program's generator stood at its start, and the seed that
// put it there when the run was the first from a seed given.
struct RunOrigin {
    std::optional<GeneratorState> generatorAtStart; // none while a test's source stood in
    std::optional<std::uint64_t> seed;
};

// What a run reached, as the window shows it: the exports are written from this.
struct RunResults {
    std::int32_t deckSize = 0;
    std::int32_t shufflesDone = 0;
    std::int32_t shufflesAsked = 0;
    bool resetEachShuffle = true;
    bool stopped = false; // ended by Stop (or Ctrl+C) before it reached the shuffles asked
    Extended expectedMean = 0; // (N - 1)/2
    // One per deck position, exactly the doubles the chart's two lines hold; empty before
    // the first pass.
    std::vector<double> oldAverages;
    std::vector<double> newAverages;
    Extended oldDeviationSum = 0;
    Extended newDeviationSum = 0;
    // As the significance figure computes them; none before the first pass.
    std::optional<Significance> oldSignificance;
    std::optional<Significance> newSignificance;
    // Both methods' counts and exact matrices, where the run's tally was at hand
    // (AddRunMatrices); none for decks from another program.
    std::optional<MethodMatrices> oldMatrices;
    std::optional<MethodMatrices> newMatrices;
    RunOrigin origin;
    // Set when the decks came from another program (--permutations) instead of the two
    // methods: the averages and figures above are then empty, and the run's origin too.
    std::optional<TestedShuffle> tested;
};

// The results from the last pass's figures and the chart's lines (the figures' deck size
// and passes are 0 before the first pass, so the deck size comes separately). The
// shuffles asked, the reset option, `stopped` and the origin are left for the caller.
RunResults MakeRunResults(std::int32_t deckSize, const PassFigures& lastPass,
                          std::vector<double> oldAverages, std::vector<double> newAverages);
