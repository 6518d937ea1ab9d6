// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PictureArea.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether pixel edge `at` falls on a device pixel edge. Scales such as 1.1 have no exact
// double, so products a rounding error off a whole number count as whole.
bool onDeviceEdge(int at, double scale)
{
    const double device = at * scale;
    return std::abs(device - std::round(device)) <= 1e-9 * std::max(1.0, device);
}

int deviceEdge(int at, double scale)
{
    return static_cast<int>(std::lround(at * scale));
}

struct Span {
    int first = 0;
    int last = -1;
    int deviceFirst = 0;
    int deviceLast = -1;
};

// [first, last] of [0, extent), widened to device pixel edges; extent > 0, first <= last.
Span alignedSpan(int first, int last, int extent, double scale)
{
    int begin = std::clamp(first, 0, extent - 1);
    int end = std::clamp(last, begin, extent - 1) + 1;
    while (begin > 0 && !onDeviceEdge(begin, scale))
        --begin;
    while (end < extent && !onDeviceEdge(end, scale))
        ++end;
    return {begin, end - 1, deviceEdge(begin, scale), deviceEdge(end, scale) - 1};
}

} // namespace

PictureArea alignedPictureArea(PixelBox wanted, int width, int height, double scale)
{
    if (wanted.isEmpty() || width <= 0 || height <= 0 || !(scale > 0.0) || !std::isfinite(scale))
        return {};
    if (wanted.right < 0 || wanted.bottom < 0 || wanted.left >= width || wanted.top >= height)
        return {};
    // Beyond this a device pixel no longer fits an int: no image could hold the area.
    constexpr double MostDevicePixels = 1 << 30;
    if (width * scale > MostDevicePixels || height * scale > MostDevicePixels)
        return {};
    const Span across = alignedSpan(wanted.left, wanted.right, width, scale);
    const Span down = alignedSpan(wanted.top, wanted.bottom, height, scale);
    if (across.deviceLast < across.deviceFirst || down.deviceLast < down.deviceFirst)
        return {}; // a scale so small that the widget holds no device pixel
    return {{across.first, down.first, across.last, down.last},
            {across.deviceFirst, down.deviceFirst, across.deviceLast, down.deviceLast}};
}
