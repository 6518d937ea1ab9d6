// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "ProgressLine.h"

#include "TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds a progress line from the passes done, their total and the time elapsed. Nothing is kept
// between calls, so the rate is the average since the start and the time left assumes that it
// holds.
constexpr int BarWidth = 28;

// "0:07", "12:34", "3:02:15".
std::string duration(double seconds)
{
    // Rounded up, so 0.2 s still reads 0:01; the cap of 359999 s keeps the longest text at
    // 99:59:59.
    const auto whole = static_cast<std::int64_t>(std::ceil(std::min(seconds, 359999.0)));
    const auto hours = static_cast<std::int32_t>(whole / 3600);
    const auto minutes = static_cast<std::int32_t>(whole / 60 % 60);
    const auto rest = static_cast<std::int32_t>(whole % 60);
    std::string text;
    if (hours > 0)
        text.append(FormatInt(hours)).append(":").append(minutes < 10 ? "0" : "");
    text.append(FormatInt(minutes))
        .append(":")
        .append(rest < 10 ? "0" : "")
        .append(FormatInt(rest));
    return text;
}

} // namespace

std::string ProgressLine(std::int32_t done, std::int32_t total, double elapsedSeconds)
{
    // A run with nothing to do counts as complete, which also avoids dividing by zero.
    const double fraction = total > 0 ? std::clamp(static_cast<double>(done) / total, 0.0, 1.0)
                                      : 1.0;
    // Cut off, not rounded: at 0.999 the bar has 27 of 28 marks and the figure is 99%, so neither
    // looks finished early.
    const auto filled = static_cast<int>(fraction * BarWidth);
    std::string line = "[";
    line.append(static_cast<std::size_t>(filled), '#')
        .append(static_cast<std::size_t>(BarWidth - filled), '.')
        .append("] ")
        .append(FormatInt(static_cast<std::int32_t>(fraction * 100), 3))
        .append("%");
    if (done > 0 && elapsedSeconds > 0) {
        const double rate = done / elapsedSeconds;
        // The cap keeps the rate within the range of a 32-bit integer before the cast.
        line.append("  ")
            .append(FormatInt(static_cast<std::int32_t>(std::min(rate, 2e9))))
            .append(" shuffles/s  ")
            .append(duration((total - done) / rate))
            .append(" left");
    }
    return line;
}
