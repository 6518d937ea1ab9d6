// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ExactShuffle.h"

#include "Deck.h"
#include "DeckSizeCheck.h"

#include <array>
#include <utility>
#include <vector>

// Precision. A card's chances are followed in long double (64-bit significand). Each swap
// makes every chance a weighted mean of non-negative chances, with weights 1 - 1/m and
// 1/m, so rounding errors stay relative to the chances themselves and never grow through
// cancellation: after a shuffle's at most 52 swaps, at a few roundings each, a chance is
// within about 5 · 52 · 2^-64 (1.4e-17, at most an eighth of a double's unit in the last
// place) of its exact fraction. Rounded to double, each cell is the exact fraction correctly
// rounded, or one unit off where that fraction lies within so little of halfway between
// two doubles: against exact fractions at N = 52, every cell is within 0.506 units in the
// last place. Fisher–Yates comes out exactly 1.0 / N in every cell, which the tests check
// for every N, as they check the naive shuffle against every draw sequence up to N = 6.

namespace {

using Chances = std::array<long double, MaxDeckSize>;

// One swap of a shuffle: the card at `swapped` trades places with the card at a position
// drawn uniformly from 0 to m - 1 (swapped < m). A card at `swapped` lands on each of the
// m positions with chance 1/m; a card at another drawn-from position p goes to `swapped`
// when p is drawn, and stays otherwise; a card beyond them stays.
void swapWithDrawn(Chances& at, std::int32_t swapped, std::int32_t m)
{
    const auto s = static_cast<std::size_t>(swapped);
    const long double share = 1.0L / m;
    const long double kept = 1 - share;
    const long double fromSwapped = at[s] * share;
    long double toSwapped = fromSwapped;
    for (std::size_t p = 0; p < static_cast<std::size_t>(m); ++p) {
        if (p == s)
            continue;
        toSwapped += at[p] * share;
        at[p] = at[p] * kept + fromSwapped;
    }
    at[s] = toSwapped;
}

// Follows every card from its own position through the swaps that `swapsOf` lists as
// (swapped position, drawn range) pairs, in order, and tables where each ends.
template <class Swaps> PositionProbabilities followEveryCard(std::int32_t n, Swaps swapsOf)
{
    CheckDeckSize(n);
    const auto size = static_cast<std::size_t>(n);
    std::vector<double> cells(size * size);
    for (std::size_t card = 0; card < size; ++card) {
        Chances at{};
        at[card] = 1;
        swapsOf([&](std::int32_t swapped, std::int32_t m) { swapWithDrawn(at, swapped, m); });
        for (std::size_t position = 0; position < size; ++position)
            cells[position * size + card] = static_cast<double>(at[position]);
    }
    return PositionProbabilities(n, std::move(cells));
}

} // namespace

PositionProbabilities ExactOldShuffle(std::int32_t n)
{
    // Every position from the last to the first, each with a draw from the whole deck.
    return followEveryCard(n, [n](auto swap) {
        for (std::int32_t i = n - 1; i >= 0; --i)
            swap(i, n);
    });
}

PositionProbabilities ExactNewShuffle(std::int32_t n)
{
    // Every position i from the last down to 1, each with a draw from 0 to i.
    return followEveryCard(n, [n](auto swap) {
        for (std::int32_t i = n - 1; i >= 1; --i)
            swap(i, i + 1);
    });
}
