// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ExactLines.h"

#include "PositionTally.h"
#include "TChart.h"

#include <QAction>
#include <QObject>

#include <algorithm>
#include <cstddef>

namespace {

// Sets `line` to `values` unless it holds them already; returns whether it changed.
bool setPoints(TLineSeries& line, const std::vector<double>& values)
{
    if (static_cast<std::size_t>(line.Count()) == values.size()) {
        bool same = true;
        // The first differing value ends the comparison; an empty line and no values count as the
        // same.
        for (std::size_t i = 0; same && i < values.size(); ++i)
            same = line.YValue(static_cast<int>(i)) == values[i];
        if (same)
            return false;
    }
    line.Clear();
    for (const double value : values)
        line.Add(value);
    return true;
}

} // namespace

ExactLines::ExactLines(TChart& chart, const TLineSeries& oldLine, const TLineSeries& newLine,
                       const PositionTally& tally, QAction& toggle)
    : tally_(tally)
    , toggle_(toggle)
    , old_(chart.addReferenceSeries(oldLine.Title() + QStringLiteral(", exact"),
                                    oldLine.SeriesColor()))
    , new_(chart.addReferenceSeries(newLine.Title() + QStringLiteral(", exact"),
                                    newLine.SeriesColor()))
{
    // With the chart as context, the connection ends when either the chart or the action goes.
    QObject::connect(&toggle_, &QAction::toggled, &chart, [this](bool on) { setShown(on); });
}

void ExactLines::tallyChanged()
{
    // Hidden lines may go stale, since showing them refills them first.
    if (toggle_.isChecked())
        refill();
}

void ExactLines::setShown(bool shown)
{
    // Filled before being shown, so neither line appears with the figures of an earlier tally.
    if (shown)
        refill();
    old_->SetShown(shown);
    new_->SetShown(shown);
}

void ExactLines::refill()
{
    // A tally without a deck empties both averages, which makes setPoints clear the lines.
    const std::int32_t n = tally_.deckSize();
    if (n <= 0) { // before the first Start: nothing to expect yet
        oldAverages_.clear();
        newAverages_.clear();
    } else {
        // The theory is built from the deck size alone, so passes at 52 cards reuse one, and a
        // change to 40 replaces it.
        if (!theory_ || theory_->deckSize() != n)
            theory_.emplace(n);
        // Both get one slot per position before they are filled: 52 cards give 52 values.
        const auto size = static_cast<std::size_t>(n);
        oldAverages_.resize(size);
        newAverages_.resize(size);
        theory_->Old.expectedAverages(tally_.Depths, oldAverages_);
        theory_->New.expectedAverages(tally_.Depths, newAverages_);
    }
    setPoints(*old_, oldAverages_);
    setPoints(*new_, newAverages_);
}
