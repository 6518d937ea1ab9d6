// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "PointerReadout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// The line's value at x, when it has a point there. Points lie in ascending x.
std::optional<double> valueAt(const SeriesData& line, double x)
{
    const std::vector<ChartPoint>& points = line.points();
    // The binary search needs the ascending order; among points with equal x it finds the first.
    const auto found = std::lower_bound(points.begin(), points.end(), x,
                                        [](const ChartPoint& p, double at) { return p.x < at; });
    // The exact comparison can match because ReadoutAt passes a whole number; a point at a
    // fractional x is not found.
    if (found == points.end() || found->x != x)
        return std::nullopt;
    return found->y;
}

void appendNumber(std::string& text, double value, int decimals, std::string_view separator)
{
    // The largest double has 309 digits before the point, so 400 characters also hold the sign,
    // the point and the three decimals used below.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{})
        return;
    // Fixed notation from to_chars ignores the locale and groups no digits, so a '.' can only be
    // the decimal point.
    for (const char* c = buffer.data(); c != end; ++c) {
        if (*c == '.')
            text.append(separator);
        else
            text.push_back(*c);
    }
}

} // namespace

std::optional<PointerReadout> ReadoutAt(const ChartModel& model, const PlotMapping& mapping,
                                        PixelPoint pointer)
{
    if (!mapping.plot().contains(pointer))
        return std::nullopt;
    // Snaps the pointer to the nearest whole position: 12.4 reads the points at x = 12.
    const double x = std::round(mapping.valueX(pointer.x));
    if (!std::isfinite(x))
        return std::nullopt;
    PointerReadout readout;
    readout.position = x == 0.0 ? 0.0 : x; // no "-0"
    for (const SeriesData& line : model.series()) {
        if (!line.shown())
            continue;
        if (const auto y = valueAt(line, x))
            readout.lines.push_back({line.title(), *y});
    }
    // A position where no shown line has a point gives no readout, rather than one with a position
    // alone.
    if (readout.lines.empty())
        return std::nullopt;
    return readout;
}

// One line for the position, then one per value with three decimals, the reference last. With a
// comma as separator, a value of 3.5 reads "3,500".
std::string ReadoutText(const PointerReadout& readout, const std::optional<ReadoutValue>& reference,
                        std::string_view decimalSeparator)
{
    std::string text = "Position ";
    appendNumber(text, readout.position, 0, decimalSeparator);
    const auto appendValue = [&](const ReadoutValue& value) {
        text.append("\n").append(value.name).append(": ");
        appendNumber(text, value.value, 3, decimalSeparator);
    };
    std::for_each(readout.lines.begin(), readout.lines.end(), appendValue);
    if (reference)
        appendValue(*reference);
    return text;
}
