// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "RunResults.h"

#include <iosfwd>
#include <string>

// What the window shows at the end of the run, in its own words: the three status texts
// (mean, shuffle count, deviation sums) and the significance figure's lines, each made
// by the function the run and the window use, with `decimalSeparator` as they use it:
//   Mean card value: 24.5
//   After 500 shuffles
//   Variance from expected: Old: 69.3  New:  20.8
//   Old: χ²(49) = 1049.3, p < 1e-300: biased
//   New: χ²(49) = 47.2, p = 0.55: consistent with a fair shuffle
//   p: the chance that a fair shuffle strays this far; "biased" when p < 0.001
// A stopped run ends in a line that says so: "Stopped after 120 of 500 shuffles".
// Decks read from another program have TestedShuffleText in place of the deviation sums
// and significance lines, and end, when stopped, in "Stopped after 120 lines".
void WriteText(std::string& out, const RunResults& results, const std::string& decimalSeparator);
void WriteText(std::ostream& out, const RunResults& results, const std::string& decimalSeparator);
