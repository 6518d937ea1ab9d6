#include "TextFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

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

} // namespace

std::string FormatFixed1(Extended value, int width, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return padLeft("NAN", width);
    if (std::isinf(value))
        return padLeft(value < 0 ? "-INF" : "INF", width);

    // 18 significant digits, as d.ddddddddddddddddde±x.
    constexpr int significantDigits = 18;
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*Le", significantDigits - 1, value);
    const std::string_view scientific(buffer.data());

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
    tenths = firstNonZero == std::string::npos ? "0" : tenths.substr(firstNonZero);
    if (tenths.size() < 2)
        tenths.insert(0, 2 - tenths.size(), '0');

    std::string text;
    if (negative && tenths != "00")
        text.push_back('-');
    text.append(tenths, 0, tenths.size() - 1);
    text.append(decimalSeparator);
    text.push_back(tenths.back());
    return padLeft(std::move(text), width);
}

std::string FormatInt(std::int32_t value, int width)
{
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return padLeft(std::string(buffer.data(), result.ptr), width);
}
