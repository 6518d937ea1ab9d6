// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RunResults.h"

#include <utility>

RunResults MakeRunResults(std::int32_t deckSize, const PassFigures& lastPass,
                          std::vector<double> oldAverages, std::vector<double> newAverages)
{
    RunResults results;
    results.deckSize = deckSize;
    results.shufflesDone = lastPass.passes;
    // The same expression as the run's, so the same value before the first pass too.
    results.expectedMean = static_cast<Extended>(deckSize - 1) / 2;
    results.oldAverages = std::move(oldAverages);
    results.newAverages = std::move(newAverages);
    if (lastPass.passes > 0) {
        results.oldDeviationSum = lastPass.oldVariance;
        results.newDeviationSum = lastPass.newVariance;
        results.oldSignificance = FairShuffleSignificance(deckSize, lastPass.passes,
                                                          lastPass.oldVariance);
        results.newSignificance = FairShuffleSignificance(deckSize, lastPass.passes,
                                                          lastPass.newVariance);
    }
    return results;
}
