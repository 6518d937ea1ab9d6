// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PositionProbabilities.h"

#include "DeckSizeCheck.h"

#include <stdexcept>
#include <string>
#include <utility>

// Keeps an n × n table of chances in one flat vector, position after position, and refuses to be
// built with another number of cells. Lookups go through the private at(position), which checks
// the position and turns it into the index of that row's first cell; the two-argument at() and
// row() add to that offset, and expectedAverage() works on what row() returns.
PositionProbabilities::PositionProbabilities(std::int32_t n, std::vector<double> cells)
    : n_(n)
    , cells_(std::move(cells))
{
    CheckDeckSize(n);
    // Comes after CheckDeckSize, so an unsupported deck size is reported as such and not as a
    // wrong cell count.
    if (cells_.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n))
        throw std::invalid_argument(std::to_string(cells_.size()) + " chances for a deck of "
                                    + std::to_string(n) + " cards, which needs "
                                    + std::to_string(n * n));
}

// For 52 cards, position 3 gives 156, the index of card 0 in that row.
std::size_t PositionProbabilities::at(std::int32_t position) const
{
    if (position < 0 || position >= n_)
        throw std::out_of_range("Position " + std::to_string(position) + " is outside a deck of "
                                + std::to_string(n_) + " cards");
    return static_cast<std::size_t>(position) * static_cast<std::size_t>(n_);
}

double PositionProbabilities::at(std::int32_t position, std::int32_t card) const
{
    const std::size_t first = at(position);
    if (card < 0 || card >= n_)
        throw std::out_of_range("Card " + std::to_string(card) + " is outside a deck of "
                                + std::to_string(n_) + " cards");
    return cells_[first + static_cast<std::size_t>(card)];
}

std::span<const double> PositionProbabilities::row(std::int32_t position) const
{
    return std::span<const double>(cells_).subspan(at(position), static_cast<std::size_t>(n_));
}

double PositionProbabilities::expectedAverage(std::int32_t position) const
{
    double average = 0;
    const std::span<const double> chances = row(position);
    // The card's index is also its value: chances 0.5, 0.25, 0.25 give 0 + 0.25 + 0.5 = 0.75.
    for (std::size_t card = 0; card < chances.size(); ++card)
        average += static_cast<double>(card) * chances[card];
    return average;
}
