// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Colours are 0xAARRGGBB words, as Qt's QRgb, so the model needs no toolkit.
using ChartColor = std::uint32_t;

// A point carrying this marker is drawn in its line's own colour.
inline constexpr ChartColor LineColorMarker = 0x80000000u;

// A measured line is drawn solid and spans the bottom axis. A reference line (what theory
// expects of a measured one) is drawn dashed, is hidden until shown and leaves the axes
// alone, so that showing it changes nothing else of the chart.
enum class LineKind { Measured, Reference };

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
    ChartColor color = LineColorMarker;
    std::string label; // kept with the point; the chart draws no point labels
};

// One line of the chart: its legend title, its colour and its points in ascending x.
class SeriesData {
public:
    SeriesData(std::string title, ChartColor color, LineKind kind = LineKind::Measured);

    const std::string& title() const { return title_; }
    ChartColor color() const { return color_; }
    const std::vector<ChartPoint>& points() const { return points_; }
    int count() const { return static_cast<int>(points_.size()); }
    bool isReference() const { return kind_ == LineKind::Reference; }
    // Drawn, in the legend and described; a measured line always is.
    bool shown() const { return shown_; }
    void setShown(bool shown) { shown_ = shown; }

    void clear();
    // Adds a point at x = count() and returns its index. Every stored x is below the new
    // count, so the point always belongs at the end: the ascending order holds by itself.
    int append(double y, std::string label, ChartColor color);

    // The colour a point is drawn in: its own, or the line's for the marker.
    ChartColor drawnColor(const ChartPoint& point) const;

private:
    std::string title_;
    ChartColor color_;
    LineKind kind_;
    bool shown_;
    std::vector<ChartPoint> points_;
};
