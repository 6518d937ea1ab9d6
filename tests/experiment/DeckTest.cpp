// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "Deck.h"
#include "RandomSource.h"
#include "ScopedDeckSize.h"
#include "ScriptedSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

namespace {

Tdeck orderedDeck(std::int32_t n)
{
    Tdeck deck(static_cast<std::size_t>(n));
    std::iota(deck.begin(), deck.end(), 0);
    return deck;
}

Tdeck rotatedLeft(std::int32_t n)
{
    Tdeck deck = orderedDeck(n);
    std::rotate(deck.begin(), deck.begin() + 1, deck.end());
    return deck;
}

// Sets DeckSize for one test and puts back the program's value afterwards.
class DeckTest : public ::testing::TestWithParam<std::int32_t> {
protected:
    void useDeckSize(std::int32_t n) { DeckSize = n; }

private:
    ScopedDeckSize keptDeckSize_;
};

TEST_P(DeckTest, ScriptedSourcesGiveTheKnownOrdersAndDrawRanges)
{
    const std::int32_t n = GetParam();
    useDeckSize(n);

    auto zero = ScriptedSource::alwaysZero();
    {
        ScopedRandomSource scoped(zero);
        Tdeck oldDeck = orderedDeck(n);
        OldShuffle(oldDeck);
        EXPECT_EQ(oldDeck, rotatedLeft(n));
        EXPECT_EQ(zero.ranges, std::vector<std::int32_t>(static_cast<std::size_t>(n), n))
            << "the old shuffle draws N times over the whole deck";

        zero.ranges.clear();
        Tdeck newDeck = orderedDeck(n);
        NewShuffle(newDeck);
        EXPECT_EQ(newDeck, rotatedLeft(n));
        std::vector<std::int32_t> shrinking;
        for (std::int32_t range = n; range >= 2; --range)
            shrinking.push_back(range);
        EXPECT_EQ(zero.ranges, shrinking)
            << "the new shuffle draws over 0..i for i = N-1 down to 1";
    }

    auto largest = ScriptedSource::alwaysLargest();
    ScopedRandomSource scoped(largest);
    Tdeck oldDeck = orderedDeck(n);
    OldShuffle(oldDeck);
    EXPECT_EQ(oldDeck, rotatedLeft(n));
    Tdeck newDeck = orderedDeck(n);
    NewShuffle(newDeck);
    EXPECT_EQ(newDeck, orderedDeck(n));
}

INSTANTIATE_TEST_SUITE_P(DeckSizes, DeckTest, ::testing::Values(2, 3, 10, 52));

TEST(DeckTest, OldShuffleDrawsOverDeckSizeReadAtEveryDraw)
{
    const ScopedDeckSize deckSize(4);
    // The draw rule changes DeckSize as the shuffle runs: the next range must follow it.
    // (The deck's length stays 4, so every draw stays inside it.)
    ScriptedSource source([](std::int32_t range, std::size_t index) {
        if (index == 1)
            DeckSize = 3;
        return range - 1;
    });
    Tdeck deck = orderedDeck(4);
    ScopedRandomSource scoped(source);
    // The length check guards the first draw; from then on the range is read live.
    OldShuffle(deck);
    EXPECT_EQ(source.ranges, (std::vector<std::int32_t>{4, 4, 3, 3}));
}

TEST(DeckTest, AllDrawSequencesOfThreeCards)
{
    const ScopedDeckSize deckSize(3);
    std::map<Tdeck, int> oldOrders;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 3; ++c) {
                auto source = ScriptedSource::sequence({a, b, c});
                ScopedRandomSource scoped(source);
                Tdeck deck = orderedDeck(3);
                OldShuffle(deck);
                ++oldOrders[deck];
            }
    const std::map<Tdeck, int> expectedOld{
        {{0, 1, 2}, 4}, {{0, 2, 1}, 5}, {{1, 0, 2}, 5},
        {{1, 2, 0}, 4}, {{2, 0, 1}, 5}, {{2, 1, 0}, 4},
    };
    EXPECT_EQ(oldOrders, expectedOld);

    std::map<Tdeck, int> newOrders;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 2; ++b) {
            auto source = ScriptedSource::sequence({a, b});
            ScopedRandomSource scoped(source);
            Tdeck deck = orderedDeck(3);
            NewShuffle(deck);
            ++newOrders[deck];
        }
    EXPECT_EQ(newOrders.size(), 6U);
    for (const auto& [order, count] : newOrders)
        EXPECT_EQ(count, 1);
}

TEST(DeckTest, AllDrawPairsOfTwoCards)
{
    const ScopedDeckSize deckSize(2);
    std::map<Tdeck, int> orders;
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            auto source = ScriptedSource::sequence({a, b});
            ScopedRandomSource scoped(source);
            Tdeck deck = orderedDeck(2);
            OldShuffle(deck);
            EXPECT_EQ(source.ranges.size(), 2U);
            ++orders[deck];
        }
    EXPECT_EQ(orders, (std::map<Tdeck, int>{{{0, 1}, 2}, {{1, 0}, 2}}));
}

TEST(DeckTest, ShortDecks)
{
    const ScopedDeckSize keptDeckSize;
    auto source = ScriptedSource::alwaysZero();
    ScopedRandomSource scoped(source);

    DeckSize = 0;
    Tdeck empty;
    OldShuffle(empty);
    NewShuffle(empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(source.ranges.empty());

    DeckSize = 1;
    Tdeck single{0};
    OldShuffle(single);
    EXPECT_EQ(source.ranges, std::vector<std::int32_t>{1});
    NewShuffle(single);
    EXPECT_EQ(source.ranges, std::vector<std::int32_t>{1})
        << "the new shuffle draws nothing for one card";
    EXPECT_EQ(single, Tdeck{0});
}

TEST(DeckDeathTest, OldShuffleStopsWhenDeckSizeDiffersFromTheDeck)
{
    EXPECT_DEATH(
        {
            DeckSize = 52;
            Tdeck deck = orderedDeck(3);
            OldShuffle(deck);
        },
        "differs from the deck's length");
}

TEST(DeckTest, RepeatedShufflesKeepEveryCardOnce)
{
    const ScopedDeckSize deckSize(52);
    Xoshiro256Source generator(7);
    ScopedRandomSource scoped(generator);
    Tdeck oldDeck = orderedDeck(52);
    Tdeck newDeck = orderedDeck(52);
    for (int pass = 0; pass < 1000; ++pass) {
        OldShuffle(oldDeck);
        NewShuffle(newDeck);
    }
    Tdeck sortedOld = oldDeck;
    Tdeck sortedNew = newDeck;
    std::sort(sortedOld.begin(), sortedOld.end());
    std::sort(sortedNew.begin(), sortedNew.end());
    EXPECT_EQ(sortedOld, orderedDeck(52));
    EXPECT_EQ(sortedNew, orderedDeck(52));
    EXPECT_NE(oldDeck, orderedDeck(52));
}

// Both shuffles of four cards, each from the ordered deck, against the exact expected
// value at each position (the old one worked out over all 4^4 draw sequences, the new
// one 3/2 everywhere), and the new one's 24 orders against 1/24 each. The seed is
// fixed, so the test cannot flake; the tolerances are six standard errors, so a
// correct shuffle passes for almost any seed, while the old shuffle's bias (at least
// 0.059 at positions 1 and 3) is many tolerances wide and a swap of the two methods fails.
TEST(DeckTest, FourCardShufflesMatchTheirExactDistributions)
{
    const ScopedDeckSize deckSize(4);
    constexpr int shuffles = 400000;
    Xoshiro256Source generator(20261222);
    ScopedRandomSource scoped(generator);

    std::array<double, 4> oldSums{}, newSums{};
    std::map<Tdeck, int> newOrders;
    for (int k = 0; k < shuffles; ++k) {
        Tdeck oldDeck = orderedDeck(4);
        Tdeck newDeck = orderedDeck(4);
        OldShuffle(oldDeck);
        NewShuffle(newDeck);
        for (std::size_t j = 0; j < 4; ++j) {
            oldSums[j] += oldDeck[j];
            newSums[j] += newDeck[j];
        }
        ++newOrders[newDeck];
    }

    const std::array<double, 4> oldExpected{1.5, 369.0 / 256, 189.0 / 128, 405.0 / 256};
    const double cardDeviation = std::sqrt(15.0 / 12); // at most this for values 0..3
    const double meanTolerance = 6 * cardDeviation / std::sqrt(double{shuffles});
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_NEAR(oldSums[j] / shuffles, oldExpected[j], meanTolerance) << "old, position " << j;
        EXPECT_NEAR(newSums[j] / shuffles, 1.5, meanTolerance) << "new, position " << j;
    }

    ASSERT_EQ(newOrders.size(), 24U);
    const double p = 1.0 / 24;
    const double countTolerance = 6 * std::sqrt(shuffles * p * (1 - p));
    for (const auto& [order, count] : newOrders)
        EXPECT_NEAR(count, shuffles * p, countTolerance);
}

} // namespace
