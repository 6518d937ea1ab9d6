// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PassFigures.h"

#include <cstdint>
#include <string>

// The chart's two lines: the old shuffle's and the new shuffle's averages.
enum class ChartLine { Old, New };

// Everything a run asks of the window, in the order a run first uses it. The run reads
// its inputs and shows its progress only through these operations, so any supplier
// (the real window, a recording fake in the tests) can drive it.
class ExperimentView {
public:
    virtual ~ExperimentView() = default;

    virtual std::int32_t deckSize() = 0; // 1
    // Throws AxisRangeError when the maximum lies below the axis's minimum.
    virtual void setChartMaximum(double maximum) = 0; // 2
    virtual void clearStopFlag() = 0; // 3
    virtual void showStopButton() = 0; // 4
    virtual void clearResults() = 0; // 5
    virtual std::int32_t stopFlag() = 0; // 6
    virtual std::int32_t shuffleTarget() = 0; // 7
    virtual bool resetOption() = 0; // 8
    virtual void clearLine(ChartLine line) = 0; // 9
    virtual void appendPoint(ChartLine line, double y) = 0; // 10
    virtual bool detailOption() = 0; // 11
    virtual void appendResult(const std::string& text) = 0; // 12
    virtual bool varianceOption() = 0; // 13
    virtual void setMeanText(const std::string& text) = 0; // 14
    virtual void setCountText(const std::string& text) = 0; // 15
    virtual void setVarianceText(const std::string& text) = 0; // 16
    virtual void setPassFigures(const PassFigures& figures) = 0; // 17
    virtual void processEvents() = 0; // 18
    virtual void hideStopButton() = 0; // 19
};
