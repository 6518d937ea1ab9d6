// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PlotGeometry.h"

// Converts between values and pixels with one linear formula per axis and its inverse, using the
// plot area and ranges copied at construction. Nothing is clamped, so points outside the plot area
// extrapolate.
PlotMapping::PlotMapping(PlotRect plot, AxisRange horizontal, AxisRange vertical)
    : plot_(plot)
    , horizontal_(horizontal)
    , vertical_(vertical)
{
}

double PlotMapping::pixelX(double x) const
{
    const double span = horizontal_.maximum - horizontal_.minimum;
    // Dividing by a zero span would give NaN or infinity.
    if (span == 0.0)
        return plot_.left;
    return plot_.left + (x - horizontal_.minimum) * (plot_.right - plot_.left) / span;
}

double PlotMapping::pixelY(double y) const
{
    const double span = vertical_.maximum - vertical_.minimum;
    if (span == 0.0)
        return plot_.bottom;
    return plot_.bottom - (y - vertical_.minimum) * (plot_.bottom - plot_.top) / span;
}

double PlotMapping::valueX(double px) const
{
    return horizontal_.minimum + (px - plot_.left) * valuePerPixelX();
}

double PlotMapping::valueY(double py) const
{
    // Measured up from the bottom edge: with top 0, bottom 100 and values 0 to 50, pixel 20 gives
    // 80 * 0.5 = 40, and pixelY(40) gives 20 again.
    return vertical_.minimum + (plot_.bottom - py) * valuePerPixelY();
}

double PlotMapping::valuePerPixelX() const
{
    if (plot_.isEmpty())
        return 0.0;
    return (horizontal_.maximum - horizontal_.minimum) / (plot_.right - plot_.left);
}

double PlotMapping::valuePerPixelY() const
{
    if (plot_.isEmpty())
        return 0.0;
    return (vertical_.maximum - vertical_.minimum) / (plot_.bottom - plot_.top);
}
