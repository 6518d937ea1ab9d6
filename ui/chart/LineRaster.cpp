// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "LineRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The pixel a coordinate falls in. Callers clip their lines first; holding stray points
// next to the buffer keeps the integer stepping below from overflowing or running long.
int pixelOf(double coordinate, int size)
{
    const double limited = std::clamp(std::floor(coordinate), -1.0, static_cast<double>(size));
    return static_cast<int>(limited);
}

struct Pen {
    PixelBuffer& buffer;
    std::uint32_t pixel;
    int thickness;
    std::vector<SavedPixel>& saved;
    int dash = 0;
    int step = 0; // along the polyline, for the dashes

    void put(int x, int y)
    {
        const std::ptrdiff_t offset = y * buffer.stride + x;
        saved.push_back({offset, buffer.pixels[offset]});
        buffer.pixels[offset] = pixel;
    }

    void plot(int x, int y)
    {
        // The pen reaches thickness - 1 pixels past a dash's last step: those are taken
        // off the dash, so that along a straight run dashes and gaps light and leave
        // `dash` pixels each.
        if (dash > 0 && step++ % (2 * dash) >= std::max(dash - thickness + 1, 1))
            return;
        if (thickness == 1) {
            if (x >= 0 && x < buffer.width && y >= 0 && y < buffer.height)
                put(x, y);
            return;
        }
        const int right = std::min(x + thickness, buffer.width);
        const int bottom = std::min(y + thickness, buffer.height);
        for (int row = std::max(y, 0); row < bottom; ++row)
            for (int column = std::max(x, 0); column < right; ++column)
                put(column, row);
    }
};

// One pixel per step along the longer direction, both ends included. The position along
// the shorter one is kept in 32.32 fixed point, half a pixel ahead so that truncating it
// rounds; unlike Bresenham's error term this needs no branch per step that the processor
// could mispredict.
// `joined`: the segment goes on from the last one, whose end pixel is its first; that
// pixel is not drawn again, so that a dash runs on across the point unbroken.
void drawSegment(Pen& pen, PlotPoint from, PlotPoint to, bool joined)
{
    const int x0 = pixelOf(from.x, pen.buffer.width);
    const int y0 = pixelOf(from.y, pen.buffer.height);
    const int x1 = pixelOf(to.x, pen.buffer.width);
    const int y1 = pixelOf(to.y, pen.buffer.height);
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    constexpr std::int64_t One = std::int64_t{1} << 32;
    std::int64_t x = x0 * One + One / 2;
    std::int64_t y = y0 * One + One / 2;
    const std::int64_t stepX = steps == 0 ? 0 : (x1 - x0) * One / steps;
    const std::int64_t stepY = steps == 0 ? 0 : (y1 - y0) * One / steps;
    if (joined) {
        x += stepX;
        y += stepY;
    }
    for (int i = joined ? 1 : 0; i <= steps; ++i, x += stepX, y += stepY)
        pen.plot(static_cast<int>(x >> 32), static_cast<int>(y >> 32));
}

} // namespace

void drawPolyline(PixelBuffer& buffer, std::span<const PlotPoint> points, std::uint32_t pixel,
                  int thickness, std::vector<SavedPixel>& saved, int dash)
{
    if (buffer.pixels == nullptr || thickness < 1)
        return;
    Pen pen{buffer, pixel, thickness, saved, std::max(dash, 0)};
    bool joined = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!std::isfinite(points[i - 1].x) || !std::isfinite(points[i - 1].y)
            || !std::isfinite(points[i].x) || !std::isfinite(points[i].y)) {
            joined = false;
            continue;
        }
        drawSegment(pen, points[i - 1], points[i], joined);
        joined = true;
    }
}

void restorePixels(PixelBuffer& buffer, const std::vector<SavedPixel>& saved)
{
    for (auto it = saved.rbegin(); it != saved.rend(); ++it)
        buffer.pixels[it->offset] = it->value;
}
