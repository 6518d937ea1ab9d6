// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Extended.h"

#include <cstdint>

// A pass's values behind what the window shows beside its three texts: the significance
// figure of each method's deviation sum (SignificanceText makes its text, when someone
// looks) and the expected mean, which the chart names in its readout under the pointer.
struct PassFigures {
    std::int32_t deckSize = 0; // N
    std::int32_t passes = 0; // k
    Extended oldVariance = 0; // the deviation sums after the pass
    Extended newVariance = 0;
    Extended expectedMean = 0; // (N - 1)/2
};
