#include "LineRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The pixel a coordinate falls in. Callers clip their lines first; holding stray points
// next to the buffer keeps the integer stepping below from overflowing or running long.
int pixelOf(double coordinate, int size) {
    const double limited = std::clamp(std::floor(coordinate), -1.0, static_cast<double>(size));
    return static_cast<int>(limited);
}

void plot(PixelBuffer& buffer, int x, int y, std::uint32_t pixel, int thickness) {
    const int right = std::min(x + thickness, buffer.width);
    const int bottom = std::min(y + thickness, buffer.height);
    for (int row = std::max(y, 0); row < bottom; ++row) {
        std::uint32_t* line = buffer.pixels + row * buffer.stride;
        for (int column = std::max(x, 0); column < right; ++column) line[column] = pixel;
    }
}

// Bresenham's line, both ends included.
void drawSegment(PixelBuffer& buffer, PlotPoint from, PlotPoint to, std::uint32_t pixel,
                 int thickness) {
    int x = pixelOf(from.x, buffer.width);
    int y = pixelOf(from.y, buffer.height);
    const int endX = pixelOf(to.x, buffer.width);
    const int endY = pixelOf(to.y, buffer.height);
    const int dx = std::abs(endX - x);
    const int dy = -std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1;
    const int stepY = y < endY ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(buffer, x, y, pixel, thickness);
        if (x == endX && y == endY) return;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace

void drawPolyline(PixelBuffer& buffer, std::span<const PlotPoint> points, std::uint32_t pixel,
                  int thickness) {
    if (buffer.pixels == nullptr || thickness < 1) return;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!std::isfinite(points[i - 1].x) || !std::isfinite(points[i - 1].y) ||
            !std::isfinite(points[i].x) || !std::isfinite(points[i].y))
            continue;
        drawSegment(buffer, points[i - 1], points[i], pixel, thickness);
    }
}
