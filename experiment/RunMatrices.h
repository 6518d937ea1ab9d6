// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PositionTally.h"
#include "RunResults.h"

// Fills both methods' matrices in `results` from the run's tally and the exact theory
// for results.deckSize. A tally of another deck size or pass count than the results'
// (none started yet, or a field changed since) counts as empty: the counts are then all
// 0, and the exact figures those of one pass. Takes a few ms at N = 52 (ExactTheory).
// Throws std::out_of_range unless results.deckSize is a supported deck size.
void AddRunMatrices(RunResults& results, const PositionTally& tally);
