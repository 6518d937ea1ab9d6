// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ExactTheory.h"

#include <optional>
#include <vector>

struct PositionTally;
class QAction;
class TChart;
class TLineSeries;

// The chart's dashed lines of the exact expected average per position, one per method,
// shown while the chart menu's Show Exact Expectation is checked (that item holds the
// state). They follow the run's tally: the expectation over the passes done so far, so
// with the reset option off they move towards the fair mean pass by pass. The figures
// are the core's (RunExpectation::expectedAverages); this only hands them to the chart.
class ExactLines {
public:
    // Adds the two lines to `chart`, after its own, in the colours of `oldLine` and
    // `newLine`; `tally` and `toggle` must outlive this.
    ExactLines(TChart& chart, const TLineSeries& oldLine, const TLineSeries& newLine,
               const PositionTally& tally, QAction& toggle);

    ExactLines(const ExactLines&) = delete;
    ExactLines& operator=(const ExactLines&) = delete;

    // The tally was started afresh (perhaps for another deck size), or gained a pass.
    void tallyChanged();

    const TLineSeries& oldLine() const { return *old_; }
    const TLineSeries& newLine() const { return *new_; }

private:
    void setShown(bool shown);
    // Hands the chart the expectation for the tally as it stands, if it differs from
    // what the lines hold: with the reset option on it is the same every pass.
    void refill();

    const PositionTally& tally_;
    QAction& toggle_;
    TLineSeries* old_;
    TLineSeries* new_;
    // Made when first shown for a deck size (about 2 ms at 52 cards), kept while it holds.
    std::optional<ExactTheory> theory_;
    std::vector<double> oldAverages_;
    std::vector<double> newAverages_;
};
