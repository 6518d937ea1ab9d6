// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "CoveredArea.h"

#include <algorithm>

// Keeps one flag byte per pixel of a fixed rectangle, row by row, and counts the marked ones, so
// completeness is one comparison instead of a scan. Negative sizes become zero, and an empty
// rectangle is complete from the start.
CoveredArea::CoveredArea(int x, int y, int width, int height)
    : x_(x)
    , y_(y)
    , width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , flags_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0)
{
}

void CoveredArea::add(int x, int y, int width, int height)
{
    // In 64 bits: a rectangle from the X server reaches at most 65535 + 65535.
    const long long left = std::max<long long>(x, x_);
    const long long top = std::max<long long>(y, y_);
    const long long right = std::min<long long>(static_cast<long long>(x) + width,
                                                static_cast<long long>(x_) + width_);
    const long long bottom = std::min<long long>(static_cast<long long>(y) + height,
                                                 static_cast<long long>(y_) + height_);
    // Rectangles that miss the watched one give bottom <= top or right <= left, so nothing is
    // marked.
    for (long long row = top; row < bottom; ++row) {
        // With the watched rectangle at 216,16 and 568 wide, pixel 218,18 has index 2 * 568 + 2 =
        // 1138.
        const std::size_t start = static_cast<std::size_t>((row - y_) * width_ + (left - x_));
        for (long long column = left; column < right; ++column) {
            std::uint8_t& flag = flags_[start + static_cast<std::size_t>(column - left)];
            // Counts a pixel only the first time, so overlapping rectangles cannot make the area
            // look complete early.
            covered_ += flag == 0 ? 1 : 0;
            flag = 1;
        }
    }
}

void CoveredArea::clear()
{
    std::fill(flags_.begin(), flags_.end(), 0);
    covered_ = 0;
}
