// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "LineProjection.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

// Projects each pair of neighbouring points to pixels, drops the pair if an end is not finite, and
// cuts the segment to the plot area. What is left goes to addSegment, which extends the last run
// or opens a new one. Runs hold indices into the point buffer, so both vectors are refilled
// together.
bool isFinite(PlotPoint p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Liang–Barsky: the part of the segment inside the rectangle, if any.
std::optional<std::pair<PlotPoint, PlotPoint>> clipped(PlotPoint a, PlotPoint b, const PlotRect& r)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0.0;
    double t1 = 1.0;
    // An inside point a + t * (b - a) meets p * t <= q for each edge. Negative p raises the entry
    // t0, positive p lowers the exit t1. From x = -10 to 10 with left at 0, p is -20 and q is -10,
    // so t0 becomes 0.5 and the start moves to x = 0.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.top, r.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt; // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1)
                return std::nullopt;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return std::nullopt;
            if (t < t1)
                t1 = t;
        }
    }
    // An unclipped end is passed on unchanged, since addSegment joins segments only where their
    // ends are exactly equal.
    const PlotPoint from = t0 > 0.0 ? PlotPoint{a.x + t0 * dx, a.y + t0 * dy} : a;
    const PlotPoint to = t1 < 1.0 ? PlotPoint{a.x + t1 * dx, a.y + t1 * dy} : b;
    // Coordinates near the largest doubles can overflow the differences above.
    if (!isFinite(from) || !isFinite(to))
        return std::nullopt;
    return std::pair{from, to};
}

} // namespace

void LineProjection::project(const SeriesData& line, const PlotMapping& mapping)
{
    points_.clear();
    runs_.clear();
    if (mapping.plot().isEmpty())
        return;
    const std::vector<ChartPoint>& source = line.points();
    for (std::size_t i = 1; i < source.size(); ++i) {
        const PlotPoint a{mapping.pixelX(source[i - 1].x), mapping.pixelY(source[i - 1].y)};
        const PlotPoint b{mapping.pixelX(source[i].x), mapping.pixelY(source[i].y)};
        if (!isFinite(a) || !isFinite(b))
            continue;
        if (const auto part = clipped(a, b, mapping.plot()))
            addSegment(part->first, part->second, line.drawnColor(source[i]));
    }
}

void LineProjection::addSegment(PlotPoint from, PlotPoint to, ChartColor color)
{
    // A colour change repeats the shared point: two joined segments give one run [0, 3) in one
    // colour, but [0, 2) and [2, 4) in two.
    const bool continues = !runs_.empty() && runs_.back().color == color && points_.back() == from;
    if (!continues) {
        runs_.push_back({color, points_.size(), points_.size()});
        points_.push_back(from);
    }
    points_.push_back(to);
    runs_.back().end = points_.size();
}
