// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Extended.h"

#include <cstdint>
#include <string>
#include <string_view>

// The run's printf-like texts. Strings are UTF-8.
//
// FormatFixed1 is "%<width>.1f": the value is first taken to 18 significant decimal
// digits, then rounded to one decimal with halves away from zero; a result of zero
// carries no minus sign; the field is padded with blanks on the left to `width` and
// widened when longer. `decimalSeparator` is written in place of the point.
std::string FormatFixed1(Extended value, int width, std::string_view decimalSeparator);

// The same through the value's 18 decimal digits, for any value; FormatFixed1 takes
// this path where its faster exact one cannot settle the result.
std::string FormatFixed1FromDigits(Extended value, int width, std::string_view decimalSeparator);

// A p-value as the significance text shows it, rounded to nearest: "p = 0.53", two
// decimals, from 0.01 up; "p = 3.2e-07", two significant digits, from 1e-300 up to
// 0.01; "p < 1e-300" below that, zero included. `decimalSeparator` replaces the point.
std::string FormatPValue(double p, std::string_view decimalSeparator);

// "%<width>d": the whole number right-aligned in at least `width` characters.
std::string FormatInt(std::int32_t value, int width = 0);
