// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "SeriesData.h"

#include <utility>

SeriesData::SeriesData(std::string title, ChartColor color, LineKind kind)
    : title_(std::move(title))
    , color_(color)
    , kind_(kind)
    , shown_(kind == LineKind::Measured)
{
}

void SeriesData::clear()
{
    points_.clear();
}

int SeriesData::append(double y, std::string label, ChartColor color)
{
    // The count is read before the point goes in, so it serves as both index and x: with three
    // points stored, the new one gets index 3 and x = 3.0. After clear() numbering restarts at 0.
    const int index = count();
    points_.push_back({static_cast<double>(index), y, color, std::move(label)});
    return index;
}

ChartColor SeriesData::drawnColor(const ChartPoint& point) const
{
    return point.color == LineColorMarker ? color_ : point.color;
}
