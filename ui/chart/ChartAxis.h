// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// A value range of an axis; an axis shows minimum at its start, maximum at its end.
struct AxisRange {
    double minimum = 0.0;
    double maximum = 0.0;
    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

// An axis's stored range and whether each end follows the data.
struct ChartAxis {
    AxisRange range;
    bool automatic = false;
    bool automaticMinimum = false;
    bool automaticMaximum = false;

    static ChartAxis fixed(AxisRange range) { return {range, false, false, false}; }
    static ChartAxis followingData() { return {{}, true, true, true}; }

    bool followsMinimum() const { return automatic || automaticMinimum; }
    bool followsMaximum() const { return automatic || automaticMaximum; }
    friend bool operator==(const ChartAxis&, const ChartAxis&) = default;
};
