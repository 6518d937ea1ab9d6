// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "SoftExtended.h"

#include <cstdint>

// What a SoftExtended encodes, as the arithmetic and the decimal conversion take it apart.
namespace soft_extended {

// GCC and Clang's 128-bit integer; __extension__ keeps -Wpedantic quiet about it.
__extension__ using Uint128 = unsigned __int128;

enum class Kind { Zero, Finite, Infinity, NotANumber };

// A finite value is significand * 2^step, the significand's leading bit set.
struct Parts {
    Kind kind = Kind::Zero;
    bool negative = false;
    int step = 0;
    std::uint64_t significand = 0;
};

// The step of a denormal's last bit, 2^-16445: the finest the format resolves.
inline constexpr int LowestStep = 1 - 16383 - 63;

Parts Unpack(SoftExtended x);

// significand * 2^step rounded to the format. Bit 0 of the significand may stand for
// non-zero bits further below (a sticky bit) when it lies at least two places below the
// 64th significant bit.
SoftExtended Round(bool negative, int step, Uint128 significand);

} // namespace soft_extended
