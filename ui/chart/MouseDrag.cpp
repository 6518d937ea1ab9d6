// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "MouseDrag.h"

#include "ChartModel.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

// Runs a drag as a small state machine: press leaves Idle for zooming or panning, move updates it,
// and release or leaving the plot area while panning ends it. Panning changes the model at every
// move, zooming only on release. The mapping is rebuilt from the model's current ranges each time
// it is needed, because the drag itself changes them.
bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

PlotMapping MouseDrag::mapping(const PlotRect& plot) const
{
    return PlotMapping(plot, model_.bottomRange(), model_.leftRange());
}

DragEffect MouseDrag::press(DragButton button, PixelPoint at, const PlotRect& plot)
{
    // A second button pressed during a drag is ignored, so it cannot move the start point or
    // switch the mode.
    if (mode_ != Mode::Idle || button == DragButton::Other || !plot.contains(at))
        return DragEffect::None;
    mode_ = button == DragButton::Left ? Mode::Zooming : Mode::Panning;
    start_ = last_ = at;
    return mode_ == Mode::Zooming ? DragEffect::Overlay : DragEffect::None;
}

DragEffect MouseDrag::move(PixelPoint to, const PlotRect& plot)
{
    switch (mode_) {
    case Mode::Idle:
        return DragEffect::None;
    case Mode::Zooming:
        last_ = to;
        return DragEffect::Overlay;
    case Mode::Panning:
        break;
    }
    if (!plot.contains(to)) {
        mode_ = Mode::Idle;
        return DragEffect::None;
    }
    const PlotMapping map = mapping(plot);
    // The picture follows the pointer: dragging right shows smaller x, dragging down
    // (growing pixel y) shows larger y.
    const double dx = -(to.x - last_.x) * map.valuePerPixelX();
    const double dy = (to.y - last_.y) * map.valuePerPixelY();
    // Each move pans by the distance from the previous one, not from the start. With 0 to 100
    // across 200 pixels, 10 pixels to the right pans x by -5.
    last_ = to;
    if (!allFinite({dx, dy}) || (dx == 0.0 && dy == 0.0))
        return DragEffect::None;
    model_.pan(dx, dy);
    return DragEffect::Axes;
}

DragEffect MouseDrag::release(DragButton button, PixelPoint at, const PlotRect& plot)
{
    if (mode_ == Mode::Zooming && button == DragButton::Left)
        return finishZoom(at, plot);
    if (mode_ == Mode::Panning && button == DragButton::Right)
        mode_ = Mode::Idle;
    return DragEffect::None;
}

DragEffect MouseDrag::finishZoom(PixelPoint at, const PlotRect& plot)
{
    mode_ = Mode::Idle;
    const int dx = at.x - start_.x;
    const int dy = at.y - start_.y;
    // One short side is enough to cancel: 40 by 16 pixels does nothing. Overlay is still returned
    // so that the rectangle disappears.
    if (std::abs(dx) <= ZoomThreshold || std::abs(dy) <= ZoomThreshold)
        return DragEffect::Overlay;
    if (dx < 0 || dy < 0)
        return model_.undoZoom() ? DragEffect::Axes : DragEffect::Overlay;

    const PlotMapping map = mapping(plot);
    // Both distances are positive here, so ascending axis ranges stay ascending. The release point
    // may lie outside the plot area, which gives values beyond the present range.
    const AxisRange bottom{map.valueX(start_.x), map.valueX(at.x)};
    // Pixel y grows downwards, so the release point holds the smaller value.
    const AxisRange left{map.valueY(at.y), map.valueY(start_.y)};
    if (!allFinite({bottom.minimum, bottom.maximum, left.minimum, left.maximum}))
        return DragEffect::Overlay;
    model_.zoom(bottom, left);
    return DragEffect::Axes;
}

std::optional<ZoomRectangle> MouseDrag::zoomRectangle() const
{
    if (mode_ != Mode::Zooming)
        return std::nullopt;
    return ZoomRectangle{start_, last_};
}
