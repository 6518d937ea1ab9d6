// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PositionCounts.h"
#include "RunExpectation.h"
#include "ShuffleDepths.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Observed minus expected in standard errors: (count - k·p) / sqrt(k·p·(1 - p)) for a
// cell that k passes each fill with chance p. 0 before any pass and where the count is
// exactly k·p; where p is 0 or 1 any other count is impossible and gives ±infinity, which
// a scale clamps.
double StandardScore(std::int32_t count, std::int32_t passes, double probability);

// What the position × card window shows of one method, every table N × N and
// position-major (cell = position * N + card): the observed share of the passes, its
// exact expectation over the same passes, and the difference in standard errors. Made
// afresh from the run's tables whenever the window shows them; allocates only when the
// deck grows.
struct MatrixFigures {
    std::int32_t deckSize = 0;
    std::int32_t passes = 0;
    std::vector<double> observed;
    std::vector<double> exact;
    std::vector<double> standardScores;

    // `expectation` must be for the counts' deck size; throws std::invalid_argument
    // otherwise, changing nothing.
    void update(const PositionCounts& counts, const RunExpectation& expectation,
                const ShuffleDepths& depths);

    double fair() const { return deckSize > 0 ? 1.0 / deckSize : 0.0; }
    std::size_t cell(std::int32_t position, std::int32_t card) const
    {
        return static_cast<std::size_t>(position) * static_cast<std::size_t>(deckSize)
            + static_cast<std::size_t>(card);
    }
};

// The window's text for one cell: "Position 49, card 0: 3.14 % of 5000 shuffles (fair
// 2.00 %, exact 3.10 %)", percentages with two decimals and `decimalSeparator`. Throws
// std::out_of_range for a position or card outside the figures' deck.
std::string CellReadout(const MatrixFigures& figures, std::int32_t position, std::int32_t card,
                        std::string_view decimalSeparator);

// The figures as a screen reader reads the table: a line naming it (`title`, the passes,
// what rows and columns are), then a line per deck position with each card's observed
// share, exact share and standard score: "Position 0: card 0 33.33 % (exact 29.63 %,
// z 0.14); card 1 …".
std::string DescribeMatrix(const MatrixFigures& figures, std::string_view title,
                           std::string_view decimalSeparator);

// One cell as DescribeMatrix gives it, and as a screen reader names the cell of a table:
// "card 2 66.67 % (exact 33.33 %, z 1.41)". Throws std::out_of_range for a position or
// card outside the figures' deck.
std::string DescribeMatrixCell(const MatrixFigures& figures, std::int32_t position,
                               std::int32_t card, std::string_view decimalSeparator);

// "%.2f" with `decimalSeparator` for the point: "3.14", "-0.41"; "inf" and "-inf" as
// such. FormatPercent2 gives a share as a percentage the same way: 0.0314 is "3.14".
std::string FormatFixed2(double value, std::string_view decimalSeparator);
std::string FormatPercent2(double share, std::string_view decimalSeparator);
