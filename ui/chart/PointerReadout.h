// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartModel.h"
#include "PlotGeometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A named value in the readout: a line's value at the position, or a reference value
// that the chart's owner names (the expected mean).
struct ReadoutValue {
    std::string name;
    double value = 0.0;
    friend bool operator==(const ReadoutValue&, const ReadoutValue&) = default;
};

// What the chart tells under the pointer: the point position nearest to it across the
// plot area, and each line's value at that position, in the order of the lines.
struct PointerReadout {
    double position = 0.0;
    std::vector<ReadoutValue> lines;
    friend bool operator==(const PointerReadout&, const PointerReadout&) = default;
};

// Nothing when the pointer lies outside the plot area or no line has a point at the
// nearest whole position (before the first points, or panned past them).
std::optional<PointerReadout> ReadoutAt(const ChartModel& model, const PlotMapping& mapping,
                                        PixelPoint pointer);

// "Position 17", then a line "Old Shuffle: 25.310" for each value and the reference,
// if any, last; values with three decimals and `decimalSeparator` for the point.
std::string ReadoutText(const PointerReadout& readout, const std::optional<ReadoutValue>& reference,
                        std::string_view decimalSeparator);
