// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChartModel.h"

#include "AxisRangeError.h"

#include <algorithm>
#include <utility>

namespace {

// Holds the chart's lines and works out which x and y ranges are on view. The bottom range is
// computed from the points at each call, except for an end that is fixed, while the left range is
// read as stored. Zooming and panning save both axes before replacing either, and only if nothing
// is saved yet, so one undo returns to the state before the first of them, however many followed.
AxisRange ordered(AxisRange range)
{
    const auto [low, high] = std::minmax(range.minimum, range.maximum);
    return {low, high};
}

} // namespace

ChartModel::ChartModel() = default;

SeriesData& ChartModel::addSeries(std::string title, ChartColor color, LineKind kind)
{
    return series_.emplace_back(std::move(title), color, kind);
}

AxisRange ChartModel::bottomRange() const
{
    std::optional<AxisRange> data;
    for (const SeriesData& line : series_) {
        // Reference lines don't stretch the axis: measured points over 0..10 and a reference up to
        // 52 give 0..10.
        if (line.points().empty() || line.isReference())
            continue;
        // Points are kept in ascending x, so the ends of a line are its extremes.
        const AxisRange extent{line.points().front().x, line.points().back().x};
        data = data ? AxisRange{std::min(data->minimum, extent.minimum),
                                std::max(data->maximum, extent.maximum)}
                    : extent;
    }
    const AxisRange spanned = data.value_or(AxisRange{});
    return {bottom_.followsMinimum() ? spanned.minimum : bottom_.range.minimum,
            bottom_.followsMaximum() ? spanned.maximum : bottom_.range.maximum};
}

void ChartModel::setLeftFixedRange(AxisRange range)
{
    left_ = ChartAxis::fixed(range);
}

bool ChartModel::setLeftMaximum(double maximum)
{
    // Written so that a NaN maximum is refused as well.
    if (!(maximum >= left_.range.minimum))
        throw AxisRangeError("Axis Maximum Value must be >= Minimum");
    if (maximum == left_.range.maximum)
        return false;
    left_.range.maximum = maximum;
    return true;
}

void ChartModel::rememberAxes()
{
    if (!remembered_)
        remembered_ = AxesState{left_, bottom_};
}

void ChartModel::zoom(AxisRange bottom, AxisRange left)
{
    rememberAxes();
    bottom_ = ChartAxis::fixed(ordered(bottom));
    left_ = ChartAxis::fixed(ordered(left));
}

void ChartModel::pan(double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return;
    rememberAxes();
    if (dx != 0.0) {
        // Starts from the range on view, so an axis still following the data becomes fixed: 0..10
        // moved by 3 is 3..13.
        const AxisRange now = bottomRange();
        bottom_ = ChartAxis::fixed(ordered({now.minimum + dx, now.maximum + dx}));
    }
    if (dy != 0.0) {
        const AxisRange now = leftRange();
        left_ = ChartAxis::fixed(ordered({now.minimum + dy, now.maximum + dy}));
    }
}

bool ChartModel::undoZoom()
{
    if (!remembered_)
        return false;
    // Both axes come back whole, so a left range set while zoomed is replaced too.
    left_ = remembered_->left;
    bottom_ = remembered_->bottom;
    remembered_.reset();
    return true;
}
