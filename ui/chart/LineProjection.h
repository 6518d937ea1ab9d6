// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PlotGeometry.h"
#include "SeriesData.h"

#include <cstddef>
#include <vector>

struct PlotPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

// A stretch of a line to draw as one polyline: points [begin, end) of the projection.
struct LineRun {
    ChartColor color = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    friend bool operator==(const LineRun&, const LineRun&) = default;
};

// A line in plot pixels, clipped to the plot area and cut into polylines of one colour.
// Each segment takes the colour of the point it leads to. A point whose value is not
// finite leaves a gap, so no coordinate handed to the painter is ever NaN, infinite or
// far outside the plot area. The buffers are kept between calls, so projecting a line of
// the same size again allocates nothing.
class LineProjection {
public:
    void project(const SeriesData& line, const PlotMapping& mapping);

    const std::vector<PlotPoint>& points() const { return points_; }
    const std::vector<LineRun>& runs() const { return runs_; }

private:
    void addSegment(PlotPoint from, PlotPoint to, ChartColor color);

    std::vector<PlotPoint> points_;
    std::vector<LineRun> runs_;
};
