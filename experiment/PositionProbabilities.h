// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// For one shuffle method, the chance P(position, card) that a pass leaves each card at
// each deck position: an N × N table whose every row and column sums to 1 (each pass
// puts every card somewhere and some card at every position).
class PositionProbabilities {
public:
    // `cells` holds n * n chances, position-major: cells[position * n + card]. Throws
    // std::out_of_range unless n is a supported deck size, std::invalid_argument when
    // the cells are not n * n.
    PositionProbabilities(std::int32_t n, std::vector<double> cells);

    std::int32_t deckSize() const { return n_; }

    // Throw std::out_of_range for a position or card outside 0 .. deckSize() - 1.
    double at(std::int32_t position, std::int32_t card) const;
    std::span<const double> row(std::int32_t position) const;
    // Every cell, position-major.
    std::span<const double> cells() const { return cells_; }

    // Σ_v v · P(position, v): the card value a pass leaves at the position, on average.
    double expectedAverage(std::int32_t position) const;

private:
    std::size_t at(std::int32_t position) const;

    std::int32_t n_;
    std::vector<double> cells_;
};
