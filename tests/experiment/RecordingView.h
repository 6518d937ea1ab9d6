// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ExperimentView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A fake window: answers the run's reads from its fields, keeps what the run shows, and
// logs every call by name so tests can check their order.
class RecordingView final : public ExperimentView {
public:
    // Inputs.
    std::int32_t deckSizeValue = 50;
    std::int32_t targetValue = 500;
    bool reset = true;
    bool detail = false;
    bool variance = false;
    bool refuseMaximum = false;
    // Runs inside "let pending events run", as the window's other handlers would.
    std::function<void(RecordingView&)> onProcessEvents;

    // State the run leaves.
    std::int32_t Tag = 0;
    bool stopVisible = false;
    double chartMaximum = 52;
    std::vector<double> oldLine, newLine;
    std::vector<std::string> results;
    std::string meanText, countText, varianceText;
    PassFigures figures;
    std::string significanceText; // SignificanceText of `figures`, with a point
    int passes = 0;
    std::vector<std::string> log;

    std::int32_t deckSize() override;
    void setChartMaximum(double maximum) override;
    void clearStopFlag() override;
    void showStopButton() override;
    void clearResults() override;
    std::int32_t stopFlag() override;
    std::int32_t shuffleTarget() override;
    bool resetOption() override;
    void clearLine(ChartLine line) override;
    void appendPoint(ChartLine line, double y) override;
    bool detailOption() override;
    void appendResult(const std::string& text) override;
    bool varianceOption() override;
    void setMeanText(const std::string& text) override;
    void setCountText(const std::string& text) override;
    void setVarianceText(const std::string& text) override;
    void setPassFigures(const PassFigures& figures) override;
    void processEvents() override;
    void hideStopButton() override;
};
