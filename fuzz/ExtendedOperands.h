// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz input, read front to back; past its end every read gives zeros.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }
    bool empty() const { return position_ >= size_; }
    std::uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }
    // `count` bytes (at most 8), little-endian.
    std::uint64_t bits(int count);

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// An 80-bit extended value by its two fields, whatever they encode.
struct Bits80 {
    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;
};

bool operator==(const Bits80& a, const Bits80& b);

// Whether the x87 unit takes the encoding for no number: a NaN, or an encoding it refuses
// (a clear leading bit under a non-zero exponent).
bool IsNotANumber(const Bits80& value);
// Whether arithmetic can give the encoding: a denormal has a zero exponent and a clear
// leading bit, every other number a set one.
bool IsCanonical(const Bits80& value);

long double ToLongDouble(const Bits80& value);
Bits80 BitsOf(long double value);

// An operand made from the next bytes: the first picks how. Any encoding at all, the
// format's edges, values built from a chosen exponent region and significand pattern
// (denormals, huge, halfway patterns), values placed against `other` (exponents some 64
// places apart, near cancellation, its negation), and values the run makes (averages of
// integer sums, expected means, squared deviations).
Bits80 ReadOperand(FuzzBytes& bytes, const Bits80& other);
