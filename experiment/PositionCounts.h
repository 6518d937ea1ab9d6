// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Deck.h"

#include <cstdint>
#include <span>
#include <vector>

// For one shuffle method, how many passes of a run ended with each card at each deck
// position: the observed side of the position × card matrix.
//
// A cell holds at most the run's pass count, which NextPassFits keeps within 32 bits.
class PositionCounts {
public:
    // Empties the table for decks of n cards, n from MinDeckSize to MaxDeckSize; any
    // other n throws std::out_of_range and leaves the table as it was. Allocates only
    // when n is larger than at every earlier start, never in add().
    void start(std::int32_t n);

    // Counts one pass: deck[i] is the card that ended at position i. The deck must hold
    // deckSize() cards, each a value from 0 to deckSize() - 1, as a shuffled deck does;
    // a deck of another length stops the program, as OldShuffle does.
    void add(const Tdeck& deck);

    // 0 before the first start.
    std::int32_t deckSize() const { return n_; }
    std::int32_t passes() const { return passes_; }

    // Passes that ended with `card` at `position`; throws std::out_of_range for a
    // position or card outside 0 .. deckSize() - 1.
    std::int32_t count(std::int32_t position, std::int32_t card) const;
    // The same share of the passes, from 0 to 1; 0 before the first pass.
    double frequency(std::int32_t position, std::int32_t card) const;

    // One position's counts, indexed by card, for reading a whole row at once.
    std::span<const std::int32_t> row(std::int32_t position) const;

private:
    std::size_t at(std::int32_t position, std::int32_t card) const;

    std::int32_t n_ = 0;
    std::int32_t passes_ = 0;
    std::vector<std::int32_t> cells_; // position-major: cells_[position * n_ + card]
};
