#pragma once

#include "LineProjection.h"

#include <cstddef>
#include <cstdint>
#include <span>

// 32-bit pixels, row after row; stride is the distance between rows, in pixels.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// Draws a solid, aliased polyline through points given in buffer pixels, with a square
// pen `thickness` pixels wide: each point lights the pixel it falls in, and the pen
// reaches right and down from there. Pixels outside the buffer are left alone.
//
// The chart draws its lines with this rather than with QPainter, whose aliased lines
// here cost some 20 ns a pixel: two lines of a pass took about half of its time budget.
void drawPolyline(PixelBuffer& buffer, std::span<const PlotPoint> points, std::uint32_t pixel,
                  int thickness);
