// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Deck.h"
#include "ExperimentView.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// The view of a run with no window: answers the run's reads from the batch's settings,
// keeps the chart's two lines and the last pass's figures, and drops the texts, which the
// results make again from those figures. Its stop flag is set from outside (Ctrl+C)
// through `stopRequested`, read once a pass.
class BatchView final : public ExperimentView {
public:
    // Every ProgressInterval passes `progress` hears the count so far.
    static constexpr std::int32_t ProgressInterval = 1024;

    BatchView(std::int32_t deckSize, std::int32_t shuffles, bool reset,
              const std::atomic<bool>& stopRequested,
              std::function<void(std::int32_t passes)> progress = {});

    std::vector<double> oldLine() const { return oldLine_.values(); }
    std::vector<double> newLine() const { return newLine_.values(); }
    const PassFigures& lastPass() const { return lastPass_; }

    std::int32_t deckSize() override { return deckSize_; }
    void setChartMaximum(double) override {}
    void clearStopFlag() override {}
    void showStopButton() override {}
    void clearResults() override {}
    std::int32_t stopFlag() override
    {
        return stopRequested_.load(std::memory_order_relaxed) ? 1 : 0;
    }
    std::int32_t shuffleTarget() override { return shuffles_; }
    bool resetOption() override { return reset_; }
    void clearLine(ChartLine line) override { lineOf(line).size = 0; }
    void appendPoint(ChartLine line, double y) override { lineOf(line).append(y); }
    bool detailOption() override { return false; }
    void appendResult(const std::string&) override {}
    bool varianceOption() override { return false; }
    void setMeanText(const std::string&) override {}
    void setCountText(const std::string&) override {}
    void setVarianceText(const std::string&) override {}
    void setPassFigures(const PassFigures& figures) override { lastPass_ = figures; }
    void processEvents() override;
    void hideStopButton() override {}

private:
    // A chart line in place: a pass's points cost a store each, with no check of a
    // vector's capacity (which measured some 10 % of a batch pass).
    struct Line {
        std::array<double, MaxDeckSize> points{};
        std::size_t size = 0;

        void append(double y)
        {
            if (size < points.size()) [[likely]]
                points[size++] = y;
        }
        std::vector<double> values() const
        {
            return {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(size)};
        }
    };

    Line& lineOf(ChartLine line) { return line == ChartLine::Old ? oldLine_ : newLine_; }

    std::int32_t deckSize_;
    std::int32_t shuffles_;
    bool reset_;
    const std::atomic<bool>& stopRequested_;
    std::function<void(std::int32_t)> progress_;
    std::int32_t untilProgress_ = ProgressInterval;
    Line oldLine_;
    Line newLine_;
    PassFigures lastPass_;
};
