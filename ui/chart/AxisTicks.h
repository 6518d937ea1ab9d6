// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartAxis.h"

#include <vector>

// Where an axis gets its labels, tick marks and grid lines: at the multiples of a step
// of 1, 2 or 5 times a power of ten that lie in the range, the step being the smallest
// that keeps neighbouring labels at least minimumSpacing pixels apart on an axis of
// the given length. Labels show at most three decimals, so the step is never below
// 0.001, and an axis that spans at least one unit steps by whole numbers, since the
// chart's data (deck positions, card values) reads best that way.
class AxisTicks {
public:
    static constexpr int MaximumCount = 1000;

    // No ticks for a non-finite range or an axis without pixels; one for a collapsed range.
    static AxisTicks choose(AxisRange range, double pixels, double minimumSpacing);

    double step() const { return step_; }
    const std::vector<double>& values() const { return values_; }

private:
    double step_ = 0.0;
    std::vector<double> values_;
};
