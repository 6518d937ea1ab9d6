// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "RoundTripNumber.h"

#include <array>
#include <charconv>

std::string RoundTripText(double value)
{
    // The longest shortest form, "-2.2250738585072014e-308", has 24 characters.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
