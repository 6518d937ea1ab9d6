// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "AxisTicks.h"

#include <algorithm>
#include <cmath>

namespace {

double niceStepAtLeast(double raw)
{
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * decade >= raw)
            return factor * decade;
    return 10.0 * decade;
}

} // namespace

AxisTicks AxisTicks::choose(AxisRange range, double pixels, double minimumSpacing)
{
    AxisTicks ticks;
    const double span = range.maximum - range.minimum;
    if (!std::isfinite(span) || !(pixels > 0.0) || span < 0.0)
        return ticks;
    if (span == 0.0) {
        ticks.values_.push_back(range.minimum);
        return ticks;
    }
    double step = std::max(0.001, span * std::max(minimumSpacing, 1.0) / pixels);
    if (span >= 1.0)
        step = std::max(step, 1.0);
    step = niceStepAtLeast(step);

    // A hair of slack, so that an end that is a multiple of the step (0.2 for a step of
    // 0.05, say) is not lost to rounding in the division.
    constexpr double Slack = 1e-9;
    const double first = std::ceil(range.minimum / step - Slack);
    const double last = std::floor(range.maximum / step + Slack);
    if (!std::isfinite(first) || !std::isfinite(last))
        return ticks;
    ticks.step_ = step;
    for (double k = first; k <= last && ticks.values_.size() < MaximumCount; ++k)
        ticks.values_.push_back(k * step + 0.0); // + 0.0 turns -0 into 0
    return ticks;
}
