// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "AxisLabelFormat.h"

#include <array>
#include <charconv>
#include <cmath>

std::string formatAxisLabel(double value, std::string_view groupSeparator,
                            std::string_view decimalSeparator)
{
    // Wide enough for the largest double written out in full with three decimals.
    std::array<char, 330> buffer{};
    // Rounding is done here, before grouping, so 999.9996 is already "1000.000" when its digits
    // are counted.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, 3);
    std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    // Infinity and NaN are written as words, which must not be grouped in threes.
    if (!std::isfinite(value))
        return std::string(text);

    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view decimals = point == std::string_view::npos ? std::string_view{}
                                                                : text.substr(point + 1);
    // "1.500" keeps the decimal 5; "2.000" keeps none and so loses its separator too.
    while (!decimals.empty() && decimals.back() == '0')
        decimals.remove_suffix(1);

    std::string out;
    // -0.0004 arrives as "-0.000", with no digit but zeros, and loses its sign; -0.5 keeps it for
    // its decimals.
    if (negative && (whole.find_first_not_of('0') != std::string_view::npos || !decimals.empty()))
        out += '-';
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // In "1234567" six digits are left at i = 1 and three at i = 4, which gives 1,234,567.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += groupSeparator;
        out += whole[i];
    }
    if (!decimals.empty()) {
        out += decimalSeparator;
        out += decimals;
    }
    return out;
}
