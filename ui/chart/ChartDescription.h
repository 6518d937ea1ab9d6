// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "SeriesData.h"

#include <deque>
#include <string>
#include <string_view>

// The chart's lines as a screen reader reads them: one text line per chart line, its
// title and then each point as "position: value" with three decimals. Points are kept
// apart by "; ", which stays clear when the decimal separator is a comma. A value that
// rounds to zero has no minus sign; a line without points says so. A reference line (the
// exact expectation) is read like the others while shown, and left out while hidden.
//
//   Old Shuffle: 0: 24.500; 1: 24.480; 2: 25.020
//   New Shuffle: no values
std::string describeSeries(const std::deque<SeriesData>& series,
                           std::string_view decimalSeparator = ".");
