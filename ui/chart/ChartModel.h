// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartAxis.h"
#include "SeriesData.h"

#include <deque>
#include <optional>
#include <string>

// What the chart shows, free of any toolkit: its lines, the fixed left (y) axis, the
// automatic bottom (x) axis, and the axis state that a zoom or pan replaced.
//
// The left axis starts fixed at 0..52; nothing here makes it follow the data, so its
// range is always the stored one. The bottom axis spans the smallest to the largest x
// over every line (0..0 with no points) until a zoom or pan fixes it.
class ChartModel {
public:
    ChartModel();

    // The reference stays valid for the model's life.
    SeriesData& addSeries(std::string title, ChartColor color, LineKind kind = LineKind::Measured);
    const std::deque<SeriesData>& series() const { return series_; }

    const ChartAxis& leftAxis() const { return left_; }
    const ChartAxis& bottomAxis() const { return bottom_; }
    AxisRange leftRange() const { return left_.range; }
    AxisRange bottomRange() const;

    // As a stored setting is loaded: fixed, taken without any check.
    void setLeftFixedRange(AxisRange range);
    // Throws AxisRangeError, changing nothing, when maximum is not >= the current minimum.
    // Returns whether the maximum changed.
    bool setLeftMaximum(double maximum);

    // Mouse zoom and pan. Each axis end pair is set together without any check, the
    // smaller value first, and the axes concerned become fixed. The first zoom or pan
    // remembers both axes; undoZoom() restores them and returns whether it did anything.
    void zoom(AxisRange bottom, AxisRange left);
    // Moves the bottom axis by dx and the left axis by dy; an axis moved by 0 is left alone.
    void pan(double dx, double dy);
    bool undoZoom();
    bool zoomed() const { return remembered_.has_value(); }

private:
    struct AxesState {
        ChartAxis left;
        ChartAxis bottom;
    };
    void rememberAxes();

    std::deque<SeriesData> series_;
    ChartAxis left_ = ChartAxis::fixed({0.0, 52.0});
    ChartAxis bottom_ = ChartAxis::followingData();
    std::optional<AxesState> remembered_;
};
