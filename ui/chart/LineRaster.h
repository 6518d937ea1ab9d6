// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "LineProjection.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// 32-bit pixels, row after row; stride is the distance between rows, in pixels.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// A pixel as it was before a line was drawn over it.
struct SavedPixel {
    std::ptrdiff_t offset = 0;
    std::uint32_t value = 0;
};

// Draws a solid, aliased polyline through points given in buffer pixels, with a square
// pen `thickness` pixels wide: each point lights the pixel it falls in, and the pen
// reaches right and down from there. Pixels outside the buffer are left alone. Every
// pixel written is first appended to `saved`, so that restorePixels() can take the
// lines away again exactly. With `dash` above 0 the line is dashed: dashes and gaps of
// `dash` pixels along the longer direction, counted along the whole polyline from its
// first point.
//
// The chart draws its lines with this rather than with QPainter, whose aliased lines
// here cost some 20 ns a pixel: two lines of a pass took about half of its time budget.
void drawPolyline(PixelBuffer& buffer, std::span<const PlotPoint> points, std::uint32_t pixel,
                  int thickness, std::vector<SavedPixel>& saved, int dash = 0);

// Puts back what the drawing that filled `saved` covered, latest first.
void restorePixels(PixelBuffer& buffer, const std::vector<SavedPixel>& saved);
