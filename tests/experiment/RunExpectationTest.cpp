// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RunExpectation.h"
#include "Deck.h"
#include "EveryDrawSequence.h"
#include "ExactShuffle.h"
#include "ExactTheory.h"
#include "ScopedDeckSize.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::int64_t>>; // [position][card]

// Three naive shuffles in a row of the same deck, from the ordered one, made with every
// one of the N^(3N) draw sequences: where each card is after the first, second and third.
struct ThreeShuffles {
    std::array<Table, 3> landed;
    std::int64_t sequences = 0;
};

// Shuffles `deck` with each of the `perShuffle` draw sequences of one shuffle and goes on
// from each result with every sequence of the next shuffle, so a deck after a shuffle
// stands for all the sequences of the shuffles after it and counts that many times.
void enumerateFrom(const Tdeck& deck, std::size_t shuffle, std::int64_t perShuffle,
                   ThreeShuffles& result)
{
    std::int64_t sequencesAfter = 1;
    for (std::size_t later = shuffle + 1; later < result.landed.size(); ++later)
        sequencesAfter *= perShuffle;
    EveryDrawSequence source;
    Tdeck next(deck.size());
    do {
        next = deck; // the same length: no allocation
        {
            ScopedRandomSource scoped(source);
            OldShuffle(next);
        }
        for (std::size_t position = 0; position < next.size(); ++position)
            result.landed[shuffle][position][static_cast<std::size_t>(next[position])]
                += sequencesAfter;
        if (shuffle + 1 < result.landed.size())
            enumerateFrom(next, shuffle + 1, perShuffle, result);
        else
            ++result.sequences;
    } while (source.next());
}

ThreeShuffles enumerateThreeShuffles(std::int32_t n)
{
    const ScopedDeckSize deckSize(n);
    const auto size = static_cast<std::size_t>(n);
    ThreeShuffles result;
    result.landed.fill(Table(size, std::vector<std::int64_t>(size, 0)));
    std::int64_t perShuffle = 1;
    for (std::int32_t draw = 0; draw < n; ++draw)
        perShuffle *= n;
    Tdeck ordered(size);
    std::iota(ordered.begin(), ordered.end(), 0);
    enumerateFrom(ordered, 0, perShuffle, result);
    return result;
}

ShuffleDepths depthsOf(std::initializer_list<bool> fromOrderedDeck)
{
    ShuffleDepths depths;
    depths.start();
    for (const bool reset : fromOrderedDeck)
        depths.add(reset);
    return depths;
}

class RunExpectationEnumerationTest : public ::testing::TestWithParam<std::int32_t> {};

// The chances after one, two and three shuffles of the same deck, and the expected share
// of passes of runs with the reset option off, on, or switched, against the exact counts.
TEST_P(RunExpectationEnumerationTest, MatchesEveryDrawSequenceOfSuccessiveShuffles)
{
    const std::int32_t n = GetParam();
    const ThreeShuffles counted = enumerateThreeShuffles(n);
    const RunExpectation expectation(ExactOldShuffle(n));
    const auto total = static_cast<double>(counted.sequences);

    struct Run {
        const char* name;
        ShuffleDepths depths;
        std::array<int, 3> passesAtDepth; // 1, 2, 3
    };
    const Run runs[] = {
        {"reset off, 2 passes", depthsOf({true, false}), {1, 1, 0}},
        {"reset off, 3 passes", depthsOf({false, false, false}), {1, 1, 1}},
        {"reset on, 3 passes", depthsOf({true, true, true}), {3, 0, 0}},
        {"reset on at the third of 5", depthsOf({true, false, true, false, false}), {2, 2, 1}},
    };
    for (std::int32_t position = 0; position < n; ++position)
        for (std::int32_t card = 0; card < n; ++card) {
            const auto i = static_cast<std::size_t>(position);
            const auto v = static_cast<std::size_t>(card);
            for (std::int32_t depth = 1; depth <= 3; ++depth)
                EXPECT_NEAR(expectation.probabilityAtDepth(depth, position, card) * total,
                            static_cast<double>(counted.landed[depth - 1][i][v]), 1e-6)
                    << "depth " << depth << ", position " << position << ", card " << card;
            for (const Run& run : runs) {
                double landed = 0;
                for (std::size_t d = 0; d < 3; ++d)
                    landed += run.passesAtDepth[d] * static_cast<double>(counted.landed[d][i][v]);
                EXPECT_NEAR(expectation.frequency(run.depths, position, card) * run.depths.passes()
                                * total,
                            landed, 1e-6)
                    << run.name << ", position " << position << ", card " << card;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(DeckSizes, RunExpectationEnumerationTest, ::testing::Values(3, 4));

// With the reset option off the expected share tends to 1/N as c/k: from the depth where
// a pass's chances are uniform on, the mean over k passes has that closed form.
TEST(RunExpectationTest, WithoutResetTheMeanTendsToUniformAsOneOverK)
{
    for (const std::int32_t n : {2, 3, 10, 52}) {
        const RunExpectation expectation(ExactOldShuffle(n));
        ASSERT_LE(expectation.uniformDepth(), 20) << n;
        ShuffleDepths depths;
        depths.start();
        const double uniform = 1.0 / n;
        const auto deviationTimesPasses = [&] {
            return (expectation.frequency(depths, n - 1, n - 2) - uniform) * depths.passes();
        };
        for (int pass = 0; pass < 100; ++pass)
            depths.add(false);
        const double after100 = deviationTimesPasses();
        for (int pass = 100; pass < 100000; ++pass)
            depths.add(false);
        // A few units in the last place of 1/N, times the passes.
        EXPECT_NEAR(deviationTimesPasses(), after100, 1e-15 * depths.passes()) << n;
        EXPECT_NEAR(expectation.frequency(depths, n - 1, n - 2), uniform, 1e-5) << n;
    }
}

// A pass's chances become uniform within a few shuffles for every deck size, well before
// the depth that ShuffleDepths lumps together; a fair shuffle is uniform from the first.
TEST(RunExpectationTest, EveryDeckSizeTurnsUniformWithinAFewShuffles)
{
    for (std::int32_t n = MinDeckSize; n <= MaxDeckSize; ++n) {
        const ExactTheory theory(n);
        ASSERT_EQ(theory.deckSize(), n);
        EXPECT_EQ(theory.New.uniformDepth(), 1) << n;
        // The naive shuffle of 2 cards is fair as well.
        if (n > 2) {
            EXPECT_GT(theory.Old.uniformDepth(), 2) << n;
            EXPECT_LE(theory.Old.uniformDepth(), 20) << n;
        }
        const std::int32_t d = theory.Old.uniformDepth();
        EXPECT_EQ(theory.Old.probabilityAtDepth(d, 0, n - 1), 1.0 / n);
        EXPECT_EQ(theory.Old.probabilityAtDepth(1, n - 1, 0), theory.Old.onePass().at(n - 1, 0));
    }
}

// The whole table and the averages, asked at once, are the cells asked one by one.
TEST(RunExpectationTest, WholeTablesAgreeWithSingleCells)
{
    constexpr std::int32_t n = 7;
    const RunExpectation expectation(ExactOldShuffle(n));
    const ShuffleDepths none = depthsOf({});
    const ShuffleDepths switched = depthsOf({true, false, false, true, false});
    for (const ShuffleDepths* depths : {&none, &switched}) {
        std::vector<double> cells(n * n);
        std::vector<double> averages(n);
        expectation.frequencies(*depths, cells);
        expectation.expectedAverages(*depths, averages);
        for (std::int32_t i = 0; i < n; ++i) {
            double average = 0;
            for (std::int32_t v = 0; v < n; ++v) {
                EXPECT_EQ(cells[static_cast<std::size_t>(i * n + v)],
                          expectation.frequency(*depths, i, v));
                average += v * cells[static_cast<std::size_t>(i * n + v)];
            }
            EXPECT_NEAR(averages[static_cast<std::size_t>(i)], average, 1e-13);
        }
    }
    // Before any pass: what the first pass will give.
    std::vector<double> averages(n);
    expectation.expectedAverages(none, averages);
    for (std::int32_t i = 0; i < n; ++i)
        EXPECT_NEAR(averages[static_cast<std::size_t>(i)], expectation.onePass().expectedAverage(i),
                    1e-13);
}

TEST(RunExpectationTest, BadRequestsAreRefused)
{
    const RunExpectation expectation(ExactOldShuffle(5));
    const ShuffleDepths depths = depthsOf({true});
    std::vector<double> wrong(24);
    EXPECT_THROW(expectation.frequencies(depths, wrong), std::invalid_argument);
    EXPECT_THROW(expectation.expectedAverages(depths, wrong), std::invalid_argument);
    EXPECT_THROW(expectation.frequency(depths, 5, 0), std::out_of_range);
    EXPECT_THROW(expectation.frequency(depths, 0, -1), std::out_of_range);
    EXPECT_THROW(expectation.probabilityAtDepth(0, 0, 0), std::out_of_range);
    EXPECT_THROW(expectation.probabilityAtDepth(2, 0, 5), std::out_of_range);
    EXPECT_THROW(ExactTheory(1), std::out_of_range);
    EXPECT_THROW(ExactTheory(53), std::out_of_range);
}

} // namespace
