// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PositionTally.h"
#include "ExperimentRun.h"
#include "RandomSource.h"
#include "RecordingView.h"
#include "ScopedDeckSize.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::int32_t>>; // [position][card]

// Reads every cell through the range-checked count(), so tests can compare whole tables in one
// expectation. A table never started has deck size 0 and gives an empty result. One pass of {1, 0}
// gives {{0, 1}, {1, 0}}.
Table tableOf(const PositionCounts& counts)
{
    const std::int32_t n = counts.deckSize();
    Table table(static_cast<std::size_t>(n));
    for (std::int32_t position = 0; position < n; ++position)
        for (std::int32_t card = 0; card < n; ++card)
            table[static_cast<std::size_t>(position)].push_back(counts.count(position, card));
    return table;
}

// Counts a deck without using PositionCounts, so the tally is checked against a second reckoning.
// The deck {2, 0, 1} raises cells [0][2], [1][0] and [2][1]. Nothing is range-checked: the table
// needs a row and a column for every card beforehand.
void recount(Table& table, const Tdeck& deck)
{
    for (std::size_t position = 0; position < deck.size(); ++position)
        ++table[position][static_cast<std::size_t>(deck[position])];
}

// The reset option at each pass, 1-based, for a run of 12 passes.
struct ResetPlan {
    const char* name;
    // A plain function pointer, so the lambdas given for it must capture nothing.
    bool (*resetAt)(int pass);
    std::vector<std::int32_t> depthCounts; // passes at depth 1, 2, …
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResetPlan. Failure messages then show the plan's name instead of the struct's bytes.
void PrintTo(const ResetPlan& plan, std::ostream* out)
{
    *out << plan.name;
}

class PositionTallyRunTest : public ::testing::TestWithParam<ResetPlan> {
private:
    ScopedDeckSize keptDeckSize_;
};

// Each pass's counts, recounted from the decks the window sees after it, and each pass's
// depth from the reset option the run read for it.
TEST_P(PositionTallyRunTest, CountsFollowTheDecksOfEveryPass)
{
    const ResetPlan plan = GetParam();
    constexpr std::int32_t n = 6;
    Xoshiro256Source generator(41);
    // Declared after the generator, so it is destroyed first and the program's own source is back
    // before the generator goes away.
    ScopedRandomSource scoped(generator);
    RecordingView view;
    view.deckSizeValue = n;
    view.targetValue = 12;
    // Pass 1 needs its option before the run starts, as the hook below first runs after that pass.
    view.reset = plan.resetAt(1);
    ExperimentArrays arrays;
    arrays.Tally.start(3); // from an earlier run: a Start must not add to it
    // Three cards against the run's six: if this pass survived the Start, the deck size and the
    // pass count would both be wrong at the first check.
    arrays.Tally.add({2, 0, 1}, {0, 1, 2}, true);

    Table oldTable(n, std::vector<std::int32_t>(n, 0));
    Table newTable = oldTable;
    const std::int32_t* firstRow = nullptr;
    // RecordingView raises `passes` before calling this, so shown.passes is the number of the pass
    // just tallied, 1 at the first call. The captures are references, which holds because the run
    // ends before these locals do.
    view.onProcessEvents = [&](RecordingView& shown) {
        recount(oldTable, arrays.OldDeck);
        recount(newTable, arrays.NewDeck);
        const PositionTally& tally = arrays.Tally;
        // A failed ASSERT only returns from the lambda. The run itself goes on to its next pass.
        ASSERT_EQ(tally.deckSize(), n);
        EXPECT_EQ(tally.passes(), shown.passes);
        EXPECT_EQ(tally.Old.passes(), shown.passes);
        EXPECT_EQ(tableOf(tally.Old), oldTable) << "pass " << shown.passes;
        EXPECT_EQ(tableOf(tally.New), newTable) << "pass " << shown.passes;
        // The table is allocated at the Start, never moved by a pass.
        if (firstRow == nullptr)
            firstRow = tally.Old.row(0).data();
        EXPECT_EQ(tally.Old.row(0).data(), firstRow);
        // Chosen one pass ahead: after pass 4 this asks for pass 5, where ResetSwitched turns the
        // option on and the depth falls back to 1.
        shown.reset = plan.resetAt(shown.passes + 1);
    };
    RunExperiment(view, arrays, ".");
    ASSERT_EQ(view.passes, 12);

    std::vector<std::int32_t> depthCounts;
    for (std::int32_t depth = 1; depth <= ShuffleDepths::Deepest; ++depth)
        depthCounts.push_back(arrays.Tally.Depths.passesAt(depth));
    // Only zeros at the end are dropped, so the length left is the greatest depth reached and a
    // gap in the middle would still show. The twelve ones of ResetOff need Deepest to be at least
    // 12, or the last passes would share a count.
    while (!depthCounts.empty() && depthCounts.back() == 0)
        depthCounts.pop_back();
    EXPECT_EQ(depthCounts, plan.depthCounts);
    // Every pass puts each card somewhere and fills each position once.
    for (std::int32_t i = 0; i < n; ++i) {
        // Old is summed over the positions of card i, New over the cards at position i. Each sum
        // must equal the number of passes.
        std::int32_t byCard = 0;
        std::int32_t byPosition = 0;
        for (std::int32_t j = 0; j < n; ++j) {
            byCard += arrays.Tally.Old.count(j, i);
            byPosition += arrays.Tally.New.count(i, j);
        }
        EXPECT_EQ(byCard, 12);
        EXPECT_EQ(byPosition, 12);
    }
    EXPECT_DOUBLE_EQ(arrays.Tally.Old.frequency(2, 3), oldTable[2][3] / 12.0);
}

// The first pass has depth 1 whatever the option says: ResetSwitched answers false for it and
// still expects 3 at depth 1, from passes 1, 5 and 6. Depth 2 comes from passes 2 and 7, and
// depths 5 to 7 once each from passes 10 to 12. The plan names become part of the test names, so
// they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    ResetPlans, PositionTallyRunTest,
    ::testing::Values(
        ResetPlan{"ResetOn", [](int) { return true; }, {12}},
        ResetPlan{"ResetOff", [](int) { return false; }, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // On at passes 1, 5 and 6: depths 1 2 3 4 1 1 2 3 4 5 6 7.
        ResetPlan{"ResetSwitched",
                  [](int pass) { return pass == 5 || pass == 6; },
                  {3, 2, 2, 2, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<ResetPlan>& info) { return info.param.name; });

TEST(PositionCountsTest, AStartEmptiesTheTableForItsDeckSize)
{
    PositionCounts counts;
    EXPECT_EQ(counts.deckSize(), 0);
    EXPECT_THROW(counts.count(0, 0), std::out_of_range);
    counts.start(4);
    counts.add({3, 2, 1, 0});
    counts.add({3, 0, 1, 2});
    EXPECT_EQ(counts.count(0, 3), 2);
    EXPECT_EQ(counts.count(3, 0), 1);
    EXPECT_EQ(counts.count(3, 2), 1);
    EXPECT_EQ(counts.frequency(3, 2), 0.5);
    // Row 1 saw card 2 in the first deck and card 0 in the second, hence {1, 0, 1, 0}.
    EXPECT_EQ(std::vector<std::int32_t>(counts.row(1).begin(), counts.row(1).end()),
              (std::vector<std::int32_t>{1, 0, 1, 0}));

    counts.start(2);
    EXPECT_EQ(counts.passes(), 0);
    // With no passes the share is defined as 0, not the NaN that 0 / 0 would give.
    EXPECT_EQ(counts.frequency(1, 1), 0.0) << "no pass yet";
    counts.add({1, 0});
    EXPECT_EQ(tableOf(counts), (Table{{0, 1}, {1, 0}}));
}

TEST(PositionCountsTest, DeckSizesAndCellsOutsideTheDeckAreRefused)
{
    PositionTally tally;
    tally.start(5);
    tally.add({4, 3, 2, 1, 0}, {0, 1, 2, 3, 4}, true);
    // 1 and 53 lie just outside the accepted sizes 2 to 52. The size has to be checked before any
    // state changes, as the counts read after the loop are those of the earlier deck.
    for (const std::int32_t n : {1, 0, -2, 53, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_THROW(tally.start(n), std::out_of_range) << n;
        EXPECT_THROW(tally.Old.start(n), std::out_of_range) << n;
    }
    EXPECT_EQ(tally.deckSize(), 5) << "a refused size changes nothing";
    EXPECT_EQ(tally.passes(), 1);
    EXPECT_EQ(tally.Old.count(0, 4), 1);
    // One step past the end and one before the start, for the position and the card in turn. Cell
    // (5, 0) would otherwise fall just behind a five-row table.
    for (const auto& [position, card] : {std::pair{5, 0}, {0, 5}, {-1, 0}, {0, -1}}) {
        EXPECT_THROW(tally.Old.count(position, card), std::out_of_range);
        EXPECT_THROW(tally.New.frequency(position, card), std::out_of_range);
    }
    EXPECT_THROW(tally.Old.row(5), std::out_of_range);
    // The loop above already shows that 53 throws; this reads the message.
    try {
        tally.start(53);
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Deck size 53 is not from 2 to 52");
    }
}

TEST(PositionCountsDeathTest, ADeckOfAnotherLengthStopsTheProgram)
{
    // A deck of the wrong length ends the process with a message instead of throwing. GoogleTest
    // runs the block in a child process, so the other tests go on.
    EXPECT_DEATH(
        {
            PositionCounts counts;
            counts.start(3);
            counts.add({0, 1});
        },
        "a deck of 2 cards in a table for 3");
}

TEST(ShuffleDepthsTest, DeepPassesShareTheDeepestCount)
{
    ShuffleDepths depths;
    depths.start();
    EXPECT_EQ(depths.lastDepth(), 0);
    depths.add(false); // a run's first pass starts from the ordered deck either way
    // Pass k has depth k up to Deepest. The six passes after that stay at Deepest, which makes 1 +
    // 6 = 7 there and leaves one at each shallower depth.
    for (int pass = 2; pass <= ShuffleDepths::Deepest + 6; ++pass)
        depths.add(false);
    EXPECT_EQ(depths.passes(), ShuffleDepths::Deepest + 6);
    EXPECT_EQ(depths.lastDepth(), ShuffleDepths::Deepest);
    EXPECT_EQ(depths.passesAt(1), 1);
    EXPECT_EQ(depths.passesAt(ShuffleDepths::Deepest - 1), 1);
    EXPECT_EQ(depths.passesAt(ShuffleDepths::Deepest), 7);
    // Depths outside the range count as 0, whereas cells outside a PositionCounts table throw.
    EXPECT_EQ(depths.passesAt(0), 0);
    EXPECT_EQ(depths.passesAt(ShuffleDepths::Deepest + 1), 0);
    depths.add(true);
    EXPECT_EQ(depths.lastDepth(), 1);
    EXPECT_EQ(depths.passesAt(1), 2);
    depths.start();
    EXPECT_EQ(depths.passes(), 0);
    EXPECT_EQ(depths.passesAt(ShuffleDepths::Deepest), 0);
}

} // namespace
