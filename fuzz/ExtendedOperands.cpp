// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ExtendedOperands.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::uint64_t LeadingBit = 1ULL << 63U;
constexpr std::uint16_t SignBit = 0x8000;
constexpr int Bias = 16383;

constexpr std::array<Bits80, 24> Edges{{
    {0x0000, 0},
    {0x8000, 0},
    {0x7FFF, LeadingBit}, // infinity
    {0xFFFF, LeadingBit},
    {0x7FFF, 3ULL << 62U}, // a quiet NaN
    {0xFFFF, 3ULL << 62U}, // the x87 unit's own NaN
    {0x7FFF, LeadingBit | 1}, // a signalling NaN
    {0x0000, 1}, // the smallest denormal
    {0x0000, LeadingBit - 1}, // the largest
    {0x0001, LeadingBit}, // the smallest normal value
    {0x0001, ~0ULL},
    {0x7FFE, ~0ULL}, // the largest
    {0x7FFE, LeadingBit},
    {Bias, LeadingBit}, // 1
    {Bias - 1, LeadingBit}, // 0.5
    {Bias, ~0ULL}, // just below 2
    {Bias + 63, LeadingBit}, // 2^63
    {Bias + 63, ~0ULL}, // 2^64 - 1
    {Bias - 63, LeadingBit}, // the unit in the last place of 1
    {0x0000, LeadingBit}, // a pseudo-denormal, 2^-16382 written with a zero exponent
    {0x8000, ~0ULL},
    {Bias, LeadingBit >> 1U}, // an unnormal
    {0x7FFF, 0}, // a pseudo-infinity
    {0x7FFF, LeadingBit >> 1U}, // a pseudo-NaN
}};

std::uint16_t SignFrom(std::uint8_t byte)
{
    return (byte & 0x80U) != 0 ? SignBit : 0;
}

// A significand by a pattern: random, few bits set, runs of ones, a single low bit, which
// put results exactly on or next to halfway points.
std::uint64_t ReadSignificand(FuzzBytes& bytes)
{
    const std::uint8_t pattern = bytes.byte();
    switch (pattern % 6) {
    case 0:
        return bytes.bits(8);
    case 1:
        return LeadingBit | bytes.byte();
    case 2:
        return ~0ULL - bytes.byte();
    case 3:
        return LeadingBit | 1ULL << (bytes.byte() % 63);
    case 4:
        return LeadingBit | (1ULL << (bytes.byte() % 63)) | (1ULL << (bytes.byte() % 63));
    default:
        return LeadingBit | bytes.bits(4);
    }
}

// A canonical encoding of a number with this biased exponent, clamped to the finite ones.
Bits80 Canonical(std::uint16_t sign, int exponent, std::uint64_t significand)
{
    exponent = std::clamp(exponent, 0, 0x7FFE);
    if (exponent == 0)
        significand &= ~LeadingBit;
    else
        significand |= LeadingBit;
    return {static_cast<std::uint16_t>(sign | exponent), significand};
}

Bits80 ReadStructured(FuzzBytes& bytes, std::uint16_t sign)
{
    const std::uint8_t region = bytes.byte();
    const std::uint8_t offset = bytes.byte();
    int exponent = 0;
    switch (region % 4) {
    case 0: // denormals and the lowest normal values
        exponent = offset % 80;
        break;
    case 1: // around 1
        exponent = Bias + static_cast<std::int8_t>(offset);
        break;
    case 2: // close to overflow
        exponent = 0x7FFE - offset % 80;
        break;
    default:
        exponent = static_cast<int>((static_cast<unsigned>(offset) << 8U | bytes.byte()) & 0x7FFFU);
        break;
    }
    return Canonical(sign, exponent, ReadSignificand(bytes));
}

Bits80 ReadNear(FuzzBytes& bytes, std::uint16_t sign, const Bits80& other)
{
    const int exponent = other.signAndExponent & 0x7FFF;
    const std::uint8_t how = bytes.byte();
    const std::uint8_t amount = bytes.byte();
    switch (how % 4) {
    case 0: // the exponents 60 to 67 places apart, where a sum keeps only a sticky bit
        return Canonical(sign, exponent - 60 - amount % 8, ReadSignificand(bytes));
    case 1: // nearly the same, for cancellation
        return Canonical(sign, exponent + amount % 3 - 1,
                         other.significand + static_cast<std::int8_t>(bytes.byte()));
    case 2: // anywhere below
        return Canonical(sign, exponent - amount % 130, ReadSignificand(bytes));
    default: // its negation
        return {static_cast<std::uint16_t>(other.signAndExponent ^ SignBit), other.significand};
    }
}

Bits80 ReadRunValue(FuzzBytes& bytes)
{
    const auto sum = static_cast<std::int32_t>(bytes.bits(4) & 0x7FFFFFFFU);
    const auto count = static_cast<std::int32_t>(
        std::max<std::uint64_t>(bytes.bits(4) & 0x7FFFFFFFU, 1));
    const std::int32_t deckSize = 2 + bytes.byte() % 99;
    const long double average = static_cast<long double>(sum) / count;
    const long double mean = static_cast<long double>(deckSize - 1) / 2;
    switch (bytes.byte() % 4) {
    case 0:
        return BitsOf(average);
    case 1:
        return BitsOf(mean);
    case 2:
        return BitsOf((average - mean) * (average - mean));
    default:
        return BitsOf(static_cast<long double>(sum));
    }
}

} // namespace

std::uint64_t FuzzBytes::bits(int count)
{
    std::uint64_t value = 0;
    for (int k = 0; k < count; ++k)
        value |= static_cast<std::uint64_t>(byte()) << (8 * k);
    return value;
}

bool operator==(const Bits80& a, const Bits80& b)
{
    return a.signAndExponent == b.signAndExponent && a.significand == b.significand;
}

bool IsNotANumber(const Bits80& value)
{
    const int exponent = value.signAndExponent & 0x7FFF;
    if (exponent == 0x7FFF)
        return value.significand != LeadingBit;
    return exponent != 0 && (value.significand & LeadingBit) == 0;
}

bool IsCanonical(const Bits80& value)
{
    const bool exponentZero = (value.signAndExponent & 0x7FFF) == 0;
    return exponentZero == ((value.significand & LeadingBit) == 0);
}

long double ToLongDouble(const Bits80& value)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value.significand, sizeof value.significand);
    std::memcpy(bytes + 8, &value.signAndExponent, sizeof value.signAndExponent);
    long double result = 0;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

Bits80 BitsOf(long double value)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    Bits80 bits;
    std::memcpy(&bits.significand, bytes, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, bytes + 8, sizeof bits.signAndExponent);
    return bits;
}

Bits80 ReadOperand(FuzzBytes& bytes, const Bits80& other)
{
    const std::uint8_t kind = bytes.byte();
    const std::uint16_t sign = SignFrom(kind);
    switch (kind % 8) {
    case 0: {
        const auto signAndExponent = static_cast<std::uint16_t>(bytes.bits(2));
        return {signAndExponent, bytes.bits(8)};
    }
    case 1:
        return Edges[bytes.byte() % Edges.size()];
    case 2:
    case 3:
        return ReadNear(bytes, sign, other);
    case 4:
        return ReadRunValue(bytes);
    default:
        return ReadStructured(bytes, sign);
    }
}
