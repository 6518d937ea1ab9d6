// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "LineBand.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this distance from the plot area the clipped end of a segment may be off by
// more than a fraction of a pixel (doubles keep some 16 digits).
constexpr double Far = 1e12;

// A clipped end can come out a hair before the plot area's left or top edge and fall in
// the pixel before it; half a pixel stands for that hair. After the right or bottom edge
// it stays in the edge's own pixel.
constexpr double ClipSlack = 0.5;

} // namespace

void LineBand::add(PlotPoint point, const PlotRect& plot)
{
    // An empty plot area shows no line, and would leave clamp below without a range.
    if (plot.isEmpty() || !std::isfinite(point.x) || !std::isfinite(point.y))
        return;
    if (point.x < plot.left - Far || point.x > plot.right + Far || point.y < plot.top - Far
        || point.y > plot.bottom + Far)
        wild_ = true;
    const double x = std::clamp(point.x, plot.left - ClipSlack, static_cast<double>(plot.right));
    const double y = std::clamp(point.y, plot.top - ClipSlack, static_cast<double>(plot.bottom));
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
}

void LineBand::add(const LineBand& other)
{
    left_ = std::min(left_, other.left_);
    right_ = std::max(right_, other.right_);
    top_ = std::min(top_, other.top_);
    bottom_ = std::max(bottom_, other.bottom_);
    wild_ = wild_ || other.wild_;
}

PixelBox LineBand::pixels(double scale, int thickness) const
{
    if (!(left_ <= right_) || !(scale > 0.0) || thickness < 1)
        return {};
    // drawPolyline lights the device pixel a point falls in and reaches right and down by
    // the rest of the pen; each device pixel lies in the plot pixel that holds its start.
    const auto first = [scale](double at) {
        return static_cast<int>(std::floor(std::floor(at * scale) / scale));
    };
    const auto last = [scale, thickness](double at) {
        return static_cast<int>(std::floor((std::floor(at * scale) + thickness - 1) / scale));
    };
    PixelBox box{first(left_), first(top_), last(right_), last(bottom_)};
    if (scale != std::floor(scale)) {
        // Between fractional scales the window system rounds an area to device pixels
        // either way: a pixel more on each side.
        box.left -= 1;
        box.top -= 1;
        box.right += 1;
        box.bottom += 1;
    }
    return box;
}
