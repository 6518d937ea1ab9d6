// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

// Fuzzes FormatFixed1 and FormatFixed1FromDigits against ExpectedFixed1.
//
// The input is three bytes and a payload: how to make the value, the width, and the
// separator. Seeds stay readable: "T5.12.25" is 12.25 in five characters with a point.
//   'T'  the payload is a number's text, read by strtold ("0.25", "-1e20", "0x1p-3", "nan");
//   'R'  the payload is the value's ten bytes as they lie in memory, any encoding;
//   'H'  the payload is "k n": the halfway point (k + 0.5) / 10 moved by n units in its
//        last place, where the rounding to 18 digits and then to one decimal is closest;
//   any other byte picks one of these by its value.
// The width byte is the width plus '0' ("5" is 5, "/" is -1), read as a signed char.
// The separator byte is '.', ',', 'a' (U+066B, two bytes), 'k' (U+2396, three bytes),
// 'n' (none at all) or 'w' (two characters), or picks one by its value.

#include "Fixed1Oracle.h"
#include "TextFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

struct Separator {
    char key;
    std::string_view text;
    std::size_t characters;
};

constexpr std::array<Separator, 6> separators{{
    {'.', ".", 1},
    {',', ",", 1},
    {'a', "\u066B", 1},
    {'k', "\u2396", 1},
    {'n', "", 0},
    {'w', ", ", 2},
}};

const Separator& PickSeparator(std::uint8_t byte)
{
    for (const Separator& separator : separators) {
        if (separator.key == static_cast<char>(byte))
            return separator;
    }
    return separators[byte % separators.size()];
}

Extended ValueFromBytes(std::string_view payload)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, payload.data(), std::min<std::size_t>(payload.size(), 10));
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

Extended NearHalfway(const std::string& payload)
{
    char* end = nullptr;
    const long long k = std::strtoll(payload.c_str(), &end, 10);
    const long steps = std::clamp(std::strtol(end, nullptr, 10), -100000L, 100000L);
    const Extended halfway = (static_cast<Extended>(k) + 0.5L) / 10;
    if (halfway == 0)
        return halfway;
    // One unit in the last place of the halfway point; stepping across a power of two
    // only changes how far a step goes.
    const Extended unit = std::ldexp(1.0L, std::ilogb(halfway) - 63);
    return halfway + static_cast<Extended>(steps) * unit;
}

void PrintMismatch(const char* who, Extended value, int width, const Separator& separator,
                   const std::string& actual, const std::string& expected)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::fprintf(stderr, "%s mismatch on the value with bytes", who);
    for (int k = 0; k < 10; ++k)
        std::fprintf(stderr, " %02X", bytes[k]);
    std::fprintf(stderr, " (%.21Le), width %d, separator \"%.*s\"\n", value, width,
                 static_cast<int>(separator.text.size()), separator.text.data());
    std::fprintf(stderr, "%s: \"%s\"\nexpected: \"%s\"\n", who, actual.c_str(), expected.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::string payload(reinterpret_cast<const char*>(data) + 3, size - 3);
    const char mode = data[0] == 'T' || data[0] == 'R' || data[0] == 'H'
        ? static_cast<char>(data[0])
        : "TRH"[data[0] % 3];
    const Extended value = mode == 'T' ? std::strtold(payload.c_str(), nullptr)
        : mode == 'R'                  ? ValueFromBytes(payload)
                                       : NearHalfway(payload);
    const int width = static_cast<signed char>(data[1]) - '0';
    const Separator& separator = PickSeparator(data[2]);

    const std::string expected = ExpectedFixed1(value, width, separator.text, separator.characters);
    const std::string fast = FormatFixed1(value, width, separator.text);
    const std::string digits = FormatFixed1FromDigits(value, width, separator.text);
    if (fast != expected)
        PrintMismatch("FormatFixed1", value, width, separator, fast, expected);
    if (digits != expected)
        PrintMismatch("FormatFixed1FromDigits", value, width, separator, digits, expected);
    if (fast != expected || digits != expected)
        std::abort();
    return 0;
}
