// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "PlotGeometry.h"

#include <optional>

// Whether a right button press and its release make a click, which opens the chart's
// menu, rather than a drag, which pans: the pointer stays within the zoom threshold
// (MouseDrag::ZoomThreshold) of where the button went down, both ways, all along.
class RightClick {
public:
    void press(PixelPoint at);
    void move(PixelPoint to);
    // True for a click; either way the press is over.
    bool release(PixelPoint at);

private:
    std::optional<PixelPoint> start_;
    bool strayed_ = false;
};
