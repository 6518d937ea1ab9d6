// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PlotGeometry.h"

#include <optional>

class ChartModel;

enum class DragButton { Left, Right, Other };

// The zoom rectangle as dragged: from where the button went down to the pointer.
struct ZoomRectangle {
    PixelPoint start;
    PixelPoint end;
};

// What a mouse event changed, so the widget knows how much to repaint.
enum class DragEffect {
    None, // nothing visible
    Overlay, // only the zoom rectangle drawn over the picture
    Axes, // the axis ranges: the picture is out of date
};

// Zoom and pan with the mouse, acting on a ChartModel:
// - a left drag that starts inside the plot area shows a rectangle; released more than
//   16 pixels both ways from its start, it zooms when released to the right of and below
//   the start and undoes the zoom anywhere else; a smaller drag does nothing;
// - a right drag that starts inside the plot area moves both axes with the pointer until
//   the button is released or the pointer leaves the plot area.
// Each call takes the plot area as it is now, since moving an axis can change its labels
// and so the plot area itself.
class MouseDrag {
public:
    static constexpr int ZoomThreshold = 16;

    explicit MouseDrag(ChartModel& model)
        : model_(model)
    {
    }

    DragEffect press(DragButton button, PixelPoint at, const PlotRect& plot);
    DragEffect move(PixelPoint to, const PlotRect& plot);
    DragEffect release(DragButton button, PixelPoint at, const PlotRect& plot);

    bool active() const { return mode_ != Mode::Idle; }
    // The rectangle to draw while a zoom drag is under way.
    std::optional<ZoomRectangle> zoomRectangle() const;

private:
    enum class Mode { Idle, Zooming, Panning };

    PlotMapping mapping(const PlotRect& plot) const;
    DragEffect finishZoom(PixelPoint at, const PlotRect& plot);

    ChartModel& model_;
    Mode mode_ = Mode::Idle;
    PixelPoint start_;
    PixelPoint last_;
};
