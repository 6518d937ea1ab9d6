// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

// How many of a run's passes shuffled a deck that had already been shuffled d - 1 times
// since it was last in order: depth 1 for a pass from the ordered deck (the reset
// option on), 2, 3, … for passes that go on from the last one's deck. The exact
// expectation of a run's counts follows from these figures alone, whatever the reset
// option was at each pass.
class ShuffleDepths {
public:
    // Passes this deep or deeper are counted together: by then every method's card
    // distribution is uniform at double precision (RunExpectation refuses otherwise).
    static constexpr std::int32_t Deepest = 64;

    // No pass yet; the next pass starts from the ordered deck.
    void start();
    // Counts one pass; `fromOrderedDeck` when the deck was put in order before it.
    void add(bool fromOrderedDeck);

    std::int32_t passes() const { return passes_; }
    // The last pass's depth, 0 before the first pass.
    std::int32_t lastDepth() const { return depth_; }
    // Passes at `depth`, from 1 to Deepest (which counts every deeper pass too); 0 for
    // any other depth.
    std::int32_t passesAt(std::int32_t depth) const;

private:
    std::int32_t passes_ = 0;
    std::int32_t depth_ = 0;
    std::array<std::int32_t, Deepest + 1> passesAt_{}; // [0] unused
};
