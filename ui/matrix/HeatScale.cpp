// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#include "HeatScale.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

namespace HeatScale {

namespace {

// ColorBrewer's five-class RdBu, from its blue end to its red end.
constexpr std::array<QRgb, 5> Stops = {0xff2166ac, 0xff92c5de, 0xfff7f7f7, 0xfff4a582, 0xffb2182b};

double clamped(double t)
{
    // NaN is tested first because std::clamp would hand it back, and Colour could not turn it into
    // an index.
    return std::isnan(t) ? 0.0 : std::clamp(t, -1.0, 1.0);
}

} // namespace

double RatioPosition(double ratio)
{
    if (std::isnan(ratio))
        return 0.0;
    // The logarithm of 0 is infinite and that of a negative number is NaN, which would land at the
    // centre.
    if (ratio <= 0.0)
        return -1.0;
    // Dividing by the limit's logarithm puts 2 at 1, 0.5 at -1 and 1.5 at about 0.585.
    return clamped(std::log(ratio) / std::log(RatioLimit));
}

double ScorePosition(double score)
{
    return clamped(score / ScoreLimit);
}

QRgb Colour(double t)
{
    const double along = (clamped(t) + 1.0) / 2.0 * static_cast<double>(Stops.size() - 1);
    // At t = 1, along is 4; keeping below at 3 makes f 1 and stops below + 1 from running past the
    // last stop.
    const auto below = std::min(static_cast<std::size_t>(along), Stops.size() - 2);
    const double f = along - static_cast<double>(below);
    const QRgb a = Stops[below];
    const QRgb b = Stops[below + 1];
    const auto mix = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

} // namespace HeatScale
