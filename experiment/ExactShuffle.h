// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PositionProbabilities.h"

#include <cstdint>

// The exact chance that one pass of each shuffle, from the ordered deck, leaves card v
// at position i. Each is worked out by following one card through the shuffle's swaps,
// O(N³) for the whole table, and rounded to double: correct to the last bit or so (see
// ExactShuffle.cpp), far beyond what any run's counts can tell apart. Throw
// std::out_of_range unless n is a supported deck size.
//
// From the ordered deck card v starts at position v, so the table also says where a card
// at position v goes in one pass from any deck: it is the one-pass step of the Markov
// chain that a single card's position follows over passes that go on from the last deck.

// The naive shuffle, as OldShuffle makes it.
PositionProbabilities ExactOldShuffle(std::int32_t n);
// Fisher–Yates, as NewShuffle makes it: worked out the same way, never assumed uniform.
PositionProbabilities ExactNewShuffle(std::int32_t n);
