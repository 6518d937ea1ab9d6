#include "ExperimentRun.h"

#include "ExperimentTexts.h"
#include "ExperimentView.h"
#include "Extended.h"

#include <algorithm>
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

void restoreOrder(Tdeck& deck)
{
    for (std::size_t j = 0; j < deck.size(); ++j)
        deck[j] = static_cast<std::int32_t>(j);
}

class Run {
public:
    Run(ExperimentView& view, ExperimentArrays& arrays, const std::string& separator)
        : view_(view), arrays_(arrays), separator_(separator) {}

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
        view_.setChartMaximum(static_cast<double>(n));
        ShuffleCount = 0;
        view_.clearStopFlag();
        view_.showStopButton();
        ExpectedMean = static_cast<Extended>(n - 1) / 2;
        view_.clearResults();
        meanText_ = MeanText(ExpectedMean, separator_);
    }

    void pass()
    {
        ++ShuffleCount;
        if (view_.resetOption()) {
            restoreOrder(arrays_.NewDeck);
            restoreOrder(arrays_.OldDeck);
        }
        OldShuffle(arrays_.OldDeck);
        addInto(arrays_.OldSums, arrays_.OldDeck);
        NewShuffle(arrays_.NewDeck);
        addInto(arrays_.NewSums, arrays_.NewDeck);

        view_.clearLine(ChartLine::Old);
        view_.clearLine(ChartLine::New);
        Extended OldVariance = 0;
        Extended NewVariance = 0;
        const Extended count = ShuffleCount;
        for (std::size_t j = 0; j < arrays_.OldSums.size(); ++j) {
            const Extended OldAverage = static_cast<Extended>(arrays_.OldSums[j]) / count;
            const Extended NewAverage = static_cast<Extended>(arrays_.NewSums[j]) / count;
            view_.appendPoint(ChartLine::Old, static_cast<double>(OldAverage));
            view_.appendPoint(ChartLine::New, static_cast<double>(NewAverage));
            const Extended oldDeviation = OldAverage - ExpectedMean;
            const Extended newDeviation = NewAverage - ExpectedMean;
            OldVariance = oldDeviation * oldDeviation + OldVariance;
            NewVariance = newDeviation * newDeviation + NewVariance;
        }

        if (view_.detailOption() && ShuffleCount <= ListedPasses)
            view_.appendResult(DetailLine(arrays_.OldDeck));
        if (view_.varianceOption() && ShuffleCount <= ListedPasses)
            view_.appendResult(VarianceLine(ShuffleCount, OldVariance, NewVariance, separator_));
        view_.setMeanText(meanText_);
        view_.setCountText(CountText(ShuffleCount));
        view_.setVarianceText(VarianceText(OldVariance, NewVariance, separator_));
        view_.processEvents();
    }

    ExperimentView& view_;
    ExperimentArrays& arrays_;
    const std::string& separator_;
    std::int32_t ShuffleCount = 0;
    Extended ExpectedMean = 0;
    std::string meanText_;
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

void RunExperiment(ExperimentView& view, ExperimentArrays& arrays,
                   const std::string& decimalSeparator)
{
    Run(view, arrays, decimalSeparator).execute();
}
