// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PositionCounts.h"
#include "Significance.h"

#include <cstdint>
#include <optional>

// Pearson's chi-square test of a whole position × card table against a fair shuffle,
// which puts every card at every position with chance 1/N: after k passes each cell
// expects E = k/N, and
//     X² = Σ (O - E)² / E
// follows, for many passes, a chi-square law with (N - 1)² degrees of freedom (each row
// and each column of the table adds up to k). It sees a bias that leaves the averages
// alone, which the deviation sum's figure cannot.
//
// The law is a fair guide only when every cell expects at least this many passes.
inline constexpr std::int32_t LeastExpectedCount = 5;

// The passes the test needs for a deck of n cards: E = k/n >= LeastExpectedCount.
std::int64_t PassesForCountsTest(std::int32_t n);

// None while E < LeastExpectedCount: too few passes for the figure to mean anything.
// Throws std::invalid_argument for more passes than LargestShuffleCount allows.
std::optional<Significance> CountsSignificance(const PositionCounts& counts);
