// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Deck.h"
#include "PositionCounts.h"
#include "ShuffleDepths.h"

#include <cstdint>

// What a run keeps of where the cards landed: both methods' position × card counts and
// the depth of every pass, from which RunExpectation gives the exact expectation of
// the same counts. The run starts it at every Start and adds every pass; a window or a
// batch run reads it during or after the run.
struct PositionTally {
    PositionCounts Old;
    PositionCounts New;
    ShuffleDepths Depths;

    // Throws std::out_of_range, changing nothing, unless n is a supported deck size.
    void start(std::int32_t n);
    // One pass: both decks as they ended it, and whether they were put in order before it.
    void add(const Tdeck& oldDeck, const Tdeck& newDeck, bool fromOrderedDeck);

    std::int32_t deckSize() const { return Old.deckSize(); }
    std::int32_t passes() const { return Depths.passes(); }
};
