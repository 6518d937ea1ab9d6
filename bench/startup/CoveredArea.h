// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

// Which pixels of one rectangle have been covered by the rectangles added so far. Exact
// (one flag per pixel), since damaged rectangles overlap and leave holes.
class CoveredArea {
public:
    CoveredArea(int x, int y, int width, int height);

    // Marks the part of the given rectangle inside the watched one.
    void add(int x, int y, int width, int height);
    bool complete() const { return covered_ == flags_.size(); }
    void clear();

private:
    int x_;
    int y_;
    int width_;
    int height_;
    std::vector<std::uint8_t> flags_;
    std::size_t covered_ = 0;
};
