// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ExperimentRun.h"

#include "ExperimentTexts.h"
#include "ExperimentView.h"
#include "Extended.h"
#include "RandomSource.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// The results list shows only the first passes of a run.
constexpr std::int32_t ListedPasses = 100;

void prepareArrays(ExperimentArrays& arrays, std::int32_t n)
{
    const auto size = static_cast<std::size_t>(n);
    arrays.NewSums.resize(size);
    arrays.NewDeck.resize(size);
    arrays.OldSums.resize(size);
    arrays.OldDeck.resize(size);
    for (std::int32_t i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        arrays.NewSums[at] = 0;
        arrays.OldSums[at] = 0;
        arrays.NewDeck[at] = i;
        arrays.OldDeck[at] = i;
    }
}

void addInto(Tdeck& sums, const Tdeck& deck)
{
    for (std::size_t j = 0; j < deck.size(); ++j)
        sums[j] += deck[j];
}

// Writes each position's average as a double and returns the sum of the squared
// deviations of the averages from the expected mean, in ascending position order. Kept
// out of line, GCC holds the running sum in an x87 register; inlined into the pass, it
// stores and reloads it at every position, which doubles the cost of the pass.
[[gnu::noinline]] Extended averagesAndDeviationSum(const Tdeck& sums, double* points,
                                                   Extended count, Extended expectedMean)
{
    Extended deviationSum = 0;
    for (std::size_t j = 0; j < sums.size(); ++j) {
        const Extended average = static_cast<Extended>(sums[j]) / count;
        points[j] = static_cast<double>(average);
        const Extended deviation = average - expectedMean;
        deviationSum = deviation * deviation + deviationSum;
    }
    return deviationSum;
}

void restoreOrder(Tdeck& deck)
{
    for (std::size_t j = 0; j < deck.size(); ++j)
        deck[j] = static_cast<std::int32_t>(j);
}

class Run {
public:
    Run(ExperimentView& view, ExperimentArrays& arrays, const std::string& separator)
        : view_(view)
        , arrays_(arrays)
        , separator_(separator)
    {
    }

    void execute()
    {
        prepare();
        try {
            while (view_.stopFlag() == 0 && view_.shuffleTarget() > ShuffleCount
                   && NextPassFits(ShuffleCount, DeckSize))
                pass();
        } catch (...) {
            view_.hideStopButton();
            throw;
        }
        view_.hideStopButton();
    }

private:
    void prepare()
    {
        const std::int32_t n = view_.deckSize();
        if (n < MinDeckSize || n > MaxDeckSize)
            throw std::out_of_range("Deck size " + std::to_string(n) + " is not from "
                                    + std::to_string(MinDeckSize) + " to "
                                    + std::to_string(MaxDeckSize));
        DeckSize = n;
        prepareArrays(arrays_, n);
        arrays_.Tally.start(n);
        view_.setChartMaximum(static_cast<double>(n));
        ShuffleCount = 0;
        arrays_.generatorAtStart = ProgramGeneratorState();
        view_.clearStopFlag();
        view_.showStopButton();
        ExpectedMean = static_cast<Extended>(n - 1) / 2;
        view_.clearResults();
        meanText_ = MeanText(ExpectedMean, separator_);
    }

    void pass()
    {
        ++ShuffleCount;
        const bool fromOrderedDeck = view_.resetOption();
        if (fromOrderedDeck) {
            restoreOrder(arrays_.NewDeck);
            restoreOrder(arrays_.OldDeck);
        }
        OldShuffle(arrays_.OldDeck);
        addInto(arrays_.OldSums, arrays_.OldDeck);
        NewShuffle(arrays_.NewDeck);
        addInto(arrays_.NewSums, arrays_.NewDeck);
        arrays_.Tally.add(arrays_.OldDeck, arrays_.NewDeck, fromOrderedDeck);

        view_.clearLine(ChartLine::Old);
        view_.clearLine(ChartLine::New);
        // The averages and deviation sums are worked out first and handed to the chart
        // afterwards, one method at a time: that way the x87 registers hold every value
        // of the loop, which neither a call nor both methods at once would allow.
        const std::size_t n = arrays_.OldSums.size();
        const Extended count = ShuffleCount;
        const Extended OldVariance = averagesAndDeviationSum(arrays_.OldSums, oldPoints_.data(),
                                                             count, ExpectedMean);
        const Extended NewVariance = averagesAndDeviationSum(arrays_.NewSums, newPoints_.data(),
                                                             count, ExpectedMean);
        for (std::size_t j = 0; j < n; ++j) {
            view_.appendPoint(ChartLine::Old, oldPoints_[j]);
            view_.appendPoint(ChartLine::New, newPoints_[j]);
        }

        if (view_.detailOption() && ShuffleCount <= ListedPasses)
            view_.appendResult(DetailLine(arrays_.OldDeck));
        if (view_.varianceOption() && ShuffleCount <= ListedPasses)
            view_.appendResult(VarianceLine(ShuffleCount, OldVariance, NewVariance, separator_));
        view_.setMeanText(meanText_);
        view_.setCountText(CountText(ShuffleCount));
        view_.setVarianceText(VarianceText(OldVariance, NewVariance, separator_));
        // The significance figure's text is made only when someone looks at it: building
        // it every pass took about 4 % of a pass through the window.
        view_.setPassFigures(
            {static_cast<std::int32_t>(n), ShuffleCount, OldVariance, NewVariance, ExpectedMean});
        view_.processEvents();
    }

    ExperimentView& view_;
    ExperimentArrays& arrays_;
    const std::string& separator_;
    std::int32_t ShuffleCount = 0;
    Extended ExpectedMean = 0;
    std::string meanText_;
    std::array<double, MaxDeckSize> oldPoints_{};
    std::array<double, MaxDeckSize> newPoints_{};
};

} // namespace

bool NextPassFits(std::int32_t shuffleCount, std::int32_t deckSize)
{
    // Every sum grows by at most N - 1 a pass.
    const std::int64_t nextCount = std::int64_t{shuffleCount} + 1;
    const std::int64_t largestCard = std::max(deckSize - 1, 1);
    return nextCount <= std::numeric_limits<std::int32_t>::max()
        && nextCount * largestCard <= std::numeric_limits<std::int32_t>::max();
}

std::int32_t LargestShuffleCount(std::int32_t deckSize)
{
    const std::int64_t largestCard = std::max(deckSize - 1, 1);
    return static_cast<std::int32_t>(std::numeric_limits<std::int32_t>::max() / largestCard);
}

void RunExperiment(ExperimentView& view, ExperimentArrays& arrays,
                   const std::string& decimalSeparator)
{
    Run(view, arrays, decimalSeparator).execute();
}
