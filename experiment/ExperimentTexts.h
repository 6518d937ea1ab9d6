// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Deck.h"
#include "Extended.h"
#include "PassFigures.h"
#include "TestedShuffle.h"

#include <cstdint>
#include <string>

// The texts a run writes to the window. `separator` is the decimal separator.
std::string MeanText(Extended expectedMean, const std::string& separator);
std::string CountText(std::int32_t shuffleCount);
std::string VarianceText(Extended oldVariance, Extended newVariance, const std::string& separator);
std::string VarianceLine(std::int32_t shuffleCount, Extended oldVariance, Extended newVariance,
                         const std::string& separator);
// Whether each method's deviation sum after `passes` passes of a `deckSize`-card deck is
// more than chance (FairShuffleSignificance), a line each, and the rule for reading it:
//   Old: χ²(49) = 1234.5, p < 1e-300: biased
//   New: χ²(49) = 47.2, p = 0.53: consistent with a fair shuffle
//   p: the chance that a fair shuffle strays this far; "biased" when p < 0.001
// The statistic has one decimal as FormatFixed1 gives it, p is as FormatPValue gives it.
std::string SignificanceText(std::int32_t deckSize, std::int32_t passes, Extended oldVariance,
                             Extended newVariance, const std::string& separator);
std::string SignificanceText(const PassFigures& figures, const std::string& separator);
// The figures of decks read from another program after `passes` of them, as a run would
// show a method of its own, and the test of the whole position × card table:
//   Variance from expected: Tested shuffle:  12.3
//   Tested shuffle: χ²(9) = 7.5, p = 0.59: consistent with a fair shuffle
//   Position × card table: χ²(81) = 88.4, p = 0.27: consistent with a fair shuffle
//   p: the chance that a fair shuffle strays this far; "biased" when p < 0.001
// With fewer decks than the table's test needs, its line says so instead:
//   Position × card table: too few shuffles to test it (50 needed, 5 per cell)
std::string TestedShuffleText(const TestedShuffle& tested, const std::string& separator);
// The deck's values in order, each preceded by a comma.
std::string DetailLine(const Tdeck& deck);
