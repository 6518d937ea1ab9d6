// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TestedShuffleRun.h"
#include "BatchDecks.h"
#include "BatchExperiment.h"
#include "CountsSignificance.h"
#include "PermutationSource.h"
#include "ScopedDeckSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Stays false, so a run given this flag ends only with its input or at a bad line.
const std::atomic<bool> neverStop{false};

// Spaces go between cards only, so the deck 1, 0, 2 becomes "1 0 2" and a newline, and an empty
// deck leaves a bare newline.
void appendLine(std::string& text, const Tdeck& deck)
{
    for (std::size_t j = 0; j < deck.size(); ++j)
        text.append(j > 0 ? " " : "").append(std::to_string(deck[j]));
    text.push_back('\n');
}

// A batch run's decks as lines of cards, one text per method.
struct WrittenRun {
    std::string oldLines;
    std::string newLines;
};

// Goes through the passes of the batch by itself and keeps both decks of each one, so the two
// texts grow in step. Comparing its result with RunBatch rests on the same settings giving the
// same decks in both.
WrittenRun writeOut(const BatchSettings& settings)
{
    WrittenRun written;
    ForEachBatchPass(settings, [&written](const Tdeck& oldDeck, const Tdeck& newDeck) {
        appendLine(written.oldLines, oldDeck);
        appendLine(written.newLines, newDeck);
    });
    return written;
}

RunResults readBack(const std::string& lines)
{
    PermutationReader reader = ReaderOver(lines, 4093);
    TestedShuffleOutcome outcome = RunTestedShuffle(reader, "-", neverStop);
    // The message is streamed only when the expectation fails, so the error is dereferenced only
    // when there is one.
    EXPECT_FALSE(outcome.error) << outcome.error->message;
    EXPECT_TRUE(outcome.results.tested);
    return outcome.results;
}

// The asserts guard the dereferences that follow them. A failed one returns from this helper
// alone, and the calling test goes on.
void expectSameFigures(const RunResults& read, const std::vector<double>& averages,
                       Extended deviationSum, const Significance& significance)
{
    ASSERT_TRUE(read.tested);
    const TestedShuffle& tested = *read.tested;
    EXPECT_EQ(tested.averages, averages);
    // To the bit: the same arithmetic on the same decks.
    EXPECT_TRUE(tested.deviationSum == deviationSum);
    ASSERT_TRUE(tested.significance);
    EXPECT_TRUE(tested.significance->statistic == significance.statistic);
    EXPECT_EQ(tested.significance->pValue, significance.pValue);
    EXPECT_EQ(tested.significance->degreesOfFreedom, significance.degreesOfFreedom);
}

BatchSettings settingsFor(std::int32_t n, std::int32_t shuffles, std::uint64_t seed,
                          bool reset = true)
{
    BatchSettings settings;
    settings.deckSize = n;
    settings.shuffles = shuffles;
    settings.resetEachShuffle = reset;
    // The seed goes in twice, as the generator's starting state and as the plain number. Both must
    // come from the same value.
    settings.start = SeededState(seed);
    settings.seed = seed;
    return settings;
}

} // namespace

TEST(TestedShuffleRunTest, ARunsOwnShufflesReadBackGiveItsFigures)
{
    ScopedDeckSize keptDeckSize;
    // The cases range from a single shuffle of 3 cards to 20000 shuffles of 10, and the one with
    // 17 cards is the only one with resetEachShuffle off.
    for (const BatchSettings& settings :
         {settingsFor(52, 2000, 77), settingsFor(3, 1, 5), settingsFor(17, 999, 77, false),
          settingsFor(10, 20000, 123)}) {
        SCOPED_TRACE(std::to_string(settings.deckSize) + " cards, "
                     + std::to_string(settings.shuffles) + " shuffles");
        const RunResults batch = RunBatch(settings, neverStop);
        const WrittenRun written = writeOut(settings);

        const RunResults oldRead = readBack(written.oldLines);
        expectSameFigures(oldRead, batch.oldAverages, batch.oldDeviationSum,
                          *batch.oldSignificance);
        const RunResults newRead = readBack(written.newLines);
        expectSameFigures(newRead, batch.newAverages, batch.newDeviationSum,
                          *batch.newSignificance);
        // Nothing but the text tells the reader the deck size and the number of shuffles, so both
        // must come out of the lines themselves.
        EXPECT_EQ(newRead.deckSize, settings.deckSize);
        EXPECT_EQ(newRead.shufflesDone, settings.shuffles);
        EXPECT_FALSE(newRead.stopped);
        EXPECT_TRUE(newRead.expectedMean == batch.expectedMean);
        EXPECT_EQ(newRead.tested->counts.passes(), settings.shuffles);
    }
}

TEST(TestedShuffleRunTest, TheTableTestTellsTheNaiveShuffleFromAFairOne)
{
    // 10⁵ shuffles of 10 cards: the naive shuffle's averages stray little, but its table
    // is far from uniform.
    ScopedDeckSize keptDeckSize;
    // The fixed seed makes the verdicts below repeatable. With another seed a fair shuffle can
    // still be called biased by chance, about once in a thousand for each figure.
    const WrittenRun written = writeOut(settingsFor(10, 100000, 2024));
    const RunResults naive = readBack(written.oldLines);
    const RunResults fair = readBack(written.newLines);
    ASSERT_TRUE(naive.tested->countsSignificance);
    ASSERT_TRUE(fair.tested->countsSignificance);
    // Each row and each column of the 10 by 10 table has a fixed sum, which leaves (10 - 1)² = 81
    // degrees of freedom.
    EXPECT_EQ(naive.tested->countsSignificance->degreesOfFreedom, 81);
    EXPECT_TRUE(IsBiased(*naive.tested->countsSignificance));
    EXPECT_LT(naive.tested->countsSignificance->pValue, 1e-100);
    EXPECT_FALSE(IsBiased(*fair.tested->countsSignificance));
    EXPECT_FALSE(IsBiased(*fair.tested->significance));
}

TEST(TestedShuffleRunTest, AStopEndsAfterTheDeckUnderWay)
{
    std::string lines;
    for (int i = 0; i < 10; ++i)
        lines.append("1 0 2\n");
    // Reading on to this line would set an error, so the missing error below also shows that the
    // run ended before it.
    lines.append("not a deck\n");
    // The flag is up before the run begins, yet one deck is still counted. The averages are then
    // that deck's own cards: 1, 0, 2.
    const std::atomic<bool> stop{true};
    PermutationReader reader = ReaderOver(lines);
    const TestedShuffleOutcome outcome = RunTestedShuffle(reader, "decks.txt", stop);
    EXPECT_FALSE(outcome.error);
    EXPECT_TRUE(outcome.results.stopped);
    EXPECT_EQ(outcome.results.shufflesDone, 1);
    EXPECT_EQ(outcome.results.tested->source, "decks.txt");
    EXPECT_EQ(outcome.results.tested->averages, (std::vector<double>{1, 0, 2}));
}

TEST(TestedShuffleRunTest, ABadLineIsReportedWithTheDecksBeforeIt)
{
    // The third line holds card 1 twice and lacks card 2. The fourth is a proper deck but comes
    // after the error, so the count stays at 2.
    PermutationReader reader = ReaderOver("1 0 2\n0 1 2\n0 1 1\n2 1 0\n");
    const TestedShuffleOutcome outcome = RunTestedShuffle(reader, "-", neverStop);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->line, 3);
    EXPECT_EQ(outcome.results.shufflesDone, 2);
}

TEST(CountsSignificanceTest, IsPearsonsTestOfTheWholeTable)
{
    // Two cards, ten passes: 7 of them kept the order. E = 5 in each cell, so
    // X² = 4 · (7 - 5)²/5 = 3.2 with one degree of freedom.
    PositionCounts counts;
    counts.start(2);
    for (int i = 0; i < 10; ++i)
        counts.add(i < 7 ? Tdeck{0, 1} : Tdeck{1, 0});
    const std::optional<Significance> figure = CountsSignificance(counts);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->degreesOfFreedom, 1);
    // The statistic is an Extended, while this macro compares doubles and allows a few units in
    // the last place.
    EXPECT_DOUBLE_EQ(static_cast<double>(figure->statistic), 3.2);
    // The upper tail of χ²(1) at 3.2 is erfc(√1.6).
    EXPECT_NEAR(figure->pValue, std::erfc(std::sqrt(1.6)), 1e-12);

    // Every card as often at every position: nothing strays.
    PositionCounts even;
    even.start(3);
    // The three decks are rotations of one another, so each round puts every card once at every
    // position. Five rounds make 15 passes and exactly 5 in each cell, the least that gives a
    // figure.
    for (int i = 0; i < 5; ++i)
        for (const Tdeck& deck : {Tdeck{0, 1, 2}, Tdeck{1, 2, 0}, Tdeck{2, 0, 1}})
            even.add(deck);
    ASSERT_TRUE(CountsSignificance(even));
    EXPECT_EQ(CountsSignificance(even)->degreesOfFreedom, 4);
    EXPECT_TRUE(CountsSignificance(even)->statistic == 0);
    EXPECT_EQ(CountsSignificance(even)->pValue, 1);
}

TEST(CountsSignificanceTest, GivesNoFigureBelowFivePerCell)
{
    PositionCounts counts;
    counts.start(4);
    // 19 passes over 4 positions expect 19/4 = 4.75 per cell, just too few. The twentieth brings
    // this to 5, and then X² = 4 · 15²/5 + 12 · 5²/5 = 240 with 9 degrees of freedom.
    for (int i = 0; i < 19; ++i)
        counts.add(Tdeck{0, 1, 2, 3});
    EXPECT_FALSE(CountsSignificance(counts));
    counts.add(Tdeck{0, 1, 2, 3});
    ASSERT_TRUE(CountsSignificance(counts));
    // Always the same order: as far from fair as twenty passes can be.
    EXPECT_TRUE(IsBiased(*CountsSignificance(counts)));
    // Five per cell for 52 cards takes 5 · 52 = 260 passes.
    EXPECT_EQ(PassesForCountsTest(52), 260);
}
