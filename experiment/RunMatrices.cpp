// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RunMatrices.h"

#include "ExactTheory.h"

#include <span>

namespace {

// Builds both methods' matrices for a run's results by pairing observed counts with exact theory.
// AddRunMatrices checks that the tally belongs to the results, puts an empty one in its place if
// not, and calls methodMatrices once per method. Counts are joined row by row into one
// position-major table, the layout of the exact cells, and the tally's depths steer the exact
// averages.
MethodMatrices methodMatrices(const PositionCounts& counts, const RunExpectation& exact,
                              const ShuffleDepths& depths)
{
    const std::int32_t n = exact.deckSize();
    const auto cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    MethodMatrices matrices;
    matrices.deckSize = n;
    matrices.counts.reserve(cells);
    for (std::int32_t position = 0; position < n; ++position) {
        const std::span<const std::int32_t> row = counts.row(position);
        matrices.counts.insert(matrices.counts.end(), row.begin(), row.end());
    }
    const std::span<const double> onePass = exact.onePass().cells();
    matrices.exactProbabilities.assign(onePass.begin(), onePass.end());
    matrices.exactAverages.resize(static_cast<std::size_t>(n));
    exact.expectedAverages(depths, matrices.exactAverages);
    return matrices;
}

} // namespace

void AddRunMatrices(RunResults& results, const PositionTally& tally)
{
    const ExactTheory theory(results.deckSize);
    const bool tallyFits = tally.deckSize() == results.deckSize
        && tally.passes() == results.shufflesDone;
    // Started only when needed; its zero passes make expectedAverages fall back to the first pass.
    PositionTally empty;
    if (!tallyFits)
        empty.start(results.deckSize);
    const PositionTally& used = tallyFits ? tally : empty;
    results.oldMatrices = methodMatrices(used.Old, theory.Old, used.Depths);
    results.newMatrices = methodMatrices(used.New, theory.New, used.Depths);
}
