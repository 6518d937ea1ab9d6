#pragma once

#include <limits>

// The run computes its means, averages and deviation sums in the 80-bit extended
// format (64-bit significand), rounding to nearest.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the experiment needs the 80-bit extended format for long double");
