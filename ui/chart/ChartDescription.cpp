// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ChartDescription.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace {

// Appends the value rounded to three decimals, with the separator, of whatever length, in place of
// the point: -2.5 with a comma becomes "-2,500".
void appendValue(std::string& text, double value, std::string_view decimalSeparator)
{
    // Room for the largest double written out in full.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                            std::chars_format::fixed, 3);
    // A failed conversion leaves the view empty, and nothing is appended.
    std::string_view written(buffer,
                             error == std::errc{} ? static_cast<std::size_t>(end - buffer) : 0);
    // "-0.000" has only zeros and the point after its sign and loses the sign; "-0.001" keeps it.
    if (!written.empty() && written.front() == '-'
        && std::all_of(written.begin() + 1, written.end(),
                       [](char c) { return c == '0' || c == '.'; }))
        written.remove_prefix(1);
    for (const char c : written) {
        if (c == '.')
            text += decimalSeparator;
        else
            text += c;
    }
}

} // namespace

std::string describeSeries(const std::deque<SeriesData>& series, std::string_view decimalSeparator)
{
    std::string text;
    for (const SeriesData& line : series) {
        if (!line.shown())
            continue;
        // The break goes before a line rather than after it, so hidden lines leave no blank ones
        // and the text does not end in a break.
        if (!text.empty())
            text += '\n';
        text += line.title();
        text += ": ";
        const std::vector<ChartPoint>& points = line.points();
        if (points.empty()) {
            text += "no values";
            continue;
        }
        // Twelve characters hold a point such as "; 17: 24.500"; longer ones may make the string
        // grow again.
        text.reserve(text.size() + points.size() * 12);
        // A point's x is its index: every point is appended at x = the count before it.
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0)
                text += "; ";
            text += std::to_string(i);
            text += ": ";
            appendValue(text, points[i].y, decimalSeparator);
        }
    }
    return text;
}
