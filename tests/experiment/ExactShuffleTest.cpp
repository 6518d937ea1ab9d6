// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ExactShuffle.h"
#include "Deck.h"
#include "EveryDrawSequence.h"
#include "ScopedDeckSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using Shuffle = void (*)(Tdeck&);
using Table = std::vector<std::vector<std::int64_t>>; // [position][card]

struct Enumeration {
    Table landed;
    std::int64_t sequences = 0;
};

// Makes `shuffle` from the ordered deck with every draw sequence once and counts where
// each card landed: exact counts over a denominator of N^N (old) or N! (new).
Enumeration enumerate(Shuffle shuffle, std::int32_t n)
{
    const ScopedDeckSize deckSize(n);
    const auto size = static_cast<std::size_t>(n);
    Enumeration result{Table(size, std::vector<std::int64_t>(size, 0))};
    EveryDrawSequence source;
    ScopedRandomSource scoped(source);
    do {
        Tdeck deck(size);
        std::iota(deck.begin(), deck.end(), 0);
        shuffle(deck);
        for (std::size_t position = 0; position < size; ++position)
            ++result.landed[position][static_cast<std::size_t>(deck[position])];
        ++result.sequences;
    } while (source.next());
    return result;
}

std::int64_t power(std::int64_t base, int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

class ExactShuffleEnumerationTest : public ::testing::TestWithParam<std::int32_t> {};

// Each chance times the number of draw sequences is the whole number of sequences that
// put the card there, up to the double's rounding.
TEST_P(ExactShuffleEnumerationTest, MatchesEveryDrawSequenceOfTheRealShuffles)
{
    const std::int32_t n = GetParam();
    struct Method {
        const char* name;
        Shuffle shuffle;
        PositionProbabilities exact;
        std::int64_t sequences;
    };
    std::int64_t factorial = 1;
    for (std::int32_t k = 2; k <= n; ++k)
        factorial *= k;
    for (const Method& method : {Method{"old", OldShuffle, ExactOldShuffle(n), power(n, n)},
                                 Method{"new", NewShuffle, ExactNewShuffle(n), factorial}}) {
        const Enumeration counted = enumerate(method.shuffle, n);
        ASSERT_EQ(counted.sequences, method.sequences) << method.name;
        ASSERT_EQ(method.exact.deckSize(), n);
        for (std::int32_t position = 0; position < n; ++position)
            for (std::int32_t card = 0; card < n; ++card) {
                const auto count = counted.landed[static_cast<std::size_t>(position)]
                                                 [static_cast<std::size_t>(card)];
                const double scaled = method.exact.at(position, card)
                    * static_cast<double>(counted.sequences);
                EXPECT_NEAR(scaled, static_cast<double>(count), 1e-9)
                    << method.name << " N = " << n << ", position " << position << ", card "
                    << card;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(DeckSizes, ExactShuffleEnumerationTest, ::testing::Values(2, 3, 4, 5, 6));

TEST(ExactShuffleTest, ThreeCardsAsFractions)
{
    const PositionProbabilities old = ExactOldShuffle(3);
    // [position][card] in 27ths: the first position is always fair, the last swap fills it
    // from the whole deck.
    const int expected[3][3] = {{9, 9, 9}, {10, 8, 9}, {8, 10, 9}};
    for (std::int32_t position = 0; position < 3; ++position)
        for (std::int32_t card = 0; card < 3; ++card)
            EXPECT_EQ(old.at(position, card), expected[position][card] / 27.0)
                << position << ", " << card;
    EXPECT_DOUBLE_EQ(old.expectedAverage(0), 1.0);
    EXPECT_DOUBLE_EQ(old.expectedAverage(1), 26.0 / 27);
    EXPECT_DOUBLE_EQ(old.expectedAverage(2), 28.0 / 27);
}

// Every pass puts each card somewhere and some card at each position, for every size;
// Fisher–Yates's chances, worked out through its swaps, are the double nearest 1/N.
TEST(ExactShuffleTest, RowsAndColumnsSumToOneAndFisherYatesIsUniform)
{
    for (std::int32_t n = MinDeckSize; n <= MaxDeckSize; ++n) {
        const PositionProbabilities old = ExactOldShuffle(n);
        const PositionProbabilities fair = ExactNewShuffle(n);
        for (std::int32_t i = 0; i < n; ++i) {
            double row = 0;
            double column = 0;
            for (std::int32_t j = 0; j < n; ++j) {
                row += old.at(i, j);
                column += old.at(j, i);
                EXPECT_EQ(fair.at(i, j), 1.0 / n) << "N = " << n << ", " << i << ", " << j;
                EXPECT_GT(old.at(i, j), 0.0);
            }
            EXPECT_NEAR(row, 1.0, 1e-14) << "N = " << n << ", position " << i;
            EXPECT_NEAR(column, 1.0, 1e-14) << "N = " << n << ", card " << i;
            EXPECT_NEAR(fair.expectedAverage(i), (n - 1) / 2.0, 1e-13);
        }
        // The averages lean: the last position's card is above the mean for N >= 3.
        if (n >= 3) {
            EXPECT_GT(old.expectedAverage(n - 1), (n - 1) / 2.0 + 0.01) << n;
        }
    }
}

// The naive shuffle's well-known pattern at N = 10: a card is too often one place after
// its own and too rarely at its own place.
TEST(ExactShuffleTest, TenCardsShowTheKnownPattern)
{
    constexpr std::int32_t n = 10;
    const PositionProbabilities old = ExactOldShuffle(n);
    for (std::int32_t v = 0; v + 1 < n; ++v) {
        EXPECT_GE(old.at(v + 1, v) * n, 1.18) << "card " << v << " one place after its own";
        EXPECT_LE(old.at(v + 1, v) * n, 1.29) << "card " << v << " one place after its own";
    }
    for (std::int32_t v = 1; v + 1 < n; ++v) {
        EXPECT_GE(old.at(v, v) * n, 0.855) << "card " << v << " at its own place";
        EXPECT_LE(old.at(v, v) * n, 0.945) << "card " << v << " at its own place";
    }
}

TEST(ExactShuffleTest, UnsupportedDeckSizesAndCellsAreRefused)
{
    for (const std::int32_t n : {1, 0, -1, 53, 1000}) {
        EXPECT_THROW(ExactOldShuffle(n), std::out_of_range) << n;
        EXPECT_THROW(ExactNewShuffle(n), std::out_of_range) << n;
    }
    const PositionProbabilities old = ExactOldShuffle(4);
    for (const auto& [position, card] : {std::pair{4, 0}, {0, 4}, {-1, 0}, {0, -1}})
        EXPECT_THROW(old.at(position, card), std::out_of_range) << position << ", " << card;
    EXPECT_THROW(old.row(4), std::out_of_range);
    EXPECT_THROW(old.expectedAverage(-1), std::out_of_range);
    EXPECT_THROW(PositionProbabilities(3, std::vector<double>(8, 0.125)), std::invalid_argument);
    EXPECT_THROW(PositionProbabilities(53, std::vector<double>(53 * 53)), std::out_of_range);
}

} // namespace
