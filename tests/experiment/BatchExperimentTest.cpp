// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// The batch run against the window's run: the same numbers from the same start, Ctrl+C's
// stop, the limit on shuffles, and a session started from a fixed point.
#include "BatchExperiment.h"
#include "BatchView.h"
#include "ExperimentRun.h"
#include "RandomSource.h"
#include "RecordingView.h"
#include "ResultsCsv.h"
#include "ScopedDeckSize.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Puts the program's generator, and where it is fixed to start, back after a test.
class ScopedProgramGenerator {
public:
    ScopedProgramGenerator()
        : saved_(*ProgramGeneratorState())
    {
    }
    ~ScopedProgramGenerator()
    {
        FixProgramStart(std::nullopt);
        ProgramGenerator()->restore(saved_);
    }
    ScopedProgramGenerator(const ScopedProgramGenerator&) = delete;
    ScopedProgramGenerator& operator=(const ScopedProgramGenerator&) = delete;

private:
    GeneratorState saved_;
};

class BatchExperimentTest : public ::testing::Test {
protected:
    static BatchSettings settings(std::int32_t n, std::int32_t k, bool reset, std::uint64_t seed)
    {
        BatchSettings batch;
        batch.deckSize = n;
        batch.shuffles = k;
        batch.resetEachShuffle = reset;
        batch.start = SeededState(seed);
        batch.seed = seed;
        return batch;
    }

    std::atomic<bool> noStop{false};

private:
    ScopedDeckSize keptDeckSize_;
    ScopedProgramGenerator keptGenerator_;
};

// The window's run (here the recording view) from the same generator state draws the same
// cards: its chart lines and last figures are exactly the batch's.
TEST_F(BatchExperimentTest, GivesTheWindowsNumbers)
{
    struct Case {
        std::int32_t n, k;
        bool reset;
    };
    for (const Case c :
         {Case{2, 1, true}, Case{5, 20, true}, Case{52, 300, true}, Case{13, 77, false}}) {
        const RunResults batch = RunBatch(settings(c.n, c.k, c.reset, 99), noStop);

        ProgramGenerator()->restore(SeededState(99));
        RecordingView window;
        window.deckSizeValue = c.n;
        window.targetValue = c.k;
        window.reset = c.reset;
        ExperimentArrays arrays;
        RunExperiment(window, arrays, ".");

        EXPECT_EQ(batch.oldAverages, window.oldLine) << c.n << " cards";
        EXPECT_EQ(batch.newAverages, window.newLine) << c.n << " cards";
        EXPECT_EQ(batch.shufflesDone, c.k);
        EXPECT_FALSE(batch.stopped);
        EXPECT_EQ(batch.oldDeviationSum, window.figures.oldVariance);
        EXPECT_EQ(batch.newDeviationSum, window.figures.newVariance);
        EXPECT_EQ(batch.expectedMean, window.figures.expectedMean);
        const Significance old = FairShuffleSignificance(c.n, c.k, window.figures.oldVariance);
        ASSERT_TRUE(batch.oldSignificance);
        EXPECT_EQ(batch.oldSignificance->statistic, old.statistic);
        EXPECT_EQ(batch.oldSignificance->pValue, old.pValue);
        EXPECT_EQ(batch.origin.generatorAtStart, SeededState(99));
        EXPECT_EQ(arrays.generatorAtStart, SeededState(99));
    }
}

// Many passes of a big deck: the naive shuffle's bias shows, Fisher-Yates's does not.
TEST_F(BatchExperimentTest, SeesTheNaiveShufflesBias)
{
    const RunResults results = RunBatch(settings(52, 20000, true, 5), noStop);
    ASSERT_TRUE(results.oldSignificance && results.newSignificance);
    EXPECT_TRUE(IsBiased(*results.oldSignificance));
    EXPECT_FALSE(IsBiased(*results.newSignificance));
    EXPECT_EQ(results.oldSignificance->degreesOfFreedom, 51);
}

// A stop request ends the run after the pass under way; what it reached is what a run
// asked for just that many shuffles reaches.
TEST_F(BatchExperimentTest, AStopEndsAfterThePassUnderWay)
{
    std::atomic<bool> stop{false};
    std::int32_t heard = 0;
    const RunResults stopped = RunBatch(settings(10, 1'000'000, true, 3), stop,
                                        [&](std::int32_t passes) {
                                            heard = passes;
                                            stop = true;
                                        });
    EXPECT_EQ(heard, BatchView::ProgressInterval);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.shufflesDone, BatchView::ProgressInterval);
    EXPECT_EQ(stopped.shufflesAsked, 1'000'000);

    const RunResults asked = RunBatch(settings(10, BatchView::ProgressInterval, true, 3), noStop);
    EXPECT_FALSE(asked.stopped);
    EXPECT_EQ(stopped.oldAverages, asked.oldAverages);
    EXPECT_EQ(stopped.newAverages, asked.newAverages);
}

TEST_F(BatchExperimentTest, AStopBeforeTheFirstPassLeavesNoValues)
{
    std::atomic<bool> stop{true};
    const RunResults results = RunBatch(settings(7, 10, true, 3), stop);
    EXPECT_TRUE(results.stopped);
    EXPECT_EQ(results.shufflesDone, 0);
    EXPECT_TRUE(results.oldAverages.empty());
    EXPECT_FALSE(results.oldSignificance);
    EXPECT_EQ(results.expectedMean, 3);
    std::string csv;
    WriteCsv(csv, results);
    EXPECT_EQ(csv, "position,old_average,new_average,expected_mean\r\n");
}

// From what a run recorded, a second run reaches the same values, also when it began
// with a 64-bit output half used.
TEST_F(BatchExperimentTest, RepeatsFromTheRecordedState)
{
    BatchSettings first = settings(3, 1, false, 11); // 3 + 2 draws: a half is left
    const RunResults one = RunBatch(first, noStop);
    const GeneratorState after = *ProgramGeneratorState();
    ASSERT_TRUE(after.spare);

    BatchSettings second = settings(9, 50, false, 0);
    second.start = after;
    second.seed.reset();
    const RunResults original = RunBatch(second, noStop);
    ASSERT_EQ(original.origin.generatorAtStart, after);

    ProgramGenerator()->restore(SeededState(12345)); // anywhere else
    second.start = *original.origin.generatorAtStart;
    const RunResults repeated = RunBatch(second, noStop);
    EXPECT_EQ(repeated.oldAverages, original.oldAverages);
    EXPECT_EQ(repeated.newAverages, original.newAverages);
    EXPECT_NE(one.oldAverages, original.oldAverages);
}

// The window seeds from the clock when it is made; a fixed start wins over that seed, so
// two sessions started alike give the same charts.
TEST_F(BatchExperimentTest, AFixedStartMakesSessionsRepeatable)
{
    FixProgramStart(SeededState(77));
    std::vector<std::vector<double>> sessions;
    for (int session = 0; session < 2; ++session) {
        SeedRandom(ClockSeed() + static_cast<std::uint64_t>(session));
        for (int run = 0; run < 2; ++run) {
            RecordingView window;
            window.deckSizeValue = 8;
            window.targetValue = 30;
            ExperimentArrays arrays;
            RunExperiment(window, arrays, ".");
            sessions.push_back(window.oldLine);
        }
    }
    EXPECT_EQ(sessions[0], sessions[2]);
    EXPECT_EQ(sessions[1], sessions[3]);
    EXPECT_NE(sessions[0], sessions[1]); // the second run goes on from the first

    FixProgramStart(std::nullopt);
    SeedRandom(1);
    EXPECT_EQ(ProgramGeneratorState(), SeededState(1));
}

TEST(ShuffleLimitTest, IsTheLastCountThatFits)
{
    for (std::int32_t n = MinDeckSize; n <= MaxDeckSize; ++n) {
        const std::int32_t most = LargestShuffleCount(n);
        EXPECT_TRUE(NextPassFits(most - 1, n)) << n;
        EXPECT_FALSE(NextPassFits(most, n)) << n;
    }
    EXPECT_EQ(LargestShuffleCount(2), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(LargestShuffleCount(52), 42107522);
}

} // namespace
