// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MatrixFigures.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

// Turns one method's card counts and the run's exact expectation into three flat tables, and
// renders their cells as English text. update() fills the tables, calling StandardScore for each
// cell, and has to run first, because the text functions read only what it stored. With the
// initial deck size of 0, CellReadout and DescribeMatrixCell throw for any cell. Shares reach the
// text through FormatPercent2 and scores through FormatFixed2, so both get two decimals and the
// caller's separator.
double StandardScore(std::int32_t count, std::int32_t passes, double probability)
{
    if (passes <= 0)
        return 0.0;
    const double k = passes;
    const double difference = static_cast<double>(count) - k * probability;
    const double variance = k * probability * (1.0 - probability);
    // A chance of 0 or 1 leaves no spread, and dividing by its root would give NaN for 0/0. With p
    // = 1 and 5 passes, a count of 5 scores 0 and a count of 4 scores -infinity.
    if (variance <= 0.0) {
        if (difference == 0.0)
            return 0.0;
        return difference > 0 ? std::numeric_limits<double>::infinity()
                              : -std::numeric_limits<double>::infinity();
    }
    // For 60 hits in 100 passes at p = 0.5 the difference is 10 and the variance 25, so the score
    // is 10 / 5 = 2.
    return difference / std::sqrt(variance);
}

void MatrixFigures::update(const PositionCounts& counts, const RunExpectation& expectation,
                           const ShuffleDepths& depths)
{
    const std::int32_t n = counts.deckSize();
    if (expectation.deckSize() != n)
        throw std::invalid_argument("The exact expectation is for another deck size");
    const auto cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    observed.resize(cells);
    exact.resize(cells);
    standardScores.resize(cells);
    // Has to be set before the loop, since cell() multiplies by this member.
    deckSize = n;
    passes = counts.passes();
    // The loop scores each count against this table, so it is filled first.
    expectation.frequencies(depths, exact);
    for (std::int32_t position = 0; position < n; ++position) {
        const auto row = counts.row(position);
        for (std::int32_t card = 0; card < n; ++card) {
            const std::size_t at = cell(position, card);
            const std::int32_t count = row[static_cast<std::size_t>(card)];
            // The cast keeps the fraction: 1 of 3 passes gives 0.333, where integer division would
            // give 0.
            observed[at] = passes > 0 ? static_cast<double>(count) / passes : 0.0;
            standardScores[at] = StandardScore(count, passes, exact[at]);
        }
    }
}

std::string FormatFixed2(double value, std::string_view decimalSeparator)
{
    // Room for the longest finite double: 309 integer digits, a sign, the point, two decimals and
    // the terminator.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.2f", value);
    std::string text(digits);
    // Infinities print without a point and stay unchanged.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

std::string FormatPercent2(double share, std::string_view decimalSeparator)
{
    return FormatFixed2(share * 100.0, decimalSeparator);
}

std::string CellReadout(const MatrixFigures& figures, std::int32_t position, std::int32_t card,
                        std::string_view decimalSeparator)
{
    // Checked before indexing because a bad card can still land inside the table: with 3 cards,
    // position 0, card 3 gives index 3, which is position 1, card 0.
    if (position < 0 || position >= figures.deckSize || card < 0 || card >= figures.deckSize)
        throw std::out_of_range("No such cell in the position \u00d7 card matrix");
    const std::size_t at = figures.cell(position, card);
    return "Position " + std::to_string(position) + ", card " + std::to_string(card) + ": "
        + FormatPercent2(figures.observed[at], decimalSeparator) + " % of "
        + std::to_string(figures.passes) + (figures.passes == 1 ? " shuffle" : " shuffles")
        + " (fair " + FormatPercent2(figures.fair(), decimalSeparator) + " %, exact "
        + FormatPercent2(figures.exact[at], decimalSeparator) + " %)";
}

std::string DescribeMatrix(const MatrixFigures& figures, std::string_view title,
                           std::string_view decimalSeparator)
{
    const std::int32_t n = figures.deckSize;
    std::string text(title);
    text += " after " + std::to_string(figures.passes)
        + (figures.passes == 1 ? " shuffle" : " shuffles") + ": a row for each deck position, "
        + "a column for each card value, 0 to " + std::to_string(n - 1) + "; fair "
        + FormatPercent2(figures.fair(), decimalSeparator) + " %.\n";
    for (std::int32_t position = 0; position < n; ++position) {
        text += "Position " + std::to_string(position) + ":";
        for (std::int32_t card = 0; card < n; ++card)
            text += (card == 0 ? " " : "; ")
                + DescribeMatrixCell(figures, position, card, decimalSeparator);
        text += '\n';
    }
    return text;
}

std::string DescribeMatrixCell(const MatrixFigures& figures, std::int32_t position,
                               std::int32_t card, std::string_view decimalSeparator)
{
    if (position < 0 || position >= figures.deckSize || card < 0 || card >= figures.deckSize)
        throw std::out_of_range("No such cell in the position \u00d7 card matrix");
    const std::size_t at = figures.cell(position, card);
    return "card " + std::to_string(card) + ' '
        + FormatPercent2(figures.observed[at], decimalSeparator) + " % (exact "
        + FormatPercent2(figures.exact[at], decimalSeparator) + " %, z "
        + FormatFixed2(figures.standardScores[at], decimalSeparator) + ')';
}
