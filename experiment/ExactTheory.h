// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "RunExpectation.h"

#include <cstdint>

// Both methods' exact expectations for one deck size, made once per Start and set beside
// the run's PositionTally: theory.Old.frequency(tally.Depths, i, v) is what
// tally.Old.frequency(i, v) tends to. Throws std::out_of_range unless n is a supported
// deck size. At N = 52 it takes about 2 ms (BM_ExactMatrix, BM_RunExpectation), so a window
// makes it at a Start when something shows it, not in a pass.
struct ExactTheory {
    explicit ExactTheory(std::int32_t n);

    std::int32_t deckSize() const { return Old.deckSize(); }

    RunExpectation Old;
    RunExpectation New;
};
