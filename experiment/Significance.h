// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Extended.h"

#include <cstdint>

// Whether a method's deviation sum is more than chance. For a fair shuffle each
// position's average after k passes of an N-card deck has variance (N^2 - 1) / (12k),
// and the N averages always add up to N(N - 1)/2, so the statistic
//     T = 12 k S / (N (N + 1))
// of a deviation sum S follows, for many passes, a chi-square law with N - 1 degrees
// of freedom. The p-value is its upper tail: the chance that a fair shuffle strays at
// least this far from the expected mean.
struct Significance {
    std::int32_t degreesOfFreedom = 0;
    Extended statistic = 0;
    double pValue = 1;
};

// Below this p-value a method is called biased.
inline constexpr double BiasedBelow = 0.001;

// Throws std::invalid_argument unless deckSize >= 2, passes >= 1 and deviationSum is a
// finite value >= 0.
Significance FairShuffleSignificance(std::int32_t deckSize, std::int32_t passes,
                                     Extended deviationSum);

// The upper tail of the chi-square law with `degreesOfFreedom` >= 1, at `statistic` >= 0.
double ChiSquareUpperTail(std::int32_t degreesOfFreedom, Extended statistic);

inline bool IsBiased(const Significance& significance)
{
    return significance.pValue < BiasedBelow;
}
