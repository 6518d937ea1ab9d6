// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "TextFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

// Unqualified below, so that a software Extended finds its own (Extended.h).
using std::isinf;
using std::isnan;
using std::signbit;
using std::to_chars;

namespace {

// GCC and Clang's 128-bit integer; __extension__ keeps -Wpedantic quiet about it.
__extension__ using Uint128 = unsigned __int128;

// Counts characters, not bytes, so a multi-byte separator pads like a point.
std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U)
            ++count;
    }
    return count;
}

std::string padLeft(std::string text, int width)
{
    const std::size_t length = characterCount(text);
    if (width > 0 && length < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - length, ' ');
    return text;
}

// Adds one to a string of decimal digits, growing it on a carry out of the top.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The text of a value whose magnitude in tenths has the decimal digits given (no
// leading zeros, "0" for zero), with the sign, padded to `width`.
std::string tenthsText(bool negative, std::string_view tenths, std::string_view decimalSeparator,
                       int width)
{
    const bool minus = negative && tenths != "0";
    const std::string_view whole = tenths.size() > 1 ? tenths.substr(0, tenths.size() - 1) : "0";
    const std::size_t length = (minus ? 1 : 0) + whole.size() + characterCount(decimalSeparator)
        + 1;
    const std::size_t padding = width > 0 && length < static_cast<std::size_t>(width)
        ? static_cast<std::size_t>(width) - length
        : 0;

    std::string text;
    text.reserve(padding + length + decimalSeparator.size());
    text.append(padding, ' ');
    if (minus)
        text.push_back('-');
    text.append(whole);
    text.append(decimalSeparator);
    text.push_back(tenths.back());
    return text;
}

// Settles most values without going through decimal digits: |value| * 10 is split
// exactly into its whole part and binary fraction, and rounded half away from zero.
// Taking the value to 18 significant digits first can change that only for a value
// just below a halfway point (it may round up onto it), so such values, and values
// too large for the split, are left to the digit path.
std::optional<std::uint64_t> roundedTenths(Extended value)
{
    // The bits below are read as a number only for an encoding the x87 unit accepts: one
    // with the leading significand bit clear under a non-zero exponent (an unnormal) is
    // refused, and reads as not a number, which the digit path writes.
    if (isnan(value))
        return std::nullopt;
    if (value == 0)
        return 0;
    // The 80-bit format: a 64-bit significand with its leading bit, then 15 bits of
    // biased exponent under the sign.
    std::array<unsigned char, sizeof(Extended)> bytes{};
    std::memcpy(bytes.data(), &value, sizeof value);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes.data(), sizeof significand);
    std::memcpy(&signAndExponent, bytes.data() + sizeof significand, sizeof signAndExponent);
    const int exponent = (signAndExponent & 0x7FFF)
        - 16383; // |value| = significand * 2^(exponent - 63)
    // Below 2^-10, about 0.001, even 18 digits cannot reach the halfway point 0.05: the
    // tenths are 0, which the digit path would only find out slowly.
    if (exponent < -10)
        return 0;
    if (exponent > 49) // above about 10^15
        return std::nullopt;

    const int shift = 63 - exponent; // 14 to 73
    const Uint128 scaled = static_cast<Uint128>(significand) * 10U;
    const Uint128 one = static_cast<Uint128>(1) << shift;
    auto whole = static_cast<std::uint64_t>(scaled >> shift);
    const Uint128 below = scaled & (one - 1);
    const Uint128 half = one >> 1U;
    if (below >= half)
        return whole + 1;
    // 18 digits of the value are 10^-17 of it or finer; stay well clear of that:
    // leave it to the digit path when the gap below the halfway point is under
    // (whole + 1) * 10^-16 tenths. Both sides stay below 2^127.
    constexpr std::uint64_t tenToThe16 = 10'000'000'000'000'000ULL;
    if ((half - below) * tenToThe16 < static_cast<Uint128>(whole + 1) << shift)
        return std::nullopt;
    return whole;
}

} // namespace

std::string FormatFixed1(Extended value, int width, std::string_view decimalSeparator)
{
    if (const auto tenths = roundedTenths(value)) {
        std::array<char, 24> digits{};
        const char* const end
            = std::to_chars(digits.data(), digits.data() + digits.size(), *tenths).ptr;
        return tenthsText(signbit(value), std::string_view(digits.data(), end), decimalSeparator,
                          width);
    }
    return FormatFixed1FromDigits(value, width, decimalSeparator);
}

std::string FormatFixed1FromDigits(Extended value, int width, std::string_view decimalSeparator)
{
    if (isnan(value))
        return padLeft("NAN", width);
    if (isinf(value))
        return padLeft(value < 0 ? "-INF" : "INF", width);

    // 18 significant digits, as d.ddddddddddddddddde±x; to_chars, unlike printf, writes a
    // point whatever the C library's locale says.
    constexpr int significantDigits = 18;
    std::array<char, 64> buffer{};
    const char* const end = to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::scientific, significantDigits - 1)
                                .ptr;
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    const bool negative = scientific.front() == '-';
    std::string digits;
    std::size_t position = negative ? 1 : 0;
    for (; scientific[position] != 'e'; ++position) {
        if (scientific[position] != '.')
            digits.push_back(scientific[position]);
    }
    const int exponent = std::atoi(scientific.data() + position + 1);

    // The value times ten is `digits` scaled by 10^(exponent - 16); keep its whole part
    // and round on the first digit dropped, which for a half rounds away from zero.
    const int kept = exponent + 2;
    std::string tenths;
    if (kept >= significantDigits) {
        tenths = digits + std::string(static_cast<std::size_t>(kept - significantDigits), '0');
    } else if (kept >= 0) {
        tenths = digits.substr(0, static_cast<std::size_t>(kept));
        if (digits[static_cast<std::size_t>(kept)] >= '5')
            incrementDigits(tenths);
    }
    const auto firstNonZero = tenths.find_first_not_of('0');
    const std::string_view significant = firstNonZero == std::string::npos
        ? std::string_view("0")
        : std::string_view(tenths).substr(firstNonZero);
    return tenthsText(negative, significant, decimalSeparator, width);
}

std::string FormatPValue(double p, std::string_view decimalSeparator)
{
    if (std::isnan(p))
        return "p = NAN";
    if (!(p >= 1e-300))
        return "p < 1e-300";
    // to_chars, unlike printf, writes a point whatever the C locale says. The buffer
    // holds even the largest double with two decimals.
    std::array<char, 320> buffer{};
    const auto [end, error] = p >= 0.01
        ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), p, std::chars_format::fixed,
                        2)
        : std::to_chars(buffer.data(), buffer.data() + buffer.size(), p,
                        std::chars_format::scientific, 1);
    if (error != std::errc{})
        return "p = ?";
    std::string text = "p = ";
    for (const char* c = buffer.data(); c != end; ++c) {
        if (*c == '.')
            text.append(decimalSeparator);
        else
            text.push_back(*c);
    }
    return text;
}

std::string FormatInt(std::int32_t value, int width)
{
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return padLeft(std::string(buffer.data(), result.ptr), width);
}
