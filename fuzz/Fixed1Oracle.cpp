// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "Fixed1Oracle.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Bits {
    bool negative;
    unsigned exponentField; // 15 bits
    std::uint64_t significand; // with its explicit leading bit
};

Bits BitsOf(Extended value)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &value, sizeof value);
    Bits bits{};
    for (int k = 7; k >= 0; --k)
        bits.significand = (bits.significand << 8U) | bytes[k];
    const unsigned top = static_cast<unsigned>(bytes[8]) | static_cast<unsigned>(bytes[9]) << 8U;
    bits.negative = (top & 0x8000U) != 0;
    bits.exponentField = top & 0x7FFFU;
    return bits;
}

std::string Padded(std::string text, std::size_t characters, int width)
{
    if (width > 0 && characters < static_cast<std::size_t>(width))
        text.insert(text.begin(), static_cast<std::size_t>(width) - characters, ' ');
    return text;
}

} // namespace

std::string ExpectedFixed1(Extended value, int width, std::string_view separator,
                           std::size_t separatorCharacters)
{
    const Bits bits = BitsOf(value);
    const bool leadingBit = (bits.significand >> 63U) != 0;
    if (bits.exponentField == 0x7FFF) {
        if (leadingBit && (bits.significand << 1U) == 0)
            return bits.negative ? Padded("-INF", 4, width) : Padded("INF", 3, width);
        return Padded("NAN", 3, width);
    }
    if (bits.exponentField != 0 && !leadingBit)
        return Padded("NAN", 3, width);

    // Rebuild the value from its bits, so that printf sees the same number in its usual
    // encoding: significand * 2^(exponent - 16383 - 63), a denormal's exponent being 1.
    const int power = (bits.exponentField == 0 ? 1 : static_cast<int>(bits.exponentField)) - 16446;
    const Extended magnitude = std::ldexp(static_cast<Extended>(bits.significand), power);

    // 18 significant digits: d.ddddddddddddddddde±x.
    char scientific[64] = {};
    std::snprintf(scientific, sizeof scientific, "%.17Le", magnitude);
    std::string digits;
    const char* cursor = scientific;
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor >= '0' && *cursor <= '9')
            digits += *cursor;
    }
    const int exponent = std::atoi(cursor + 1);

    // The 18-digit value written out in full: whole part, then fraction.
    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (wholeDigits >= digits.size()) {
            whole = digits + std::string(wholeDigits - digits.size(), '0');
        } else {
            whole = digits.substr(0, wholeDigits);
            fraction = digits.substr(wholeDigits);
        }
    } else {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    fraction.resize(2, '0');

    // Keep one decimal; what follows is at least half exactly when its first digit is 5
    // or more, and then the magnitude goes up (away from zero).
    std::string tenths = whole + fraction[0];
    if (fraction[1] >= '5') {
        std::size_t k = tenths.size();
        while (k > 0 && tenths[k - 1] == '9')
            tenths[--k] = '0';
        if (k == 0)
            tenths.insert(tenths.begin(), '1');
        else
            ++tenths[k - 1];
    }
    while (tenths.size() > 2 && tenths.front() == '0')
        tenths.erase(tenths.begin());

    const bool zero = tenths.find_first_not_of('0') == std::string::npos;
    std::string text = bits.negative && !zero ? "-" : "";
    text.append(tenths, 0, tenths.size() - 1);
    text.append(separator);
    text.push_back(tenths.back());
    const std::size_t characters = text.size() - separator.size() + separatorCharacters;
    return Padded(text, characters, width);
}
