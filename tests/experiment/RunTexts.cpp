// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Prints everything fixed-seed runs show: each pass's texts, its chart points (as exact
// hexadecimal doubles) and its significance text, for a 52- and a 7-card deck, with the
// reset option on and off. The same program on every processor and with either Extended
// must print the same bytes.

#include "ExperimentRun.h"
#include "ExperimentTexts.h"
#include "ExperimentView.h"
#include "RandomSource.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

class PrintingView final : public ExperimentView {
public:
    PrintingView(std::int32_t deckSize, bool reset)
        : deckSize_(deckSize)
        , reset_(reset)
    {
    }

    std::int32_t deckSize() override { return deckSize_; }
    void setChartMaximum(double maximum) override { std::printf("maximum %a\n", maximum); }
    void clearStopFlag() override {}
    void showStopButton() override {}
    void clearResults() override {}
    std::int32_t stopFlag() override { return 0; }
    std::int32_t shuffleTarget() override { return 2000; }
    bool resetOption() override { return reset_; }
    void clearLine(ChartLine) override {}
    void appendPoint(ChartLine line, double y) override
    {
        std::printf(line == ChartLine::Old ? "old %a\n" : "new %a\n", y);
    }
    bool detailOption() override { return true; }
    void appendResult(const std::string& text) override { std::printf("%s\n", text.c_str()); }
    bool varianceOption() override { return true; }
    void setMeanText(const std::string& text) override { std::printf("%s\n", text.c_str()); }
    void setCountText(const std::string& text) override { std::printf("%s\n", text.c_str()); }
    void setVarianceText(const std::string& text) override { std::printf("%s\n", text.c_str()); }
    void setPassFigures(const PassFigures& figures) override
    {
        std::printf("%s\n", SignificanceText(figures, ",").c_str());
    }
    void processEvents() override {}
    void hideStopButton() override {}

private:
    std::int32_t deckSize_;
    bool reset_;
};

} // namespace

int main()
{
    for (const std::int32_t deckSize : {52, 7}) {
        for (const bool reset : {true, false}) {
            std::printf("== %d cards, reset %s\n", static_cast<int>(deckSize),
                        reset ? "on" : "off");
            SeedRandom(20240917);
            PrintingView view(deckSize, reset);
            ExperimentArrays arrays;
            RunExperiment(view, arrays, ".");
        }
    }
    return 0;
}
