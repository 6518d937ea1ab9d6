// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "Significance.h"

#include "Deck.h"
#include "ExperimentRun.h"
#include "ExperimentTexts.h"
#include "RandomSource.h"
#include "RecordingView.h"
#include "ScopedDeckSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

// Upper-tail points of the chi-square law, to ten significant digits.
struct Quantile {
    std::int32_t degreesOfFreedom;
    Extended statistic;
    double pValue;
};

TEST(ChiSquareUpperTailTest, MeetsKnownQuantiles)
{
    // The statistics carry ten digits, so each is off by at most 5e-9. Times the density at that
    // point, about 0.04 near the middle for 49 degrees of freedom, this moves the tail by some
    // 2e-10, inside the 1e-9 allowed.
    for (const Quantile q : {Quantile{1, 3.841458821L, 0.05}, Quantile{1, 10.82756617L, 0.001},
                             Quantile{2, 5.991464547L, 0.05}, Quantile{4, 13.27670414L, 0.01},
                             Quantile{9, 16.91897760L, 0.05}, Quantile{49, 66.33864886L, 0.05},
                             Quantile{49, 85.35056461L, 0.001}, Quantile{49, 48.33496994L, 0.5},
                             Quantile{49, 33.93030562L, 0.95}, Quantile{51, 68.66929391L, 0.05},
                             Quantile{51, 87.96798048L, 0.001}})
        EXPECT_NEAR(ChiSquareUpperTail(q.degreesOfFreedom, q.statistic), q.pValue, 1e-9)
            << "df " << q.degreesOfFreedom << " at " << static_cast<double>(q.statistic);
    // The table's three-decimal point for 49 degrees of freedom.
    EXPECT_NEAR(ChiSquareUpperTail(49, 66.34L), 0.05, 1e-4);
}

// For 1, 2 and 4 degrees of freedom the tail has closed forms: erfc(sqrt(T/2)),
// exp(-T/2) and exp(-T/2)(1 + T/2).
TEST(ChiSquareUpperTailTest, AgreesWithClosedFormsForFewDegreesOfFreedom)
{
    // The values run from the whole tail at 0 to 1300, where exp(-650) is about 5e-283: tiny, yet
    // still a normal double, so the ratio below never divides by zero or by a denormal.
    for (const long double t :
         {0.0L, 1e-6L, 0.5L, 1.0L, 2.5L, 7.0L, 30.0L, 120.0L, 700.0L, 1300.0L}) {
        const long double half = t / 2;
        const double expected[] = {static_cast<double>(std::erfc(std::sqrt(half))),
                                   static_cast<double>(std::exp(-half)),
                                   static_cast<double>(std::exp(-half) * (1 + half))};
        const std::int32_t degrees[] = {1, 2, 4};
        for (int k = 0; k < 3; ++k) {
            const double p = ChiSquareUpperTail(degrees[k], t);
            // A ratio, since near 1e-283 a difference would pass for any tiny p, even 0.
            EXPECT_NEAR(p / expected[k], 1.0, 1e-12)
                << "df " << degrees[k] << " at " << static_cast<double>(t) << ": " << p;
        }
    }
}

TEST(ChiSquareUpperTailTest, ATailBeyondADoubleIsZero)
{
    // A statistic of 1e4000 is finite in the extended format but infinite as a double, and
    // infinity is refused, so the check of the argument can't go through a double.
    EXPECT_EQ(ChiSquareUpperTail(49, 1e4000L), 0.0);
    EXPECT_EQ(ChiSquareUpperTail(49, 1e6L), 0.0) << "far below the smallest double";
    EXPECT_EQ(ChiSquareUpperTail(3, 0), 1.0);
}

TEST(ChiSquareUpperTailTest, RefusesWhatIsNoChiSquareStatistic)
{
    EXPECT_THROW(ChiSquareUpperTail(0, 1), std::invalid_argument);
    EXPECT_THROW(ChiSquareUpperTail(-4, 1), std::invalid_argument);
    EXPECT_THROW(ChiSquareUpperTail(3, -0.5L), std::invalid_argument);
    // NaN compares false with everything, so a check for a negative statistic alone would let it
    // through.
    EXPECT_THROW(ChiSquareUpperTail(3, std::numeric_limits<Extended>::quiet_NaN()),
                 std::invalid_argument);
    EXPECT_THROW(ChiSquareUpperTail(3, std::numeric_limits<Extended>::infinity()),
                 std::invalid_argument);
}

TEST(FairShuffleSignificanceTest, TheStatisticScalesTheDeviationSum)
{
    // 100 passes at N = 50: a fair shuffle's expected deviation sum, 104.125, gives T = 49.
    const Significance fair = FairShuffleSignificance(50, 100, 104.125L);
    EXPECT_EQ(fair.degreesOfFreedom, 49);
    // Exact comparison works because the result needs no rounding: 12 * 100 * 104.125 / (50 * 51)
    // is 124950 / 2550, a whole 49.
    EXPECT_EQ(fair.statistic, 49.0L);
    EXPECT_NEAR(fair.pValue, 0.4731282957, 1e-10);

    const Significance pair = FairShuffleSignificance(2, 3, 1.0L / 6);
    EXPECT_EQ(pair.degreesOfFreedom, 1);
    EXPECT_NEAR(static_cast<double>(pair.statistic), 1.0, 1e-15); // 12 * 3 * (1/6) / 6
    EXPECT_NEAR(pair.pValue, std::erfc(std::sqrt(0.5)), 1e-14);

    EXPECT_EQ(FairShuffleSignificance(52, 100000, 0).pValue, 1.0);
}

// After the first pass every deviation sum is N(N^2 - 1)/12, so T is N - 1, its degrees
// of freedom.
TEST(FairShuffleSignificanceTest, TheFirstPassGivesTheDegreesOfFreedom)
{
    for (std::int32_t n = MinDeckSize; n <= MaxDeckSize; ++n) {
        // One pass leaves the sums a permutation of 0 to N - 1 whatever the shuffle did. For N = 3
        // the deviations -1, 0 and 1 give 2 = 3 * 8 / 12, and T = 12 * 1 * 2 / (3 * 4) = 2.
        const Extended sum = static_cast<Extended>(n) * (n * n - 1) / 12;
        const Significance first = FairShuffleSignificance(n, 1, sum);
        EXPECT_EQ(first.degreesOfFreedom, n - 1);
        EXPECT_NEAR(static_cast<double>(first.statistic), n - 1, 1e-12 * n) << n;
    }
}

TEST(FairShuffleSignificanceTest, RefusesWhatNoRunGives)
{
    EXPECT_THROW(FairShuffleSignificance(1, 10, 0), std::invalid_argument);
    EXPECT_THROW(FairShuffleSignificance(0, 10, 0), std::invalid_argument);
    EXPECT_THROW(FairShuffleSignificance(50, 0, 1), std::invalid_argument);
    EXPECT_THROW(FairShuffleSignificance(50, -5, 1), std::invalid_argument);
    EXPECT_THROW(FairShuffleSignificance(50, 10, -1e-9L), std::invalid_argument);
    EXPECT_THROW(FairShuffleSignificance(50, 10, std::numeric_limits<Extended>::quiet_NaN()),
                 std::invalid_argument);
    EXPECT_THROW(FairShuffleSignificance(50, 10, std::numeric_limits<Extended>::infinity()),
                 std::invalid_argument);
}

// The deviation sum of one method after `passes` passes from fresh sums, computed as
// the run computes it.
Extended DeviationSumAfter(void (*shuffle)(Tdeck&), std::int32_t n, std::int32_t passes, bool reset)
{
    Tdeck deck(static_cast<std::size_t>(n));
    Tdeck sums(deck.size(), 0);
    // Without reset this is the start of the first pass alone, and each later pass goes on from
    // the deck the one before left.
    std::iota(deck.begin(), deck.end(), 0);
    for (std::int32_t k = 0; k < passes; ++k) {
        if (reset)
            std::iota(deck.begin(), deck.end(), 0);
        shuffle(deck);
        for (std::size_t j = 0; j < deck.size(); ++j)
            sums[j] += deck[j];
    }
    // Casting before the division keeps the half: for n = 50 the mean card is 24.5, where integer
    // division would give 24.
    const Extended mean = static_cast<Extended>(n - 1) / 2;
    Extended sum = 0;
    for (const std::int32_t total : sums) {
        const Extended deviation = static_cast<Extended>(total) / passes - mean;
        sum = deviation * deviation + sum;
    }
    return sum;
}

// The Kolmogorov-Smirnov distance between the p-values and the uniform law.
double DistanceFromUniform(std::vector<double> pValues)
{
    std::sort(pValues.begin(), pValues.end());
    const double count = static_cast<double>(pValues.size());
    double distance = 0;
    for (std::size_t i = 0; i < pValues.size(); ++i) {
        // At a sorted value the empirical distribution jumps from i/count to (i + 1)/count, so its
        // widest gap from the diagonal lies on one side of a jump and both must be tried. For 0.2
        // and 0.9 the gaps are 0.3, 0.2, 0.1 and 0.4, so the distance is 0.4.
        distance = std::max(distance, static_cast<double>(i + 1) / count - pValues[i]);
        distance = std::max(distance, pValues[i] - static_cast<double>(i) / count);
    }
    return distance;
}

struct UniformityCase {
    std::int32_t deckSize;
    bool reset;
};

// A fair shuffle's p-values over many independent runs are uniform, with the reset
// option on or off; the old shuffle's are not. The distance is checked against the
// Kolmogorov-Smirnov test's 1 % point, 1.63 / sqrt(runs).
TEST(FairShuffleSignificanceTest, PValuesOfTheFairShuffleAreUniform)
{
    constexpr int runs = 2000;
    constexpr std::int32_t passes = 200;
    // For 2000 runs this is about 0.036, and the old shuffle has to exceed four times that, about
    // 0.146.
    const double onePercentPoint = 1.63 / std::sqrt(static_cast<double>(runs));
    // Built without a size, it changes nothing now and restores DeckSize after the loop below has
    // overwritten it.
    const ScopedDeckSize keptDeckSize;
    // The fixed seed makes the outcome repeatable, so a test at the 1 % level does not fail by
    // chance from one run to the next. All cases share the one stream: adding a case or a draw
    // shifts the p-values of those after it.
    Xoshiro256Source generator(20240917);
    ScopedRandomSource scoped(generator);
    for (const UniformityCase c : {UniformityCase{5, true}, UniformityCase{5, false},
                                   UniformityCase{50, true}, UniformityCase{50, false}}) {
        DeckSize = c.deckSize;
        std::vector<double> fair, old;
        for (int run = 0; run < runs; ++run) {
            fair.push_back(
                FairShuffleSignificance(c.deckSize, passes,
                                        DeviationSumAfter(NewShuffle, c.deckSize, passes, c.reset))
                    .pValue);
            if (c.reset)
                old.push_back(
                    FairShuffleSignificance(c.deckSize, passes,
                                            DeviationSumAfter(OldShuffle, c.deckSize, passes, true))
                        .pValue);
        }
        const double distance = DistanceFromUniform(fair);
        RecordProperty("ks_new_n" + std::to_string(c.deckSize) + (c.reset ? "_reset" : "_noreset"),
                       std::to_string(distance));
        EXPECT_LT(distance, onePercentPoint) << "N " << c.deckSize << " reset " << c.reset;
        if (c.reset) {
            const double oldDistance = DistanceFromUniform(old);
            RecordProperty("ks_old_n" + std::to_string(c.deckSize), std::to_string(oldDistance));
            EXPECT_GT(oldDistance, 4 * onePercentPoint) << "the old shuffle at N " << c.deckSize;
        }
    }
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than its end.
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The old shuffle at N = 50, every pass from the ordered deck, is called biased within
// 3000 passes of a run; the run stops at the first pass whose figure says so.
TEST(FairShuffleSignificanceTest, TheOldShuffleIsFoundBiasedWithin3000Passes)
{
    const ScopedDeckSize keptDeckSize;
    for (const std::uint64_t seed : {1ULL, 2ULL, 3ULL, 42ULL, 2024ULL, 987654321ULL}) {
        Xoshiro256Source generator(seed);
        ScopedRandomSource scoped(generator);
        RecordingView view;
        view.deckSizeValue = 50;
        view.targetValue = 3000;
        view.reset = true;
        // Zero stands for not flagged yet and is also what the check after the run sees if that
        // never happens.
        int flaggedAt = 0;
        std::string newLineThen;
        view.onProcessEvents = [&](RecordingView& v) {
            const std::string& text = v.significanceText;
            const std::string oldLine = text.substr(0, text.find('\n'));
            // The test for 0 keeps the first flagged pass, even if events are processed again
            // after Tag is set.
            if (flaggedAt == 0 && EndsWith(oldLine, ": biased")) {
                flaggedAt = v.passes;
                const std::size_t newStart = text.find('\n') + 1;
                // The first line is the old shuffle's, the second the new one's. With no line
                // break after the second, find gives npos and substr stops at the end of the text.
                newLineThen = text.substr(newStart, text.find('\n', newStart) - newStart);
                v.Tag = 1;
            }
            v.log.clear(); // only the figures matter here
        };
        ExperimentArrays arrays;
        RunExperiment(view, arrays, ".");
        RecordProperty("passes_seed_" + std::to_string(seed), flaggedAt);
        EXPECT_GT(flaggedAt, 0) << "seed " << seed << ": not flagged within 3000 passes";
        // Judged at the pass that flagged the old shuffle. With no such pass the line is empty, so
        // this fails too.
        EXPECT_TRUE(EndsWith(newLineThen, ": consistent with a fair shuffle"))
            << "seed " << seed << ": " << newLineThen;
    }
}

} // namespace
