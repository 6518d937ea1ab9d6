// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "CountsSignificance.h"

#include "ExperimentRun.h"

#include <stdexcept>

std::int64_t PassesForCountsTest(std::int32_t n)
{
    return std::int64_t{LeastExpectedCount} * n;
}

std::optional<Significance> CountsSignificance(const PositionCounts& counts)
{
    const std::int32_t n = counts.deckSize();
    const std::int64_t passes = counts.passes();
    if (n < 2 || passes < PassesForCountsTest(n))
        return std::nullopt;
    // Σ (O - E)²/E = (n Σ O² - n k²)/k, since the n² cells add up to n k. The numerator
    // is a whole number below n² k², which for a run's k (k (n - 1) < 2^31) is below
    // 2^64: exact in 64 bits and in an Extended, so the statistic is rounded once.
    if (passes > LargestShuffleCount(n))
        throw std::invalid_argument("more passes than a run of " + std::to_string(n)
                                    + " cards makes");
    std::uint64_t squares = 0;
    for (std::int32_t position = 0; position < n; ++position)
        for (const std::int32_t observed : counts.row(position))
            squares += static_cast<std::uint64_t>(observed) * static_cast<std::uint64_t>(observed);
    const auto k = static_cast<std::uint64_t>(passes);
    const auto cards = static_cast<std::uint64_t>(n);
    const std::uint64_t numerator = cards * squares - cards * k * k;

    Significance result;
    result.degreesOfFreedom = (n - 1) * (n - 1);
    result.statistic = static_cast<Extended>(numerator) / static_cast<Extended>(k);
    result.pValue = ChiSquareUpperTail(result.degreesOfFreedom, result.statistic);
    return result;
}
