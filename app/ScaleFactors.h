// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// Checks the scale factors a user may give Qt in the environment before Qt reads them.
// Qt 6.4 takes QT_SCALE_FACTOR=0, nan, inf or 1e-5 (and QT_SCREEN_SCALE_FACTORS=inf or
// 1e-5) as they are and makes a window of 1 x 1 pixels that never reaches the screen;
// QT_SCALE_FACTOR=-1 or 1000 gives no usable window either, and text that is no number,
// or a screen's factor of 0, it drops without a word. Each factor must be a number from
// MinimumScaleFactor to MaximumScaleFactor, written with a point. An unset or empty (or
// all blank) variable leaves Qt's own choice, as before.
inline constexpr double MinimumScaleFactor = 0.1;
inline constexpr double MaximumScaleFactor = 10;

// The line to print, without the program's name, when a factor cannot be used; empty when
// all can. Each argument is the variable's value, or nullptr where it is not set.
// QT_SCREEN_SCALE_FACTORS lists factors separated by ';', each either alone (for the
// screens in order) or after a screen's name and '='.
std::string ScaleFactorFailure(const char* scaleFactor, const char* screenScaleFactors);
