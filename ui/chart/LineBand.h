// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "LineProjection.h"
#include "PlotGeometry.h"

#include <limits>

// Pixels from left to right and top to bottom, edges included; empty when right < left.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool isEmpty() const { return right < left || bottom < top; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Where a line through some points can put ink: the box around the points, in plot
// pixels, held to the plot area as the line is clipped to it. The chart's picture keeps
// one per line while points are added, so that a repaint can be asked for just there; it
// costs a few comparisons a point and allocates nothing.
class LineBand {
public:
    void clear() { *this = LineBand(); }
    // A point that is not finite is left out: the line leaves a gap there.
    void add(PlotPoint point, const PlotRect& plot);
    void add(const LineBand& other);

    bool isEmpty() const { return !wild_ && !(left_ <= right_); }
    // Whether every point of `other` lies within this band, so that its lines can put
    // ink nowhere this band's cannot.
    bool holds(const LineBand& other) const
    {
        if (wild_ || other.isEmpty())
            return true;
        return !other.wild_ && left_ <= other.left_ && right_ >= other.right_ && top_ <= other.top_
            && bottom_ >= other.bottom_;
    }
    // A point so far outside the plot area that clipping its segment loses the precision
    // of a pixel: that line may put ink anywhere in the picture.
    bool isWild() const { return wild_; }

    // The plot pixels drawPolyline can write for the band's lines when they are drawn at
    // `scale` device pixels per plot pixel with a pen `thickness` device pixels wide.
    // Meaningless for a wild band.
    PixelBox pixels(double scale, int thickness) const;

private:
    double left_ = std::numeric_limits<double>::infinity();
    double top_ = std::numeric_limits<double>::infinity();
    double right_ = -std::numeric_limits<double>::infinity();
    double bottom_ = -std::numeric_limits<double>::infinity();
    bool wild_ = false;
};
