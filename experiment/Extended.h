// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <limits>

// The run computes its means, averages and deviation sums in the 80-bit extended format
// (64-bit significand, 15-bit exponent), rounding to nearest, so that its texts are the
// same bytes on every processor. Where long double is that format (x86 with GCC or
// Clang) it is long double; elsewhere, and everywhere with CARDSHUFFLE_SOFT_EXTENDED,
// SoftExtended computes the same bits in software. Code working on an Extended calls the
// <cmath> functions unqualified after `using std::isnan;` and the like, so that each type
// finds its own.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && !defined(CARDSHUFFLE_SOFT_EXTENDED)
using Extended = long double;
#else
#include "SoftExtended.h"
using Extended = SoftExtended;
#endif

static_assert(std::numeric_limits<Extended>::digits == 64
                  && std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended is the 80-bit extended format");
