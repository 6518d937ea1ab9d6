// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PositionCounts.h"

#include "DeckSizeCheck.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

// Keeps one flat table of landings per position and card, cleared by start() and raised by add().
// The size is checked before anything changes, and start() has to precede the first add(), which
// compares each deck with n_. Every add raises one cell in each row, so a row's counts sum to
// passes_. Lookups find their cell through at(), which checks the range.
void PositionCounts::start(std::int32_t n)
{
    CheckDeckSize(n);
    n_ = n;
    passes_ = 0;
    cells_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
}

void PositionCounts::add(const Tdeck& deck)
{
    const auto n = static_cast<std::size_t>(n_);
    // A deck of the wrong length would count outside the table.
    if (deck.size() != n) [[unlikely]] {
        std::fprintf(stderr, "PositionCounts: a deck of %zu cards in a table for %zu\n",
                     deck.size(), n);
        std::abort();
    }
    // The pointer moves down one row per position: the deck 2, 0, 1 raises cells 2, 3 and 7.
    std::int32_t* row = cells_.data();
    for (std::size_t position = 0; position < n; ++position, row += n)
        ++row[static_cast<std::size_t>(deck[position])];
    ++passes_;
}

std::size_t PositionCounts::at(std::int32_t position, std::int32_t card) const
{
    if (position < 0 || position >= n_ || card < 0 || card >= n_)
        throw std::out_of_range("Position " + std::to_string(position) + ", card "
                                + std::to_string(card) + " is outside a deck of "
                                + std::to_string(n_) + " cards");
    return static_cast<std::size_t>(position) * static_cast<std::size_t>(n_)
        + static_cast<std::size_t>(card);
}

std::int32_t PositionCounts::count(std::int32_t position, std::int32_t card) const
{
    return cells_[at(position, card)];
}

double PositionCounts::frequency(std::int32_t position, std::int32_t card) const
{
    // Looked up first, so a bad index throws even before any pass.
    const std::int32_t landed = count(position, card);
    return passes_ == 0 ? 0.0 : static_cast<double>(landed) / passes_;
}

std::span<const std::int32_t> PositionCounts::row(std::int32_t position) const
{
    const auto n = static_cast<std::size_t>(n_);
    // This is a view of the live table: later adds show through it, and a new start() may
    // invalidate it.
    return std::span<const std::int32_t>(cells_).subspan(at(position, 0), n);
}
