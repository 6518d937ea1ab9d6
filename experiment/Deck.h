// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

// A deck of cards or the per-position sums of a deck: 32-bit values indexed from 0.
using Tdeck = std::vector<std::int32_t>;

// The deck size N of the experiment under way. Every Start rewrites it from the deck
// size field; the old shuffle reads it at every draw.
extern std::int32_t DeckSize;

// Swaps every position, from the last to the first, with a position drawn from the
// whole deck (0 to DeckSize - 1). Takes exactly one draw per position. The deck's
// length must equal DeckSize.
void OldShuffle(Tdeck& deck);

// The Fisher-Yates shuffle: swaps every position i from the last down to 1 with a
// position drawn from 0 to i. Takes one draw fewer than the deck has positions.
void NewShuffle(Tdeck& deck);

// The deck sizes the experiment supports: the limits of the deck size field.
constexpr std::int32_t MinDeckSize = 2;
constexpr std::int32_t MaxDeckSize = 52;
