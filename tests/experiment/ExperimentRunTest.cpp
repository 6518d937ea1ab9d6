// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ExperimentRun.h"
#include "AxisRangeError.h"
#include "RandomSource.h"
#include "RecordingView.h"
#include "ScopedDeckSize.h"
#include "ScriptedSource.h"
#include "TextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace {

// Drives RunExperiment with a recording view in place of a window and checks the order of its
// calls, the texts shown and the decks and sums left behind. A test sets the view's fields, starts
// the run, then reads the view's log and the arrays. The run prepares first, then reads the stop
// flag and the target before a pass and calls processEvents at the pass's end, where the tests'
// handlers step in. Decks and sums live in arrays that several runs may share, so a run has to
// prepare them anew.
std::vector<std::string> preparationCalls(int n)
{
    return {"deckSize", "setChartMaximum " + std::to_string(n), "clearStopFlag", "showStopButton",
            "clearResults"};
}

class ExperimentRunTest : public ::testing::Test {
protected:
    // Works on the fixture's own view and arrays, so a second call in one test meets the decks and
    // sums that the first one left.
    void run() { RunExperiment(view, arrays, "."); }

    RecordingView view;
    ExperimentArrays arrays;

private:
    // A run writes the global DeckSize. GoogleTest builds a new fixture for each test, so this
    // member spans exactly one test.
    ScopedDeckSize keptDeckSize_;
};

TEST_F(ExperimentRunTest, OnePassCallsTheViewInOrder)
{
    // With draws of zero both methods turn the deck 0, 1 into 1, 0, which makes the whole log
    // predictable. The averages 1 and 0 lie 0.5 from the mean 0.5, so each deviation sum is 0.25 +
    // 0.25 = 0.5.
    auto zero = ScriptedSource::alwaysZero();
    ScopedRandomSource scoped(zero);
    view.deckSizeValue = 2;
    view.targetValue = 1;
    view.detail = true;
    view.variance = true;
    run();

    std::vector<std::string> expected = preparationCalls(2);
    // The stop flag and the target are read before the pass and again after it. The second reading
    // finds one pass done for a target of 1, so the button is hidden and the run ends. Points go
    // to the two lines in turn, position by position, after both lines were cleared.
    const std::vector<std::string> pass{
        "stopFlag", "shuffleTarget", "resetOption", "clearLine Old", "clearLine New",
        "appendPoint Old", "appendPoint New", "appendPoint Old", "appendPoint New", "detailOption",
        "appendResult ,1,0", "varianceOption",
        "appendResult    1:  Variance: Old:  0.5  New:   0.5", "setMeanText Mean card value:  0.5",
        "setCountText After 1 shuffles",
        "setVarianceText Variance from expected: Old:  0.5  New:   0.5",
        // One pass of 2 cards: T = 12 * 1 * 0.5 / 6 = 1, p = erfc(sqrt(1/2)).
        "setPassFigures 0.5 Old: \u03c7\u00b2(1) = 1.0, p = 0.32: consistent with a fair "
        "shuffle\nNew: \u03c7\u00b2(1) = 1.0, p = 0.32: consistent with a fair shuffle\np: the "
        "chance that a fair shuffle strays this far; \"biased\" when p < 0.001",
        "processEvents", "stopFlag", "shuffleTarget", "hideStopButton"};
    expected.insert(expected.end(), pass.begin(), pass.end());
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(view.oldLine, (std::vector<double>{1, 0}));
    EXPECT_EQ(view.newLine, (std::vector<double>{1, 0}));
    EXPECT_EQ(view.chartMaximum, 2);
    EXPECT_FALSE(view.stopVisible);
}

TEST_F(ExperimentRunTest, ATargetNotAboveZeroMakesNoPass)
{
    // The loop condition is tested before the first pass, so a target of zero or less, down to the
    // lowest 32-bit value, means no pass at all instead of one.
    for (const std::int32_t target : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        RecordingView fresh;
        fresh.targetValue = target;
        fresh.deckSizeValue = 5;
        fresh.results = {"kept from before"};
        fresh.countText = "After 9 shuffles";
        // A stop flag left set by an earlier run. The run has to clear it during preparation: had
        // it stayed set, the log below would lack shuffleTarget, since the target is not read
        // after a stop.
        fresh.Tag = 1;
        RunExperiment(fresh, arrays, ".");

        std::vector<std::string> expected = preparationCalls(5);
        expected.insert(expected.end(), {"stopFlag", "shuffleTarget", "hideStopButton"});
        EXPECT_EQ(fresh.log, expected) << "target " << target;
        // Preparation empties the result list, but the texts are written only in a pass, so the
        // old count text stays on view.
        EXPECT_TRUE(fresh.results.empty());
        EXPECT_EQ(fresh.countText, "After 9 shuffles") << "texts keep what they showed";
        // Even without a pass the decks are put in order and the sums set to zero at the new size,
        // in arrays that are shared by the three runs of this loop.
        EXPECT_EQ(arrays.OldDeck, (Tdeck{0, 1, 2, 3, 4}));
        EXPECT_EQ(arrays.NewSums, (Tdeck{0, 0, 0, 0, 0}));
        EXPECT_EQ(DeckSize, 5);
    }
}

TEST_F(ExperimentRunTest, StopDuringTheFirstPassEndsAfterIt)
{
    view.deckSizeValue = 6;
    view.detail = true;
    // The handler runs inside processEvents, after the pass's figures are shown. The flag is
    // therefore noticed at the next test and never cuts a pass in half.
    view.onProcessEvents = [](RecordingView& v) { v.Tag = 1; };
    run();

    EXPECT_EQ(view.passes, 1);
    EXPECT_EQ(view.countText, "After 1 shuffles");
    // One pass with the detail option gives one line. ASSERT ends the test here if the count
    // differs.
    ASSERT_EQ(view.results.size(), 1U);
    // One pass: every average is the card that the shuffle left there.
    Tdeck oldDeck(view.oldLine.begin(), view.oldLine.end());
    EXPECT_EQ(oldDeck, arrays.OldDeck);
    // The sums started at zero, so after a single pass they equal the deck itself.
    EXPECT_EQ(arrays.OldSums, arrays.OldDeck);
    const std::vector<std::string> tail(view.log.end() - 3, view.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"processEvents", "stopFlag", "hideStopButton"}))
        << "after a stop the target is not read";
}

TEST_F(ExperimentRunTest, ATargetChangedDuringARunCountsAtTheNextTest)
{
    // In the handler below, newTarget replaces the starting target of 500 once the pass numbered
    // lowerAtPass is shown; passes is the count at which the run must then end.
    struct Case {
        int lowerAtPass;
        std::int32_t newTarget;
        int passes;
    };
    // A new target equal to the count ends the run at once (3 at pass 3), and so does one already
    // exceeded (2 at pass 5), which a test for equality would miss. A target still ahead is run up
    // to: 4, set at pass 2, gives 4 passes.
    for (const Case c : {Case{3, 3, 3}, Case{5, 2, 5}, Case{2, 4, 4}, Case{1, 2, 2}}) {
        RecordingView v;
        v.targetValue = 500;
        // The case is captured by value, and the parameter hides the fixture's member of the same
        // name, so the handler changes the view that is running.
        v.onProcessEvents = [c](RecordingView& view) {
            if (view.passes == c.lowerAtPass)
                view.targetValue = c.newTarget;
        };
        RunExperiment(v, arrays, ".");
        EXPECT_EQ(v.passes, c.passes) << "target " << c.newTarget << " at pass " << c.lowerAtPass;
        EXPECT_EQ(v.countText, "After " + std::to_string(c.passes) + " shuffles");
    }
}

TEST_F(ExperimentRunTest, OnlyTheFirstHundredPassesAreListed)
{
    view.deckSizeValue = 3;
    // One pass more than the list takes, so the limit itself is crossed.
    view.targetValue = 101;
    view.detail = true;
    view.variance = true;
    run();

    EXPECT_EQ(view.passes, 101);
    // Two lines a pass, detail and variance, for 100 passes. The loop below relies on this even
    // count when it reads k + 1.
    ASSERT_EQ(view.results.size(), 200U);
    for (std::size_t k = 0; k < view.results.size(); k += 2) {
        EXPECT_EQ(view.results[k].front(), ',') << "line " << k << " is a detail line";
        // Three one-digit cards, each with a comma before it, make 6 characters.
        EXPECT_EQ(view.results[k].size(), 6U);
        // Lines k and k + 1 belong to pass k / 2 + 1: k = 0 gives "   1:", k = 198 gives " 100:".
        EXPECT_EQ(view.results[k + 1].substr(0, 5),
                  FormatInt(static_cast<int>(k / 2 + 1), 4) + ":");
    }
    EXPECT_EQ(view.results.back().substr(0, 17), " 100:  Variance: ");
    EXPECT_EQ(view.countText, "After 101 shuffles") << "the texts go on after the list stops";
}

TEST_F(ExperimentRunTest, ResetChoosesWhereEachPassStarts)
{
    // Zero draws move each card one place forward and the first card to the end, so the lists show
    // directly which deck a pass began with.
    auto zero = ScriptedSource::alwaysZero();
    ScopedRandomSource scoped(zero);
    view.deckSizeValue = 4;
    view.targetValue = 3;
    view.detail = true;

    // Without reset a pass goes on from the deck the last one left, so three passes rotate it by
    // one, two and three places.
    view.reset = false;
    run();
    EXPECT_EQ(view.results, (std::vector<std::string>{",1,2,3,0", ",2,3,0,1", ",3,0,1,2"}));
    EXPECT_EQ(arrays.NewDeck, (Tdeck{3, 0, 1, 2}));

    // The second run must begin from the ordered deck although the arrays still hold 3, 0, 1, 2.
    // With reset its three passes then give the same result.
    view.reset = true;
    run();
    EXPECT_EQ(view.results, (std::vector<std::string>{",1,2,3,0", ",1,2,3,0", ",1,2,3,0"}));
    EXPECT_EQ(arrays.NewDeck, (Tdeck{1, 2, 3, 0}));
    // Three times 1, 2, 3, 0. Sums carried over from the first run would make these larger.
    EXPECT_EQ(arrays.OldSums, (Tdeck{3, 6, 9, 0}));
}

TEST_F(ExperimentRunTest, ARefusedMaximumEndsTheStartBeforeAnyPass)
{
    // Leftovers of the wrong length, one too short and one too long for 4 cards, show that
    // preparation sets the size as well as the values.
    arrays.OldDeck = {9, 9};
    arrays.NewSums = {5, 5, 5, 5, 5, 5, 5, 5};
    view.deckSizeValue = 4;
    view.refuseMaximum = true;
    view.Tag = 1;
    view.results = {"earlier"};
    view.varianceText = "earlier text";
    try {
        run();
        // FAIL returns from the test, so the checks after the try block run only when the expected
        // error was caught.
        FAIL() << "the refusal must reach the caller";
    } catch (const AxisRangeError& error) {
        EXPECT_STREQ(error.what(), "Axis Maximum Value must be >= Minimum");
    }
    // The refused call is the last one. The deck size and arrays are already set by then, while
    // the stop flag, list and texts are touched only after it and keep their old state.
    EXPECT_EQ(view.log, (std::vector<std::string>{"deckSize", "setChartMaximum 4"}));
    EXPECT_EQ(DeckSize, 4);
    EXPECT_EQ(arrays.OldDeck, (Tdeck{0, 1, 2, 3}));
    EXPECT_EQ(arrays.NewDeck, (Tdeck{0, 1, 2, 3}));
    EXPECT_EQ(arrays.NewSums, (Tdeck{0, 0, 0, 0}));
    EXPECT_EQ(arrays.OldSums, (Tdeck{0, 0, 0, 0}));
    EXPECT_EQ(view.Tag, 1);
    EXPECT_EQ(view.results, std::vector<std::string>{"earlier"});
    EXPECT_EQ(view.varianceText, "earlier text");
}

TEST_F(ExperimentRunTest, ADeckSizeOutsideTheFieldIsRefusedBeforeAnythingChanges)
{
    // 1 and 53 lie just outside the accepted sizes 2 to 52; the others are further off.
    for (const std::int32_t n : {1, 0, -3, 53, std::numeric_limits<std::int32_t>::max()}) {
        RecordingView v;
        v.deckSizeValue = n;
        // A mark that must survive: the size is checked before the global is written and before a
        // further call reaches the view.
        DeckSize = 50;
        EXPECT_THROW(RunExperiment(v, arrays, "."), std::out_of_range) << n;
        EXPECT_EQ(v.log, std::vector<std::string>{"deckSize"});
        EXPECT_EQ(DeckSize, 50);
    }
}

TEST_F(ExperimentRunTest, FirstPassDeviationSumsAreFixedByTheDeckSize)
{
    // The seed does not affect the expected texts. After one pass the averages are the cards 0 to
    // n - 1 in some order, and their squared distances from the mean add up to (n³ - n) / 12 in
    // whatever order: 990 / 12 = 82.5 for ten cards, 140556 / 12 = 11713 for 52.
    Xoshiro256Source generator(3);
    ScopedRandomSource scoped(generator);
    struct Case {
        std::int32_t n;
        const char* text;
    };
    for (const Case c : {Case{2, "Variance from expected: Old:  0.5  New:   0.5"},
                         Case{10, "Variance from expected: Old: 82.5  New:  82.5"},
                         Case{52, "Variance from expected: Old:11713.0  New: 11713.0"}}) {
        RecordingView v;
        v.deckSizeValue = c.n;
        v.targetValue = 1;
        v.reset = false;
        RunExperiment(v, arrays, ".");
        EXPECT_EQ(v.varianceText, c.text);
    }
}

TEST_F(ExperimentRunTest, TheMeanTextAndTheDecimalSeparator)
{
    // The deck size is left at the view's default; a mean of 24.5 is that of the cards 0 to 49.
    view.targetValue = 2;
    run();
    EXPECT_EQ(view.meanText, "Mean card value: 24.5");
    view.deckSizeValue = 2;
    RunExperiment(view, arrays, ",");
    EXPECT_EQ(view.meanText, "Mean card value:  0,5");
    // The separator has to reach both numbers of this text, so no point may be left in it.
    EXPECT_EQ(view.varianceText.find('.'), std::string::npos);
}

TEST_F(ExperimentRunTest, SumsAndAveragesKeepTheirTotals)
{
    Xoshiro256Source generator(11);
    ScopedRandomSource scoped(generator);
    for (const bool reset : {false, true}) {
        RecordingView v;
        v.deckSizeValue = 7;
        v.targetValue = 60;
        v.reset = reset;
        RunExperiment(v, arrays, ".");
        // Each pass adds the cards 0 to 6 once, 21 in total, whatever their order. After 60 passes
        // the sums hold 1260, and the averages have the mean 1260 / 60 / 7 = 3.
        const std::int64_t cardTotal = 7 * 6 / 2;
        EXPECT_EQ(std::accumulate(arrays.OldSums.begin(), arrays.OldSums.end(), std::int64_t{0}),
                  60 * cardTotal);
        EXPECT_EQ(std::accumulate(arrays.NewSums.begin(), arrays.NewSums.end(), std::int64_t{0}),
                  60 * cardTotal);
        ASSERT_EQ(v.oldLine.size(), 7U);
        // Averages are divided numbers and may be rounded, hence a tolerance here but exact
        // equality for the integer sums.
        EXPECT_NEAR(std::accumulate(v.oldLine.begin(), v.oldLine.end(), 0.0) / 7, 3.0, 1e-12);
        EXPECT_NEAR(std::accumulate(v.newLine.begin(), v.newLine.end(), 0.0) / 7, 3.0, 1e-12);
        for (const Tdeck* deck : {&arrays.OldDeck, &arrays.NewDeck}) {
            // Sorting a copy shows that no card was lost or doubled, and leaves the run's deck as
            // it was.
            Tdeck sorted = *deck;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, (Tdeck{0, 1, 2, 3, 4, 5, 6}));
        }
    }
}

// Every pass hands the window that pass's own values for the significance figure: the
// deck size, the count, both deviation sums as the run computed them, the expected mean.
TEST_F(ExperimentRunTest, EveryPassHandsOverItsOwnFigures)
{
    Xoshiro256Source generator(5);
    ScopedRandomSource scoped(generator);
    for (const bool reset : {true, false}) {
        RecordingView v;
        v.deckSizeValue = 7;
        v.targetValue = 40;
        v.reset = reset;
        int checked = 0;
        v.onProcessEvents = [&](RecordingView& shown) {
            // Repeats the run's arithmetic in the same type and order of additions, with 3 as the
            // mean of the cards 0 to 6. The comparison is exact, so another order or a narrower
            // type could fail by rounding alone.
            const auto deviationSum = [&](const Tdeck& sums) {
                Extended sum = 0;
                for (const std::int32_t total : sums) {
                    const Extended deviation = static_cast<Extended>(total) / shown.passes - 3;
                    sum = deviation * deviation + sum;
                }
                return sum;
            };
            EXPECT_EQ(shown.figures.deckSize, 7);
            EXPECT_EQ(shown.figures.passes, shown.passes);
            EXPECT_EQ(shown.figures.oldVariance, deviationSum(arrays.OldSums)) << shown.passes;
            EXPECT_EQ(shown.figures.newVariance, deviationSum(arrays.NewSums)) << shown.passes;
            EXPECT_EQ(shown.figures.expectedMean, 3.0L);
            ++checked;
        };
        RunExperiment(v, arrays, ",");
        // Without this count the test would pass even if the handler had never run.
        EXPECT_EQ(checked, 40);
    }
}

TEST(PassFitsTest, TheRunStopsBeforeA32BitOverflow)
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    EXPECT_TRUE(NextPassFits(0, 52));
    // The highest card of 52 is 51, and max / 51 is 42107522. The pass that brings the count to
    // that number can raise a sum to 2147483622 at most, which fits; one more pass could reach
    // 2147483673.
    EXPECT_TRUE(NextPassFits(max / 51 - 1, 52));
    EXPECT_FALSE(NextPassFits(max / 51, 52)) << "a sum could pass 2^31 - 1";
    // With two cards the highest card is 1, so a sum never exceeds the count, and the count sets
    // the limit.
    EXPECT_TRUE(NextPassFits(max - 1, 2));
    EXPECT_FALSE(NextPassFits(max, 2)) << "the count itself would overflow";
}

TEST_F(ExperimentRunTest, AnErrorDuringAPassStillHidesTheStopButton)
{
    // The handler throws in the middle of the run, when the stop button is already shown. The
    // error must reach the caller, and the button must still be hidden on the way out.
    view.onProcessEvents = [](RecordingView&) { throw std::runtime_error("from a handler"); };
    EXPECT_THROW(run(), std::runtime_error);
    EXPECT_FALSE(view.stopVisible);
}

} // namespace
