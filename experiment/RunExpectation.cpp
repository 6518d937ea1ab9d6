// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RunExpectation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// a · b for n × n position-major tables.
void multiply(std::span<const double> a, std::span<const double> b, std::span<double> product,
              std::size_t n)
{
    // The product is cleared and then built up in place, so it must not share storage with either
    // factor.
    std::fill(product.begin(), product.end(), 0.0);
    // With k outside j, the inner loop runs along one row of b and one row of the product, both
    // contiguous in memory.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < n; ++k) {
            const double aik = a[i * n + k];
            for (std::size_t j = 0; j < n; ++j)
                product[i * n + j] += aik * b[k * n + j];
        }
}

// Callers run this before their first write, so a span of the wrong length is refused with its
// contents untouched.
void checkLength(std::span<double> out, std::size_t length, const char* what)
{
    if (out.size() != length)
        throw std::invalid_argument(std::string(what) + ": room for " + std::to_string(out.size())
                                    + " values, not " + std::to_string(length));
}

} // namespace

// Stores D_1, D_2, … until one is negligible. uniformDepth_ stays one ahead of the number of
// stored tables, so if D_1 is already negligible nothing is stored and the depth remains 1.
RunExpectation::RunExpectation(PositionProbabilities onePass)
    : onePass_(std::move(onePass))
{
    const auto n = static_cast<std::size_t>(deckSize());
    const std::size_t cellCount = n * n;
    const double uniform = 1.0 / deckSize();
    // A deviation this small vanishes when added to the double 1/N.
    const double negligible = (uniform - std::nextafter(uniform, 0.0)) / 2;

    std::vector<double> first(cellCount); // D_1
    for (std::size_t cell = 0; cell < cellCount; ++cell)
        first[cell] = onePass_.cells()[cell] - uniform;
    std::vector<double> current = first; // D_d, d = uniformDepth_
    std::vector<double> next(cellCount);
    for (;;) {
        // Deviations have both signs, so the search compares magnitudes and the result still needs
        // std::abs.
        const double largest = std::abs(
            *std::max_element(current.begin(), current.end(),
                              [](double a, double b) { return std::abs(a) < std::abs(b); }));
        // For N = 52, 1/N lies between 2^-6 and 2^-5, its neighbours are 2^-58 apart, and the
        // limit is 2^-59.
        if (largest <= negligible)
            break;
        // Tested after the uniformity check, so a table that becomes uniform exactly at Deepest is
        // accepted. Stored depths therefore end at Deepest - 1, and each has a counter of its own
        // in ShuffleDepths.
        if (uniformDepth_ == ShuffleDepths::Deepest)
            throw std::logic_error("A card's position is not uniform after "
                                   + std::to_string(ShuffleDepths::Deepest)
                                   + " shuffles of a deck of " + std::to_string(n) + " cards");
        // Tables are appended in depth order because deviationsAt finds depth d at offset (d - 1)
        // · N².
        deviations_.insert(deviations_.end(), current.begin(), current.end());
        for (std::size_t i = 0; i < n; ++i) {
            // A row of deviations sums to 0, so this is the offset from (N - 1)/2. For chances
            // 0.5, 0.25, 0.25 it is -1/12 - 2/12 = -0.25, and 1 - 0.25 = 0.75 is the average.
            double average = 0;
            for (std::size_t card = 0; card < n; ++card)
                average += static_cast<double>(card) * current[i * n + card];
            averageDeviations_.push_back(average);
        }
        ++uniformDepth_;
        multiply(first, current, next, n);
        std::swap(current, next);
    }
}

// Holds only for depths 1 to uniformDepth_ - 1, the stored ones; callers keep within them.
std::span<const double> RunExpectation::deviationsAt(std::int32_t depth) const
{
    const auto cellCount = static_cast<std::size_t>(deckSize())
        * static_cast<std::size_t>(deckSize());
    return std::span<const double>(deviations_)
        .subspan(static_cast<std::size_t>(depth - 1) * cellCount, cellCount);
}

double RunExpectation::probabilityAtDepth(std::int32_t depth, std::int32_t position,
                                          std::int32_t card) const
{
    if (depth < 1)
        throw std::out_of_range("Depth " + std::to_string(depth) + " is below 1");
    const double uniform = 1.0 / deckSize();
    // Done before the uniform shortcut, so a cell outside the deck throws at large depths too.
    onePass_.at(position, card); // checks the cell
    if (depth >= uniformDepth_)
        return uniform;
    return uniform + deviationsAt(depth)[static_cast<std::size_t>(position * deckSize() + card)];
}

double RunExpectation::depthWeight(const ShuffleDepths& depths, std::int32_t depth) const
{
    // Before any pass, the first pass's chances.
    if (depths.passes() == 0)
        return depth == 1 ? 1.0 : 0.0;
    // The cast comes first to avoid an integer division. Three passes without a reset give depths
    // 1, 2 and 3 a weight of 1/3 each.
    return static_cast<double>(depths.passesAt(depth)) / depths.passes();
}

double RunExpectation::frequency(const ShuffleDepths& depths, std::int32_t position,
                                 std::int32_t card) const
{
    onePass_.at(position, card); // checks the cell
    const auto cell = static_cast<std::size_t>(position * deckSize() + card);
    double deviation = 0;
    // Passes at uniformDepth_ or deeper deviate by nothing but still count in the weights'
    // divisor: with uniformDepth_ 3 and passes at depths 1 to 4, the sum is (D_1 + D_2)/4.
    for (std::int32_t depth = 1; depth < uniformDepth_; ++depth)
        deviation += depthWeight(depths, depth) * deviationsAt(depth)[cell];
    return 1.0 / deckSize() + deviation;
}

void RunExpectation::frequencies(const ShuffleDepths& depths, std::span<double> cells) const
{
    const auto cellCount = static_cast<std::size_t>(deckSize())
        * static_cast<std::size_t>(deckSize());
    checkLength(cells, cellCount, "RunExpectation::frequencies");
    std::fill(cells.begin(), cells.end(), 0.0);
    // The same sum as in frequency, with depth outermost so that each stored table is read
    // straight through.
    for (std::int32_t depth = 1; depth < uniformDepth_; ++depth) {
        const double weight = depthWeight(depths, depth);
        const std::span<const double> deviations = deviationsAt(depth);
        for (std::size_t cell = 0; cell < cellCount; ++cell)
            cells[cell] += weight * deviations[cell];
    }
    // Added last, so the small deviations are summed among themselves before they meet 1/N.
    const double uniform = 1.0 / deckSize();
    for (double& cell : cells)
        cell += uniform;
}

void RunExpectation::expectedAverages(const ShuffleDepths& depths, std::span<double> averages) const
{
    const auto n = static_cast<std::size_t>(deckSize());
    checkLength(averages, n, "RunExpectation::expectedAverages");
    std::fill(averages.begin(), averages.end(), 0.0);
    for (std::int32_t depth = 1; depth < uniformDepth_; ++depth) {
        const double weight = depthWeight(depths, depth);
        // The averages hold N values per depth, not N², so this offset differs from the one in
        // deviationsAt.
        const auto first = static_cast<std::size_t>(depth - 1) * n;
        for (std::size_t i = 0; i < n; ++i)
            averages[i] += weight * averageDeviations_[first + i];
    }
    const double mean = static_cast<double>(deckSize() - 1) / 2;
    for (double& average : averages)
        average += mean;
}
