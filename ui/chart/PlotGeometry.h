// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartAxis.h"

// Widget pixels, free of any toolkit.
struct PixelPoint {
    int x = 0;
    int y = 0;
};

// The plot area: the pixels from left to right and top to bottom, edges included (the
// frame lies on them). Empty when right <= left or bottom <= top.
struct PlotRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(PixelPoint p) const
    {
        return !isEmpty() && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    friend bool operator==(const PlotRect&, const PlotRect&) = default;
};

// Maps values linearly onto the plot area: the horizontal minimum at the left edge, the
// maximum at the right edge; the vertical minimum at the bottom edge, the maximum at the
// top. A collapsed range maps every value to its start edge.
class PlotMapping {
public:
    PlotMapping(PlotRect plot, AxisRange horizontal, AxisRange vertical);

    double pixelX(double x) const;
    double pixelY(double y) const;
    double valueX(double px) const;
    double valueY(double py) const;
    // Value change per pixel of pointer movement along each axis.
    double valuePerPixelX() const;
    double valuePerPixelY() const;

    const PlotRect& plot() const { return plot_; }

private:
    PlotRect plot_;
    AxisRange horizontal_;
    AxisRange vertical_;
};
