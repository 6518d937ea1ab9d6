// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <bit>
#include <charconv>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// The 80-bit extended format in software, for processors whose long double is another
// format: a sign, a 15-bit exponent and a 64-bit significand with its leading bit written
// out. Every operation rounds to nearest, ties to even, with gradual underflow, as the x87
// unit does at its full precision, so the results are the same bits. The value lies in
// memory as the x87 unit stores it (the significand's eight bytes, then sign and exponent,
// both little-endian), so code that reads an Extended's bytes reads the same ones either
// way. Encodings the x87 unit refuses as operands (a clear leading bit under a non-zero
// exponent: unnormals, pseudo-infinities, pseudo-NaNs) are not numbers here either.
//
// The <cmath>-like functions are found by argument-dependent lookup: call them unqualified
// after `using std::isnan;` and the like, and the same code works on long double.
class SoftExtended {
public:
    SoftExtended() = default;
    // Exact.
    template <std::integral Integer>
    requires(sizeof(Integer) <= sizeof(std::uint64_t)) SoftExtended(Integer value)
        : SoftExtended(fromInteger(value < 0, magnitude(value)))
    {
    }
    SoftExtended(double value); // exact
    // Exact where long double is no wider than this format, else rounded to nearest.
    SoftExtended(long double value);

    // Rounded to nearest, ties to even.
    explicit operator double() const;
    // Exact where long double holds every value of this format (x87, IEEE quadruple).
    explicit operator long double() const;

    static constexpr SoftExtended fromBits(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        SoftExtended value;
        value.significand_ = significand;
        value.signAndExponent_ = signAndExponent;
        return value;
    }
    constexpr std::uint16_t signAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended& operator+=(SoftExtended& a, SoftExtended b) { return a = a + b; }
    friend SoftExtended& operator-=(SoftExtended& a, SoftExtended b) { return a = a - b; }
    friend SoftExtended& operator*=(SoftExtended& a, SoftExtended b) { return a = a * b; }
    friend SoftExtended& operator/=(SoftExtended& a, SoftExtended b) { return a = a / b; }
    friend constexpr SoftExtended operator-(SoftExtended a)
    {
        return fromBits(a.signAndExponent_ ^ 0x8000U, a.significand_);
    }

    // Not-a-number compares unordered, and -0 equal to +0.
    friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);
    friend bool operator==(SoftExtended a, SoftExtended b);

    friend bool isnan(SoftExtended x);
    friend bool isinf(SoftExtended x);
    friend bool isfinite(SoftExtended x);
    friend constexpr bool signbit(SoftExtended x) { return (x.signAndExponent_ & 0x8000U) != 0; }
    friend constexpr SoftExtended fabs(SoftExtended x)
    {
        return fromBits(x.signAndExponent_ & 0x7FFFU, x.significand_);
    }
    // x * 2^exponent, rounded.
    friend SoftExtended ldexp(SoftExtended x, int exponent);
    // The next value after x in the direction of y; y when they are equal.
    friend SoftExtended nextafter(SoftExtended x, SoftExtended y);
    // As std::to_chars for a floating-point value with a precision, in the scientific form
    // only, the one the program writes; other forms give std::errc::invalid_argument.
    friend std::to_chars_result to_chars(char* first, char* last, SoftExtended value,
                                         std::chars_format format, int precision);

private:
    template <std::integral Integer> static constexpr std::uint64_t magnitude(Integer value)
    {
        const auto bits = static_cast<std::uint64_t>(value); // two's complement for a negative
        return value < 0 ? 0 - bits : bits;
    }
    static SoftExtended fromInteger(bool negative, std::uint64_t magnitude);

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

static_assert(std::endian::native == std::endian::little,
              "SoftExtended lies in memory as the x87 unit stores its values, little-endian");
static_assert(sizeof(SoftExtended) >= 10 && std::is_trivially_copyable_v<SoftExtended>);

template <> struct std::numeric_limits<SoftExtended> {
    static constexpr bool is_specialized = true;
    static constexpr SoftExtended min() noexcept { return SoftExtended::fromBits(1, 1ULL << 63U); }
    static constexpr SoftExtended max() noexcept { return SoftExtended::fromBits(0x7FFE, ~0ULL); }
    static constexpr SoftExtended lowest() noexcept
    {
        return SoftExtended::fromBits(0xFFFE, ~0ULL);
    }
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr int radix = 2;
    static constexpr SoftExtended epsilon() noexcept
    {
        return SoftExtended::fromBits(16383 - 63, 1ULL << 63U);
    }
    static constexpr SoftExtended round_error() noexcept
    {
        return SoftExtended::fromBits(16383 - 1, 1ULL << 63U);
    }
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr std::float_denorm_style has_denorm = std::denorm_present;
    static constexpr bool has_denorm_loss = false;
    static constexpr SoftExtended infinity() noexcept
    {
        return SoftExtended::fromBits(0x7FFF, 1ULL << 63U);
    }
    static constexpr SoftExtended quiet_NaN() noexcept
    {
        return SoftExtended::fromBits(0x7FFF, 3ULL << 62U);
    }
    static constexpr SoftExtended signaling_NaN() noexcept
    {
        return SoftExtended::fromBits(0x7FFF, (1ULL << 63U) | (1ULL << 61U));
    }
    static constexpr SoftExtended denorm_min() noexcept { return SoftExtended::fromBits(0, 1); }
    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
};
